#include "cl/effects/kit/Drawing.h"

#include "engine/Draw.h"
#include "engine/EngineInterface.h"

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

void DrawEffectGrid(const EffectQuad& quad, int cells) {
    const auto corner = [&](int column, int row) -> MarkVertex {
        const float u = static_cast<float>(column) / static_cast<float>(cells);
        const float v = static_cast<float>(row) / static_cast<float>(cells);
        return {quad.centre + quad.halfU * (2.0f * u - 1.0f) + quad.halfV * (2.0f * v - 1.0f), quad.color,
                u * quad.repeats, v * quad.repeats};
    };
    for (int i = 0; i < cells; ++i) {
        for (int j = 0; j < cells; ++j) {
            DrawQuad3D(quad.texture, {{corner(i, j), corner(i, j + 1), corner(i + 1, j), corner(i + 1, j + 1)}},
                       quad.mode);
        }
    }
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
