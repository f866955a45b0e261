// Particle models that stand, follow an entity or fly. Each lasts until its last particle has died.

#include <cmath>

#include "cl/effects/EffectKit.h"

namespace {

/// Sets the node off from the request's origin, with its model turned along the velocity.
void Launch(EffectNode& node, const FxSpawnParams& params, ModelHandle model, const XVec3& velocity) {
    node.m_fLifetime = kUnlimitedLifetime;
    node.m_vOrigin = params.m_vOrigin;
    node.m_vDir = velocity;
    node.m_hHandles[0] = CreateInstance(model, node.m_vOrigin, velocity.ToEuler());
}

/// Moves the node, lays its particles along the way, and lets it fall. Returns its instance, or null when that has
/// gone.
ISceneInstance* FlyAndEmit(EffectNode& node, float speedFactor, float gravity, float spacing) {
    ISceneInstance* instance = FindInstance(node.m_hHandles[0]);
    if (!instance) return nullptr;

    const float step = EffectFrameStep();
    const XVec3 start = node.m_vOrigin;
    node.m_vOrigin += node.m_vDir * step * speedFactor;
    node.m_vDir.y -= gravity * step;
    XCLFXManager::EmitAlongSegment(instance, start, node.m_vOrigin, spacing);
    return instance;
}

/// Whether the instance that FlyAndEmit returned still has particles.
bool StillRuns(ISceneInstance* instance) {
    return instance && instance->IsRunning();
}

/// The variant is the model. It stays at the origin, or where its owner was at the start.
class FixedParticleModel : public InstanceEffect {
    void Init(EffectNode& node, const FxSpawnParams& params) final {
        CClEnt* owner = params.m_pOwner;
        node.m_fLifetime = kUnlimitedLifetime;
        node.m_pOwner = owner;
        node.m_nUser = owner ? 1.0f : -1.0f;
        node.m_vOrigin = owner ? owner->m_vOrigin : params.m_vOrigin;
        node.m_vDir = params.m_vDir;
        node.m_hHandles[0] =
            CreateInstance(params.m_nVariant, node.m_vOrigin, owner ? owner->m_vAngles : node.m_vDir.ToEuler());
    }
};

/// This one follows its owner, if it was given one, and stops emitting when that goes.
class ParticleModel final : public FixedParticleModel {
    bool Update(EffectNode& node) override {
        ISceneInstance* model = FindInstance(node.m_hHandles[0]);
        if (!model) return false;

        const bool follows = node.m_nUser > 0.0f;
        if (follows && node.m_pOwner) {
            model->Place(node.m_pOwner->m_vOrigin, node.m_pOwner->m_vAngles);
        } else if (follows) {
            model->StopEmitting();
        }
        return model->IsRunning();
    }
};

/// The variant is the model, which is shot along the direction.
class BallisticEmitter final : public InstanceEffect {
    static constexpr float kGravity = 20000.0f;
    static constexpr float kSpacing = 500.0f;

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        Launch(node, params, params.m_nVariant, WithRandomLength(params.m_vDir.Normalized(), 100000.0f, 25000.0f));
    }

    bool Update(EffectNode& node) override { return StillRuns(FlyAndEmit(node, 1.0f, kGravity, kSpacing)); }
};

/// A plume's use of the node's saved fields. The times are ages.
struct Plume {
    explicit Plume(EffectNode& node)
        : position(node.m_vOrigin),
          direction(node.m_vDir),
          speed(node.m_nUser),
          finalScale(node.m_vAux.x),
          growthTime(node.m_vAux.y),
          emissionTime(node.m_vAux.z) {}

    XVec3& position;
    XVec3& direction;
    float& speed;
    float& finalScale;
    float& growthTime;
    float& emissionTime;
};

/// The variant is the model, which drifts in a straight line and swells.
class GrowingPlume final : public InstanceEffect {
    static constexpr float kMaxScale = 4.0f;

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        Launch(node, params, params.m_nVariant, params.m_vDir);
        node.m_nVariant = params.m_nVariant;
        node.m_vAux = params.m_vAux;

        Plume plume(node);
        plume.speed = params.m_vDir.Length();
        plume.direction = params.m_vDir.Normalized();
    }

    bool Update(EffectNode& node) override {
        ISceneInstance* instance = FindInstance(node.m_hHandles[0]);
        if (!instance) return false;

        Plume plume(node);
        // Written with the limit first, so that a growth time of 0 at age 0 gives the full scale rather than NaN.
        const float growth = Min(1.0f, node.m_fAge * (1.0f / plume.growthTime));
        plume.position += plume.direction * (EffectFrameStep() * plume.speed);
        instance->Place(plume.position, plume.direction.ToEuler());
        instance->SetSize(Min(Lerp(1.0f, plume.finalScale, growth), kMaxScale));
        if (node.m_fAge > plume.emissionTime) instance->StopEmitting();
        return instance->IsRunning();
    }
};

/// The trail of an airplane (variant 0) or a submarine. `m_fParam` is the age up to which it emits, by when it has
/// slowed to a quarter of its speed.
class VehicleTrail final : public InstanceEffect {
    static constexpr float kAirplaneGravity = 18000.0f;
    static constexpr float kSubmarineGravity = 15000.0f;
    static constexpr float kSpacing = 1000.0f;

    void Precache() override { m_Trails.Precache(); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        Launch(node, params, m_Trails[params.m_nVariant], params.m_vDir);
        node.m_nVariant = params.m_nVariant;
        node.m_fParam = params.m_fParam;
    }

    bool Update(EffectNode& node) override {
        const float emissionTime = node.m_fParam;
        if (node.m_fAge > emissionTime) StopEmitting(node.m_hHandles[0]);

        float speedFactor = 0.25f + 0.75f * (emissionTime - node.m_fAge) / emissionTime;
        // An emission time of 0, or one too short to divide by, would throw the trail infinitely far.
        if (!std::isfinite(speedFactor)) speedFactor = 0.0f;
        return StillRuns(
            FlyAndEmit(node, speedFactor, node.m_nVariant == 0 ? kAirplaneGravity : kSubmarineGravity, kSpacing));
    }

    FxModels<2> m_Trails{"mifs/sfx/airplane_trail.mif", "mifs/sfx/submarine_trail.mif"};
};

/// `m_vAux.x` is its upward acceleration, and `m_fParam` the age up to which it emits.
class FinalBlastGib final : public InstanceEffect {
    static constexpr float kSpacing = 1000.0f;

    void Precache() override { m_Model.Precache(); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        Launch(node, params, m_Model, params.m_vDir);
        node.m_vAux.x = params.m_vAux.x;
        node.m_fParam = params.m_fParam;
    }

    bool Update(EffectNode& node) override {
        ISceneInstance* instance = FlyAndEmit(node, 1.0f, -node.m_vAux.x, kSpacing);
        if (instance && node.m_fAge > node.m_fParam) instance->StopEmitting();
        return StillRuns(instance);
    }

    FxModel m_Model{"mifs/sfx/final_explosion_gib.mif"};
};

/// `m_fParam` is the seconds of emission that are left.
class DustPuff final : public InstanceEffect {
    void Precache() override { m_Model.Precache(); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        Launch(node, params, m_Model, params.m_vDir);
        node.m_fParam = params.m_fParam;
    }

    bool Update(EffectNode& node) override {
        ISceneInstance* instance = FindInstance(node.m_hHandles[0]);
        if (!instance) return false;
        if (Countdown(node.m_fParam)) instance->StopEmitting();
        node.m_vOrigin += node.m_vDir * EffectFrameStep();
        instance->Place(node.m_vOrigin);
        return instance->IsRunning();
    }

    FxModel m_Model{"mifs/sfx/dust_fx.mif"};
};

}  // namespace

void AddParticleModels(EffectTable& table) {
    table.Add<ParticleModel>(EffectId::ParticleModel);
    table.Add<FixedParticleModel>(EffectId::FixedParticleModel);
    table.Add<BallisticEmitter>(EffectId::BallisticEmitter);
    table.Add<GrowingPlume>(EffectId::GrowingPlume);
    table.Add<VehicleTrail>(EffectId::VehicleTrail);
    table.Add<FinalBlastGib>(EffectId::FinalBlastGib);
    table.Add<DustPuff>(EffectId::DustPuff);
}
