#pragma once

#include <cstdint>

#include "base/XBBox.h"
#include "base/XVec3.h"
#include "engine/TraceResult.h"

/// The game's collision, which knows the entities as well as the level.
class ICollision {
public:
    /// Sweeps a box from start to end. `ignoredEntity` points to an entity number or is null. The game object sets both
    /// flags; the editor's picking sets neither, and so also finds what has no body.
    virtual void Trace(TraceResult* result, const int32_t* ignoredEntity, const XVec3& start, const XVec3& end,
                       const XBBox& box, TraceMask mask, bool solidOnly, bool activeOnly) = 0;

protected:
    ~ICollision() = default;
};
