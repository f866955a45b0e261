#pragma once

#include <cstdint>

#include "base/Color.h"
#include "base/XVec3.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineScene.h"

/// Four corners in the order of a strip: the two of one edge, then the two of the opposite edge.
struct QuadCorners {
    MarkVertex corners[4];
};

/// Draws the triangles 0 1 2 and 2 1 3 in this frame. Inline, so that the corners can go straight into the triangles.
inline void DrawQuad3D(TextureHandle texture, const QuadCorners& quad, BatchMode mode = BatchMode::Plain) {
    const auto& [a, b, c, d] = quad.corners;
    const MarkVertex triangles[] = {a, b, c, c, b, d};
    gm->pScene->DrawBatch(texture, triangles, mode);
}

/// A parallelogram in the world. The texture's u runs along `halfU`, its v along `halfV`.
struct EffectQuad {
    TextureHandle texture = kNoHandle;
    XVec3 centre = {};
    XVec3 halfU = {};  ///< From the centre to the middle of an edge.
    XVec3 halfV = {};
    uint32_t color = kColorWhite;
    BatchMode mode = BatchMode::Plain;
    float repeats = 1.0f;  ///< How often the texture fits along each side.
};

void DrawEffectQuad(const EffectQuad& quad);
/// The same in `cells` by `cells` batches, for a distortion, which the renderer works out at vertices.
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
