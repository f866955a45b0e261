#pragma once

#include <cstdint>
#include <memory>

#include "engine/CVarsContainer.h"

/// An event for an entity: a type, flags and arguments.
///
/// Host and module each have a pool of their own, and whoever is handed an event consumes it. Release takes it back to
/// the side that made it.
class CEvent : public CVarsContainer {
public:
    /// Ends the event's life.
    virtual void Release() = 0;

    /// The code that the game's event types give the event's name.
    int32_t eventType = 0;
    /// Bit 1 marks an event of animation channel 0, bit 0 one of channel 1.
    int32_t flags = 0;

protected:
    ~CEvent() = default;
};

struct EventReleaser {
    void operator()(CEvent* event) const { event->Release(); }
};

/// Owns an event and releases it.
using EventPtr = std::unique_ptr<CEvent, EventReleaser>;
