// What follows a flying entity.

#include "cl/effects/EffectKit.h"

namespace {

bool IsFlying(const CClEnt* projectile) {
    return projectile && projectile->IsActive();
}

/// A particle system that rides on the projectile and fades once that is gone. Only so many may show at a time.
class ProjectileTrail final : public EffectType {
    static constexpr int kSystem = 1;  ///< The handle of the particle system.
    static constexpr float kStopAge = 1.0f;

    // The variant of a node says whether it counts against the budget.
    static constexpr int32_t kCounted = -1;
    static constexpr int32_t kNotCounted = 1;

    void Precache() override {
        PrecacheAssets(m_Textures, m_Models);
        PrecacheEffects({EffectId::ProjectileGlow});
    }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        EffectSlot_InitHolder(node, params);
        node.m_nUser = -1.0f;
        node.m_nVariant = kNotCounted;
        if (r_bulletfx->intValue > 0 && r_statisrender->intValue != 0 && m_nStatisHits < r_maxstatishits->intValue) {
            node.m_hHandles[kSystem] = CreateInstance(m_Models[kSystem]);
            node.m_nVariant = kCounted;
            ++m_nStatisHits;
        }

        CClEnt* owner = node.m_pOwner;
        if (!owner) return;
        if (params.m_nVariant == 0) {
            SpawnChild(node, EffectId::ProjectileGlow, {.m_vOrigin = {kUnlimitedLifetime}, .m_pOwner = owner});
        }
        node.Texture(0) = m_Textures[0];
        node.Texture(1) = m_Textures[1];
        node.m_vOrigin = owner->current.origin;
        NoteMotion(node, owner->current);
        PlaceInstance(node.m_hHandles[kSystem], owner->current.origin, owner->current.angles);
    }

    bool Update(EffectNode& node) override {
        if (!IsFlying(node.m_pOwner)) return FadeOut(node);

        if (ISceneInstance* system = PlaceInstance(node.m_hHandles[kSystem], node.m_pOwner->m_vOrigin)) {
            if (node.m_fAge > kStopAge) system->StopEmitting();
            if (!system->IsRunning()) Uncount(node);
        }
        NoteMotion(node, node.m_pOwner->current);
        return true;
    }

    void Free(EffectNode& node) override {
        if (node.m_hHandles[kSystem] != kNoHandle) DeleteInstance(node.m_hHandles[kSystem]);
        Uncount(node);
    }

    // The load has freed the systems that ran before it, and their counts with them: a loaded system that holds a count
    // takes it again, or its Free would give back one that was never taken and let one system too many show.
    void Restore(EffectNode& node) override {
        if (node.m_nVariant < 0) ++m_nStatisHits;
    }

    void Uncount(EffectNode& node) {
        if (std::exchange(node.m_nVariant, kNotCounted) < 0) --m_nStatisHits;
    }

    static void NoteMotion(EffectNode& node, const EntityState& projectile) {
        constexpr float kMinStride = 30.0f;
        if (DistanceSquared(projectile.origin, node.m_vOrigin) > Square(kMinStride)) node.m_vOrigin = projectile.origin;
        node.m_vDir = projectile.angles.ToForward() * 1500.0f;
    }

    static bool FadeOut(EffectNode& node) {
        float& releaseAge = node.m_nUser;
        if (releaseAge < 0.0f) releaseAge = node.m_fAge;

        const float fade = 1.0f - (node.m_fAge - releaseAge);
        if (fade <= 0.0f) return false;
        if (ISceneInstance* system = FindInstance(node.m_hHandles[kSystem])) {
            system->SetEmissionFade(fade);
            system->Advance(EffectFrameStep());
        }
        return true;
    }

    FxTextures<2> m_Textures{"textures/sfx/shockwave", "textures/sfx/lflare"};
    FxModels<3> m_Models{"mifs/sfx/bullet_fx.mif", "mifs/sfx/bullet_hit_fx.mif", "mifs/sfx/bullet_trace.mif"};
    int m_nStatisHits = 0;  ///< The particle systems that are showing.
};

/// A small fireball on the projectile. The request's m_vOrigin.x is the age from which it fades.
class ProjectileGlow final : public EffectType {
    void Precache() override { m_Fireball.Precache(); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        EffectSlot_InitHolder(node, params);
        node.m_nUser = params.m_vOrigin.x;
        node.Texture() = m_Fireball;
    }

    bool Update(EffectNode& node) override {
        const float fadeStart = node.m_nUser;
        if (!IsFlying(node.m_pOwner) || node.m_fAge >= fadeStart + 1.0f) return false;

        const float opacity = fadeStart >= node.m_fAge ? 1.0f : 1.0f - (node.m_fAge - fadeStart);
        DrawGlow(node.Texture(), node.m_pOwner->m_vOrigin, 30.0f, WithAlpha(0xFF7474, opacity));
        return true;
    }

    FxTexture m_Fireball{"textures/sfx/fireball"};
};

/// A row of coloured flares behind the entity. The colour is kept in m_vDir.
class GlowingTrail final : public HolderEffect {
    void Precache() override { PrecacheAssets(m_Flare, m_Line); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        constexpr XVec3 kRed{0.45f, 0.04f, 0.04f};
        constexpr XVec3 kColors[] = {kRed, kRed, {0.04f, 0.45f, 0.04f}, {0.16f, 0.22f, 0.35f}};

        HolderEffect::Init(node, params);
        node.m_fLifetime = kLongestOwnedLifetime;
        // The colour is that of the request's variant: the fresh node's is still 0, which would make every trail red.
        const XVec3* color = LookUp(kColors, params.m_nVariant);
        node.m_vDir = color ? *color : kRed;
        node.m_nVariant = params.m_nVariant;
        node.Texture(0) = m_Flare;
        node.Texture(1) = m_Line;
        if (node.m_pOwner) node.m_vOrigin = node.m_pOwner->m_vOrigin;
    }

    bool UpdateOnOwner(EffectNode& node, CClEnt& owner) override {
        const XVec3 stride = (owner.m_vOrigin - node.m_vOrigin).Normalized() * 120.0f;
        node.m_vOrigin = owner.m_vOrigin;

        const XVec3 dimmed = node.m_vDir * 0.125f;
        const uint32_t color = PackFractions(1.0f, dimmed.x, dimmed.y, dimmed.z);
        // The first two strides behind the owner stay free.
        const XVec3 first = node.m_vOrigin - stride * 2.0f;
        for (const float behind : {0.0f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f}) {
            DrawGlow(node.Texture(), first - stride * behind, 190.0f, color);
        }
        g_pCLFX->SpawnTracer(node.m_vOrigin, node.m_vOrigin - stride * 10.0f, 20.0f);
        return true;
    }

    FxTexture m_Flare{"textures/sfx/lflare"};
    FxTexture m_Line{"textures/marks/tracer"};
};

}  // namespace

void AddProjectileTrails(EffectTable& table) {
    table.Add<GlowingTrail>(EffectId::GlowingTrail);
    table.Add<ProjectileTrail>(EffectId::ProjectileTrail);
    table.Add<ProjectileGlow>(EffectId::ProjectileGlow);
}
