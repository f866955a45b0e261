#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/CVarsContainer.h"

/// An event for an entity: its arguments, a type and flags, in a record that the host may build as well.
///
/// The module's events live in its EventPool, whose links the last three fields are. Whoever is handed an event
/// consumes it: its arguments are destroyed and, when it is an entry of the module's pool, the entry goes back there.
/// An event that the host built stays the host's memory and comes back empty.
struct CEvent {
    /// The value of a link that names no entry.
    static constexpr int32_t kNoEntry = -1;

    CVarsContainer args;
    /// The code that the game's event types give the event's name.
    int32_t eventType = 0;
    /// Bit 1 marks an event of animation channel 0, bit 0 one of channel 1.
    int32_t flags = 0;
    int32_t reserved = 0;
    // The pool's: the next free entry, kNoEntry while this one is in use, and the neighbours in the list of those in
    // use.
    int32_t nextFree = kNoEntry;
    int32_t usedNext = kNoEntry;
    int32_t usedPrev = kNoEntry;
};

static_assert(sizeof(void*) != 4 || (sizeof(CEventVar) == 32 && sizeof(CVarsContainer) == 516));
static_assert(sizeof(void*) != 4 || (offsetof(CEvent, eventType) == 516 && offsetof(CEvent, flags) == 520));
static_assert(sizeof(void*) != 4 || (offsetof(CEvent, nextFree) == 528 && offsetof(CEvent, usedPrev) == 536));
static_assert(sizeof(void*) != 4 || sizeof(CEvent) == 540);

/// Consumes an event, as its destruction does: the arguments go, and an entry of the module's pool goes back to it.
struct EventReleaser {
    void operator()(CEvent* event) const;
};

/// Owns an event and releases it.
using EventPtr = std::unique_ptr<CEvent, EventReleaser>;
