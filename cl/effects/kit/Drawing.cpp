#include "cl/effects/kit/Drawing.h"

#include "engine/Draw.h"
#include "engine/EngineInterface.h"

void DrawQuad3D(TextureHandle texture, const QuadCorners& quad, BatchMode mode) {
    const auto& [a, b, c, d] = quad.corners;
    const MarkVertex triangles[] = {a, b, c, c, b, d};
    gm->pScene->DrawBatch(texture, triangles, mode);
}

void DrawEffectQuad(const EffectQuad& quad) {
    const XVec3 left = quad.centre - quad.halfU;
    const XVec3 right = quad.centre + quad.halfU;
    DrawQuad3D(quad.texture,
               {{
                   {left - quad.halfV, quad.color, 0.0f, 0.0f},
                   {left + quad.halfV, quad.color, 0.0f, quad.repeats},
                   {right - quad.halfV, quad.color, quad.repeats, 0.0f},
                   {right + quad.halfV, quad.color, quad.repeats, quad.repeats},
               }},
               quad.mode);
}

Tangents SurfaceTangents(const XVec3& normal) {
    const XVec3 along = Cross(normal, {normal.z, normal.x, normal.y});
    return {along.Normalized(), Cross(along, normal).Normalized()};
}

void DrawGlow(TextureHandle texture, const XVec3& position, float size, uint32_t color) {
    DrawSprite({.texture = texture, .position = position, .size = {size, size}, .color = color});
}

void AddFlashLight(const XVec3& position, const XVec3& color, float radius) {
    gm->pScene->AddLight({color.x, color.y, color.z, position, radius});
}
