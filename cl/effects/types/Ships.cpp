// Torpedoes and ships: their waves, and the blasts when the one meets the other.

#include "base/XQuat.h"
#include "cl/effects/EffectKit.h"

namespace {

/// Looks for the surface of the water, from `below` under a point to well above it.
TraceResult FindWaterSurface(const XVec3& point, float below) {
    constexpr float kReach = 7000.0f;
    // The engine's search for a surface of water reads this word at the room's place in the record before it fills it.
    constexpr int32_t kWaterSurfaceRequest = 0x12001;

    TraceResult surface{.room = kWaterSurfaceRequest};
    gm->pScene->TraceBox(&surface, point - kWorldUp * below, point + kWorldUp * kReach, {}, TraceMask::WaterAndGlass);
    return surface;
}

/// A wave's use of the node's saved fields. With an owner, position and velocity are in the owner's frame.
struct Wave {
    explicit Wave(EffectNode& node)
        : position(node.m_vOrigin),
          velocity(node.m_vDir),
          size(node.m_vAux.x),
          opacity(node.m_vAux.y),
          drift(node.m_nUser) {}

    XVec3& position;  ///< The middle of its back edge.
    XVec3& velocity;
    float& size;  ///< How far it reaches forward and to each side.
    float& opacity;
    float& drift;  ///< How far it has fallen behind its owner.
};

/// Where an owner's frame lies in the world: the rotation of its angles' quaternion, at its origin.
XMatrix FrameOf(const CClEnt& owner) {
    return XMatrix::FromMatrix3(XMatrix3::FromQuat(XQuat::FromEuler(owner.m_vAngles)), owner.m_vOrigin);
}

class TorpedoWave final : public EffectType {
    static constexpr float kDriftSpeed = 3000.0f;
    static constexpr float kFadeIn = 0.1f;  // of the lifetime
    /// The variant of a wave that was given an owner.
    static constexpr int32_t kAttached = 1;

    void Precache() override { m_Texture.Precache(); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        node.CopyFrom(params);
        node.m_fLifetime = params.m_fParam;
        node.Texture() = m_Texture;
        if (!node.m_pOwner) return;

        XMatrix toOwner = FrameOf(*node.m_pOwner);
        toOwner.Invert();
        Wave wave(node);
        wave.position = toOwner.TransformPoint(wave.position);
        wave.velocity = toOwner.TransformNormal(wave.velocity);
        node.m_nVariant = kAttached;
    }

    bool Update(EffectNode& node) override {
        Wave wave(node);
        const float step = EffectFrameStep();
        wave.position += wave.velocity * step;

        if (const CClEnt* owner = node.m_pOwner) {
            const XMatrix toWorld = FrameOf(*owner);
            Draw(node, toWorld.TransformPoint(wave.position) - owner->m_vAngles.ToForward() * wave.drift,
                 toWorld.TransformNormal(wave.velocity));
            wave.drift += kDriftSpeed * step;
            return true;
        }
        // A place in the frame of an owner that has gone is no place in the world.
        if (node.m_nVariant == kAttached) return false;
        Draw(node, wave.position, wave.velocity);
        return true;
    }

    static void Draw(EffectNode& node, const XVec3& back, const XVec3& velocity) {
        const Wave wave(node);
        const XVec3 side = Cross(velocity, kWorldUp).Normalized() * wave.size;
        const XVec3 front = back + velocity.Normalized() * wave.size;
        const float progress = (1.0f / node.m_fLifetime) * node.m_fAge;
        // Up over the first tenth, and down again over the other nine.
        const float envelope = progress < kFadeIn ? 10.0f * progress : 1.0f - (progress - kFadeIn) * 1.1111111f;
        const uint32_t color = WithAlpha(kColorWhite, envelope * wave.opacity);
        DrawQuad3D(node.Texture(), {{
                                       {back - side, color, 0.0f, 0.0f},
                                       {back + side, color, 1.0f, 0.0f},
                                       {front - side, color, 0.0f, 1.0f},
                                       {front + side, color, 1.0f, 1.0f},
                                   }});
    }

    FxTexture m_Texture{"textures/sfx/torpedo_wave"};
};

struct WakeStyle {
    float interval;       ///< The least time between two pairs of waves, and half the most.
    float surfaceOffset;  ///< Along the normal of the surface, as it is met from below.
    float rise;           ///< How steeply the waves climb.
    float maxSpeed;
    float leastLifetime;
    float lifetimeSpread;
    bool travelsAlong;  ///< The waves stay in the owner's frame.
};

constexpr WakeStyle kTorpedoWake{0.02f, 200.0f, 0.0f, 3000.0f, 2.0f, 2.0f, false};
constexpr WakeStyle kBowWave{0.2f, -800.0f, 0.35f, 300.0f, 40.0f, 5.0f, true};

/// Raises pairs of waves on the water above its owner.
class Wake final : public HolderEffect {
public:
    explicit Wake(const WakeStyle& style) : m_Style(style) {}

private:
    static constexpr float kSearchBelow = 500.0f;
    static constexpr float kHalfWidth = 2000.0f;

    void Precache() override { PrecacheEffects({EffectId::TorpedoWave}); }

    bool UpdateOnOwner(EffectNode& node, CClEnt& owner) override {
        if (!Countdown(node.m_nUser)) return true;
        node.m_nUser = RandomSpread(m_Style.interval, m_Style.interval);

        const TraceResult surface = FindWaterSurface(owner.m_vOrigin, kSearchBelow);
        if (!surface.HitSurface()) return true;

        const XVec3 centre = surface.endPos + surface.normal * m_Style.surfaceOffset;
        const XVec3 across = owner.m_vAngles.ToUp();
        RaiseWave(node, owner, centre, across);
        RaiseWave(node, owner, centre, -across);
        return true;
    }

    /// The wave starts on the far side of the track and runs across it.
    void RaiseWave(const EffectNode& node, CClEnt& owner, const XVec3& centre, const XVec3& across) const {
        const XVec3 slant = WithRandomLength(owner.m_vAngles.ToForward(), 0.15f, 0.15f);
        const XVec3 direction = (across + owner.m_vAngles.ToSide() * m_Style.rise + slant).Normalized();
        const float speed = m_Style.maxSpeed * RandomFloat();
        const float lifetime = RandomSpread(m_Style.leastLifetime, m_Style.lifetimeSpread);
        SpawnChild(node, EffectId::TorpedoWave,
                   {.m_vOrigin = centre - across * kHalfWidth,
                    .m_vDir = direction * speed,
                    .m_vAux = {RandomSpread(3000.0f, 3000.0f), RandomSpread(0.5f, 0.5f)},
                    .m_pOwner = m_Style.travelsAlong ? &owner : nullptr,
                    .m_fParam = lifetime});
    }

    WakeStyle m_Style;
};

/// Lights the scene at the start of a blast. False once that is over.
bool FlashLight(const EffectNode& node) {
    constexpr float kFlashTime = 0.5f;
    constexpr XVec3 kColor{0.7f, 0.6f, 0.6f};

    if (node.m_fAge >= kFlashTime) return false;
    const float progress = node.m_fAge / kFlashTime;
    AddFlashLight(node.m_vOrigin, kColor * (1.0f - progress), Lerp(500.0f, 4500.0f, progress));
    return true;
}

void StartBlast(EffectNode& node, const FxSpawnParams& params) {
    PlaceAtSpawn(node, params);
    node.m_nVariant = params.m_nVariant;
}

/// Two columns of water, the second a little later and further in. The variant is the stage, and `m_nUser` is negative
/// while another is to come.
class TorpedoHit final : public InstanceEffect {
    static constexpr float kSecondStageAge = 0.2f;
    static constexpr float kSecondStageDistance = 3000.0f;

    void Precache() override { m_Stages.Precache(); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        StartBlast(node, params);
        node.m_hHandles[0] = CreateInstance(m_Stages[node.m_nVariant], node.m_vOrigin, kWorldUp.ToEuler());
        node.m_nUser = node.m_nVariant == 0 ? -1.0f : 1.0f;
    }

    bool Update(EffectNode& node) override {
        const bool isFlashing = FlashLight(node);
        if (node.m_nUser < 0.0f && node.m_fAge > kSecondStageAge) {
            node.m_nUser = 1.0f;
            SpawnChild(node, EffectId::TorpedoHit,
                       {.m_vOrigin = node.m_vOrigin + node.m_vDir * kSecondStageDistance,
                        .m_vDir = node.m_vDir,
                        .m_nVariant = 1});
        }
        // The column is looked up every frame, also while the flash keeps the effect alive.
        ISceneInstance* column = FindInstance(node.m_hHandles[0]);
        return isFlashing || IsRunning(column);
    }

    FxModels<2> m_Stages{"mifs/sfx/torpedo_hit1.mif", "mifs/sfx/torpedo_hit2.mif"};
};

class ShipExplosion final : public EffectType {
    /// What the variant adds to the explosion.
    enum Addition : int32_t { kFire = 0, kWreckage = 1, kSmokeColumn = 2 };

    static constexpr float kSmokeTime = 140.0f;

    void Precache() override {
        PrecacheAssets(m_Explosion, m_Smoke);
        PrecacheEffects({EffectId::TrailPiece, EffectId::DriftingSmoke});
    }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        StartBlast(node, params);
        const XEuler angles = node.m_vDir.ToEuler();
        if (node.m_nVariant == kFire) {
            SpawnBurstSprite(node, node.m_vOrigin, 3000.0f, 0xFFC0C0C0);
        } else if (node.m_nVariant == kWreckage) {
            ThrowSmoke(node);
            ThrowTrails(node);
        } else if (node.m_nVariant == kSmokeColumn) {
            node.m_pOwner = params.m_pOwner;
            node.m_hHandles[1] = CreateInstance(m_Smoke, node.m_vOrigin, angles);
        }
        node.m_hHandles[0] = CreateInstance(m_Explosion, node.m_vOrigin, angles);
    }

    bool Update(EffectNode& node) override {
        const bool isFlashing = FlashLight(node);
        // Both are looked up every frame, the smoke only where there is one.
        ISceneInstance* explosion = FindInstance(node.m_hHandles[0]);
        ISceneInstance* smoke = node.m_nVariant == kSmokeColumn ? FindInstance(node.m_hHandles[1]) : nullptr;
        if (smoke) UpdateSmoke(node, *smoke);
        return isFlashing || IsRunning(explosion) || IsRunning(smoke);
    }

    void Free(EffectNode& node) override {
        DeleteInstance(node.m_hHandles[0]);
        if (node.m_nVariant == kSmokeColumn) DeleteInstance(node.m_hHandles[1]);
    }

    /// The smoke stays with the ship until that has sunk.
    static void UpdateSmoke(EffectNode& node, ISceneInstance& smoke) {
        const bool hasSunk = FindWaterSurface(node.m_vOrigin, 0.0f).HitSurface();
        if (hasSunk || !node.m_pOwner || node.m_fAge >= kSmokeTime) return smoke.StopEmitting();
        node.m_vOrigin = node.m_pOwner->m_vOrigin;
        smoke.Place(node.m_vOrigin, node.m_pOwner->m_vAngles);
    }

    static void ThrowSmoke(const EffectNode& node) {
        constexpr int kPuffs = 10;
        for (int puff = 0; puff < kPuffs; ++puff) {
            SpawnChild(node, EffectId::DriftingSmoke,
                       {.m_vOrigin = node.m_vOrigin + Cross(node.m_vDir, RandomCentredVector()) * 5500.0f,
                        .m_vDir = WithRandomLength(node.m_vDir, 0.0f, 3000.0f),
                        .m_vAux = {8.0f, 8.0f, 3000.0f},
                        .m_nVariant = 2 | kVariantFlag});
        }
    }

    static void ThrowTrails(const EffectNode& node) {
        constexpr int kTrails = 20;
        constexpr int32_t kSubmarineTrail = 3;
        for (int trail = 0; trail < kTrails; ++trail) {
            const XVec3 scatter = RandomCentredVector();
            SpawnChild(node, EffectId::TrailPiece,
                       {.m_vOrigin = node.m_vOrigin + scatter * 2000.0f,
                        .m_vDir = WithRandomLength(scatter.Normalized() * 0.5f + node.m_vDir, 15000.0f, 15000.0f),
                        .m_vAux = {2.2f, -15000.0f, RandomSpread(0.7f, 1.3f)},
                        .m_nVariant = kSubmarineTrail});
        }
    }

    FxModel m_Explosion{"mifs/sfx/ship_explosion.mif"};
    FxModel m_Smoke{"mifs/sfx/ship_smoke.mif"};
};

}  // namespace

void AddShips(EffectTable& table) {
    table.Add<Wake>(EffectId::TorpedoWake, kTorpedoWake);
    table.Add<Wake>(EffectId::BowWaveEmitter, kBowWave);
    table.Add<TorpedoWave>(EffectId::TorpedoWave);
    table.Add<TorpedoHit>(EffectId::TorpedoHit);
    table.Add<ShipExplosion>(EffectId::ShipExplosion);
}
