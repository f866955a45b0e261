// A tank's rocket hitting earth or concrete.

#include "cl/effects/EffectKit.h"
#include "cl/effects/kit/Blasts.h"

namespace {

/// base + spread * r.
struct Range {
    // Every call draws anew, so pieces that share a Range still differ. For {4000, 3000}, an r of
    // 0.5 gives 5500.
    float Draw() const { return RandomSpread(base, spread); }

    float base;
    float spread;
};

/// What the ground gives when it is hit.
struct Ground {
    const char* model;
    bool startsOnSphere;  ///< The pieces start at their full offset from the hit, not anywhere within it.
    float clodOffset;
    Range clodSpeed;
    Range clodSize;
    // A function and not a value, so that the choice is made again for each clod. The lambdas
    // below capture nothing, which lets them convert to plain function pointers in a constant.
    int32_t (*chooseClod)();
    float chunkOffset;
    float chunkScatter;
    Range chunkSpeed;
    int32_t (*chooseChunk)();
};

// Clods start scattered through the space around the hit and use texture 0 or 1, by the lowest
// random bit. With a chunk offset of 0, all chunks start at the hit itself.
constexpr Ground kEarth{
    .model = "mifs/sfx/tank_rocket_explosion_on_earth.mif",
    .startsOnSphere = false,
    .clodOffset = 1500.0f,
    .clodSpeed = {2000.0f, 2000.0f},
    .clodSize = {200.0f, 500.0f},
    .chooseClod = [] { return Rand() & 1; },
    .chunkOffset = 0.0f,
    .chunkScatter = 0.5f,
    .chunkSpeed = {15000.0f, 10000.0f},
    .chooseChunk = [] { return 0; },
};

// Clods and chunks start on spheres of radius 2500 and 2000 around the hit. A chunk is variant 3
// when the random number divides by 3, about one time in three, and otherwise 0.
constexpr Ground kConcrete{
    .model = "mifs/sfx/tank_rocket_explosion_on_concrete.mif",
    .startsOnSphere = true,
    .clodOffset = 2500.0f,
    .clodSpeed = {4000.0f, 3000.0f},
    .clodSize = {500.0f, 500.0f},
    .chooseClod = [] { return 2; },
    .chunkOffset = 2000.0f,
    .chunkScatter = 1.0f,
    .chunkSpeed = {10000.0f, 15000.0f},
    .chooseChunk = [] { return Rand() % 3 == 0 ? 3 : 0; },
};

// One class serves both surfaces: whatever differs between them is read from its Ground, and the
// number of pieces, shaking and flash are common.
class TankRocketExplosion final : public InstanceEffect {
public:
    // The ground is held by reference, so it must outlive the effect type; the constants above
    // last as long as the program.
    explicit TankRocketExplosion(const Ground& ground) : m_Ground(ground), m_Model(ground.model) {}

private:
    static constexpr int kClods = 15;
    static constexpr int kChunks = 30;
    static constexpr float kShakeStrength = 3000.0f;
    static constexpr float kShakeRadius = 40000.0f;
    static constexpr XVec3 kFlashColor{2.0f, 1.8f, 1.0f};
    static constexpr float kFlashRadius = 20000.0f;

    void Precache() override {
        m_Model.Precache();
        PrecacheEffects({EffectId::DustQuad, EffectId::Debris});
    }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        PlaceAtSpawn(node, params);
        node.m_hHandles[0] = CreateInstance(m_Model);

        for (int clod = 0; clod < kClods; ++clod) ThrowClod(node);
        for (int chunk = 0; chunk < kChunks; ++chunk) ThrowChunk(node, params);
        SpawnBurstSprite(node, node.m_vOrigin, 12000.0f, 0x80C0C0C0);
        // Only now, after its children.
        PlaceInstance(node.m_hHandles[0], node.m_vOrigin, node.m_vDir.ToEuler());
    }

    bool Update(EffectNode& node) override {
        // Shaking and light fade in a straight line and end at age 1. At age 0.25 the strength is
        // 0.75, which gives a shake of 2250 and a light of (1.5, 1.35, 0.75).
        if (const float strength = 1.0f - node.m_fAge; strength > 0.0f) {
            AddEarthquake(node.m_vOrigin, strength * kShakeStrength, kShakeRadius);
            AddFlashLight(node.m_vOrigin, kFlashColor * strength, kFlashRadius);
        }
        // The node's end depends on the model and not on the flash, so smoke can outlast the first
        // second.
        return IsRunning(node.m_hHandles[0]);
    }

    // Dividing by the length puts the start at exactly `offset` from the hit; otherwise the
    // scatter's own length decides how far out it lies.
    XVec3 StartOf(const EffectNode& node, const XVec3& scatter, float offset) const {
        return node.m_vOrigin + (m_Ground.startsOnSphere ? scatter.DividedByLength() : scatter) * offset;
    }

    void ThrowClod(const EffectNode& node) const {
        // The same vector sets start, flight and facing, so a clod leaves towards the side it
        // starts on, tilted by the blast's direction.
        const XVec3 scatter = RandomCentredVector();
        const float speed = m_Ground.clodSpeed.Draw();
        const int32_t texture = m_Ground.chooseClod();
        SpawnDustQuad(node, {.foot = StartOf(node, scatter, m_Ground.clodOffset),
                             .length = (scatter + node.m_vDir).DividedByLength() * speed,
                             .facing = scatter,
                             .texture = texture,
                             .halfWidth = m_Ground.clodSize.Draw(),
                             .growth = RandomSpread(3.0f, 3.0f)});
    }

    /// A chunk's record is the blast's own, with its place, flight, kind and life span put in.
    void ThrowChunk(const EffectNode& node, const FxSpawnParams& blast) const {
        const XVec3 scatter = RandomCentredVector();
        // The sum is not normalized, so scatter changes the speed as well as the angle. With
        // direction (0, 1, 0) and scatter (0.4, 0, 0), earth gives (0.2, 1, 0) times the drawn
        // speed and concrete (0.4, 1, 0), a wider spray.
        const XVec3 velocity = (node.m_vDir + scatter * m_Ground.chunkScatter) * m_Ground.chunkSpeed.Draw();
        const int32_t variant = m_Ground.chooseChunk();
        SpawnDebris(node, StartOf(node, scatter, m_Ground.chunkOffset), velocity, variant, kDebrisLifeSpan, blast);
    }

    const Ground& m_Ground;
    FxModel m_Model;
};

}  // namespace

void AddTankRocketBlasts(EffectTable& table) {
    table.Add<TankRocketExplosion>(EffectId::TankRocketEarthExplosion, kEarth);
    table.Add<TankRocketExplosion>(EffectId::TankRocketConcreteExplosion, kConcrete);
}
