#pragma once

#include <cstdint>

#include "base/XBBox.h"
#include "base/XVec3.h"
#include "engine/TraceResult.h"

/// The game's collision, which knows the entities as well as the level. The game module calls it by slot: the client
/// uses only slot 5, and the five before it are the game's own.
class ICollision {
public:
    // Slots 0 to 4 hold their positions.
    virtual void Reserved0() {}
    virtual void Reserved1() {}
    virtual void Reserved2() {}
    virtual void Reserved3() {}
    virtual void Reserved4() {}

    /// Slot 5. Sweeps a box from start to end. The result pointer is followed by 14 words on 32 bits: the pointer to an
    /// entity number to ignore (or null), start and end (three floats each) and the box (min, then max) by value, and
    /// the mask; then two bytes. The game object sets both flags; the editor's picking sets neither, and so also finds
    /// what has no body.
    virtual void Trace(TraceResult* result, const int32_t* ignoredEntity, XVec3 start, XVec3 end, XBBox box,
                       TraceMask mask, bool solidOnly, bool activeOnly) = 0;

protected:
    ~ICollision() = default;
};
