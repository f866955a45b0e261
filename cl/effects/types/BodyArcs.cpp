// Sparks and arcs that come out of a character.

#include "cl/effects/EffectKit.h"

namespace {

// Throws bursts of sparks from the owner's "brain" tag at irregular intervals, and ends when the
// tag is not found.
class BrainSpray final : public HolderEffect {
    static constexpr int32_t kSparks = 40;

    void Precache() override { PrecacheEffects({EffectId::Spark}); }

    bool UpdateOnOwner(EffectNode& node, CClEnt& owner) override {
        if (!Countdown(node.m_nUser)) return true;
        // The next wait is drawn afresh each time, between 0 and 0.4, so the bursts have no steady
        // beat.
        node.m_nUser = 0.4f * RandomFloat();

        const auto brain = FindTagMatrix(owner, "brain");
        if (!brain) return false;
        // The burst is aimed along the first row of the tag's matrix, and its variant carries the
        // number of sparks.
        SpawnChild(node, EffectId::SparkBurst,
                   {.m_vOrigin = brain->GetTranslation(), .m_vDir = brain->Row(0), .m_nVariant = kSparks});
        return true;
    }
};

/// Strikes arcs from a character's two electrodes, until its body starts another animation.
class ElectrodeEffect : public HolderEffect {
protected:
    explicit ElectrodeEffect(float interval) : m_fInterval(interval) {}

    // Receives the places of both electrodes, found just before the call. The node is const here,
    // as the timing stays with UpdateOnOwner.
    virtual void Strike(const EffectNode& node, const XVec3& first, const XVec3& second) const = 0;

    static float RandomArcTime() { return RandomSpread(0.05f, 0.1f); }

private:
    bool UpdateOnOwner(EffectNode& node, CClEnt& owner) final {
        // Comes before the countdown, so a change of animation ends the effect at once and not at
        // the next strike.
        if (owner.current.channel0.anim != owner.previous.channel0.anim) return false;
        ISceneInstance* model = FindEntityModel(owner);
        if (!model) return false;
        if (!Countdown(node.m_nUser)) return true;
        // There is at most one strike per update, however short the interval: at 0.01 and a frame
        // of 0.03 seconds, two of three are not made up for.
        node.m_nUser = m_fInterval;

        // Both electrodes are found before either is placed, so a model that lacks one is asked for no place.
        const int32_t firstTag = model->FindTag("electro1");
        const int32_t secondTag = model->FindTag("electro2");
        if (firstTag == kNoTag || secondTag == kNoTag) return false;
        const XVec3 first = TagMatrixOf(*model, firstTag).GetTranslation();
        const XVec3 second = TagMatrixOf(*model, secondTag).GetTranslation();
        Strike(node, first, second);
        return true;
    }

    // The wait between two strikes. It is the same for all nodes of a type, while the time left is
    // in the node's m_nUser.
    float m_fInterval;
};

/// An arc between the electrodes, and a spark at each.
class ElectroArcs final : public ElectrodeEffect {
public:
    ElectroArcs() : ElectrodeEffect(0.02f) {}

private:
    static constexpr float kSparkReach = 50.0f;

    void Strike(const EffectNode&, const XVec3& first, const XVec3& second) const override {
        // Both electrodes share these offsets, so their sparks have the same shape. The start is
        // normalised and lies 50 from the electrode; the end is not, so its distance varies.
        const XVec3 sparkEnd = RandomSignedVector() * kSparkReach;
        const XVec3 sparkStart = RandomSignedVector().Normalized() * kSparkReach;
        // The control point is the midpoint, which adds no bend of its own to the arc between the
        // electrodes.
        SpawnThinArc(0.1f, first, second, (first + second) * 0.5f);
        for (const XVec3& electrode : {first, second}) {
            SpawnThinArc(RandomArcTime(), electrode + sparkStart, electrode + sparkEnd, electrode + sparkStart);
        }
    }

    static void SpawnThinArc(float time, const XVec3& start, const XVec3& end, const XVec3& control) {
        SpawnElectricArc(time, {.start = start, .end = end, .control = control, .amplitude = 0.1f, .width = 0.2f});
    }
};

/// Arcs from both electrodes to a point just short of the target, which is the request's origin.
class TelekineticAttack final : public ElectrodeEffect {
public:
    TelekineticAttack() : ElectrodeEffect(0.01f) {}

private:
    static constexpr float kShortfall = 500.0f;
    static constexpr float kLoopReach = 300.0f;

    void Precache() override { m_Model.Precache(); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        // Without an attacker there is nowhere to strike from; the lifetime of 0 frees the node unseen.
        if (!params.m_pOwner) return;

        // Set after the check for an owner, as that early return relies on the lifetime still
        // being 0.
        node.m_fLifetime = RandomSpread(1.0f, 0.5f);
        node.m_pOwner = params.m_pOwner;
        const XVec3& attacker = node.m_pOwner->m_vOrigin;
        // For a target 2000 away the point lies 1500 from the attacker; for one 300 away the
        // factor is -200.
        const XVec3 toTarget = params.m_vOrigin - attacker;
        // A target nearer than the shortfall puts the point behind the attacker.
        node.m_vOrigin = attacker + toTarget.DividedByLength() * (toTarget.Length() - kShortfall);
        SpawnParticleModel(node, m_Model, node.m_vOrigin, kZeroVector);
    }

    void Strike(const EffectNode& node, const XVec3& first, const XVec3& second) const override {
        // The point was fixed in Init, so the arcs keep striking the same place while the
        // electrodes move with the body.
        const XVec3& target = node.m_vOrigin;
        // Each arc has the other electrode as its control point, so the two bend towards each
        // other before they meet at the target.
        SpawnArc(first, target, second);
        SpawnArc(second, target, first);
        // Start and end are the same, so the control point, 300 away in a random direction, pulls
        // this arc out into a loop.
        SpawnArc(target, target, target + RandomSignedVector().Normalized() * kLoopReach);
    }

    static void SpawnArc(const XVec3& start, const XVec3& end, const XVec3& control) {
        SpawnElectricArc(RandomArcTime(),
                         {.start = start, .end = end, .control = control, .amplitude = 0.6f, .width = 0.6f});
    }

    FxModel m_Model{"mifs/sfx/telekinetic_attack_fx.mif"};
};

// Showers sparks around the owner's spine at irregular intervals of up to 0.2.
class BodySparks final : public HolderEffect {
    static constexpr float kDistance = 500.0f;

    void Precache() override { PrecacheEffects({EffectId::SparkShower}); }

    bool UpdateOnOwner(EffectNode& node, CClEnt& owner) override {
        if (!Countdown(node.m_nUser)) return true;
        node.m_nUser = 0.2f * RandomFloat();

        // A missing bone skips this shower but keeps the effect, unlike BrainSpray, which ends.
        if (const auto spine = FindTagMatrix(owner, "Bip01_Spine2")) {
            // Dividing by the length puts the shower on a sphere of radius 500 around the spine,
            // and not somewhere inside it.
            SpawnChild(node, EffectId::SparkShower,
                       {.m_vOrigin = spine->GetTranslation() + RandomSignedVector().DividedByLength() * kDistance});
        }
        return true;
    }
};

// Sets off a discharge at the middle of the owner's bounds after each wait of 1 to 2. It looks up
// no model or tag, so it does not depend on the skeleton.
class BodyDischarge final : public HolderEffect {
    static constexpr float kRadius = 20000.0f;
    static constexpr float kStrength = 5.0f;

    bool UpdateOnOwner(EffectNode& node, CClEnt& owner) override {
        if (!Countdown(node.m_nUser)) return true;
        node.m_nUser = 1.0f + RandomFloat();

        // The direction is no direction here: its x carries the radius and its y the strength.
        SpawnChild(node, EffectId::ElectricDischarge,
                   {.m_vOrigin = owner.GetWorldBounds().Centre(), .m_vDir = {kRadius, kStrength}, .m_nVariant = 1});
        return true;
    }
};

}  // namespace

// ElectrodeEffect has no entry, as its Strike is pure virtual; the two classes derived from it are
// entered instead.
void AddBodyArcs(EffectTable& table) {
    table.Add<BrainSpray>(EffectId::BrainSpray);
    table.Add<ElectroArcs>(EffectId::ElectroArcs);
    table.Add<TelekineticAttack>(EffectId::TelekineticAttack);
    table.Add<BodySparks>(EffectId::BodySparks);
    table.Add<BodyDischarge>(EffectId::BodyDischarge);
}
