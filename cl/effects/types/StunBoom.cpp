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
        const float progress = node.m_fAge * (1.0f / node.m_fLifetime);
        const float radius = 1000.0f + 5000.0f * (1.0f - Square(1.0f - progress));
        const Frame frame = FrameOf(node.m_vDir);
        if (ShowsShimmer()) DrawGround(node, frame, radius, progress);
        DrawRing(node, frame, radius, progress);
        return true;
    }

    /// Two unit vectors along the ground: `first` is the mark tangent's (+x on a floor), `second` is n x first (-z).
    struct Frame {
        XVec3 first;
        XVec3 second;
    };

    static Frame FrameOf(const XVec3& normal) {
        const XVec3 first = Cross(normal, {normal.z, normal.x, normal.y}).DividedByLength();
        return {first, Cross(normal, first).DividedByLength()};
    }

    /// The alpha of a fraction of the brightness that fades with the progress.
    static int Fading(float fraction, float progress) { return Truncate(255.0f * fraction * (1.0f - progress)); }

    static bool ShowsShimmer() { return cl_fx_thermoparticles->intValue != 0; }

    /// A square four radii wide, cut into ten by ten cells, over which the texture is spread once.
    static void DrawGround(const EffectNode& node, const Frame& frame, float radius, float progress) {
        constexpr int kCells = 10;
        constexpr float kLift = 50.0f;

        const XVec3 centre = node.m_vOrigin + node.m_vDir * kLift;
        const uint32_t color = WithAlphaByte(0xCCCCCC, Fading(0.75f, progress));
        const auto offset = [radius](int step) { return -2.0f * radius + 0.4f * radius * static_cast<float>(step); };
        const auto point = [&](int i, int j) -> MarkVertex {
            return {centre + frame.first * offset(i) + frame.second * offset(j), color, static_cast<float>(i) / kCells,
                    static_cast<float>(j) / kCells};
        };
        for (int i = 0; i < kCells; ++i) {
            for (int j = 0; j < kCells; ++j) {
                DrawQuad3D(node.Texture(kGround),
                           {{point(i, j + 1), point(i, j), point(i + 1, j + 1), point(i + 1, j)}}, QuadOrder::Returning,
                           BatchMode::Distortion);
            }
        }
    }

    /// Only the half that faces the viewer.
    static void DrawRing(const EffectNode& node, const Frame& frame, float radius, float progress) {
        constexpr int kSegments = 20;
        constexpr float kHeight = 1500.0f;

        const XVec3 centre = node.m_vOrigin + node.m_vDir * kHeight;
        const XVec3 halfHeight = node.m_vDir * (300.0f + 1500.0f * progress);
        const XVec3 start = Cross(frame.first, node.m_vDir).DividedByLength();
        const XVec3 toViewer = g_pEffectWorld->GetViewOrigin() - centre;

        // The angle grows step by step in single precision, so the last segment ends a hair past the first point.
        constexpr float kStep = kTwoPi / kSegments;
        constexpr float kUStep = 1.0f / kSegments;
        XVec3 from = centre + start * radius;
        float angle = 0.0f;
        for (int segment = 0; segment < kSegments; ++segment) {
            angle += kStep;
            const float fromU = kUStep * static_cast<float>(segment);
            const float toU = kUStep * static_cast<float>(segment + 1);
            const XVec3 to = centre + (start * std::cos(angle) + frame.first * std::sin(angle)) * radius;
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
                if (ShowsShimmer()) {
                    drawLayer(kRing, WithAlphaByte(0xBFBFBF, Fading(0.75f, progress)), BatchMode::Distortion);
                }
                drawLayer(kRingColor, WithAlphaByte(0x7F7F7F, Fading(0.5f, progress)), BatchMode::Plain);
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
