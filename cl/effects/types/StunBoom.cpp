// The blast of a stun charge: a ring that races outwards over shimmering ground.

#include <cmath>

#include "cl/effects/EffectKit.h"

namespace {

/// The direction is the normal of the ground.
class StunBoom final : public EffectType {
    enum Layer { kGround, kRing, kRingColor, kLayerCount };
    static constexpr float kLifetime = 1.0f;

    void Precache() override { m_Textures.Precache(); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        PlaceAtSpawn(node, params, kLifetime);
        if (ShowsShimmer()) {
            SpawnChild(node, EffectId::ThermalBlast,
                       {.m_vOrigin = node.m_vOrigin, .m_vDir = node.m_vDir, .m_vAux = {.x = 1.0f}});
        }
        for (int layer = 0; layer < kLayerCount; ++layer) node.Texture(layer) = m_Textures[layer];
    }

    bool Update(EffectNode& node) override {
        const float radius = Lerp(6000.0f, 1000.0f, Square(1.0f - node.Progress()));
        const Tangents plane = SurfaceTangents(node.m_vDir);
        if (ShowsShimmer()) DrawGround(node, plane, radius);
        DrawRing(node, plane, radius);
        return true;
    }

    static bool ShowsShimmer() { return cl_fx_thermoparticles->intValue != 0; }

    /// A square four radii wide.
    static void DrawGround(const EffectNode& node, const Tangents& plane, float radius) {
        constexpr int kCells = 10;
        constexpr float kLift = 50.0f;

        const EffectQuad ground{.texture = node.Texture(kGround),
                                .centre = node.m_vOrigin + node.m_vDir * kLift,
                                .halfU = plane.u * (2.0f * radius),
                                .halfV = plane.v * (-2.0f * radius),
                                .color = WithAlpha(0xCCCCCC, 0.75f * (1.0f - node.Progress())),
                                .mode = BatchMode::Distortion};
        const auto point = [&](int i, int j) {
            return ground.At(static_cast<float>(i) / kCells, static_cast<float>(j) / kCells);
        };
        for (int i = 0; i < kCells; ++i) {
            for (int j = 0; j < kCells; ++j) {
                DrawQuad3D(ground.texture, {{point(i, j + 1), point(i, j), point(i + 1, j + 1), point(i + 1, j)}},
                           QuadOrder::Returning, ground.mode);
            }
        }
    }

    /// Only the half that faces the viewer.
    static void DrawRing(const EffectNode& node, const Tangents& plane, float radius) {
        constexpr int kSegments = 20;
        constexpr float kHeight = 1500.0f;

        const float fade = 1.0f - node.Progress();
        const XVec3 centre = node.m_vOrigin + node.m_vDir * kHeight;
        const XVec3 halfHeight = node.m_vDir * Lerp(300.0f, 1800.0f, node.Progress());
        const XVec3 toViewer = g_pEffectWorld->GetViewOrigin() - centre;

        // The angle grows step by step in single precision, so the last segment ends a hair past the first point.
        constexpr float kStep = kTwoPi / kSegments;
        constexpr float kUStep = 1.0f / kSegments;
        XVec3 from = centre + plane.v * radius;
        float angle = 0.0f;
        for (int segment = 0; segment < kSegments; ++segment) {
            angle += kStep;
            const float fromU = kUStep * static_cast<float>(segment);
            const float toU = kUStep * static_cast<float>(segment + 1);
            const XVec3 to = centre + (plane.v * std::cos(angle) + plane.u * std::sin(angle)) * radius;
            const auto drawLayer = [&](Layer layer, uint32_t color, BatchMode mode) {
                DrawQuad3D(node.Texture(layer),
                           {{
                               {from + halfHeight, color, fromU, 0.0f},
                               {from - halfHeight, color, fromU, 1.0f},
                               {to + halfHeight, color, toU, 0.0f},
                               {to - halfHeight, color, toU, 1.0f},
                           }},
                           QuadOrder::Returning, mode);
            };
            if (Dot(to - centre, toViewer) > 0.0f) {
                if (ShowsShimmer()) drawLayer(kRing, WithAlpha(0xBFBFBF, 0.75f * fade), BatchMode::Distortion);
                drawLayer(kRingColor, WithAlpha(0x7F7F7F, 0.5f * fade), BatchMode::Plain);
            }
            from = to;
        }
    }

    FxTextures<kLayerCount> m_Textures{"textures/sfx/boom_stun_earth", "textures/sfx/boom_stun_ring",
                                       "textures/sfx/boom_stun_ring_color"};
};

}  // namespace

void AddStunBoom(EffectTable& table) {
    table.Add<StunBoom>(EffectId::StunBoom);
}
