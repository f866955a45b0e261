// The server events that blow something up, or throw things through the world.

#include <algorithm>

#include "cl/core/Variables.h"
#include "cl/effects/EffectRandom.h"
#include "cl/effects/XCLFXManager.h"
#include "cl/effects/events/ServerEventEffects.h"
#include "cl/effects/kit/World.h"
#include "cl/entity/CClEnt.h"
#include "engine/CSysTimer.h"
#include "engine/EngineInterface.h"
#include "engine/ServerEventRecord.h"
#include "engine/Surface.h"

namespace {

constexpr float kProbeLength = 500.0f;

// The variants of EffectId::Debris.
constexpr int32_t kEarthDebris = 0;
constexpr int32_t kConcreteDebris = 3;

/// A velocity within a cone about the direction of the event's second vector.
XVec3 ScatterVelocity(const ServerEventRecord& event, float scatter, float speed, float speedSpread) {
    // The scatter is weighed against a direction of length 1, so it sets how wide the cone is: the
    // 0.5 of the debris shower keeps its pieces closer together than the 1.0 of the bricks.
    return WithRandomLength(event.start.Normalized() + RandomDirection() * scatter, speed, speedSpread);
}

void SpawnGroundSparks(XCLFXManager& effects, const XVec3& origin, const XVec3& normal) {
    const int count = 40 + Rand() % 20;
    for (int spark = 0; spark < count; ++spark) {
        // Grenades send their sparks under the rocket's code too. Half the normal is added to the
        // random direction, which tilts the spray away from the surface.
        effects.SpawnEffect(EffectId::Spark, EventCode::RocketExplosion,
                            {.m_vOrigin = origin,
                             .m_vDir = WithRandomLength(RandomCentredVector() + normal * 0.5f, 20000.0f, 10000.0f),
                             .m_vAux = {0.03f, -10000.0f, 0.5f},
                             .m_nParam = ColorParam(kColorWhite),
                             .m_fParam = 25.0f});
    }
}

/// The parameter of EventCode::Tracer. The kinds without a name show a standard tracer now and then.
enum class TracerKind : int32_t { Burst = 1, Standard = 2, Heavy = 3, StandardOrFaint = 4 };

/// Spawns the streaks of one shot.
class TracerSpawner {
public:
    TracerSpawner(XCLFXManager& effects, const ServerEventRecord& event) : m_Effects(effects) {
        // With an owner the streak finds its start at the weapon, and the origin is its target.
        m_Params = {.m_vOrigin = event.origin, .m_pOwner = g_pEffectWorld->FindEntity(event.entity)};
        // This replaces the whole set, so the origin changes its meaning from target to start. The
        // direction is left at full length and reaches exactly to the event's origin.
        if (!m_Params.m_pOwner) m_Params = {.m_vOrigin = event.start, .m_vDir = event.origin - event.start};
    }

    // The order of the tests matters. The player's own burst fails the second one and goes on to
    // the third, where it shows a standard streak half the time, or every time while the timer
    // runs slowed, and otherwise nothing. Kinds without a name go the same way. StandardOrFaint
    // takes that chance as well, but falls back to a faint streak, so it shows one each time.
    void Show(TracerKind kind) {
        const bool isOwnShot = m_Params.m_pOwner && m_Params.m_pOwner->IsLocalPlayer();
        if (kind == TracerKind::Heavy) {
            Spawn({200.0f, 15000.0f, 300000.0f});
        } else if (kind == TracerKind::Burst && !isOwnShot) {
            SpawnBurst();
        } else if (kind == TracerKind::Standard || (Rand() & 1) || gm->pTimer->GetEffectiveScale() < 1.0f) {
            Spawn({20.0f, 3000.0f, 100000.0f});
        } else if (kind == TracerKind::StandardOrFaint) {
            Spawn({RandomSpread(20.0f, 30.0f), RandomSpread(1000.0f, 2000.0f), RandomSpread(20000.0f, 20000.0f)},
                  kFaint);
        }
    }

private:
    static constexpr int32_t kBright = 100;
    static constexpr int32_t kFaint = 10;

    /// `shape` is width, length and speed.
    void Spawn(const XVec3& shape, int32_t variant = kBright) {
        m_Params.m_vAux = shape;
        m_Params.m_nVariant = variant;
        m_Effects.SpawnEffect(EffectId::Tracer, EventCode::Tracer, m_Params);
    }

    void SpawnBurst() {
        m_Params.m_fParam = 50.0f;
        // More streaks than the pool holds could never show, and a count set without bound would stop the game at
        // every burst.
        const int streaks = std::min(cl_fx_mgun_tracers->intValue, m_Effects.GetEffects().Capacity());
        // A setting of 0 or below shows no streaks at all, because the loop is not entered.
        for (int streak = 0; streak < streaks; ++streak) {
            const XVec3 shape{RandomSpread(5.0f, 30.0f), RandomSpread(2000.0f, 1000.0f), 100000.0f};
            m_Params.m_vAux2 = WithRandomLength(RandomCentredVector(), 500.0f, 500.0f);
            Spawn(shape);
        }
    }

    XCLFXManager& m_Effects;
    // Shared by all streaks of the shot: the constructor sets their ends and owner once, and each
    // Spawn writes over the shape and the variant alone.
    FxSpawnParams m_Params;
};

}  // namespace

void ServerEventEffects::OnSurfaceExplosion(Event event) {
    const bool isRocket = event.code == EventCode::RocketExplosion;
    // A rocket looks for the surface along the event's second vector, the others straight down.
    // That vector is not normalised here, so the probe is 500 long only if the vector has a length
    // of 1.
    const XVec3 probe = (isRocket ? event.start : -kWorldUp) * kProbeLength;
    const TraceResult trace = TraceLine(event.origin, event.origin + probe, TraceMask::Solid);
    const auto surface = static_cast<Surface>(trace.GetSurfaceId());
    // Without a surface, as in mid-air, the effect points up, so it still has a usable direction.
    const FxSpawnParams params{.m_vOrigin = event.origin, .m_vDir = trace.HitSurface() ? trace.normal : kWorldUp};

    // Tested first, so a stun explosion looks the same on sand as elsewhere and gives no sparks.
    if (event.code == EventCode::StunBoom) {
        Spawn(event, EffectId::StunBoom, params);
    } else if (surface == Surface::Sand) {
        Spawn(event, EffectId::OpenGroundExplosion, params);
    } else {
        Spawn(event, EffectId::GroundExplosion, params);
        // A rocket sparks on steel; a grenade only where the whole material word is 0, steel with no low bits set.
        const bool isPlainSurface = isRocket ? surface == Surface::Steel : trace.surface == 0;
        // A start inside solid matter, or a probe that meets nothing, gives no sparks whatever the
        // surface reads.
        if (!trace.allSolid && trace.IsBlocked() && isPlainSurface) {
            SpawnGroundSparks(m_Effects, event.origin, params.m_vDir);
        }
    }
}

void ServerEventEffects::OnSmokeBurst(Event event) {
    m_Effects.SpawnSmokeBurst(event.origin, event.start, event.code);
}

void ServerEventEffects::OnBalloonBurst(Event event) {
    Spawn(event, EffectId::ContainerBurst, {.m_vOrigin = event.origin, .m_nVariant = event.param ? kVariantFlag : 0});
}

void ServerEventEffects::OnBarrelExplosion(Event event) {
    constexpr int32_t kBarrel = 1;
    if (event.param) {
        // Calls the manager directly to put the balloon's event code in place of the barrel's own.
        // A parameter of 0 gives the real explosion, raised 300 above the event's origin.
        m_Effects.SpawnEffect(EffectId::ContainerBurst, EventCode::BalloonBurst,
                              {.m_vOrigin = event.origin, .m_nVariant = kBarrel});
    } else {
        Spawn(event, EffectId::BarrelExplosion, {.m_vOrigin = event.origin + kWorldUp * 300.0f});
    }
}

void ServerEventEffects::OnVehicleTrails(Event event) {
    for (int trail = 0; trail < 10; ++trail) {
        // One vector both places the trail and sets its course, so the trail flies on outward from
        // the event's origin. A second random draw could send it back through the middle.
        const XVec3 outward = RandomCentredVector();
        Spawn(event, EffectId::VehicleTrail,
              {.m_vOrigin = event.origin + WithRandomLength(outward, 10000.0f, 10000.0f),
               .m_vDir = WithRandomLength(outward.Normalized(), 20000.0f, 100000.0f),
               .m_fParam = RandomSpread(1.0f, 1.0f)});
    }
}

void ServerEventEffects::OnDebrisShower(Event event) {
    for (int piece = 0; piece < 30; ++piece) {
        Spawn(event, EffectId::Debris,
              {.m_vOrigin = event.origin,
               .m_vDir = ScatterVelocity(event, 0.5f, 12000.0f, 12000.0f),
               .m_vAux = {.z = 13.0f},
               .m_nVariant = kConcreteDebris});
    }
}

// The parameter's last two digits are the count; any hundreds ask for earth in place of bricks.
void ServerEventEffects::OnBricks(Event event) {
    // 112 throws 12 pieces of earth and 12 throws 12 bricks. A round hundred throws nothing, since
    // the count is then 0, and neither does a negative parameter.
    const bool isEarth = event.param / 100 != 0;
    for (int piece = 0; piece < event.param % 100; ++piece) {
        if (isEarth) {
            Spawn(event, EffectId::Debris,
                  {.m_vOrigin = event.origin,
                   .m_vDir = ScatterVelocity(event, 1.0f, 2000.0f, 3000.0f),
                   .m_vAux = {.z = 5.0f},
                   .m_nVariant = kEarthDebris});
        } else {
            Spawn(event, EffectId::Brick,
                  {.m_vOrigin = event.origin,
                   .m_vDir = ScatterVelocity(event, 1.0f, 5000.0f, 12000.0f),
                   .m_vAux = {.z = 13.0f},
                   .m_nVariant = 1});
        }
    }
}

void ServerEventEffects::OnTracer(Event event) {
    // The enum has a fixed underlying type, so a parameter without a name survives the cast as a
    // distinct value, and Show can deal with it.
    if (cl_fx_tracers->intValue) TracerSpawner(m_Effects, event).Show(static_cast<TracerKind>(event.param));
}

// The entity field is the model's handle; with the parameter set, the model follows the other entity.
void ServerEventEffects::OnParticleModel(Event event) {
    Spawn(event, EffectId::ParticleModel,
          {.m_vOrigin = event.origin,
           .m_vDir = event.start,
           .m_pOwner = event.param ? g_pEffectWorld->FindEntity(event.other) : nullptr,
           .m_nVariant = event.entity});
}

void ServerEventEffects::OnWaterSplash(Event event) {
    // The parameter. Any other value is the largest splash, in silence.
    constexpr int32_t kByEntitySize = 0;
    constexpr int32_t kMedium = 2;
    constexpr int32_t kSmall = 3;
    constexpr float kLargestSmallSplash = 5000.0f;
    constexpr float kLargestSplash = 13000.0f;

    const auto splash = [&](EffectId type, float size, int32_t variant = 0) {
        Spawn(event, type, {.m_vOrigin = event.origin, .m_vDir = event.start, .m_nVariant = variant, .m_fParam = size});
    };
    // The returns leave after one splash, so the fixed sizes never look for the entity and play no
    // sound from here.
    if (event.param == kSmall) return splash(EffectId::SmallWaterSplash, 500.0f);
    if (event.param == kMedium) return splash(EffectId::BigWaterSplash, 6000.0f, 1);
    if (event.param != kByEntitySize) return splash(EffectId::BigWaterSplash, kLargestSplash);

    const CClEnt* entity = g_pEffectWorld->FindEntity(event.entity);
    // The diagonal of the world box chooses the splash: sides of 2000, 2000 and 1000 give 3000, a
    // small one, while a diagonal of exactly 5000 already counts as big. Without an entity the
    // largest size stands in and leads to the big splash.
    const float size = entity ? entity->GetWorldBounds().Size().Length() : kLargestSplash;
    if (size < kLargestSmallSplash) return splash(EffectId::SmallWaterSplash, size);

    // The size now comes from the local box, not from the world box tested above, so the two
    // figures can differ and this one may lie below the limit for small splashes.
    splash(EffectId::BigWaterSplash, entity ? entity->GetLocalBounds().Size().Length() : kLargestSplash);
    m_Effects.m_Sounds.PlayAt(EffectSound::BigSplash, event.origin);
}

void ServerEventEffects::OnLightningStorm(Event event) {
    // The direction is brought to a length of 2 whatever length the event gave it, so the event's
    // length carries no meaning here.
    Spawn(event, EffectId::LightningStorm,
          {.m_vOrigin = event.origin, .m_vDir = event.start.DividedByLength() * 2.0f, .m_nVariant = event.param});
}
