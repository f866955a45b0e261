/*
 * Hands quads, grids, sprites and lights to the scene. Quads and grids both take their corners
 * from EffectQuad::At, so position, lift and texture repeats agree between them.
 */
#include "cl/effects/kit/Drawing.h"

#include "engine/Draw.h"
#include "engine/EngineInterface.h"

void DrawEffectQuad(const EffectQuad& quad) {
    DrawQuad3D(quad.texture, {{quad.At(0, 0), quad.At(0, 1), quad.At(1, 0), quad.At(1, 1)}}, quad.order, quad.mode);
}

void DrawEffectGrid(const EffectQuad& quad, int cells) {
    // With 4 cells each one spans 0.25 of a side, and 16 batches are drawn; a count of 0 draws
    // nothing.
    const float cell = 1.0f / static_cast<float>(cells);
    for (int i = 0; i < cells; ++i) {
        for (int j = 0; j < cells; ++j) {
            const float u = static_cast<float>(i) * cell;
            const float v = static_cast<float>(j) * cell;
            DrawQuad3D(quad.texture,
                       {{quad.At(u, v), quad.At(u, v + cell), quad.At(u + cell, v), quad.At(u + cell, v + cell)}},
                       quad.order, quad.mode);
        }
    }
}

Tangents SurfaceTangents(const XVec3& normal) {
    // For the normal (0, 1, 0) the shuffled vector is (0, 0, 1), and the two cross products give
    // (1, 0, 0) and (0, 0, 1).
    const XVec3 along = Cross(normal, {normal.z, normal.x, normal.y});
    return {along.DividedByLength(), Cross(along, normal).DividedByLength()};
}

void DrawGlow(TextureHandle texture, const XVec3& position, float size, uint32_t color) {
    DrawSprite({.texture = texture, .position = position, .size = {size, size}, .color = color});
}

void AddFlashLight(const XVec3& position, const XVec3& color, float radius) {
    gm->pScene->AddLight({color.x, color.y, color.z, position, radius});
}
