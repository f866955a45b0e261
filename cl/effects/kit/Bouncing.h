#pragma once

#include "base/XVec3.h"

// What sparks and debris have in common when they meet a surface.

/// How far a piece is set off the surface that it has hit, so that its next trace does not start inside.
inline constexpr float kPushOut = 10.0f;

/// Whether a surface is level enough for a piece to come to rest on it.
constexpr bool IsFloor(const XVec3& normal) {
    return normal.y > 0.9f;
}

/// Whether a piece that meets a floor stays there. A slow one takes a draw to decide.
bool SettlesOnFloor(const XVec3& velocity);
