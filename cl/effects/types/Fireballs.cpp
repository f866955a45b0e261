// Explosions that are mostly fire, and the burning fuel that they spill.

#include "cl/effects/EffectKit.h"
#include "cl/effects/kit/Blasts.h"
#include "cl/effects/kit/Bouncing.h"
#include "cl/effects/kit/Fire.h"
#include "cl/effects/kit/Flight.h"

namespace {

/// An animated ball in texture 0, turned by `m_nUser`, and for the first quarter of its time a ring in texture 1.
struct Fireball {
    // Stays the same for the whole fire; only the brightness and the animation change.
    float size;
    float brightness;
    float ringSize;
    // Added in full by the time the ring disappears: the factor 4 - 4 * left runs from 0 at the
    // start to 1 where left is 0.75.
    float ringGrowth;
    // Multiplies left - 0.75, which is at most 0.25, so a value of 0.75 starts the ring at a
    // brightness of about 0.19.
    float ringBrightness;
};

/// Returns how much of the fire is left, which is none from age 1 on.
float DrawFireball(const EffectNode& node, const Fireball& ball) {
    const float left = Remaining(node.m_fAge, 1.0f);
    // The age serves directly as the phase of the animation, so the pictures run through in one
    // second whatever the lifetime of the effect.
    DrawAnimatedSprite(node.Texture(0), node.m_vOrigin, ball.size, PackGrey(255, ColorByte(left * ball.brightness)),
                       node.m_nUser, node.m_fAge);
    // In FireBlast at age 0.125, left is 0.875, so the ring measures 2000 + 4000 * 0.5 = 4000 and
    // its brightness is 0.125 * 0.75, about 0.09.
    if (left > 0.75f) {
        DrawGlow(node.Texture(1), node.m_vOrigin, ball.ringSize + ball.ringGrowth * (4.0f - 4.0f * left),
                 PackGrey(255, ColorByte((left - 0.75f) * ball.ringBrightness)));
    }
    // Callers scale their light and shake by this, so those die down together with the ball.
    return left;
}

class FireBlast final : public InstanceEffect {
    void Precache() override { PrecacheAssets(m_Smoke, m_Ball, m_Ring); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        // Twice as long as the fire burns. The second half leaves time for the smoke, and Update
        // never ends the effect earlier.
        node.m_fLifetime = 2.0f;
        node.m_vOrigin = params.m_vOrigin;
        node.m_nUser = static_cast<float>(Rand()) * 0.001f;
        node.m_hHandles[0] = CreateInstance(m_Smoke, node.m_vOrigin);
        node.Texture(0) = m_Ball;
        node.Texture(1) = m_Ring;
        gm->pScene->DisturbParticles(node.m_vOrigin, kZeroVector, 3000.0f);
    }

    bool Update(EffectNode& node) override {
        const float fire = DrawFireball(
            node,
            {.size = 4000.0f, .brightness = 0.5f, .ringSize = 2000.0f, .ringGrowth = 4000.0f, .ringBrightness = 0.75f});
        // The radius shrinks only from 4500 to 3000; it is the colour that brings the light down
        // to nothing.
        AddFlashLight(node.m_vOrigin, XVec3{0.8f, 0.6f, 0.4f} * fire, 3000.0f + 1500.0f * fire);
        g_pCLFX->DrawLensFlare(node.m_vOrigin, fire, 100.0f);
        AddEarthquake(node.m_vOrigin, 2000.0f * fire, 10000.0f);
        return true;
    }

    FxModel m_Smoke{"mifs/sfx/rocket_smoke1.mif"};
    FxTexture m_Ball{"textures/sfx/expl01"};
    FxTexture m_Ring{"textures/sfx/shockwave2"};
};

/// No level has models or textures for it, so all are kNoHandle and only its light and its shake are noticed.
class LongBlast final : public EffectType {
    static constexpr float kCloudFadeAge = 3.5f;
    static constexpr float kJetFadeAge = 2.5f;

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        node.m_fLifetime = RandomSpread(4.5f, 2.0f);
        node.m_vOrigin = params.m_vOrigin;
        node.m_nUser = static_cast<float>(Rand()) * 0.001f;
        node.m_hHandles[0] = CreateInstance(kNoHandle, node.m_vOrigin);
        node.m_hHandles[1] = CreateInstance(kNoHandle);
        // The surroundings are traced only when there is a jet to turn.
        if (FindInstance(node.m_hHandles[1])) {
            const XVec3 away = (AverageTraceDirection(node.m_vOrigin) - kWorldUp).Normalized();
            PlaceInstance(node.m_hHandles[1], node.m_vOrigin, away.ToEuler());
        }
    }

    bool Update(EffectNode& node) override {
        const float fire = DrawFireball(
            node,
            {.size = 700.0f, .brightness = 0.5f, .ringSize = 1000.0f, .ringGrowth = 3000.0f, .ringBrightness = 0.5f});
        AddFlashLight(node.m_vOrigin, XVec3{0.8f, 0.4f, 0.1f} * fire, 500.0f + 500.0f * fire);
        AddEarthquake(node.m_vOrigin, 100.0f * fire, 10000.0f);

        if (node.m_fAge > kCloudFadeAge) {
            if (ISceneInstance* cloud = FindInstance(node.m_hHandles[0])) {
                // Fades from 3.5 to the end of the lifetime. With a lifetime of 5 the cloud is
                // half faded at 4.25.
                cloud->SetFade(Remaining(node.m_fAge - kCloudFadeAge, node.m_fLifetime - kCloudFadeAge));
            }
        }
        if (node.m_fAge > kJetFadeAge) {
            if (ISceneInstance* jet = FindInstance(node.m_hHandles[1])) {
                // Emission runs out half a second before the lifetime does, so the last particles
                // have time to die. With a lifetime of 5 it falls from age 2.5 to nothing at 4.5.
                jet->SetEmissionFade(Remaining(node.m_fAge - kJetFadeAge, node.m_fLifetime - kJetFadeAge - 0.5f));
            }
        }
        return true;
    }

    void Free(EffectNode& node) override { EffectSlot_FreeTwoInstances(node); }
};

/// The fire burns for the parent's `m_vAux.z`.
void LightGroundFire(const EffectNode& parent, const XVec3& position) {
    SpawnChild(parent, EffectId::GroundFire, {.m_vOrigin = position, .m_vAux = {.z = parent.m_vAux.z}});
}

/// `m_vAux.x` is the size of the ball. A variant spares the camera.
class FuelExplosion final : public InstanceEffect {
    static constexpr int kStreaks = 100;
    static constexpr int kFires = 3;
    static constexpr float kSpillReach = 3000.0f;

    void Precache() override {
        PrecacheAssets(m_Fire, m_Ball, m_Ring);
        PrecacheEffects({EffectId::GroundFire, EffectId::ThermalBlast, EffectId::FireTrail});
    }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        InitUnowned(node, params);
        node.m_vDir = kZeroVector;
        node.m_nUser = 360.0f * RandomFloat();
        node.m_hHandles[0] = CreateInstance(m_Fire, node.m_vOrigin);
        node.Texture(0) = m_Ball;
        node.Texture(1) = m_Ring;

        // The children are spawned last because they read the node: the streaks take its origin,
        // and the ground fires take their burning time from m_vAux.z as well.
        for (int streak = 0; streak < kStreaks; ++streak) ThrowStreak(node);
        SpillFuel(node);
        SpawnThermalBlast(node, node.m_vOrigin);
    }

    bool Update(EffectNode& node) override {
        const float size = node.m_vAux.x;
        // The size also sets how far the ring grows, so a ball of 4000 has a ring that goes from
        // 2000 to 6000.
        const float fire = DrawFireball(
            node,
            {.size = size, .brightness = 0.75f, .ringSize = 2000.0f, .ringGrowth = size, .ringBrightness = 1.125f});
        if (node.m_nVariant == 0) AddEarthquake(node.m_vOrigin, 2000.0f * fire, 10000.0f);
        // The ball is spent at age 1, but the effect stays until the fire model has run out.
        return IsRunning(node.m_hHandles[0]);
    }

    static void ThrowStreak(const EffectNode& node) {
        // Offset and velocity share this direction, so each streak starts away from the centre and
        // flies straight outwards.
        const XVec3 direction = RandomSignedVector().Normalized();
        FxSpawnParams streak{.m_vOrigin = node.m_vOrigin + WithRandomLength(direction, 500.0f, 500.0f),
                             .m_vDir = WithRandomLength(direction, 4000.0f, 1000.0f),
                             .m_fParam = RandomSpread(0.5f, 1.5f)};
        // FireTrail reads these as width, tail factor and duration, and m_fParam as the age at
        // which it halts. A streak that would halt at 1 is still at half flight when its 0.5
        // seconds are over.
        streak.m_vAux = {RandomSpread(15.0f, 5.0f), RandomSpread(0.25f, 0.05f), 0.5f};
        SpawnChild(node, EffectId::FireTrail, streak);
    }

    static TraceResult FindGround(const XVec3& point) {
        TraceResult trace{.distance = 1000.0f};
        // Only ground within 100 above or below the point counts. Starting above it finds a floor
        // that the point lies on or slightly under.
        gm->pScene->TraceBox(&trace, point + kWorldUp * 100.0f, point - kWorldUp * 100.0f, {}, TraceMask::Ground);
        return trace;
    }

    static void SpillFuel(const EffectNode& node) {
        const TraceResult ground = FindGround(node.m_vOrigin);
        // An explosion high in the air spills nothing.
        if (!ground.HitSurface()) return;

        const XVec3& normal = ground.normal;
        // Swapping the normal's components round gives a second vector to cross it with. For a
        // level floor, (0, 1, 0) becomes (1, 0, 0), and the two results lie along z and x, in the
        // plane of the floor.
        const XVec3 along = Cross(normal, {normal.y, normal.z, normal.x}).Normalized();
        const XVec3 across = Cross(normal, along).Normalized();
        for (int fire = 0; fire < kFires; ++fire) {
            const float a = RandomFloatSigned();
            const float b = RandomFloatSigned();
            const XVec3 point = node.m_vOrigin + (along * a + across * b) * kSpillReach;
            // Each point is tested for itself, so one beyond a ledge gets no fire and fewer than
            // kFires may burn.
            if (FindGround(point).HitSurface()) LightGroundFire(node, point);
        }
    }

    FxModel m_Fire{"mifs/sfx/fuel_boom.mif"};
    FxTexture m_Ball{"textures/sfx/expl01"};
    FxTexture m_Ring{"textures/sfx/shockwave2"};
};

/// Bounces off walls and lights a fire where it lands. `m_nUser` is positive while it flies.
class BurningDrop final : public InstanceEffect {
    static constexpr float kGravity = 40000.0f;  // units per second squared

    void Precache() override {
        m_Trail.Precache();
        PrecacheEffects({EffectId::GroundFire});
    }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        InitUnowned(node, params);
        node.m_nVariant = 1;
        node.m_fLifetime = params.m_fParam;
        node.m_nUser = 1.0f;
        node.m_hHandles[0] = CreateInstance(m_Trail);
        if (ISceneInstance* trail = FindInstance(node.m_hHandles[0])) trail->SetSize(2.0f);
    }

    bool Update(EffectNode& node) override {
        const XVec3 start = node.m_vOrigin;
        // Looked up once, before the trace, for the whole step: creating the fire of a landing moves no instance.
        ISceneInstance* trail = FindInstance(node.m_hHandles[0]);
        // Remembered before Fall can clear the flag. In the frame of the landing the drop still
        // moves and falls, then takes the landed path below.
        const bool isFlying = node.m_nUser > 0.0f;
        if (isFlying) FlyStep(node, 0.0f);
        // A drop that has landed traces too, a step of no length, and ignores what it finds.
        const TraceResult trace = TraceLine(start, node.m_vOrigin, TraceMask::Ground);
        if (isFlying) Fall(node, trace);
        // A landed drop stops its trail and lives on only until the remaining particles are gone.
        if (node.m_nUser <= 0.0f) return StopAndIsRunning(trail);

        if (trail) {
            XCLFXManager::EmitAlongSegment(trail, start, node.m_vOrigin, 100.0f);
            trail->Place(node.m_vOrigin);
        }
        return true;
    }

    static void Fall(EffectNode& node, const TraceResult& trace) {
        if (HitFloor(trace)) {
            node.m_vOrigin = trace.endPos;
            // Keeps Update from calling Fall again, so a drop lights one fire at most.
            node.m_nUser = -1.0f;
            LightGroundFire(node, trace.endPos);
        }
        // Runs for a floor too, but the bounced velocity then goes unused because the drop no
        // longer flies.
        if (trace.HitSurface()) BounceStep(node.m_vOrigin, node.m_vDir, trace.normal);
        // Applied after the move and the bounce, so it counts from the next step on. A frame of
        // 0.01 seconds takes 400 off the upward speed.
        node.m_vDir.y -= kGravity * EffectFrameStep();
    }

    FxModel m_Trail{"mifs/sfx/fuel_trail.mif"};
};

}  // namespace

void AddFireballs(EffectTable& table) {
    table.Add<FireBlast>(EffectId::FireBlast);
    table.Add<LongBlast>(EffectId::LongBlast);
    table.Add<FuelExplosion>(EffectId::FuelExplosion);
    table.Add<BurningDrop>(EffectId::BurningDrop);
}
