#include "cl/game/hud/ScreenProjection.h"

#include "base/XBBox.h"
#include "base/XMatrix.h"
#include "engine/Draw.h"

XVec3 ProjectToScreen(const XVec3& point, const XMatrix& worldToScreen) {
    const XMatrix& m = worldToScreen;
    const float w = m.At(0, 3) * point.x + m.At(1, 3) * point.y + m.At(2, 3) * point.z + m.At(3, 3);
    if (w == 0.0f) return {};
    const XVec3 clip = m.TransformPoint(point) * (1.0f / w);
    return {(1.0f + clip.x) * kVirtualScreenCentre.x, (1.0f - clip.y) * kVirtualScreenCentre.y, clip.z};
}

std::optional<ScreenBounds> ProjectBoundsToScreen(const XBBox& box, const XMatrix& worldToScreen) {
    XBBox covered = {{kVirtualScreenWidth, kVirtualScreenHeight, 0.0f}, {}};
    for (int corner = 0; corner < 8; ++corner) {
        const auto side = [&](int axis) { return (corner >> axis & 1) != 0 ? box.max[axis] : box.min[axis]; };
        const XVec3 point = ProjectToScreen({side(0), side(1), side(2)}, worldToScreen);
        if (!(point.z > 0.0f && point.z <= 1.0f)) return std::nullopt;
        covered.AddPoint(point);
    }
    return ScreenBounds{{Max(covered.min.x, 0.0f), Max(covered.min.y, 0.0f)},
                        {Min(covered.max.x, kVirtualScreenWidth - 1), Min(covered.max.y, kVirtualScreenHeight - 1)}};
}
