// An electric explosion, and the arcs that it throws. Both are asked for with a radius and a rate in m_vDir.x and y.

#include "cl/effects/EffectKit.h"

namespace {

/// Two rings and a flare in blue, over a splash.
class ShockBlast final : public InstanceEffect {
    void Precache() override {
        PrecacheEffects({EffectId::ElectricDischarge});
        PrecacheAssets(m_Splash, m_Ring, m_Flare);
    }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        node.m_fLifetime = 2.5f;
        node.m_vOrigin = params.m_vOrigin;
        node.m_hHandles[0] = CreateInstance(m_Splash, node.m_vOrigin);
        node.Texture(0) = m_Ring;
        node.Texture(1) = m_Flare;
        SpawnChild(node, EffectId::ElectricDischarge,
                   {.m_vOrigin = node.m_vOrigin,
                    .m_vDir = {params.m_vDir.x, params.m_vDir.y, 0.0f},
                    .m_pOwner = params.m_pOwner});
    }

    bool Update(EffectNode& node) override {
        const float left = Max(1.0f - node.m_fAge, 0.0f);
        if (left > 0.75f) DrawRing(node, 1600.0f + 3200.0f * (4.0f - 4.0f * left), 0.75f * (left - 0.75f));
        if (left > 0.6f && left < 0.85f) {
            const float growth = 1.0f - 4.0f * (left - 0.6f);
            DrawRing(node, 200.0f + 2500.0f * growth, 0.15f * (1.0f - growth));
        }
        if (const float glare = left - 0.5f; glare > 0.0f) {
            const uint32_t color = PackFractions(1.0f, 0.9f * glare, 1.2f * glare, 1.5f * glare);
            DrawGlow(node.Texture(1), node.m_vOrigin, 4000.0f, color);
        }
        AddFlashLight(node.m_vOrigin, kArcLight * left, 500.0f + 4000.0f * left);
        return true;
    }

    static void DrawRing(const EffectNode& node, float size, float brightness) {
        DrawGlow(node.Texture(0), node.m_vOrigin, size, PackGrey(255, ColorByte(brightness)));
    }

    FxModel m_Splash{"mifs/sfx/dolphin_splash.mif"};
    FxTexture m_Ring{"textures/sfx/shockblue"};
    FxTexture m_Flare{"textures/sfx/flare"};
};

struct Discharge {
    explicit Discharge(EffectNode& node) : radius(node.m_vDir.x), rate(node.m_vDir.y), lastAge(node.m_nUser) {}
    float& radius;
    float& rate;
    float& lastAge;  ///< Of the last volley, set back a little. Beyond the lifetime before the first.
};

/// Volleys of arcs from a point, or from its owner, to the surfaces around. Variants other than 0 are half the size.
class ElectricDischarge final : public EffectType {
    static constexpr float kLifetime = 2.0f;
    static constexpr float kInterval = 0.2f;
    static constexpr float kArcLifetimeRange = 2.0f;

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        node.m_vOrigin = params.m_vOrigin;
        node.m_pOwner = params.m_pOwner;
        node.m_nVariant = params.m_nVariant;
        node.m_vDir = {params.m_vDir.x, params.m_vDir.y, 0.0f};
        node.m_fLifetime = kLifetime;
        Discharge(node).lastAge = kLifetime;
    }

    bool Update(EffectNode& node) override {
        Discharge discharge(node);
        const float elapsed = node.m_fAge < discharge.lastAge ? kInterval : node.m_fAge - discharge.lastAge;
        if (elapsed < kInterval) return true;

        const float size = node.m_nVariant != 0 ? 0.5f : 1.0f;
        SpawnDischargeArcs(node.m_pOwner ? node.m_pOwner->m_vOrigin : node.m_vOrigin,
                           Truncate(elapsed * discharge.rate * 5.0f), kArcLifetimeRange, discharge.radius, size, size);
        discharge.lastAge = node.m_fAge - 0.1f * RandomFloat();
        return true;
    }
};

}  // namespace

void AddShockBlast(EffectTable& table) {
    table.Add<ShockBlast>(EffectId::ShockBlast);
    table.Add<ElectricDischarge>(EffectId::ElectricDischarge);
}
