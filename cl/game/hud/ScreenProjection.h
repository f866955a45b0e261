#pragma once

#include <optional>

#include "base/XVec2.h"
#include "base/XVec3.h"

struct XBBox;
struct XMatrix;

/// A rectangle of the virtual screen.
struct ScreenBounds {
    XVec2 min;
    XVec2 max;
};

/// The point on the virtual screen, and as z its depth: above 0 and up to 1 for what the camera can see.
XVec3 ProjectToScreen(const XVec3& point, const XMatrix& worldToScreen);

/// What the box covers of the screen; nothing when a corner is behind the camera or too far away.
std::optional<ScreenBounds> ProjectBoundsToScreen(const XBBox& box, const XMatrix& worldToScreen);
