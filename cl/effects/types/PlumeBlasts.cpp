// The blasts of vehicles and of the final structure, over each of which a column of smoke plumes rises.

#include "cl/effects/EffectKit.h"
#include "cl/effects/kit/Blasts.h"

namespace {

/// A value for each plume of a column, counted from the lowest: first + step * plume / divisor.
struct Ramp {
    // Multiplies before it divides, so {3000, 10000, 7} gives 3000 for plume 0 and 3000 + 60000 /
    // 7, about 11571, for plume 6. A ramp left out of a column is 0 for every plume, since only
    // the divisor defaults to 1.
    constexpr float operator[](int plume) const { return first + step * static_cast<float>(plume) / divisor; }

    float first = 0.0f;
    float step = 0.0f;
    float divisor = 1.0f;
};

// Stays in int, which holds the cube of a count up to 1290.
constexpr int Cube(int value) {
    return value * value * value;
}

/// Plumes stacked over a point. The higher ones are faster, grow larger and smoke longer.
struct PlumeColumn {
    // Also the base of the growth curve in SpawnPlumeColumn. A count of 0 is harmless there: the
    // loop that divides by its cube never runs.
    int count = 0;
    float foot = 0.0f;  ///< Of the point, from where the heights count.
    Ramp height;
    Ramp towardsViewer;  ///< Keeps the smoke in front of the fire.
    Ramp lean;           ///< Of the direction, towards the viewer.
    float scatter = 0.0f;
    Ramp speed;
    float swell = 1.0f;
    Ramp emissionTime;
    /// Makes the way to the viewer and each direction unit length. Some blasts divide by the length rather than
    /// multiply by its inverse, which can differ in the last bit.
    XVec3 (XVec3::*normalised)() const = &XVec3::Normalized;
};

// Spawns every plume at once as a GrowingPlume, which then moves and swells by itself. The way to
// the viewer is taken once, so the smoke doesn't shift when the camera moves later.
void SpawnPlumeColumn(const EffectNode& node, ModelHandle model, const XVec3& axis, const PlumeColumn& column) {
    constexpr float kGrowthTime = 8.0f;

    // The column holds a pointer to a member function, so blasts can share this code and still
    // each keep their own rounding.
    const auto normalised = [&column](const XVec3& vector) { return (vector.*column.normalised)(); };
    const XVec3 toViewer = normalised(g_pEffectWorld->GetViewOrigin() - node.m_vOrigin);
    for (int plume = 0; plume < column.count; ++plume) {
        // Has no vertical part, so the scatter tilts a plume sideways off a vertical axis but
        // never pushes it up or down.
        const XVec3 scatter = XVec3{RandomCentred(), 0.0f, RandomCentred()} * column.scatter;
        const XVec3 direction = normalised(axis + scatter + toViewer * column.lean[plume]);
        // Rises steeply at first, then almost linearly. With 7 plumes and a swell of 1, plume 0
        // ends at 0.5, so it shrinks; plume 3 gets 0.5 + 3 * (343 - 64) / 343, about 2.94; plume 6
        // gets about 6.48. GrowingPlume caps the size at 4, so there a larger value means reaching
        // the cap sooner.
        const float finalScale = 0.5f + column.swell * static_cast<float>(plume) *
                                            static_cast<float>(Cube(column.count) - Cube(column.count - plume)) /
                                            static_cast<float>(Cube(column.count));
        // GrowingPlume splits the velocity back into speed and direction, and reads m_vAux as
        // final scale, growth time and emission time, in that order.
        SpawnChild(node, EffectId::GrowingPlume,
                   {.m_vOrigin = node.m_vOrigin + kWorldUp * column.foot + toViewer * column.towardsViewer[plume] +
                                 kWorldUp * column.height[plume],
                    .m_vDir = WithRandomLength(direction, column.speed[plume], 1000.0f),
                    .m_vAux = {finalScale, kGrowthTime, RandomSpread(column.emissionTime[plume], 1.0f)},
                    .m_nVariant = model});
    }
}

/// Sets off blasts on one side of a structure, mostly above its centre.
class FinalBlastSequence final : public EffectType {
    static constexpr int kFirstBlasts = 3;
    static constexpr float kInterval = 0.1f;
    // An age, whereas the interval is in seconds. Ages run at twice the clock, so this is about 3
    // seconds.
    static constexpr float kDuration = 6.0f;
    static constexpr float kRadius = 25000.0f;

    void Precache() override { PrecacheEffects({EffectId::FinalBlast}); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        PlaceAtSpawn(node, params);
        for (int blast = 0; blast < kFirstBlasts; ++blast) SetOffBlast(node);
    }

    bool Update(EffectNode& node) override {
        // Sets off at most one blast per update and restarts from the full interval, so a low
        // frame rate gives fewer blasts rather than several at once.
        if (Countdown(node.m_nUser)) {
            node.m_nUser = kInterval;
            SetOffBlast(node);
        }
        return node.m_fAge < kDuration;
    }

    static void SetOffBlast(const EffectNode& node) {
        // Only z is drawn with a sign, which keeps the blasts on one side in x. Taking 0.2 off y
        // lets some of them start below the centre.
        const XVec3 outwards = XVec3{RandomFloat(), RandomFloat() - 0.2f, RandomFloatSigned()}.Normalized();
        SpawnChild(node, EffectId::FinalBlast, {.m_vOrigin = node.m_vOrigin + outwards * kRadius, .m_vDir = outwards});
    }
};

// One explosion with up to two gibs, and a column that leans along the blast's direction instead
// of straight up.
class FinalBlast final : public InstanceEffect {
    // The foot and the heights add up, so the plumes start from 4000 below the blast to 2000 above
    // it.
    static constexpr PlumeColumn kColumn{.count = 7,
                                         .foot = -4000.0f,
                                         .height = {0.0f, 1000.0f},
                                         .scatter = 0.25f,
                                         .speed = {3000.0f, 10000.0f, 7.0f},
                                         .emissionTime = {2.0f, 3.0f, 7.0f}};

    // The plume model is loaded here because GrowingPlume receives it as a variant and has none of
    // its own to precache.
    void Precache() override {
        PrecacheAssets(m_Explosion, m_Plume);
        PrecacheEffects({EffectId::FinalBlastGib});
    }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        PlaceAtSpawn(node, params);

        // Draws the number once, 0 to 2, and counts it down; drawing in the condition would roll
        // again on each pass.
        for (int gibs = Rand() % 3; gibs > 0; --gibs) ThrowGib(node);
        node.m_hHandles[0] = CreateInstance(m_Explosion, node.m_vOrigin, node.m_vDir.ToEuler());
        SpawnPlumeColumn(node, m_Plume, node.m_vDir, kColumn);
    }

    static void ThrowGib(const EffectNode& node) {
        const XVec3 scatter = RandomSignedVector().Normalized();
        // FinalBlastGib takes m_vAux.x as upward acceleration, so the minus sign makes the gib
        // fall. m_fParam is the age at which it stops emitting.
        SpawnChild(node, EffectId::FinalBlastGib,
                   {.m_vOrigin = node.m_vOrigin + scatter * 3000.0f,
                    .m_vDir = WithRandomLength(scatter * 0.2f + node.m_vDir, 5000.0f, 30000.0f),
                    .m_vAux = {.x = -RandomSpread(25000.0f, 25000.0f)},
                    .m_fParam = RandomSpread(3.0f, 10.0f)});
    }

    FxModel m_Explosion{"mifs/sfx/final_explosion_ex.mif"};
    FxModel m_Plume{"mifs/sfx/final_explosion_eh.mif"};
};

/// A ball of burning trails, from which the smoke rises a moment later.
class JeepExplosion final : public EffectType {
    static constexpr int kTrails = 100;
    static constexpr float kSmokeDelay = 0.5f;  // seconds
    static constexpr float kShakeStrength = 5000.0f;
    static constexpr float kShakeRadius = 30000.0f;
    static constexpr PlumeColumn kColumn{.count = 5,
                                         .height = {1500.0f, 300.0f},
                                         .towardsViewer = {1500.0f, 200.0f},
                                         .lean = {0.0f, 0.1f},
                                         .scatter = 0.1f,
                                         .speed = {3000.0f, 1000.0f},
                                         .emissionTime = {1.0f, 0.2f},
                                         .normalised = &XVec3::DividedByLength};

    void Precache() override { m_Plume.Precache(); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        // An age, so about one second. It must outlast kSmokeDelay, or the node would end before
        // its column rises.
        node.m_fLifetime = 2.0f;
        node.m_vOrigin = params.m_vOrigin;
        node.m_nUser = kSmokeDelay;
        for (int trail = 0; trail < kTrails; ++trail) ThrowTrail(node);
    }

    bool Update(EffectNode& node) override {
        // Fades linearly with age: 5000 at 0, 2500 at 0.5 and nothing from 1 on.
        if (node.m_fAge < 1.0f) AddEarthquake(node.m_vOrigin, (1.0f - node.m_fAge) * kShakeStrength, kShakeRadius);
        if (Countdown(node.m_nUser)) {
            // Makes the countdown fire once: it can't run out again within the node's lifetime.
            node.m_nUser = FLT_MAX;
            SpawnPlumeColumn(node, m_Plume, kWorldUp, kColumn);
        }
        return true;
    }

    static void ThrowTrail(const EffectNode& node) {
        // The upward part is added before normalising, so the ball of trails is fuller above than
        // below.
        const XVec3 direction = (RandomSignedVector() + kWorldUp * 0.5f).DividedByLength();
        // Offset and velocity share one direction, so each trail starts away from the centre and
        // flies further outwards.
        const XVec3 offset = WithRandomLength(direction, 1500.0f, 500.0f);
        const XVec3 velocity = WithRandomLength(direction, 5000.0f, 1000.0f);
        const float duration = RandomSpread(1.5f, 1.5f);
        SpawnChild(node, EffectId::FireTrail,
                   {.m_vOrigin = node.m_vOrigin + offset,
                    .m_vDir = velocity,
                    .m_vAux = {RandomSpread(25.0f, 25.0f), RandomSpread(0.25f, 0.05f), 0.7f},
                    .m_nVariant = 1,
                    .m_fParam = duration});
    }

    FxModel m_Plume{"mifs/sfx/jeep_explosion_eh.mif"};
};

/// Burning drops that fly from a ball of fire, under a column of smoke.
class FuelBlast : public EffectType {
protected:
    // The column is copied into the member, as the derived constructors pass a temporary.
    explicit FuelBlast(const PlumeColumn& column) : m_Column(column) {}

    void Precache() override {
        m_Plume.Precache();
        PrecacheEffects({EffectId::BurningDrop, EffectId::FireBurst});
    }

private:
    static constexpr int kPieces = 5;
    static constexpr float kFireHeight = 1750.0f;

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        // With no lifetime to end it, FuelBurst ends its node through Update.
        node.m_fLifetime = kUnlimitedLifetime;
        node.m_vOrigin = params.m_vOrigin;

        SpawnBurstSprite(node, node.m_vOrigin + kWorldUp * kFireHeight, 20000.0f, kBurstGrey);
        for (int piece = 0; piece < kPieces; ++piece) ThrowPiece(node, params);
        SpawnPlumeColumn(node, m_Plume, kWorldUp, m_Column);
    }

    // Takes the request by value, so each piece starts from the caller's fields, origin included,
    // and its changes don't reach the next piece.
    static void ThrowPiece(const EffectNode& node, FxSpawnParams piece) {
        piece.m_vDir = WithRandomLength({RandomCentred(), 1.0f + RandomFloat(), RandomCentred()}, 25000.0f, 15000.0f);
        piece.m_vAux.z = 10.0f;
        piece.m_nVariant = 2;
        piece.m_fParam = 20.0f;
        SpawnChild(node, EffectId::BurningDrop, piece);
    }

    const PlumeColumn m_Column;
    FxModel m_Plume{"mifs/sfx/b_shark_eh.mif"};
};

class SharkExplosion final : public FuelBlast {
public:
    // The smaller swell brings the top plume to 0.5 + 0.75 * 5 * 215 / 216, about 4.23, just over
    // GrowingPlume's cap.
    SharkExplosion()
        : FuelBlast({.count = 6,
                     .height = {-2000.0f, 1000.0f},
                     .towardsViewer = {500.0f, 300.0f},
                     .scatter = 0.25f,
                     .speed = {3000.0f, 10000.0f, 6.0f},
                     .swell = 0.75f,
                     .emissionTime = {2.0f, 0.5f},
                     .normalised = &XVec3::DividedByLength}) {}
};

/// The taller of the two, which also shakes the camera.
class FuelBurst final : public FuelBlast {
public:
    // These steps are already divided by 7, so their divisor stays 1. A step of 0 puts every plume
    // the same 2000 towards the viewer.
    FuelBurst()
        : FuelBlast({.count = 7,
                     .height = {-4000.0f, 1000.0f},
                     .towardsViewer = {2000.0f, 0.0f},
                     .scatter = 0.25f,
                     .speed = {3000.0f, 10000.0f / 7},
                     .emissionTime = {2.0f, 3.0f / 7}}) {}

private:
    // The age at which the strength in Update reaches zero, 1 - 0.4 * 2.5. Change both together,
    // or the strength goes negative or the shaking stops abruptly.
    static constexpr float kShakeTime = 2.5f;

    void Precache() override {
        // This override hides the base's, which loads the plume model and the effects that Init
        // spawns.
        FuelBlast::Precache();
        PrecacheEffects({EffectId::GrowingPlume});
    }

    bool Update(EffectNode& node) override {
        if (node.m_fAge >= kShakeTime) return false;
        AddEarthquake(node.m_vOrigin, (1.0f - 0.4f * node.m_fAge) * 3000.0f, 80000.0f);
        return true;
    }
};

}  // namespace

// FinalBlastSequence spawns FinalBlast by its id, so the two need to be registered together.
void AddPlumeBlasts(EffectTable& table) {
    table.Add<FinalBlastSequence>(EffectId::FinalBlastSequence);
    table.Add<FinalBlast>(EffectId::FinalBlast);
    table.Add<JeepExplosion>(EffectId::JeepExplosion);
    table.Add<FuelBurst>(EffectId::FuelBurst);
    table.Add<SharkExplosion>(EffectId::SharkExplosion);
}
