#include "cl/effects/screen/LensFlare.h"

#include <optional>

#include "base/XMatrix.h"
#include "cl/core/Variables.h"
#include "engine/Draw.h"
#include "engine/EngineInterface.h"

namespace {

constexpr float kReach = 0.5f;  // from the middle of the screen, whose edges are at 1
constexpr float kBrightness = 0.3f;
constexpr float kHeightToWidth = 0.7f;

struct Reflection {
    float along;  ///< On the line through the middle of the screen (0) and the light (1).
    float width;
};

constexpr Reflection kReflections[] = {{0.5f, 0.2f}, {-0.2f, 0.5f}, {-0.75f, 1.0f}, {-0.95f, 0.7f}, {-1.2f, 0.3f}};

/// From -1 to 1 across the screen, with y up. None beyond the far plane, and none for a point in the eye's plane or
/// behind it: dividing by its w of 0 gives no number, and one below 0 mirrors the light into the view.
std::optional<XVec2> Project(const XVec3& point) {
    const XMatrix& matrix = gm->pRenderer->GetMatrix(CameraMatrix::WorldToScreen);
    const float w = Dot(point, {matrix.At(0, 3), matrix.At(1, 3), matrix.At(2, 3)}) + matrix.At(3, 3);
    if (!(w > 0.0f)) return std::nullopt;

    const XVec3 projected = matrix.TransformPoint(point) / w;
    if (projected.z >= 1.0f) return std::nullopt;
    return XVec2{projected.x, projected.y};
}

}  // namespace

void LensFlare::Draw(const XVec3& light, float intensity, float size) {
    if (!cl_fx_lenzflare->intValue || intensity <= 0.0f) return;
    const std::optional<XVec2> place = Project(light);
    if (!place) return;

    const TextureHandle texture = m_Texture.LoadOnce();
    const float offCentre = std::hypot(place->x, place->y);
    if (offCentre > kReach) return;

    const float level = kBrightness * (kReach - offCentre) * Min(intensity, 1.0f);
    const uint32_t color =
        PackColor(0xff, Truncate(255.0f * level), Truncate(204.0f * level), Truncate(102.0f * level));
    const XVec2 toLight{place->x * kVirtualScreenCentre.x, -place->y * kVirtualScreenCentre.y};
    for (const Reflection& reflection : kReflections) {
        const float width = reflection.width * size;
        DrawQuad({.texture = texture,
                  .centre = kVirtualScreenCentre + toLight * reflection.along,
                  .size = {width, kHeightToWidth * width},
                  .color = color});
    }
}
