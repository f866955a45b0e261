// Entities that are blown apart, and the wrecks that go on burning.

#include "cl/effects/EffectKit.h"
#include "cl/effects/kit/Blasts.h"
#include "cl/effects/kit/Fire.h"

namespace {

/// A point in a box of the entity's size around its origin.
XVec3 RandomPointAround(const CClEnt& entity) {
    // Only the size of the bounds counts, not where they lie: the box is centred on the entity's
    // origin even if the bounds are not. Smoulder uses RandomPointInBox instead, which takes the
    // bounds themselves.
    return entity.m_vOrigin + Scale(RandomCentredVector(), entity.GetWorldBounds().Size());
}

// Y is the vertical axis. It is drawn from RandomFloat while x and z are drawn about zero, so the
// direction may lean to either side but does not point down.
XVec3 RandomUpwardDirection() {
    return XVec3{RandomCentred(), RandomFloat(), RandomCentred()}.Normalized();
}

/// The moment in which a moving entity becomes a wreck. All that it starts moves on with the entity.
class WreckBurst final : public EffectType {
    static constexpr int kBursts = 3;
    static constexpr int kPuffs = 5;

    void Precache() override { PrecacheEffects({EffectId::FireBurst, EffectId::FlamePuff, EffectId::WreckSmoke}); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        // This comes first because the owner is read from the node straight afterwards.
        EffectSlot_InitHolder(node, params);
        if (!node.m_pOwner) return;

        for (int burst = 0; burst < kBursts; ++burst) {
            // The owner goes along with the burst, so the origin is an offset from it and not a
            // place in the world. In m_vAux a FireBurst takes size, delay and duration, as
            // BlowFlames shows: these start up to 0.25 late and last 1.
            SpawnChild(node, EffectId::FireBurst,
                       {.m_vOrigin = RandomCentredVector() * 7000.0f,
                        .m_vAux = {RandomSpread(20000.0f, 5000.0f), 0.25f * RandomFloat(), 1.0f},
                        .m_pOwner = node.m_pOwner,
                        .m_nVariant = kBurstWithSmoke,
                        .m_nParam = ColorParam(kBurstGrey)});
        }
        for (int puff = 0; puff < kPuffs; ++puff) {
            SpawnChild(node, EffectId::FlamePuff,
                       {.m_vDir = WithRandomLength(RandomDirection(), 7500.0f, 7500.0f),
                        .m_vAux = {RandomSpread(7500.0f, 7500.0f), 0.0f, RandomSpread(1.5f, 1.0f)},
                        .m_pOwner = node.m_pOwner,
                        .m_nVariant = kBrightPuff,
                        .m_nParam = ColorParam(kColorWhite)});
        }
        SpawnChild(node, EffectId::WreckSmoke, {.m_pOwner = node.m_pOwner, .m_nVariant = 1});
    }
};

/// Masonry that bursts out in the direction that the entity faces.
class BlownApart final : public HolderEffect {
    static constexpr int kBursts = 3;
    // Bricks and burning pieces share one loop of 70 passes in Init: 0 to 39 throw bricks, 40 to
    // 69 burning debris. Changing either number moves the border by itself.
    static constexpr int kBricks = 40;
    static constexpr int kBurningPieces = 30;
    static constexpr int kPuffs = 15;

    void Precache() override {
        PrecacheEffects({EffectId::FireBurst, EffectId::Brick, EffectId::Debris, EffectId::FlamePuff});
    }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        EffectSlot_InitHolder(node, params);
        // Set before the owner is tested, so that a node without one has an end too. UpdateOnOwner
        // never ends the effect, and it passes this same value on as the time over which the shake
        // fades, so a longer life also means a longer shake.
        node.m_fLifetime = 2.0f;
        if (!node.m_pOwner) return;

        const CClEnt& owner = *node.m_pOwner;
        const XVec3 forward = owner.m_vAngles.ToForward();
        for (int burst = 0; burst < kBursts; ++burst) {
            SpawnBurstSprite(node, RandomPointAround(owner) + forward * 3000.0f, 8000.0f, kBurstGrey);
        }
        for (int piece = 0; piece < kBricks + kBurningPieces; ++piece) {
            const XVec3 start = RandomPointAround(owner);
            // Adding forward to a direction of length one tips the throw ahead. With a forward of
            // length one too, the part of the sum along it is 1 plus a cosine, hence at least 0,
            // and no piece flies backwards.
            const XVec3 velocity = WithRandomLength(RandomUpwardDirection() + forward, 5000.0f, 15000.0f);
            if (piece < kBricks) {
                SpawnBrick(node, start, velocity);
            } else {
                SpawnDebris(node, start, velocity, kBurningDebris, kBurningDebrisLifeSpan);
            }
        }
        for (int puff = 0; puff < kPuffs; ++puff) ThrowPuff(node, owner, forward);
        SpawnThermalBlast(node, owner.m_vOrigin, 1.5f);
    }

    bool UpdateOnOwner(EffectNode& node, CClEnt& owner) override {
        AddFadingShake(node, owner.m_vOrigin, node.m_fLifetime, 3000.0f, 50000.0f);
        return true;
    }

    // No owner is passed here, so the origin is a full world position, unlike the offsets in
    // WreckBurst. The direction is scaled without being normalised, so the puffs differ in speed
    // as well as in heading.
    static void ThrowPuff(const EffectNode& node, const CClEnt& owner, const XVec3& forward) {
        SpawnChild(node, EffectId::FlamePuff,
                   {.m_vOrigin = RandomPointAround(owner),
                    .m_vDir = (RandomCentredVector() + forward) * 3000.0f,
                    .m_vAux = {RandomSpread(1500.0f, 1500.0f), RandomSpread(150.0f, 150.0f), RandomSpread(4.0f, 1.0f)},
                    .m_nVariant = kSootyPuffWithSmoke,
                    .m_nParam = ColorParam(0x40404040)});
    }
};

// Init throws the jets and debris once and starts a dust instance at the owner's origin. After
// that, Update only shakes the view and decides when the dust stops and when the effect is over.
class ConcreteDustBurst final : public InstanceEffect {
    static constexpr int kJets = 15;
    static constexpr int kPieces = 30;
    static constexpr float kEmissionTime = 0.4f;

    void Precache() override {
        m_Dust.Precache();
        PrecacheEffects({EffectId::TrailPiece, EffectId::Debris});
    }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        EffectSlot_InitHolder(node, params);
        // Created before the owner is tested, because Update asks about this handle with or
        // without an owner. Without one the dust is not placed, and the first Update already stops
        // it.
        node.m_hHandles[0] = CreateInstance(m_Dust);
        if (!node.m_pOwner) return;

        const CClEnt& owner = *node.m_pOwner;
        PlaceInstance(node.m_hHandles[0], owner.m_vOrigin);
        for (int jet = 0; jet < kJets; ++jet) {
            SpawnTrailPiece(node, {.position = RandomPointAround(owner),
                                   .velocity = WithRandomLength(RandomDirection() + kWorldUp, 15000.0f, 15000.0f),
                                   .flightTime = 0.3f,
                                   .size = RandomSpread(1.0f, 2.0f)});
        }
        for (int piece = 0; piece < kPieces; ++piece) {
            const XVec3 start = RandomPointAround(owner);
            // Halving the random part keeps the debris steep: with both vectors of length one, the
            // sum leans at most 30 degrees from the vertical, as the sine of that angle is 0.5.
            // The jets above use the full random part and spread much wider.
            SpawnDebris(node, start, WithRandomLength(RandomDirection() * 0.5f + kWorldUp, 10000.0f, 10000.0f),
                        kEarthDebris);
        }
    }

    bool Update(EffectNode& node) override {
        if (node.m_pOwner) AddFadingShake(node, node.m_pOwner->m_vOrigin, 0.5f, 4000.0f, 50000.0f);
        // The order matters. While the left side holds, StopAndIsRunning is not reached and the
        // dust goes on emitting. From an age of 0.4, or as soon as the owner is gone, the instance
        // is told to stop, and the effect lives on until its last dust has run out.
        return (node.m_pOwner && node.m_fAge < kEmissionTime) || StopAndIsRunning(node.m_hHandles[0]);
    }

    FxModel m_Dust{"mifs/sfx/beton_dust2.mif"};
};

/// Erupts at random intervals or, with a variant, once and harder.
class BurningWreck final : public HolderEffect {
    static constexpr int kSparks = 3;

    void Precache() override {
        PrecacheEffects({EffectId::FireworkRocket, EffectId::Debris, EffectId::FireDust, EffectId::FireBurst,
                         EffectId::Spark, EffectId::FireTrail});
    }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        EffectSlot_InitHolder(node, params);
        node.m_nVariant = params.m_nVariant;
        // m_vAux.x holds the pause before the next eruption. A pause of -1 is exceeded by any age,
        // so with a variant the first update erupts at once. Otherwise the first eruption comes
        // after a random wait of up to 15, which keeps wrecks created together out of step.
        node.m_vAux.x = node.m_nVariant ? -1.0f : 15.0f * RandomFloat();
    }

    bool UpdateOnOwner(EffectNode& node, CClEnt& owner) override {
        // This and the pause are references into the node, since the effect object keeps no state
        // for a single wreck. Writing to them is what carries the values over to the next frame.
        float& eruptedAt = node.m_nUser;
        float& pause = node.m_vAux.x;
        const bool isSingle = node.m_nVariant != 0;
        const float shakeTime = isSingle ? 1.0f : 0.5f;
        const float sinceThen = node.m_fAge - eruptedAt;

        // The second test keeps a wreck that has not erupted yet from shaking the ground during
        // its first moments, when its age is still below the shake time.
        if (sinceThen < shakeTime && eruptedAt > 0.0f) {
            // The strength falls in a straight line to zero. At 0.25 after the eruption a single
            // wreck gives (1 - 0.25) * 3000 = 2250, a recurring one (0.5 - 0.25) * 1000 = 250.
            AddEarthquake(owner.m_vOrigin, (shakeTime - sinceThen) * (isSingle ? 3000.0f : 1000.0f), 30000.0f);
        }
        if (sinceThen > pause) {
            // The pause must be replaced at the eruption. If the -1 of a single wreck stayed, it
            // would erupt again in every frame.
            pause = RandomSpread(shakeTime, 5.0f);
            Erupt(node, owner);
            eruptedAt = node.m_fAge;
        }
        // A recurring wreck never ends here. A single one ends once its shake has faded, 1 after
        // the eruption.
        return !isSingle || sinceThen < shakeTime;
    }

    static void Erupt(const EffectNode& node, const CClEnt& owner) {
        const XVec3 forward = owner.m_vAngles.ToForward();
        ThrowBurningPieces(node, owner, forward);
        BlowFlames(node, owner, forward);
        // The burst sits 1000 behind the origin, while the flames and sparks go out ahead. It has
        // a size of 5000, no delay and a duration of 1.
        SpawnChild(node, EffectId::FireBurst,
                   {.m_vOrigin = owner.m_vOrigin - forward * 1000.0f,
                    .m_vAux = {5000.0f, 0.0f, 1.0f},
                    .m_nVariant = kBurstWithoutSmoke,
                    .m_nParam = ColorParam(kBurstGrey)});
        for (int spark = 0; spark < kSparks; ++spark) {
            SpawnChild(node, EffectId::Spark,
                       {.m_vOrigin = RandomPointAround(owner),
                        .m_vDir = WithRandomLength(RandomDirection() * 0.25f + forward, 20000.0f, 20000.0f),
                        .m_vAux = {0.03f, 0.0f, 0.2f},
                        .m_nParam = ColorParam(kColorWhite),
                        .m_fParam = 20.0f});
        }
    }

    static void ThrowBurningPieces(const EffectNode& node, const CClEnt& owner, const XVec3& forward) {
        // The rocket is the rare part: with even draws between 0 and 1 it comes in about three
        // eruptions out of twenty.
        if (RandomFloat() > 0.85f) {
            SpawnChild(node, EffectId::FireworkRocket,
                       {.m_vOrigin = RandomPointAround(owner),
                        .m_vDir = WithRandomLength(RandomUpwardDirection() * 0.5f + forward, 15000.0f, 5000.0f),
                        .m_vAux = {0.1f, 0.0f, 500.0f},
                        .m_nVariant = Rand() & 1});
        }
        // Counting down lets the number, 0 to 2, be drawn just once. A draw in the loop's
        // condition would be repeated before each pass and change the odds.
        for (int left = Rand() % 3; left > 0; --left) {
            const XVec3 start = RandomPointAround(owner);
            SpawnDebris(node, start, WithRandomLength(RandomUpwardDirection() * 0.5f + forward, 1000.0f, 25000.0f),
                        kBurningDebris, kBurningDebrisLifeSpan);
        }
        // Thrown by every eruption, whereas the rocket and the debris above may both be missing.
        SpawnChild(node, EffectId::FireDust,
                   {.m_vOrigin = RandomPointAround(owner),
                    .m_vDir = WithRandomLength(RandomDirection() * 0.5f + forward, 500.0f, 2000.0f),
                    .m_vAux = {-RandomSpread(2000.0f, 3000.0f), 0.0f, RandomSpread(4.0f, 2.0f)}});
    }

    /// A row of flames, each further out, larger and later than the one before. Step, growth and delay are shares
    /// of the row's whole, which each flame multiplies by its place in the row.
    static void BlowFlames(const EffectNode& node, const CClEnt& owner, const XVec3& forward) {
        const int count = 5 + Rand() % 6;
        const auto flames = static_cast<float>(count);
        // Drawn once for the whole row, so that the flames lie on one straight line that strays a
        // little from forward.
        const XVec3 heading = (RandomCentredVector() * 0.5f + forward).Normalized();
        // With six flames and a spread of 1 the step is 3000 / 6 = 500. Flame 0 sits at the origin
        // and flame 5 at 2500, so the row stops one step short of its whole length. Growth and
        // delay work the same way.
        const float step = 3000.0f * RandomSpread(0.5f, 0.5f) / flames;
        // The diagonal of the bounds sets the size, so a larger wreck blows larger flames, though
        // the length of the row does not depend on it.
        const float size = RandomSpread(0.75f, 0.25f) * owner.GetWorldBounds().Size().Length();
        const float growth = RandomSpread(0.5f, 1.5f) / flames;
        const float delay = 0.75f * RandomFloat() / flames;
        const float duration = 0.75f * (1.0f + RandomFloat());
        for (int flame = 0; flame < count; ++flame) {
            const auto place = static_cast<float>(flame);
            SpawnChild(node, EffectId::FireBurst,
                       {.m_vOrigin = owner.m_vOrigin + heading * place * step,
                        .m_vAux = {size * (1.0f + place * growth), place * delay, duration},
                        .m_nVariant = kFlameBurst,
                        .m_nParam = ColorParam(0xA0A0A0A0)});
        }
    }
};

/// A burst, a puff or a small explosion now and then. `m_nUser` is the age at the last one.
class Smoulder final : public HolderEffect {
    static constexpr float kInterval = 1.0f;

    void Precache() override { PrecacheEffects({EffectId::FireBurst, EffectId::FlamePuff, EffectId::GroundExplosion}); }

    bool UpdateOnOwner(EffectNode& node, CClEnt& owner) override {
        if (node.m_fAge - node.m_nUser > kInterval) {
            FlareUp(node, RandomPointInBox(owner.GetWorldBounds()));
            // The count restarts from the present age, not from the moment the flare was due.
            // After a long frame there is one flare and no catching up: one at an age of 3.7 puts
            // the next past 4.7.
            node.m_nUser = node.m_fAge;
        }
        return true;
    }

    static void FlareUp(const EffectNode& node, const XVec3& point) {
        // Kept in a variable so that both tests below look at the same draw, which gives the three
        // outcomes equal shares.
        const int choice = Rand() % 3;
        if (choice == 0) {
            SpawnBurstSprite(node, point, RandomSpread(2000.0f, 3000.0f), kBurstGrey);
        } else if (choice == 1) {
            SpawnChild(node, EffectId::FlamePuff,
                       {.m_vOrigin = point,
                        .m_vDir = WithRandomLength({RandomCentred(), RandomFloat(), RandomCentred()}, 500.0f, 500.0f),
                        .m_vAux = {RandomSpread(1000.0f, 1000.0f), 0.0f, RandomFloat()},
                        .m_nVariant = kSootyPuff,
                        .m_nParam = ColorParam(0x80808080)});
        } else {
            SpawnChild(node, EffectId::GroundExplosion, {.m_vOrigin = point, .m_nVariant = Rand() & 1});
        }
    }
};

/// Leaves a column of smoke that outlasts the vehicle.
class VehicleDestroyed final : public HolderEffect {
    static constexpr int kJets = 15;
    static constexpr int kSparks = 45;
    static constexpr float kFlashTime = 0.5f;
    static constexpr float kFireballOffset = 2500.0f;  // towards the eye, so that the hull does not hide it

    void Precache() override {
        m_Fireball.Precache();
        PrecacheEffects({EffectId::MetalExplosion, EffectId::FireTrail, EffectId::SmokeColumn});
    }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        EffectSlot_InitHolder(node, params);
        if (!node.m_pOwner) return;

        const CClEnt& vehicle = *node.m_pOwner;
        const XVec3& centre = vehicle.m_vOrigin;
        SpawnChild(node, EffectId::MetalExplosion, {.m_vOrigin = centre, .m_vDir = kWorldUp, .m_nVariant = 1});
        for (int jet = 0; jet < kJets; ++jet) ThrowJet(node, centre);
        for (int spark = 0; spark < kSparks; ++spark) ThrowSpark(centre);

        // The direction to the eye is taken once. The fireball is not moved afterwards, so it
        // stays at this spot even if the viewer walks around the wreck.
        const XVec3 toEye = (EyeOrigin() - centre).Normalized();
        node.m_hHandles[0] = CreateInstance(m_Fireball, centre + toEye * kFireballOffset, vehicle.m_vAngles);
        // The column gets a fixed point in the world and no owner, which is why it does not depend
        // on the vehicle staying there.
        SpawnChild(node, EffectId::SmokeColumn, {.m_vOrigin = FindSmokePoint(vehicle)});
    }

    bool UpdateOnOwner(EffectNode& node, CClEnt& vehicle) override {
        if (node.m_fAge < kFlashTime) {
            // Runs from 0 to 1 over the flash. The colour fades as the last argument grows: at an
            // age of 0.25 the light has half its brightness and a value of 12500.
            const float spent = node.m_fAge / kFlashTime;
            AddFlashLight(vehicle.m_vOrigin, XVec3{1.0f, 0.6f, 0.3f} * (1.0f - spent), 5000.0f + 15000.0f * spent);
        }
        // The fireball's instance decides how long the effect lives. The flash has no say in it
        // and would be cut short by an instance that ends sooner.
        return IsRunning(node.m_hHandles[0]);
    }

    // Init stores an instance in handle 0, and this gives it back when the node goes.
    void Free(EffectNode& node) override { EffectSlot_FreeInstance(node); }

    static void ThrowJet(const EffectNode& node, const XVec3& centre) {
        // Left at its random length for the starting point, so that jets begin at various
        // distances, and normalised for the velocity, so that the speed does not depend on that
        // distance. The variant is one of three consecutive numbers from kVehicleTrail on, which
        // must stay together.
        const XVec3 outwards = RandomCentredVector() + kWorldUp;
        // The offset is one vector, added to the centre once.
        SpawnTrailPiece(node, {.position = centre + (outwards * 3500.0f + kWorldUp * 1000.0f),
                               .velocity = WithRandomLength(outwards.Normalized(), 15000.0f, 10000.0f),
                               .flightTime = 1.5f,
                               .gravity = 20000.0f,
                               .size = RandomSpread(0.75f, 0.75f),
                               .variant = kVehicleTrail + Rand() % 3});
    }

    static void ThrowSpark(const XVec3& centre) {
        // One vector serves as both start and heading, so a spark flies straight away from the
        // centre. Its y is not negative, which keeps the sparks in the upper half. They are
        // spawned through g_pCLFX and not as children of the node.
        const XVec3 offset = XVec3{RandomFloatSigned(), RandomFloat(), RandomFloatSigned()} * 2500.0f;
        g_pCLFX->SpawnEffect(EffectId::SparkStreak, EventCode::None,
                             {.m_vOrigin = centre + offset,
                              .m_vDir = WithRandomLength(offset.Normalized(), 15000.0f, 7000.0f),
                              .m_vAux = {RandomSpread(15.0f, 20.0f), RandomSpread(0.02f, 0.03f), 0.2f},
                              .m_nParam = 250,
                              .m_fParam = 0.5f + 0.2f * RandomFloatSigned(),
                              .m_vAux2 = {.x = 18000.0f}});
    }

    static XVec3 FindSmokePoint(const CClEnt& vehicle) {
        const auto tag = FindTagMatrix(FindInstance(vehicle.current.instance), "tag_tank_smoke");
        // A model without the tag smokes from three quarters of its height above the origin: 3000
        // up for bounds 4000 high.
        return tag ? tag->GetTranslation() : vehicle.m_vOrigin + kWorldUp * (0.75f * vehicle.GetWorldBounds().Size().y);
    }

    FxModel m_Fireball{"mifs/sfx/tank_boom.mif"};
};

}  // namespace

// The classes above are local to this file, so an effect can be reached only through its entry
// here, and a new class needs one too.
void AddWrecks(EffectTable& table) {
    table.Add<WreckBurst>(EffectId::WreckBurst);
    table.Add<BlownApart>(EffectId::BlownApart);
    table.Add<ConcreteDustBurst>(EffectId::ConcreteDustBurst);
    table.Add<BurningWreck>(EffectId::BurningWreck);
    table.Add<Smoulder>(EffectId::Smoulder);
    table.Add<VehicleDestroyed>(EffectId::VehicleDestroyed);
}
