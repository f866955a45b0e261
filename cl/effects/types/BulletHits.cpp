// What a bullet raises from each kind of surface. All are asked for with the point in m_vOrigin, the surface's normal
// in m_vDir, and the code of the impact's event as the variant.

#include "cl/effects/EffectKit.h"
#include "cl/effects/kit/Water.h"

namespace {

bool IsExplosiveBullet(const FxSpawnParams& params) {
    const EventCode impact{params.m_nVariant};
    return impact == EventCode::BulletImpact3 || impact == EventCode::BulletImpact4;
}

/// A light in front of the surface that fades while it spreads.
struct HitFlash {
    XVec3 color;
    float lifetime;
    float startRadius = 1500.0f;
    float endRadius = 3500.0f;
};

void SpawnHitFlash(const EffectNode& hit, const HitFlash& flash) {
    SpawnChild(hit, EffectId::FadingLight,
               {.m_vOrigin = hit.m_vOrigin + hit.m_vDir * 500.0f,
                .m_vDir = flash.color,
                .m_vAux = {flash.lifetime, flash.startRadius, flash.endRadius}});
}

/// Sparks that fly upwards and away from a surface.
void SpawnSparkSpray(const XVec3& point, const XVec3& normal, int count, float minWidth) {
    for (int spark = 0; spark < count; ++spark) {
        const XVec3 scatter = XVec3{RandomCentred(), RandomFloat(), RandomCentred()}.Normalized();
        const XVec3 velocity = WithRandomLength(scatter + normal * 0.5f, 1000.0f, 5000.0f);
        const float flightTime = RandomSpread(3.0f, 5.0f);
        g_pCLFX->SpawnEffect(EffectId::SparkStreak, EventCode::None,
                             {.m_vOrigin = point,
                              .m_vDir = velocity,
                              .m_vAux = {RandomSpread(minWidth, 10.0f), RandomSpread(0.02f, 0.03f), 0.2f},
                              .m_nParam = 250,
                              .m_fParam = flightTime,
                              .m_vAux2 = {18000.0f, 0.0f, 0.0f}});
    }
}

struct SurfaceKind {
    EffectId type;
    const char* model;
    const char* explosiveModel;
    HitFlash flash;
    const char* smokeModel = nullptr;
    float smokeChance = 0.0f;
    float sparkChance = 0.0f;
    bool isStopped = false;  ///< Its model emits until it is told to stop.
};

constexpr XVec3 kWarmFlash{1.5f, 1.3f, 1.0f};

constexpr SurfaceKind kSurfaceKinds[] = {
    {.type = EffectId::CarpetHit,
     .model = "mifs/sfx/sfx_hit_carpet.mif",
     .explosiveModel = "mifs/sfx/sfx_hit_carpet_b41.mif",
     .flash = {kWarmFlash, 0.5f}},
    {.type = EffectId::ConcreteHit,
     .model = "mifs/sfx/sfx_hit_concrete.mif",
     .explosiveModel = "mifs/sfx/sfx_hit_concrete_b41.mif",
     .flash = {{0.8f, 0.7f, 0.5f}, 0.5f},
     .smokeModel = "mifs/sfx/sfx_hit_concrete_smoke.mif",
     .smokeChance = 0.15f,
     .sparkChance = 0.02f},
    {.type = EffectId::TileHit,
     .model = "mifs/sfx/sfx_hit_kafel.mif",
     .explosiveModel = "mifs/sfx/sfx_hit_kafel_b41.mif",
     .flash = {kWarmFlash, 0.3f},
     .isStopped = true},
    {.type = EffectId::WoodHit,
     .model = "mifs/sfx/sfx_hit_wood.mif",
     .explosiveModel = "mifs/sfx/sfx_hit_wood_b41.mif",
     .flash = {kWarmFlash, 0.3f},
     .isStopped = true},
    {.type = EffectId::SandHit,
     .model = "mifs/sfx/sfx_hit_sand.mif",
     .explosiveModel = "mifs/sfx/sfx_hit_sand_b41.mif",
     .flash = {kWarmFlash, 0.3f},
     .smokeModel = "mifs/sfx/sfx_hit_sand_smoke.mif",
     .smokeChance = 0.3f},
};

/// Chips and dust in handle 0, and now and then smoke in handle 1.
class SurfaceHit final : public EffectType {
public:
    explicit SurfaceHit(const SurfaceKind& kind) : m_Kind(kind) {}

private:
    static constexpr float kStopAge = 1.0f;

    void Precache() override {
        m_Models.Precache();
        if (m_Kind.smokeModel) m_Smoke.Precache();
    }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        PlaceAtSpawn(node, params);
        if (IsExplosiveBullet(params)) {
            node.m_nVariant = 1;
            SpawnHitFlash(node, m_Kind.flash);
        }

        const XEuler angles = node.m_vDir.ToEuler();
        node.m_hHandles[0] = CreateInstance(m_Models[node.m_nVariant], node.m_vOrigin, angles);
        if (Happens(m_Kind.smokeChance)) node.m_hHandles[1] = CreateInstance(m_Smoke, node.m_vOrigin, angles);
        if (Happens(m_Kind.sparkChance)) SpawnSparkSpray(node.m_vOrigin, node.m_vDir.Normalized(), 45, 5.0f);
    }

    bool Update(EffectNode& node) override {
        if (m_Kind.isStopped) return node.m_fAge <= kStopAge || StopAndIsRunning(node.m_hHandles[0]);
        if (!m_Kind.smokeModel) return EffectSlot_UpdateWhileInstanceRuns(node);

        // Both are looked up before either is asked, also when the hit itself still runs.
        ISceneInstance* hit = FindInstance(node.m_hHandles[0]);
        ISceneInstance* smoke = FindInstance(node.m_hHandles[1]);
        return IsRunning(hit) || IsRunning(smoke);
    }

    void Free(EffectNode& node) override {
        if (m_Kind.smokeModel) {
            EffectSlot_FreeTwoInstances(node);
        } else {
            EffectSlot_FreeInstance(node);
        }
    }

    /// What cannot happen takes no draw.
    static bool Happens(float chance) { return chance > 0.0f && RandomFloat() < chance; }

    const SurfaceKind& m_Kind;
    FxModels<2> m_Models{m_Kind.model, m_Kind.explosiveModel};
    FxModel m_Smoke{m_Kind.smokeModel};
};

/// Hands its leaves to a model effect and ends in its first frame, keeping the hit until then as the others do.
class FoliageHit final : public EffectType {
    void Precache() override { m_Leaves.Precache(); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        PlaceAtSpawn(node, params, 0.0f);
        SpawnParticleModel(node, m_Leaves, node.m_vOrigin, node.m_vDir);
    }

    FxModel m_Leaves{"mifs/sfx/sfx_hit_forest.mif"};
};

/// A puff of powder, and now and then a spill along m_vAux2. It keeps the hit until its first frame frees it.
class OneShotHit final : public EffectType {
    void Precache() override { PrecacheAssets(m_Puff, m_Spill); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        PlaceAtSpawn(node, params, 0.0f);
        node.m_vAux2 = params.m_vAux2;
        SpawnParticleModel(node, m_Puff, node.m_vOrigin, node.m_vDir);
        if (RandomFloat() < 0.15f) SpawnParticleModel(node, m_Spill, node.m_vOrigin, node.m_vAux2);
    }

    FxModel m_Puff{"mifs/sfx/sfx_hit_cocaine.mif"};
    FxModel m_Spill{"mifs/sfx/sfx_hit_cocaine_size.mif"};
};

/// Smoke, and a spot that glows for m_nParam milliseconds, whose half size is m_fParam.
class MetalHit final : public EffectType {
    static constexpr float kLifetime = 0.3f;

    void Precache() override {
        PrecacheEffects({EffectId::SparkStreak, EffectId::FadingLight});
        PrecacheAssets(m_Spot, m_Burst, m_Smoke);
    }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        PlaceAtSpawn(node, params, kLifetime);
        node.m_nVariant = params.m_nVariant;
        node.m_fParam = params.m_fParam;
        node.m_nUser = static_cast<float>(static_cast<uint32_t>(params.m_nParam)) * 0.001f;
        node.Texture() = m_Spot;

        SpawnParticleModel(node, m_Smoke, node.m_vOrigin, node.m_vDir);
        if (!IsExplosiveBullet(params)) return;

        SpawnParticleModel(node, m_Burst, node.m_vOrigin, node.m_vDir);
        SpawnSparkSpray(node.m_vOrigin, node.m_vDir, 35, 15.0f);
        SpawnHitFlash(node, {.color = kGlowLight, .lifetime = 0.3f, .startRadius = 500.0f, .endRadius = 1500.0f});
    }

    bool Update(EffectNode& node) override {
        const float glowTime = node.m_nUser;
        // A glow of no time would be lit and drawn with 0 / 0 for its strength.
        if (node.m_fAge > glowTime || glowTime <= 0.0f) return false;

        const float glow = 1.0f - node.m_fAge / glowTime;
        AddFlashLight(node.m_vOrigin, kGlowLight * glow, 500.0f);

        // The spot is turned anew in every frame, which makes it flicker.
        const XVec3 across = Cross(node.m_vDir, {RandomFloat(), RandomFloat(), 0.0f}).Normalized() * node.m_fParam;
        DrawEffectQuad({.texture = node.Texture(),
                        .centre = node.m_vOrigin,
                        .halfU = Cross(node.m_vDir, across).Normalized() * node.m_fParam,
                        .halfV = -across,
                        .color = PackUniform(ColorByte(glow))});
        return true;
    }

    static constexpr XVec3 kGlowLight{1.5f, 1.5f, 1.5f};

    FxTexture m_Spot{"textures/marks/bullet_metal_mrk"};
    FxModel m_Burst{"mifs/sfx/sfx_hit_metal_b41.mif"};
    FxModel m_Smoke{"mifs/sfx/sfx_steel_smoke.mif"};
};

/// A splash with rings of foam, drops and a sound.
class WaterSplash final : public InstanceEffect {
    void Precache() override {
        m_Splash.Precache();
        PrecacheEffects({EffectId::FoamPatch});
    }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        PlaceAtSpawn(node, params);
        node.m_hHandles[0] = CreateInstance(m_Splash, node.m_vOrigin, node.m_vDir.ToEuler());
        SpawnFoamRings(node, node.m_vOrigin);
        ThrowWater(node, {.count = 5,
                          .scatter = 25.0f,
                          .speed = 300.0f,
                          .size = 60.0f,
                          .sizeSpread = 50.0f,
                          .growth = 1.0f,
                          .growthSpread = 2.0f,
                          .lifetime = 0.5f});
        g_pCLFX->m_Sounds.PlayAt(EffectSound::SmallSplash, node.m_vOrigin);
    }

    FxModel m_Splash{"mifs/sfx/splash_water.mif"};
};

}  // namespace

void AddBulletHits(EffectTable& table) {
    for (const SurfaceKind& kind : kSurfaceKinds) table.Add<SurfaceHit>(kind.type, kind);
    table.Add<FoliageHit>(EffectId::FoliageHit);
    table.Add<OneShotHit>(EffectId::OneShotHit);
    table.Add<MetalHit>(EffectId::MetalHit);
    table.Add<WaterSplash>(EffectId::WaterSplash);
}
