// Lightning that strikes the surroundings of an entity or a point, and the crackling sphere of a shield.

#include <cmath>

#include "cl/effects/EffectKit.h"
#include "cl/effects/IEffectWorld.h"
#include "engine/ISurfaceManager.h"

namespace {

// Apart from the shield, the lightning here is shown by LightningHit. An aura, storm, bolt or body
// effect picks a hit and a source, and SpawnStrike turns them into a LightningHit child, which
// keeps making arcs between the two until its glow has died away. The aura and the storm find the
// hit by tracing a random ray, which CanStrike may refuse. For the shield, ShieldSphere turns on
// the scene's effect sphere and starts SphereArcs, which runs until that mode ends.
constexpr uint32_t kYellowArcColor = 0xFFB07050;

/// Lightning from a source, or from an entity wherever that goes, to the point that it hits.
struct Strike {
    XVec3 hit;
    XVec3 source;
    CClEnt* owner = nullptr;
    int32_t thickness = 0;  ///< 0 is thin, and anything else thick.
    uint32_t color = kArcColor;
};

// Packs the strike into the fields that LightningHit reads: the hit becomes its origin and the
// source its m_vAux2. With an owner, LightningHit replaces that source by the owner's origin in
// each update.
void SpawnStrike(const EffectNode& parent, const Strike& strike) {
    SpawnChild(parent, EffectId::LightningHit,
               {.m_vOrigin = strike.hit,
                .m_pOwner = strike.owner,
                .m_nVariant = strike.thickness,
                .m_nParam = ColorParam(strike.color),
                .m_vAux2 = strike.source});
}

TraceResult TraceStrike(const CClEnt* ignored, const XVec3& start, const XVec3& end) {
    return g_pEffectWorld->Trace(ignored, start, end, {}, TraceMask::Shot);
}

/// Whether a trace has come some way, to a surface that the game lets lightning strike.
bool CanStrike(const TraceResult& trace) {
    // A ray of 3000 units must get further than 150, so surfaces right beside the source are not
    // struck.
    constexpr float kOwnSurfaceFraction = 0.05f;
    if (!trace.IsBlocked() || trace.fraction <= kOwnSurfaceFraction) return false;

    ISurfaceManager* surfaces = g_pEffectWorld->GetSurfaceManager();
    return surfaces && surfaces->TestSurface(trace.GetSurfaceId()) == 0;
}

/// A short arc into the air.
void SpawnCrackleArc(const XVec3& origin) {
    const XVec3 end = origin + RandomSignedVector().DividedByLength() * 300.0f;
    const float time = RandomSpread(0.1f, 0.2f);
    SpawnElectricArc(
        time, {.start = origin, .end = end, .amplitude = RandomSpread(0.1f, 0.5f), .width = RandomSpread(0.1f, 0.3f)});
}

void AddPulsingLight(const EffectNode& node, const CClEnt& owner, float radius) {
    constexpr XVec3 kBlue{0.3f, 0.5f, 1.0f};
    constexpr float kHeight = 1000.0f;
    // The sine makes two full swings a second. A radius of 5000 becomes 5100 at age 0.125 and 4900
    // at age 0.375.
    AddFlashLight(owner.m_vOrigin + kWorldUp * kHeight, kBlue, radius + 100.0f * std::sin(node.m_fAge * kPi * 4.0f));
}

/// Loops that crawl over the scene's effect sphere for as long as that shows.
class SphereArcs final : public EffectType {
    static constexpr int kArcsInAFrame = 3;

    void Init(EffectNode& node, const FxSpawnParams&) override {
        // ShieldSphere asks for this effect again in each of its updates, so the claim decides
        // which node becomes the lasting one. A node that fails it leaves before it gets the
        // unlimited lifetime.
        if (!m_Single.Claim(node)) return;
        node.m_fLifetime = kUnlimitedLifetime;
        node.m_nVariant = 1;
    }

    bool Update(EffectNode&) override {
        if (EffectFrameStep() > 0.0f) {
            for (int arc = 0; arc < kArcsInAFrame; ++arc) SpawnLoop();
        }
        return gm->pScene->GetEffectMode() == SceneEffectMode::Sphere;
    }

    void Free(EffectNode& node) override { m_Single.Release(node); }
    void Restore(EffectNode& node) override { m_Single.Restore(node); }

    /// Half of the loops reach along the surface, and half towards the centre.
    static void SpawnLoop() {
        const XVec3 direction = RandomSignedVector();
        const XVec3 sideways = RandomSignedVector();
        const XVec3 centre = *gm->pScene->GetEffectCentre();
        const float radius = *gm->pScene->GetEffectRadiusA();
        // The arc starts and ends at this foot, 630 from the centre for a radius of 700. It is the
        // control point at the tip that pulls it out into a loop.
        const XVec3 foot = centre + direction.DividedByLength() * radius * 0.9f;
        const XVec3 tip = Rand() & 1 ? centre + (direction + sideways).DividedByLength() * radius * 0.9f : centre;
        const float time = RandomSpread(0.1f, 0.2f);
        SpawnElectricArc(time, {.start = foot,
                                .end = foot,
                                .control = tip,
                                .amplitude = RandomSpread(0.5f, 1.0f),
                                .width = RandomSpread(0.3f, 0.7f)});
    }

    SingleInstance m_Single;
};

class ShieldSphere final : public HolderEffect {
    bool UpdateOnOwner(EffectNode& node, CClEnt& owner) override {
        // The mode must be set before SphereArcs is spawned, because that effect ends in the first
        // update that finds another mode. Setting it in each update also makes the sphere follow
        // the owner.
        gm->pScene->SetEffectSphere(SceneEffectMode::Sphere, owner.m_vOrigin, 700.0f, 710.0f);
        g_pCLFX->SpawnEffect(EffectId::SphereArcs, EventCode::SceneEffect);
        AddPulsingLight(node, owner, 5000.0f);
        return true;
    }

    // This also ends SphereArcs, whose Update returns false once the mode is off.
    void Free(EffectNode&) override { gm->pScene->SetEffectMode(SceneEffectMode::Off); }
};

/// `m_fParam` is the time to the next strike.
class ElectricAura final : public HolderEffect {
    static constexpr float kStrikeInterval = 0.05f;
    static constexpr float kReach = 3000.0f;

    void Precache() override { PrecacheEffects({EffectId::LightningHit}); }

    bool UpdateOnOwner(EffectNode& node, CClEnt& owner) override {
        const XVec3& origin = owner.m_vOrigin;
        node.m_vOrigin = origin;
        if (EffectFrameStep() > 0.0f) SpawnCrackleArc(origin);
        // One update tries at most one strike, and the timer is set anew rather than added to, so
        // long frames are not made up for: updates 0.1 apart give one try each, not two.
        if (Countdown(node.m_fParam)) {
            node.m_fParam = kStrikeInterval;
            const TraceResult trace =
                TraceStrike(&owner, origin, origin + RandomSignedVector().DividedByLength() * kReach);
            // A ray that begins inside something solid is dropped. Passing the owner lets the arcs
            // follow it as it moves, while the hit stays in place.
            if (!trace.startSolid && CanStrike(trace)) SpawnStrike(node, {trace.endPos, origin, &owner});
        }
        AddPulsingLight(node, owner, 3000.0f);
        return true;
    }
};

/// The glow where a Strike hits, with arcs back to its source for as long as that glows.
class LightningHit final : public InstanceEffect {
    static constexpr float kEmissionTime = 0.1f;

    void Precache() override { PrecacheAssets(m_Blue, m_Yellow); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        node.CopyFrom(params);
        node.m_fLifetime = kUnlimitedLifetime;
        node.m_hHandles[0] =
            CreateInstance(ParamColor(node.m_nParam) == kYellowArcColor ? m_Yellow : m_Blue, node.m_vOrigin);
    }

    bool Update(EffectNode& node) override {
        if (node.m_pOwner) node.m_vAux2 = node.m_pOwner->m_vOrigin;
        if (Countdown(node.m_nUser)) {
            node.m_nUser = RandomSpread(0.01f, 0.01f);
            SpawnArc(node, node.m_vAux2);
        }
        // The lifetime is unlimited, so this result is what ends the effect. Up to 0.1 it lives
        // while its model runs; after that the model is told to stop, and the effect waits for the
        // rest of it.
        return node.m_fAge > kEmissionTime ? StopAndIsRunning(node.m_hHandles[0]) : IsRunning(node.m_hHandles[0]);
    }

    static void SpawnArc(const EffectNode& node, const XVec3& source) {
        const bool isThick = node.m_nVariant != 0;
        // The control point lies 100 units from the middle of the line, in a random direction, so
        // that successive arcs bend differently.
        const XVec3 control = (node.m_vOrigin + source) * 0.5f + RandomSignedVector().DividedByLength() * 100.0f;
        const float time = RandomSpread(0.05f, 0.1f);
        SpawnElectricArc(time, {.start = node.m_vOrigin,
                                .end = source,
                                .control = control,
                                .amplitude = isThick ? RandomSpread(0.5f, 1.0f) : RandomSpread(0.1f, 0.2f),
                                .width = isThick ? RandomSpread(0.5f, 1.5f) : RandomSpread(0.1f, 0.3f),
                                .color = ParamColor(node.m_nParam)});
    }

    FxModel m_Blue{"mifs/sfx/lighting_hit.mif"};
    FxModel m_Yellow{"mifs/sfx/lighting_hit_yellow.mif"};
};

/// A point that strikes all around it. `m_fParam` is the time to the next strike.
class LightningStorm final : public EffectType {
    /// These two variants strike along the direction. The others reach further, to any side. All but the first strike
    /// in pairs.
    enum Variant : int32_t { kAimed = 0, kAimedYellow = 3 };

    static constexpr float kStrikeInterval = 0.005f;

    void Precache() override { PrecacheEffects({EffectId::LightningHit}); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        PlaceAtSpawn(node, params, RandomSpread(2.0f, 2.0f));
        node.m_nVariant = params.m_nVariant;
    }

    bool Update(EffectNode& node) override {
        if (EffectFrameStep() > 0.0f && node.m_nVariant < kAimedYellow) SpawnCrackleArc(node.m_vOrigin);
        if (Countdown(node.m_fParam)) {
            node.m_fParam = kStrikeInterval;
            TryStrike(node);
        }
        return true;
    }

    static XVec3 RandomRay(const EffectNode& node) {
        XVec3 ray = RandomSignedVector();
        if (node.m_nVariant != kAimed && node.m_nVariant != kAimedYellow) return ray.DividedByLength() * 5000.0f;

        // A direction near zero cannot aim, so the ray then stays random. Otherwise the random
        // part just scatters it. Half of the time y is lowered by 2, which outweighs a unit
        // direction: (1, 0, 0) without scatter becomes (1, -2, 0) and points mostly along negative
        // y.
        if (node.m_vDir.LengthSquared() > 0.02f) {
            ray = node.m_vDir + ray * 0.4f;
            if (Rand() & 1) ray.y -= 2.0f;
        }
        return ray.DividedByLength() * 3000.0f;
    }

    static void TryStrike(const EffectNode& node) {
        const XVec3& source = node.m_vOrigin;
        // The offset of 50 moves just the start, as the end is counted from the source. No entity
        // is ignored.
        const TraceResult trace = TraceStrike(nullptr, source + node.m_vDir * 50.0f, source + RandomRay(node));
        if (!CanStrike(trace)) return;

        const uint32_t color = node.m_nVariant == kAimedYellow ? kYellowArcColor : kArcColor;
        SpawnStrike(node, {.hit = trace.endPos, .source = source, .color = color});
        if (node.m_nVariant == kAimed) return;

        // One offset shifts both ends, so the second strike runs parallel to the first. Its hit is
        // not traced again.
        const XVec3 beside = RandomSignedVector() * 50.0f;
        SpawnStrike(node, {.hit = trace.endPos + beside, .source = source + beside, .color = color});
    }
};

/// One strike from the origin to `m_vAux2`.
class LightningBolt final : public EffectType {
    void Precache() override { PrecacheEffects({EffectId::LightningHit}); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        SpawnStrike(node, {.hit = params.m_vAux2, .source = params.m_vOrigin, .thickness = params.m_nVariant});
    }
};

class BodyLightning final : public HolderEffect {
    void Precache() override { PrecacheEffects({EffectId::LightningHit}); }

    bool UpdateOnOwner(EffectNode& node, CClEnt& owner) override {
        if (!Countdown(node.m_nUser)) return true;
        node.m_nUser = RandomSpread(0.1f, 0.1f);

        const XBBox bounds = owner.GetWorldBounds();
        // A random component of 1 reaches the face of the box: 90 from the centre for a side of
        // 180. Source and hit are drawn alike, so the arcs cross the body.
        const XVec3 source = bounds.Centre() + Scale(RandomSignedVector(), bounds.Size()) * 0.5f;
        const XVec3 hit = bounds.Centre() + Scale(RandomSignedVector(), bounds.Size()) * 0.5f;
        RandomFloat();  // a duration that no hit reads; the draws after it depend on it
        // No owner is passed, as LightningHit would then move the source from its random place to
        // the owner's origin.
        SpawnStrike(node, {.hit = hit, .source = source, .thickness = 1});
        return true;
    }
};

}  // namespace

void AddLightning(EffectTable& table) {
    table.Add<SphereArcs>(EffectId::SphereArcs);
    table.Add<ShieldSphere>(EffectId::ShieldSphere);
    table.Add<ElectricAura>(EffectId::ElectricAura);
    table.Add<LightningHit>(EffectId::LightningHit);
    table.Add<LightningStorm>(EffectId::LightningStorm);
    table.Add<LightningBolt>(EffectId::LightningBolt);
    table.Add<BodyLightning>(EffectId::BodyLightning);
}
