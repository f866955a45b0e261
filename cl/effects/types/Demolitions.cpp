// The great explosions of buildings, rock, concrete and metal.

#include "cl/effects/EffectKit.h"
#include "cl/effects/kit/Blasts.h"
#include "cl/effects/kit/Flight.h"
#include "engine/IEngineSound.h"

namespace {

/// Jets of smoke that rise close to the node's direction. Weak ones are fewer and do not grow.
void SpawnSmokeJets(const EffectNode& node, bool strong) {
    // Both length arguments of WithRandomLength get this one value, so base and spread change
    // together when it is edited.
    const float speed = strong ? 3000.0f : 2000.0f;
    // The count runs down from 5 for a strong cloud or from 2 for a weak one.
    for (int left = strong ? 5 : 2; left > 0; --left) {
        // A quarter of a level direction added to m_vDir keeps the jets steep. With both at unit
        // length and m_vDir straight up, the lean is atan(0.25), about 14 degrees.
        SpawnChild(node, EffectId::DriftingSmoke,
                   {.m_vOrigin = node.m_vOrigin,
                    .m_vDir = WithRandomLength(RandomLevelDirection() * 0.25f + node.m_vDir, speed, speed),
                    .m_vAux = strong ? XVec3{RandomSpread(2.0f, 2.0f), RandomSpread(4.0f, 3.0f),
                                             RandomSpread(1500.0f, 1500.0f)}
                                     : XVec3{RandomSpread(1.0f, 1.0f), 0.0f, RandomSpread(1500.0f, 1000.0f)},
                    .m_nVariant = 1});
    }
}

// SmokeCloudBlast and LargeExplosion share this. It reads m_vOrigin and m_vDir from the node, so
// both must be set before the call. Only the jets depend on `strong`; the burst sprite and the
// trail fountain are the same either way.
void SpawnSmokeCloud(const EffectNode& node, bool strong) {
    SpawnBurstSprite(node, node.m_vOrigin, 13000.0f, kBurstGrey);
    SpawnSmokeJets(node, strong);
    SpawnTrailFountain(node, 10, kMetalTrail, 20000.0f);
}

// All that is seen gets spawned once in Init. After that the node lives on only to feed the shake.
class SmokeCloudBlast final : public EffectType {
    static constexpr float kShakeTime = 1.5f;

    void Precache() override { PrecacheEffects({EffectId::FireBurst, EffectId::DriftingSmoke, EffectId::TrailPiece}); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        InitUnowned(node, params);
        // This comes after InitUnowned, to replace whatever direction that leaves, and before
        // SpawnSmokeCloud, whose jets rise along m_vDir.
        node.m_vDir = kWorldUp;
        SpawnSmokeCloud(node, true);
    }

    bool Update(EffectNode& node) override {
        // The shake is added before the age is tested, so it is also called in the update that
        // returns false, with an age of 1.5 or more.
        AddFadingShake(node, node.m_vOrigin, kShakeTime, 4000.0f, 20000.0f);
        return node.m_fAge < kShakeTime;
    }
};

/// A variant makes it weaker.
class LargeExplosion final : public EffectType {
    void Precache() override {
        PrecacheEffects({EffectId::FireBurst, EffectId::DriftingSmoke, EffectId::TrailPiece, EffectId::Debris});
    }

    // Of the request only the place, the direction and the variant are the explosion's.
    void Init(EffectNode& node, const FxSpawnParams& params) override {
        PlaceAtSpawn(node, params, 1.5f);
        // The variant is copied by hand here, and must be in the node before `strong` is worked
        // out from it.
        node.m_nVariant = params.m_nVariant;

        // Only variant 0 is strong. Variant 1, 2 or any other value gives two jets instead of five
        // and no debris cone, but the thermal blast comes in either case.
        const bool strong = node.m_nVariant == 0;
        SpawnSmokeCloud(node, strong);
        if (strong) SpawnDebrisCone(node, 7, kLargeDebris, 20000.0f, 30000.0f, params);
        SpawnThermalBlast(node, node.m_vOrigin, 1.5f);
    }

    // Unlike its neighbours, this never returns false, so the end is not decided here. The shake
    // is stretched over the node's own m_fLifetime and follows it if that changes.
    bool Update(EffectNode& node) override {
        AddFadingShake(node, node.m_vOrigin, node.m_fLifetime, 3000.0f, 50000.0f);
        return true;
    }
};

// The smoke model in handle 0 sets how long the node lives. Burst, dust, debris and sound are all
// started in Init and not looked at again.
class ConcreteExplosion final : public InstanceEffect {
    static constexpr int kSheets = 15;
    static constexpr int32_t kConcretePicture = 2;

    void Precache() override {
        m_Smoke.Precache();
        PrecacheEffects({EffectId::FireBurst, EffectId::TrailPiece, EffectId::Debris, EffectId::DustQuad});
    }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        InitUnowned(node, params);
        node.m_vDir = kWorldUp;
        // The burst is lifted 5000 units above the origin, while the smoke model starts at the
        // origin itself and the dust is scattered around it.
        SpawnBurstSprite(node, node.m_vOrigin + kWorldUp * 5000.0f, 50000.0f, kColorWhite, 2.0f);
        for (int sheet = 0; sheet < kSheets; ++sheet) RaiseDust(node);
        node.m_hHandles[0] = CreateInstance(m_Smoke, node.m_vOrigin, kWorldUp.ToEuler());
        SpawnDebrisCone(node, 40, kLargeDebris, 30000.0f, 30000.0f, params);
        // The position is given in listener space, so the zero vector puts the boom at the
        // listener and not at the explosion, however far away that is.
        gm->pSound->Play3D(g_pCLFX->m_Sounds[EffectSound::BigExplosion], &kZeroVector, SoundSpace::Listener);
    }

    bool Update(EffectNode& node) override {
        AddFadingShake(node, node.m_vOrigin, 2.0f, 3000.0f, 150000.0f);
        // The shake is set to two seconds, but the smoke decides the end: if the model stops
        // sooner, the rest of the shake is lost.
        return IsRunning(node.m_hHandles[0]);
    }

    // One random vector sets the foot, the lean and the facing of a sheet, so sheets that start
    // further out also lean further outwards. A level scatter of 0.4 puts the foot 2000 units out
    // and tilts the sheet atan(0.4), about 22 degrees, the same way. Separate random vectors would
    // break that fan.
    static void RaiseDust(const EffectNode& node) {
        const XVec3 scatter = RandomCentredVector();
        SpawnDustQuad(node, {.foot = node.m_vOrigin + scatter * 5000.0f,
                             .length = WithRandomLength((scatter + kWorldUp).Normalized(), 15000.0f, 15000.0f),
                             .facing = scatter,
                             .texture = kConcretePicture,
                             .halfWidth = RandomSpread(2000.0f, 5000.0f),
                             .growth = RandomSpread(3.0f, 3.0f)});
    }

    FxModel m_Smoke{"mifs/sfx/concrete_smoke2.mif"};
};

// These are the values in which the two metal blasts differ. MetalBlast keeps a reference to one
// of these, not a copy.
struct MetalBlastSize {
    const char* fire;
    float burstSize;
    int smokingPieces;
    int debris;
    float debrisSpeed;
};

constexpr MetalBlastSize kLargeMetalBlast{.fire = "mifs/sfx/metal_boom.mif",
                                          .burstSize = 10000.0f,
                                          .smokingPieces = 10,
                                          .debris = 20,
                                          .debrisSpeed = 10000.0f};
// With no smoking pieces, the loop in MetalBlast::Init does not run and its Precache leaves out
// TrailPiece.
constexpr MetalBlastSize kSmallMetalBlast{
    .fire = "mifs/sfx/metal_boom2.mif", .burstSize = 3000.0f, .smokingPieces = 0, .debris = 5, .debrisSpeed = 3000.0f};

/// The smoke is in handle 0 and the fire in handle 1. Other variants than these two have the burst but no fire.
class MetalBlast final : public EffectType {
public:
    explicit MetalBlast(const MetalBlastSize& size) : m_Size(size), m_Fire(size.fire) {}

private:
    // kFull is 0 and is the one variant with fire and smoking pieces. kSmokeOnly is 1 and also
    // drops the burst, yet debris flies in every variant, as its loop in Init has no test.
    enum Variant { kFull, kSmokeOnly };
    static constexpr float kShakeTime = 1.0f;

    void Precache() override {
        PrecacheAssets(m_Smoke, m_Fire);
        PrecacheEffects({EffectId::FireBurst});
        if (m_Size.smokingPieces > 0) PrecacheEffects({EffectId::TrailPiece});
        PrecacheEffects({EffectId::Debris});
    }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        InitUnowned(node, params);
        // Unit length keeps the balance between this direction and the random vectors added to it
        // below. With a length of 10, the half-length scatter of the debris would hardly show.
        node.m_vDir = params.m_vDir.Normalized();
        node.m_hHandles[0] = CreateInstance(m_Smoke, node.m_vOrigin, node.m_vDir.ToEuler());
        if (node.m_nVariant != kSmokeOnly) SpawnBurstSprite(node, node.m_vOrigin, m_Size.burstSize, kBurstGrey);
        if (node.m_nVariant == kFull) {
            // Handle 1 is filled for kFull alone. Update and Free repeat the same variant test
            // before they touch it, so the node's variant must not change after Init.
            node.m_hHandles[1] = CreateInstance(m_Fire, node.m_vOrigin, node.m_vDir.ToEuler());
            for (int piece = 0; piece < m_Size.smokingPieces; ++piece) ThrowSmokingPiece(node);
        }
        for (int piece = 0; piece < m_Size.debris; ++piece) {
            // With a random direction of unit length, half of it can turn the sum at most 30
            // degrees away from m_vDir, so the debris leaves in a cone.
            const XVec3 direction = RandomDirection() * 0.5f + node.m_vDir;
            SpawnDebris(node, node.m_vOrigin, WithRandomLength(direction, m_Size.debrisSpeed, m_Size.debrisSpeed),
                        kMetalDebris);
        }
    }

    bool Update(EffectNode& node) override {
        AddFadingShake(node, node.m_vOrigin, kShakeTime, 4000.0f, 40000.0f);
        ISceneInstance* smoke = FindInstance(node.m_hHandles[0]);
        // When there is no smoke instance to ask, the node still lasts for the shake time of one
        // second.
        const bool alive = smoke ? smoke->IsRunning() : node.m_fAge < kShakeTime;
        // A full blast waits for the smoke and the fire, whichever runs longer. The other variants
        // wait for the smoke alone.
        return alive || (node.m_nVariant == kFull && IsRunning(node.m_hHandles[1]));
    }

    void Free(EffectNode& node) override {
        EffectSlot_FreeInstance(node);
        if (node.m_nVariant == kFull) DeleteInstance(node.m_hHandles[1]);
    }

    // The scatter is mostly level and is brought to unit length, so it weighs as much as m_vDir
    // and the piece flies halfway between the two. With m_vDir straight up, a level scatter sends
    // it out at 45 degrees.
    static void ThrowSmokingPiece(const EffectNode& node) {
        const XVec3 scatter = XVec3{RandomCentred(), 0.5f * RandomFloat(), RandomCentred()}.Normalized();
        SpawnTrailPiece(node, {.position = node.m_vOrigin,
                               .velocity = WithRandomLength(scatter + node.m_vDir, 30000.0f, 40000.0f),
                               .flightTime = 0.25f,
                               .gravity = 20000.0f,
                               .size = RandomSpread(0.8f, 0.25f),
                               .variant = kMetalTrail});
    }

    // As a reference, this needs the size to outlive the effect type. The two constants above do,
    // since they last as long as the program; a temporary passed to the constructor would not.
    const MetalBlastSize& m_Size;
    FxModel m_Smoke{"mifs/sfx/metal_smoke.mif"};
    FxModel m_Fire;
};

/// Smoke rises from a long glow, while dust and chunks sink around it.
class BuildingExplosion final : public EffectType {
    static constexpr float kGlowTime = 10.0f;
    static constexpr int kDustClouds = 15;
    static constexpr int kSmokeColumns = 13;
    static constexpr int kChunks = 70;

    void Precache() override {
        PrecacheEffects({EffectId::FireBurst, EffectId::FlyingDust, EffectId::DriftingSmoke, EffectId::FlyingChunk});
    }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        // The direction stays as InitUnowned leaves it, not forced upwards as in SmokeCloudBlast.
        // Only the smoke columns use it; dust and chunks pick their own.
        InitUnowned(node, params);
        SpawnBurstSprite(node, node.m_vOrigin, 20000.0f, kBurstGrey);
        // The three loops make 15 + 13 + 70 = 98 SpawnChild calls in a single Init, which is the
        // cost to weigh when a count is raised.
        for (int cloud = 0; cloud < kDustClouds; ++cloud) DropDust(node);
        for (int column = 0; column < kSmokeColumns; ++column) RaiseSmoke(node);
        for (int chunk = 0; chunk < kChunks; ++chunk) DropChunk(node);
    }

    bool Update(EffectNode& node) override {
        // The last update comes a step past the end: the glow stops at black there, as a light of less than black
        // would darken the blast site for that frame.
        const float glow = Remaining(node.m_fAge, kGlowTime);
        // The light dims while its reach widens from 15000 towards 40000. With `glow` at a half,
        // the colour is (0.8, 0.4, 0.2) and the reach 27500.
        AddFlashLight(node.m_vOrigin, XVec3{1.6f, 0.8f, 0.4f} * glow, Lerp(40000.0f, 15000.0f, glow));
        AddFadingShake(node, node.m_vOrigin, 2.0f, 2000.0f, 100000.0f);
        return node.m_fAge < kGlowTime;
    }

    // The vertical part is fixed at -0.5 before the vector is normalised, so the result points
    // downwards whatever the level parts are. With level parts of 0 it goes straight down, and
    // with a single level part of 0.5 it sinks at 45 degrees.
    static XVec3 RandomSinkingVelocity() {
        return WithRandomLength(XVec3{RandomCentred(), -0.5f, RandomCentred()}.Normalized(), 1000.0f, 1500.0f);
    }

    static void DropDust(const EffectNode& node) {
        SpawnChild(node, EffectId::FlyingDust,
                   {.m_vOrigin = node.m_vOrigin,
                    .m_vDir = RandomSinkingVelocity(),
                    .m_vAux = {RandomSpread(7.5f, 7.5f), -RandomSpread(300.0f, 300.0f), 0.0f}});
    }

    // Half a level direction is added here, against a quarter in SpawnSmokeJets, so the columns
    // spread wider: about 27 degrees from an upright unit m_vDir instead of 14.
    static void RaiseSmoke(const EffectNode& node) {
        SpawnChild(node, EffectId::DriftingSmoke,
                   {.m_vOrigin = node.m_vOrigin,
                    .m_vDir = WithRandomLength(RandomLevelDirection() * 0.5f + node.m_vDir, 4000.0f, 4000.0f),
                    .m_vAux = {RandomSpread(5.0f, 2.0f), RandomSpread(10.0f, 5.0f), RandomSpread(3000.0f, 2000.0f)}});
    }

    static void DropChunk(const EffectNode& node) {
        SpawnChild(node, EffectId::FlyingChunk,
                   {.m_vOrigin = node.m_vOrigin,
                    .m_vDir = RandomSinkingVelocity(),
                    .m_vAux = {RandomSpread(500.0f, 700.0f), -RandomSpread(300.0f, 300.0f), RandomFloatSigned()},
                    .m_nParam = ColorParam(0x40C4BCA8)});
    }
};

/// A light that doubles its reach as it fades, with the shake that goes with it. The share spent is the age times
/// `fadeRate`, the inverse of the duration rounded to a float, which is not the age / duration in every bit.
struct Flash {
    float duration;
    // This must be changed together with `duration`. If a duration of 1.5 became 2 while the rate
    // stayed at 0.6666667, the share spent would reach 1.33 and the light's colour would turn
    // negative.
    float fadeRate;
    XVec3 color;
    float radius;
    float shakeRadius;
};

/// True during the flash, and then for as long as the node's model runs.
bool FlashThenRunOut(const EffectNode& node, const Flash& flash) {
    // During the flash the model is not asked, so the node lasts at least `duration` even if the
    // model stops early. The early return also keeps the fade below from running on past its end.
    if (node.m_fAge >= flash.duration) return IsRunning(node.m_hHandles[0]);

    const float spent = node.m_fAge * flash.fadeRate;
    // For RockBlast at an age of 0.25, `spent` is 0.5: the colour is halved to (0.3, 0.15, 0.05),
    // the reach has grown from 5000 to 7500 and the shake is down to 2000. The radius of the shake
    // does not change.
    AddFlashLight(node.m_vOrigin, flash.color * (1.0f - spent), flash.radius * (1.0f + spent));
    AddEarthquake(node.m_vOrigin, (1.0f - spent) * 4000.0f, flash.shakeRadius);
    return true;
}

/// Masonry that bursts with much dust, little or none, by the variant.
class BuildingBlast final : public InstanceEffect {
    static constexpr int kPieces = 8;
    static constexpr int kBricks = 30;

    void Precache() override {
        m_Blasts.Precache();
        PrecacheEffects({EffectId::Debris, EffectId::Brick});
    }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        InitUnowned(node, params);
        // The variant is used as the index just as it stands, so a request must carry 0, 1 or 2.
        node.m_hHandles[0] = CreateInstance(m_Blasts[node.m_nVariant], node.m_vOrigin, node.m_vDir.ToEuler());
        // One loop serves both kinds: passes 0 to 7 throw debris and passes 8 to 37 throw bricks,
        // with the same rules for start and speed.
        for (int piece = 0; piece < kPieces + kBricks; ++piece) {
            const XVec3 direction = RandomDirection() + node.m_vDir;
            // For a unit m_vDir, the starts lie on a sphere of radius 3000 whose centre is 3000
            // ahead of the origin. A piece flying straight along m_vDir starts 6000 out, and one
            // flying at right angles to it about 4243 out.
            const XVec3 start = node.m_vOrigin + (direction.Normalized() + node.m_vDir) * 3000.0f;
            const XVec3 velocity = WithRandomLength(direction, 5000.0f, 15000.0f);
            if (piece < kPieces) {
                SpawnDebris(node, start, velocity, kLargeDebris);
            } else {
                SpawnBrick(node, start, velocity);
            }
        }
    }

    bool Update(EffectNode& node) override {
        return FlashThenRunOut(node, {.duration = 1.5f,
                                      .fadeRate = 0.6666667f,
                                      .color = {1.0f, 0.6f, 0.4f},
                                      .radius = 30000.0f,
                                      .shakeRadius = 150000.0f});
    }

    // The order is the meaning of the variant: much dust, little dust, no dust.
    FxModels<3> m_Blasts{"mifs/sfx/dom_boom.mif", "mifs/sfx/dom_boom_little_dust.mif", "mifs/sfx/dom_boom_no_dust.mif"};
};

/// A variant leaves the smoke out.
class RockBlast final : public InstanceEffect {
    static constexpr int kPieces = 15;

    void Precache() override {
        m_Blasts.Precache();
        PrecacheEffects({EffectId::Debris});
    }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        InitUnowned(node, params);
        // The comparison folds the variant to 0 or 1, so every value other than 0 picks the model
        // without smoke and the index stays inside the pair.
        node.m_hHandles[0] = CreateInstance(m_Blasts[node.m_nVariant != 0], node.m_vOrigin, node.m_vDir.ToEuler());
        for (int piece = 0; piece < kPieces; ++piece) {
            const XVec3 direction = node.m_vDir + RandomSignedVector();
            SpawnDebris(node, node.m_vOrigin, WithRandomLength(direction, 6000.0f, 2000.0f), kEarthDebris,
                        kDebrisLifeSpan, params);
        }
    }

    bool Update(EffectNode& node) override {
        return FlashThenRunOut(node, {.duration = 0.5f,
                                      .fadeRate = 2.0f,
                                      .color = {0.6f, 0.3f, 0.1f},
                                      .radius = 5000.0f,
                                      .shakeRadius = 35000.0f});
    }

    FxModels<2> m_Blasts{"mifs/sfx/rock_boom.mif", "mifs/sfx/rock_boom_no_smoke.mif"};
};

}  // namespace

// The classes above are hidden in the unnamed namespace, so this function is the way they get out
// to the table. A new effect of this kind needs its line here.
void AddDemolitions(EffectTable& table) {
    table.Add<SmokeCloudBlast>(EffectId::SmokeCloudBlast);
    table.Add<LargeExplosion>(EffectId::LargeExplosion);
    table.Add<ConcreteExplosion>(EffectId::ConcreteExplosion);
    // One class serves two ids; the constant passed along picks the fire model, the burst size and
    // the debris.
    table.Add<MetalBlast>(EffectId::MetalExplosion, kLargeMetalBlast);
    table.Add<MetalBlast>(EffectId::MetalBlast, kSmallMetalBlast);
    table.Add<BuildingExplosion>(EffectId::BuildingExplosion);
    table.Add<BuildingBlast>(EffectId::BuildingBlast);
    table.Add<RockBlast>(EffectId::RockBlast);
}
