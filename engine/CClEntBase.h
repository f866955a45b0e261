#pragma once

#include <cstdint>

#include "engine/EntityState.h"

/// The part of a client entity that the host shares: the host writes the network states straight into it and calls the
/// three virtual operations. A record starts inactive.
class CClEntBase {
public:
    virtual void Deactivate() { inactive = 1; }
    virtual void Activate() { inactive = 0; }
    /// The host has written a new current state. The raw data is valid during the call only.
    virtual void OnStateReceived([[maybe_unused]] int32_t size, [[maybe_unused]] const void* rawData) {
        previous = current;
    }

    bool IsActive() const { return inactive == 0; }

    EntityState hostState;  ///< Kept by the host; the client reads its number and loop sound.
    EntityState current;    ///< Interpolation runs from previous to current.
    EntityState previous;
    int32_t stateStamp = -9999;        ///< The host advances it with every state.
    int32_t inactive = 1;              ///< An inactive entity is not interpolated, animated or listed for update.
    int32_t renderHandle = kNoHandle;  ///< What the scene answered when the entity was last added to it.
};

static_assert(sizeof(CClEntBase) == sizeof(void*) + 960);
