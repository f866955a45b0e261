#pragma once

#include "base/XVec2.h"
#include "engine/Handles.h"

/// The layer of the level map that the compass shows a window of.
struct CompassMap {
    TextureHandle texture = kNoHandle;  ///< Stays the level map's.
    XVec2 scale = {1.0f, 1.0f};
    XVec2 viewer = {0.5f, 0.5f};  ///< In texture coordinates.
    float rotation = 0.0f;        ///< In radians.
};
