// A burning piece that careers off like a rocket, and the sparks in which it ends.

#include <array>

#include "cl/effects/EffectKit.h"
#include "cl/effects/kit/Flight.h"

namespace {

// Flies a rocket that swerves at random, sheds white sparks, and bursts into more of them where it
// hits something. The rocket's state lives in the node's general fields, which Rocket names by
// reference, so each frame builds a new view of the same data. Update moves first, then looks for
// a hit along the step, and steers and sheds sparks only if it still burns. A hit spawns the burst
// as a child effect; a rocket that burns out unhurt just lets its trails die.
void SpawnWhiteSpark(const EffectNode& parent, const XVec3& position, const XVec3& velocity, float exposure,
                     float lifetime, float halfWidth) {
    SpawnChild(parent, EffectId::Spark,
               {.m_vOrigin = position,
                .m_vDir = velocity,
                .m_vAux = {exposure, 0.0f, lifetime},
                .m_nParam = ColorParam(kColorWhite),
                .m_fParam = halfWidth});
}

/// A rocket's use of the node's saved fields. The times are ages.
struct Rocket {
    static constexpr float kStraightTime = 0.3f;

    // The members above the interval refer to the node, so writing to them changes what is saved,
    // while the last three are read-only copies of m_vAux. A Rocket must not outlive its node.
    explicit Rocket(EffectNode& node)
        : position(node.m_vOrigin),
          velocity(node.m_vDir),
          axis(node.m_vAux2),
          axisChangedAt(node.m_fParam),
          sparkedUntil(node.m_nUser),
          axisInterval(node.m_vAux.x),
          acceleration(node.m_vAux.y),
          turnRate(node.m_vAux.z) {}

    bool HasHit() const { return axisChangedAt < 0.0f; }
    /// Only a positive axis time looks for surfaces: a rocket saved at 0 flies through them until its axis changes.
    bool IsLookingForSurfaces() const { return axisChangedAt > 0.0f; }
    void Hit() { axisChangedAt = -1.0f; }

    XVec3& position;
    XVec3& velocity;
    XVec3& axis;
    // The age of the last change of axis. A negative value means that the rocket has hit, which
    // also stops the search for surfaces, so it bursts only once.
    float& axisChangedAt;
    // The age up to which sparks have been shed.
    float& sparkedUntil;
    const float axisInterval;
    const float acceleration;
    const float turnRate;  ///< Degrees per second.
};

/// Variant 0 turns about any axis, the others only across their flight.
class FireworkRocket final : public EffectType {
    static constexpr float kBurnTime = 4.0f;
    static constexpr float kSparkInterval = 0.005f;
    static constexpr float kSpacing = 200.0f;

    void Precache() override {
        PrecacheAssets(m_Trail, m_Flames);
        PrecacheEffects({EffectId::FireworkBurst, EffectId::Spark});
    }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        InitUnowned(node, params);
        Rocket rocket(node);
        // Lies ahead of the age at launch, so the first change of axis waits for this time plus a
        // whole interval.
        rocket.axisChangedAt = Rocket::kStraightTime;
        rocket.axis = RandomDirection();

        node.m_hHandles[0] = CreateInstance(m_Trail);
        node.m_hHandles[1] = CreateInstance(m_Flames);
        PlaceInstance(node.m_hHandles[0], rocket.position, rocket.velocity.ToEuler());
        if (ISceneInstance* flames = FindInstance(node.m_hHandles[1])) {
            flames->SetSize(0.2309401f);
            flames->SetEmitVolume({0.2f, 0.4f, 0.2f});
            flames->SetEmitScale({1.0f, 0.58f, 1.0f});
        }
    }

    bool Update(EffectNode& node) override {
        Rocket rocket(node);
        const XVec3 start = FlyStep(node, rocket.acceleration);
        // Must precede the burning test, so that a rocket that hits neither steers nor sheds
        // sparks in the same frame.
        if (rocket.IsLookingForSurfaces()) BurstOnHit(node, rocket, start);

        const bool isBurning = node.m_fAge <= kBurnTime && !rocket.HasHit();
        if (isBurning) {
            Steer(node, rocket);
            ShedSparks(node, rocket, start);
        }

        ISceneInstance* trail = FindInstance(node.m_hHandles[0]);
        ISceneInstance* flames = FindInstance(node.m_hHandles[1]);
        if (!trail || !flames) return false;

        const std::array systems{trail, flames};
        for (ISceneInstance* system : systems) XCLFXManager::EmitAlongSegment(system, start, rocket.position, kSpacing);
        // The systems are stopped only once the burning is over, and the effect then waits for the
        // last particles of both.
        return isBurning || StopAllAndAnyIsRunning(systems);
    }

    void Free(EffectNode& node) override { EffectSlot_FreeTwoInstances(node); }

    static void BurstOnHit(const EffectNode& node, Rocket& rocket, const XVec3& start) {
        const TraceResult trace = TraceLine(start, rocket.position, TraceMask::Debris);
        if (!trace.HitSurface()) return;

        rocket.Hit();
        SpawnChild(node, EffectId::FireworkBurst, {.m_vOrigin = rocket.position, .m_vDir = trace.normal});
    }

    static XVec3 RandomAxisAcross(const XVec3& velocity) {
        // An axis at right angles to the flight bends the path by the full turn rate; a slanted
        // one, which variant 0 may draw, bends it less.
        return Cross(velocity, {0.5f * RandomCentred(), RandomFloat(), 0.5f * RandomCentred()}).Normalized();
    }

    static void Steer(const EffectNode& node, Rocket& rocket) {
        if (node.m_fAge - rocket.axisChangedAt > rocket.axisInterval) {
            rocket.axis = node.m_nVariant == 0 ? RandomDirection() : RandomAxisAcross(rocket.velocity);
            rocket.axisChangedAt = node.m_fAge;
        }
        // False until Steer has replaced the axis from Init, so the rocket starts out straight.
        // With an interval of 0.5 it first turns just after age 0.3 + 0.5 = 0.8.
        if (rocket.axisChangedAt > Rocket::kStraightTime) {
            rocket.velocity =
                XVec3::RotateAroundAxis(rocket.axis, rocket.velocity, rocket.turnRate * EffectFrameStep());
        }
    }

    /// Spreads the sparks that are due evenly over this frame's path.
    static void ShedSparks(const EffectNode& node, Rocket& rocket, XVec3 point) {
        // A damaged save must not make the debt endless.
        rocket.sparkedUntil = Max(rocket.sparkedUntil, 0.0f);
        const float owed = node.m_fAge - rocket.sparkedUntil;
        // A shorter debt is carried into the next frame. The test also keeps the division below
        // away from zero.
        if (!(owed > kSparkInterval)) return;

        const XVec3 stride = (rocket.position - point) * kSparkInterval / owed;
        // Advances by whole intervals, so the remainder is kept whatever the frame rate. A debt of
        // 0.0175 gives three sparks, each 2/7 of the path apart, and leaves 0.0025.
        for (; node.m_fAge - rocket.sparkedUntil > kSparkInterval; rocket.sparkedUntil += kSparkInterval) {
            const XVec3 jitter = RandomCentredVector();
            const XVec3 position = point + RandomDirection() * 50.0f;
            // Against the flight with a little jitter, and scaled by the rocket's speed, so a
            // faster rocket throws its sparks back harder.
            const XVec3 backwards = (jitter * 0.2f - rocket.velocity.Normalized()) * rocket.velocity.Length();
            SpawnWhiteSpark(node, position, WithRandomLength(backwards, 0.15f, 0.15f), 0.07f, 0.0f, 10.0f);
            point += stride;
        }
    }

    FxModel m_Trail{"mifs/sfx/firework.mif"};
    FxModel m_Flames{"mifs/sfx/flaming2.mif"};
};

class FireworkBurst final : public EffectType {
    static constexpr int kSparks = 80;

    void Precache() override { PrecacheEffects({EffectId::Spark}); }

    // Of the request only the place and the direction are the burst's.
    void Init(EffectNode& node, const FxSpawnParams& params) override {
        // Must come before the loop, which reads the origin and direction from the node.
        PlaceAtSpawn(node, params);
        for (int spark = 0; spark < kSparks; ++spark) {
            // Adding the surface normal tilts the sparks away from what was hit. A unit direction
            // along the surface comes out at 45 degrees to it, and one straight into it cancels
            // out.
            const XVec3 velocity = WithRandomLength(RandomDirection() + node.m_vDir, 1000.0f, 5000.0f);
            SpawnWhiteSpark(node, node.m_vOrigin, velocity, 0.03f, 0.2f, 7.5f);
        }
    }
};

}  // namespace

void AddFireworks(EffectTable& table) {
    table.Add<FireworkRocket>(EffectId::FireworkRocket);
    table.Add<FireworkBurst>(EffectId::FireworkBurst);
}
