// Dust and smoke on their way out of a blast.

#include "cl/effects/EffectKit.h"
#include "cl/effects/kit/Bouncing.h"
#include "cl/effects/kit/Fire.h"
#include "cl/effects/kit/Flight.h"

namespace {

/// Until `emissionTime` true, at that age exactly false, and after it stops the emission and lasts while it shows.
bool StillShows(ISceneInstance* system, float age, float emissionTime) {
    if (emissionTime < age) {
        system->StopEmitting();
        return system->IsRunning();
    }
    return age < emissionTime;
}

/// See DustSheet, from which SpawnDustQuad fills the node.
class DustQuad final : public EffectType {
    void Precache() override { m_Pictures.Precache(); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        InitUnowned(node, params);
        node.m_fLifetime = params.m_vAux.z;
        node.Texture() = m_Pictures[node.m_nVariant];
    }

    bool Update(EffectNode& node) override {
        const float left = 1.0f - node.m_fAge / node.m_fLifetime;
        const uint32_t color = PackGrey(ColorByte(Square(left)), 127);
        // From 1 to the final factor, as the time left plus the factor times the time gone.
        const float growth = left + (1.0f - left) * node.m_vAux.y;
        const XVec3 side = Cross(node.m_vDir, node.m_vAux2).Normalized() * node.m_vAux.x * growth;
        const XVec3 top = node.m_vDir * growth;
        const XVec3& foot = node.m_vOrigin;
        DrawQuad3D(node.Texture(), {{{foot - side + top, color, 0.0f, 0.0f},
                                     {foot - side, color, 0.0f, 1.0f},
                                     {foot + side + top, color, 1.0f, 0.0f},
                                     {foot + side, color, 1.0f, 1.0f}}});
        return true;
    }

    FxTextures<5> m_Pictures{"textures/sfx/earth_boom2", "textures/sfx/earth_boom3", "textures/sfx/boom2",
                             "textures/sfx/water_grow1", "textures/sfx/water_grow2"};
};

/// See SmokingPiece, from which SpawnTrailPiece fills the node.
class TrailPiece final : public InstanceEffect {
    void Precache() override { m_Trails.Precache(); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        InitUnowned(node, params);
        node.m_hHandles[0] = CreateInstance(m_Trails[node.m_nVariant]);
        if (ISceneInstance* trail = FindInstance(node.m_hHandles[0])) trail->SetSize(node.m_vAux.z);
    }

    bool Update(EffectNode& node) override {
        const auto [flightTime, acceleration, size] = node.m_vAux;
        ISceneInstance* trail = FindInstance(node.m_hHandles[0]);
        if (!trail || !(node.m_fAge < flightTime)) return StopAndIsRunning(node.m_hHandles[0]);

        const XVec3 start = FlyStep(node, acceleration);
        XCLFXManager::EmitAlongSegment(trail, start, node.m_vOrigin, 300.0f);
        return true;
    }

    FxModels<7> m_Trails{"mifs/sfx/concrete_gib.mif",        "mifs/sfx/concrete_gib2.mif", "mifs/sfx/metal_gib.mif",
                         "mifs/sfx/submarine_exp_trail.mif", "mifs/sfx/metal_gib4.mif",    "mifs/sfx/metal_gib5.mif",
                         "mifs/sfx/metal_gib6.mif"};
};

/// A column that drifts, swells and sheds puffs while it is young. `m_nUser` is the age at the last puff.
class DriftingSmoke final : public EffectType {
    enum Kind { kFullSize, kScaled, kPuffsOnly };
    static constexpr float kPuffInterval = 0.4f;
    /// The float nearest 1/6000, which may differ in the last bit from a division by 6000.
    static constexpr float kPerModelledRadius = 1.0f / 6000.0f;

    static int32_t GetKind(const EffectNode& node) { return node.m_nVariant & ~kVariantFlag; }

    void Precache() override {
        m_Smoke.Precache();
        PrecacheEffects({EffectId::FlamePuff});
    }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        InitUnowned(node, params);
        node.m_nVariant |= kVariantFlag;
        if (GetKind(node) != kPuffsOnly) node.m_hHandles[0] = CreateInstance(m_Smoke);
    }

    bool Update(EffectNode& node) override {
        const auto [puffTime, growthTime, radius] = node.m_vAux;
        if (node.m_fAge < puffTime && node.m_fAge - node.m_nUser > kPuffInterval) ShedPuff(node, puffTime, radius);

        const XVec3 start = FlyStep(node, 0.0f);
        ISceneInstance* smoke = FindInstance(node.m_hHandles[0]);
        if (!smoke) return node.m_fAge < growthTime;

        XCLFXManager::EmitAlongSegment(smoke, start, node.m_vOrigin, 500.0f);
        // The weak jets of a large explosion have a growth time of 0, which would make their size infinite (NaN at
        // age 0). Any other growth time, negative ones too, gives a finite size and is followed.
        const float growth = growthTime != 0.0f ? 1.0f + node.m_fAge / growthTime : 1.0f;
        smoke->SetSize(GetKind(node) == kFullSize ? growth : growth * radius * kPerModelledRadius);
        return StillShows(smoke, node.m_fAge, growthTime);
    }

    void Free(EffectNode& node) override { EffectSlot_FreeInstanceIfSet(node); }

    static void ShedPuff(EffectNode& node, float puffTime, float radius) {
        const float density = 0.5f * (1.0f - 0.75f * node.m_fAge / puffTime);
        SpawnChild(node, EffectId::FlamePuff,
                   {.m_vOrigin = node.m_vOrigin + WithRandomLength(RandomDirection() * radius, 0.5f, 0.5f),
                    .m_vDir = WithRandomLength(node.m_vDir, 0.5f, 0.5f),
                    .m_vAux = {RandomSpread(1.0f, 0.5f) * radius, 500.0f, RandomSpread(1.0f, 1.0f)},
                    .m_nVariant = kSootyPuff | (node.m_nVariant & kVariantFlag),
                    .m_nParam = ColorParam(PackUniform(ColorByte(density)))});
        node.m_nUser = node.m_fAge;
    }

    FxModel m_Smoke{"mifs/sfx/expl_smoke3.mif"};
};

/// Emits up to the age `m_vAux.x`, and is accelerated upwards by `m_vAux.y`.
class FlyingDust final : public InstanceEffect {
    void Precache() override { m_Dust.Precache(); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        InitUnowned(node, params);
        node.m_hHandles[0] = CreateInstance(m_Dust, node.m_vOrigin);
        if (ISceneInstance* dust = FindInstance(node.m_hHandles[0])) dust->SetSize(RandomSpread(0.5f, 1.0f));
    }

    bool Update(EffectNode& node) override {
        const XVec3 start = FlyStep(node, node.m_vAux.y);
        ISceneInstance* dust = FindInstance(node.m_hHandles[0]);
        if (!dust) return node.m_fAge < node.m_vAux.x;

        XCLFXManager::EmitAlongSegment(dust, start, node.m_vOrigin, 500.0f);
        return StillShows(dust, node.m_fAge, node.m_vAux.x);
    }

    FxModel m_Dust{"mifs/sfx/beton_dust.mif"};
};

/// A burning clump that passes through walls, lands, and slides on. `m_nUser` is positive while it flies.
class FireDust final : public InstanceEffect {
    void Precache() override { m_Dust.Precache(); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        PlaceAtSpawn(node, params);
        node.m_vAux = params.m_vAux;
        node.m_nUser = 1.0f;
        node.m_hHandles[0] = CreateInstance(m_Dust, node.m_vOrigin);
    }

    bool Update(EffectNode& node) override {
        ISceneInstance* dust = FindInstance(node.m_hHandles[0]);
        if (!dust) return false;

        const bool isFlying = node.m_nUser > 0.0f;
        const XVec3 start = FlyStep(node, isFlying ? node.m_vAux.x : 0.0f);
        if (isFlying) LandOnFloor(node, TraceLine(start, node.m_vOrigin, TraceMask::Debris));
        if (node.m_fAge > node.m_vAux.z) return StopAndIsRunning(dust);

        XCLFXManager::EmitAlongSegment(dust, start, node.m_vOrigin, 300.0f);
        return true;
    }

    static void LandOnFloor(EffectNode& node, const TraceResult& trace) {
        if (!HitFloor(trace)) return;
        node.m_vOrigin = trace.endPos;
        node.m_nUser = -1.0f;
        const XVec3 heading = RandomLevelDirection();
        node.m_vDir = heading * node.m_vDir.Length() * RandomSpread(0.5f, 0.5f) * 0.75f;
    }

    FxModel m_Dust{"mifs/sfx/fire_dust.mif"};
};

}  // namespace

void AddFlyingSmoke(EffectTable& table) {
    table.Add<DustQuad>(EffectId::DustQuad);
    table.Add<TrailPiece>(EffectId::TrailPiece);
    table.Add<DriftingSmoke>(EffectId::DriftingSmoke);
    table.Add<FlyingDust>(EffectId::FlyingDust);
    table.Add<FireDust>(EffectId::FireDust);
}
