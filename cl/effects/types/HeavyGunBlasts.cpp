// The shots of guns that are too big to carry.

#include "cl/core/ClientGlobals.h"
#include "cl/effects/EffectKit.h"
#include "cl/effects/weapons/FlashVariant.h"
#include "cl/effects/weapons/WeaponTags.h"
#include "engine/CSysTimer.h"

namespace {

// Both types do something in their first update only, and keep in m_vAux.x whether that is still to come.

void AwaitFirstUpdate(EffectNode& node) {
    node.m_vAux.x = -1.0f;
}

bool TakeFirstUpdate(EffectNode& node) {
    return std::exchange(node.m_vAux.x, 1.0f) < 0.0f;
}

/// A long tongue of fire that flies from a tag of a vehicle or an emplacement. The variant is the tag's index.
class MountedGunBlast final : public EffectType {
    static constexpr float kSpeed = 30000.0f;
    static constexpr float kGrowthTime = 0.2f;

    void Precache() override { m_Fire.Precache(); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        node.m_pOwner = params.m_pOwner;
        node.m_nVariant = params.m_nVariant;
        node.m_fLifetime = 0.15f;
        if (!node.m_pOwner) return;

        node.m_nUser = RandomFloat() * 360.0f;
        node.Texture() = m_Fire;
        AwaitFirstUpdate(node);
    }

    bool Update(EffectNode& node) override {
        if (!node.m_pOwner) return false;

        const CClEnt& owner = *node.m_pOwner;
        // Without its tag the gun fires from the owner's origin, where the owner looks. An index that the owner's model
        // lacks counts as none: it comes from the network, and reaches the model only once checked.
        XVec3 muzzle = owner.m_vOrigin;
        node.m_vDir = owner.m_vAngles.ToForward();
        if (const std::optional<XMatrix> tag = FindTagMatrixAt(owner, node.m_nVariant)) {
            muzzle = tag->GetTranslation();
            node.m_vDir = tag->Row(0);
        }
        const bool isOverAtOnce = TakeFirstUpdate(node) && g_pTimer->GetFrameTime() > kGrowthTime;
        const float growth = isOverAtOnce ? 1.0f : Min(node.m_fAge * (1.0f / kGrowthTime), 1.0f);

        const XVec3 tip = DrawTongue(node, muzzle + node.m_vDir * (kSpeed * node.m_fAge), growth);
        AddFlashLight(tip, XVec3{1.0f, 0.8f, 0.6f} * (1.0f - growth), 15000.0f * (1.0f - growth));
        return true;
    }

    /// Sprites that get smaller and fainter towards the tip, which is returned.
    static XVec3 DrawTongue(const EffectNode& node, XVec3 position, float growth) {
        constexpr int kSpriteCount = 15;
        const XVec3 step = node.m_vDir * (8000.0f / kSpriteCount);
        const int alpha = ColorByte(1.0f - growth);
        const int alphaStep = Truncate(8.5f * (1.0f - growth));

        for (int index = 0; index < kSpriteCount; ++index) {
            const float size = (12000.0f - 600.0f * static_cast<float>(index)) * growth;
            DrawSprite({.texture = node.Texture(),
                        .position = position + step * RandomFloat(),
                        .size = {size, size},
                        .color = PackGrey(alpha - alphaStep * index, 0xBF),
                        .rotation = node.m_nUser});
            position += step;
        }
        return position;
    }

    FxTexture m_Fire{"textures/sfx/wpn/fire1"};
};

/// The anti-aircraft gun: a flash, a cross of puffs from the muzzle brake, a shake and, in variant 0, smoke.
class FlakBlast final : public EffectType {
    static constexpr float kBlastTime = 1.0f;

    void Precache() override { m_Smoke.Precache(); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        EffectSlot_InitHolder(node, params);
        node.m_nVariant = params.m_nVariant;
        SpawnMuzzleFlash(node, params, FlashVariant::Flak);
        if (node.m_nVariant == 0) node.m_hHandles[0] = CreateInstance(m_Smoke);
        AwaitFirstUpdate(node);
        if (node.m_pOwner) g_pCLFX->m_Sounds.PlayAt(EffectSound::Tank, node.m_pOwner->m_vOrigin);
    }

    bool Update(EffectNode& node) override {
        const std::optional<WeaponTagTransform> muzzle = GetWeaponTagTransform(node.m_pOwner, kMuzzleTag);
        if (!muzzle) return false;

        const XVec3 position = muzzle->tag.GetTranslation();
        if (node.m_fAge < kBlastTime) AddEarthquake(position, 1500.0f * (kBlastTime - node.m_fAge), 10000.0f);
        if (TakeFirstUpdate(node)) SpawnPuffCross(node, muzzle->tag);

        PlaceInstance(node.m_hHandles[0], muzzle->tag);
        // Once the shake is over, a blast without smoke (variant 1, or smoke that the scene has dropped) ends: kept for
        // as long as the gun keeps its muzzle, each would hold a node of the pool for good.
        return node.m_fAge <= kBlastTime || StopAndIsRunning(node.m_hHandles[0]);
    }

    void Free(EffectNode& node) override { EffectSlot_FreeInstanceIfSet(node); }

    static void SpawnPuffCross(const EffectNode& node, const XMatrix& muzzle) {
        constexpr int kRingCount = 8;
        constexpr float kRingSpacing = 1500.0f / kRingCount;
        constexpr int32_t kPuffVariant = 0x10002;

        for (int ring = 0; ring < kRingCount; ++ring) {
            const auto index = static_cast<float>(ring);
            const float lifetime = 0.3f * (1.0f + RandomFloat());
            for (const XVec3& arm : {muzzle.Row(0), -muzzle.Row(0), -muzzle.Row(1), muzzle.Row(1)}) {
                SpawnChild(node, EffectId::FireBurst,
                           {.m_vOrigin = muzzle.GetTranslation() + arm * (kRingSpacing * (index + 1.0f)),
                            .m_vAux = {800.0f - 50.0f * index, 0.0f, lifetime},
                            .m_nVariant = kPuffVariant,
                            .m_nParam = ColorParam(PackUniform(128 - 16 * ring))});
            }
        }
    }

    FxModel m_Smoke{"mifs/sfx/sfx_wpn_zenitka_smoke.mif"};
};

}  // namespace

void AddHeavyGunBlasts(EffectTable& table) {
    table.Add<MountedGunBlast>(EffectId::MountedGunBlast);
    table.Add<FlakBlast>(EffectId::FlakBlast);
}
