#include "host/driver/ScreenQuad.h"

#include <algorithm>
#include <cmath>

#include "base/Text.h"
#include "host/services/StandInPictures.h"

namespace host {
namespace {

/// The client counts pixel centres as whole numbers: a pixel is covered from the first edge at or before it. So the
/// toolkit's quads, which lie on whole or on half numbers, all come out aligned with their texels.
XVec2 SnapToPixels(XVec2 corner) {
    return {std::ceil(corner.x), std::ceil(corner.y)};
}

/// A fade, a tint, a bar or a cover that spans the virtual screen is meant to reach the real edges of a wide one.
bool ReachesTheEdges(const DrawnQuad& quad, std::string_view file) {
    const bool spans = quad.rotation == 0.0f && quad.Left() <= 0.0f && quad.Right() >= kVirtualScreenWidth;
    return spans && (!quad.overlay || IsPlainFill(file));
}

bool EndsWithAny(std::string_view file, std::initializer_list<std::string_view> endings) {
    return std::ranges::any_of(endings, [&](std::string_view ending) { return EndsWithNoCase(file, ending); });
}

/// The interface is always blended by alpha. What acts on the view is known by its texture's name.
Blend BlendOf(const DrawnQuad& quad, std::string_view file) {
    if (quad.overlay) return Blend::Alpha;
    if (file.ends_with("/sblack.tga")) return Blend::Veil;
    if (EndsWithAny(file, {"/fade.tga", "_color.tga"})) return Blend::Tint;
    return AddsLight(file) ? Blend::Add : Blend::Alpha;
}

}  // namespace

ScreenQuad PlaceQuad(const DrawnQuad& quad, const std::string& file, ScreenSize screen) {
    ScreenQuad placed = {.file = file,
                         .rotation = quad.rotation,
                         .window = quad.window,
                         .leftColor = quad.color,
                         .rightColor = quad.rightColor.value_or(quad.color),
                         .blend = BlendOf(quad, file),
                         .filtered = !quad.flags.Has(QuadFlag::Unfiltered)};
    if (quad.flags.Has(QuadFlag::Pixels)) {
        const XVec2 topLeft = SnapToPixels(quad.centre - quad.size / 2);
        placed.size = SnapToPixels(quad.centre + quad.size / 2) - topLeft;
        placed.centre = topLeft + placed.size / 2;
        return placed;
    }

    const XVec2 whole = {static_cast<float>(screen.width), static_cast<float>(screen.height)};
    const XVec2 scale = {std::fmin(whole.x / kVirtualScreenWidth, whole.y / kVirtualScreenHeight),
                         whole.y / kVirtualScreenHeight};
    const XVec2 offset = quad.centre - kVirtualScreenCentre;
    placed.centre = whole / 2 + XVec2{offset.x * scale.x, offset.y * scale.y};
    placed.size = {quad.size.x * scale.x, quad.size.y * scale.y};
    if (ReachesTheEdges(quad, file)) {
        placed.size.x = std::fmax(placed.size.x, whole.x + 2 * std::fabs(offset.x * scale.x));
    }
    return placed;
}

bool IsPlainFill(std::string_view file) {
    return EndsWithAny(file, {"/white.tga", "/white_blend.tga", "/whiteone.tga", "/sblack.tga"});
}

}  // namespace host
