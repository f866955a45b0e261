#pragma once

#include <cstdint>

#include "base/Color.h"
#include "base/XVec3.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineScene.h"

/// Four corners of a quad, numbered as the effect that draws it numbers them.
struct QuadCorners {
    MarkVertex corners[4];
};

/// How a quad's six vertices are laid out for the engine. Both give the triangles (0, 1, 2) and (2, 1, 3), turned the
/// same way; effects differ only in the order in which they hand the corners over.
enum class QuadOrder : uint8_t {
    Returning,  ///< 0 1 2, then 3 2 1.
    Repeating,  ///< 0 1 2, then 2 1 3.
};

/// Draws the quad in this frame. Inline, so that the corners can go straight into the triangles.
inline void DrawQuad3D(TextureHandle texture, const QuadCorners& quad, QuadOrder order = QuadOrder::Returning,
                       BatchMode mode = BatchMode::Plain) {
    const auto& [a, b, c, d] = quad.corners;
    if (order == QuadOrder::Returning) {
        const MarkVertex triangles[] = {a, b, c, d, c, b};
        gm->pScene->DrawBatch(texture, triangles, mode);
    } else {
        const MarkVertex triangles[] = {a, b, c, c, b, d};
        gm->pScene->DrawBatch(texture, triangles, mode);
    }
}

/// A parallelogram in the world. The texture's u runs along `halfU`, its v along `halfV`.
struct EffectQuad {
    /// The point at the fractions `u` and `v` of the way along the two sides, with those texture coordinates (times
    /// `repeats`).
    MarkVertex At(float u, float v) const {
        XVec3 point = centre + halfU * (2.0f * u - 1.0f) + halfV * (2.0f * v - 1.0f);
        if (!lift.IsZero()) point += lift;
        return {point, color, u * repeats, v * repeats};
    }

    TextureHandle texture = kNoHandle;
    XVec3 centre = {};
    XVec3 halfU = {};  ///< From the centre to the middle of an edge.
    XVec3 halfV = {};
    XVec3 lift = {};  ///< Added to each corner last, so that the corners round as they do around the centre itself.
    uint32_t color = kColorWhite;
    BatchMode mode = BatchMode::Plain;
    float repeats = 1.0f;  ///< How often the texture fits along each side.
    QuadOrder order = QuadOrder::Returning;
};

/// Hands the corners (u, v) over in the order (0, 0), (0, 1), (1, 0), (1, 1).
void DrawEffectQuad(const EffectQuad& quad);
/// The same in `cells` by `cells` batches, for a distortion, which the renderer works out at vertices. Column by
/// column, and each cell's corners in the order of DrawEffectQuad.
void DrawEffectGrid(const EffectQuad& quad, int cells);

/// Two unit vectors in the plane of a surface.
struct Tangents {
    XVec3 u;
    XVec3 v;
};

/// For a floor, u is +x and v is +z. Both are zero for a normal whose three components are equal.
Tangents SurfaceTangents(const XVec3& normal);

/// Draws a square sprite that is neither turned nor animated.
void DrawGlow(TextureHandle texture, const XVec3& position, float size, uint32_t color);

/// Lights the scene for this frame. The colour is red, green and blue, where 1 is full.
void AddFlashLight(const XVec3& position, const XVec3& color, float radius);
