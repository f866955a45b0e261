// Smoke, fire, dust and heat that stay where they were started.

#include "cl/effects/EffectKit.h"
#include "cl/effects/IEffectWorld.h"
#include "cl/effects/kit/Flight.h"
#include "engine/ISurfaceManager.h"

namespace {

/// Emits up to an age, then lasts until its particles have run out.
class TimedEmitter : public InstanceEffect {
protected:
    virtual bool IsEmitting(const EffectNode& node) const = 0;

private:
    bool Update(EffectNode& node) final { return IsEmitting(node) || StopAndIsRunning(node.m_hHandles[0]); }
};

/// `m_vAux.z` is the age by which it should have burnt down.
class GroundFire final : public TimedEmitter {
    static constexpr float kDyingTime = 3.0f;

    void Precache() override { m_Fires.Precache(); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        InitUnowned(node, params);
        node.m_vOrigin.y += 50.0f;
        node.m_hHandles[0] = CreateInstance(m_Fires[node.m_nVariant], node.m_vOrigin, kWorldUp.ToEuler());
    }

    bool IsEmitting(const EffectNode& node) const override { return node.m_fAge <= node.m_vAux.z - kDyingTime; }

    FxModels<1> m_Fires{"mifs/sfx/fuel_fire_small.mif"};
};

/// What two things raise where they meet. The variant is the surface.
class SurfaceDust final : public TimedEmitter {
    void Init(EffectNode& node, const FxSpawnParams& params) override {
        // The game object may keep no surface manager, and then there is no model or duration to ask for: the contact
        // raises nothing, and the node ends before its first update, where it would otherwise call through a null
        // pointer.
        ISurfaceManager* surfaces = g_pEffectWorld->GetSurfaceManager();
        if (!surfaces) return;

        PlaceAtSpawn(node, params);
        node.m_nVariant = params.m_nVariant;
        node.m_vAux.x = static_cast<float>(surfaces->GetEffectDuration(node.m_nVariant)) * 0.001f;
        node.m_hHandles[0] =
            CreateInstance(surfaces->GetEffectModel(node.m_nVariant), node.m_vOrigin, node.m_vDir.ToEuler());
    }

    /// Unlike the others, it stops at the age of its time itself.
    bool IsEmitting(const EffectNode& node) const override { return node.m_fAge < node.m_vAux.x; }

    void Free(EffectNode& node) override { EffectSlot_FreeInstanceIfSet(node); }
};

/// Smoke along a direction. Its time is given in tenths, by the variant unless the type fixes it.
class SmokeJet final : public InstanceEffect {
public:
    explicit SmokeJet(const char* model, std::optional<int32_t> tenths = {}) : m_Smoke(model), m_nTenths(tenths) {}

private:
    void Precache() override { m_Smoke.Precache(); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        PlaceAtSpawn(node, params);
        if (!m_nTenths) node.m_nVariant = params.m_nVariant;
        node.m_hHandles[0] = CreateInstance(m_Smoke, node.m_vOrigin, node.m_vDir.ToEuler());
    }

    bool Update(EffectNode& node) override {
        ISceneInstance* smoke = FindInstance(node.m_hHandles[0]);
        if (!smoke) return false;
        if (node.m_fAge <= static_cast<float>(m_nTenths.value_or(node.m_nVariant)) * 0.1f) return true;
        return StopAndIsRunning(smoke);
    }

    FxModel m_Smoke;
    const std::optional<int32_t> m_nTenths;
};

class SmokePuff final : public InstanceEffect {
    void Precache() override { m_Smoke.Precache(); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        node.m_fLifetime = kUnlimitedLifetime;
        node.m_vOrigin = params.m_vOrigin;
        node.m_hHandles[0] = CreateInstance(m_Smoke, node.m_vOrigin);
    }

    FxModel m_Smoke{"mifs/sfx/simple_smoke.mif"};
};

/// Smoke, or with a variant fire, that stays until the effects are cleared.
class SmokeColumn final : public InstanceEffect {
    void Precache() override { m_Columns.Precache(); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        node.m_fLifetime = kUnlimitedLifetime;
        node.m_vOrigin = params.m_vOrigin;
        node.m_nVariant = params.m_nVariant;
        node.m_hHandles[0] = CreateInstance(m_Columns[node.m_nVariant != 0], node.m_vOrigin, kWorldUp.ToEuler());
    }

    bool Update(EffectNode&) override { return true; }

    FxModels<2> m_Columns{"mifs/sfx/tank_smoke.mif", "mifs/sfx/tank_fire_only.mif"};
};

/// The shimmer over an explosion, a gas bottle or a barrel, by the variant. `m_vAux.x` is its size.
class ThermalBlast final : public InstanceEffect {
    void Precache() override { m_Shimmers.Precache(); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        InitUnowned(node, params);
        if (!cl_fx_thermoparticles->intValue) return;

        node.m_hHandles[0] = CreateInstance(m_Shimmers[node.m_nVariant]);
        if (ISceneInstance* shimmer = PlaceInstance(node.m_hHandles[0], node.m_vOrigin, node.m_vDir.ToEuler())) {
            shimmer->SetSize(node.m_vAux.x);
        }
    }

    void Free(EffectNode& node) override { EffectSlot_FreeInstanceIfSet(node); }

    FxModels<3> m_Shimmers{"mifs/sfx/boom_thermo.mif", "mifs/sfx/boom_balon_thermo.mif",
                           "mifs/sfx/boom_bochka_thermo.mif"};
};

/// The variant is a model, which is laid on the ground under the owner and emits for as long as that exists.
class GroundModel final : public EffectType {
    void Init(EffectNode& node, const FxSpawnParams& params) override {
        EffectSlot_InitHolder(node, params);
        if (!node.m_pOwner) return;

        node.m_nVariant = params.m_nVariant;
        node.m_hHandles[0] = CreateInstance(node.m_nVariant);
        ISceneInstance* model = FindInstance(node.m_hHandles[0]);
        if (!model) return;

        const XVec3 position = node.m_pOwner->current.origin + kWorldUp * 50.0f;
        const TraceResult ground = TraceLine(position, position - kWorldUp * 500.0f, TraceMask::Debris);
        model->Place(position, (ground.HitSurface() ? ground.normal : kWorldUp).ToEuler());
    }

    bool Update(EffectNode& node) override { return node.m_pOwner || StopAndIsRunning(node.m_hHandles[0]); }
    void Free(EffectNode& node) override { EffectSlot_FreeInstanceIfSet(node); }
};

}  // namespace

void AddStandingEmitters(EffectTable& table) {
    table.Add<GroundFire>(EffectId::GroundFire);
    table.Add<SurfaceDust>(EffectId::SurfaceDust);
    table.Add<SmokeJet>(EffectId::HeavySmoke, "mifs/sfx/heavy_smoke.mif");
    table.Add<SmokeJet>(EffectId::SmokeRing, "mifs/sfx/ring_smoke.mif", 1);
    table.Add<SmokePuff>(EffectId::SmokePuff);
    table.Add<SmokeColumn>(EffectId::SmokeColumn);
    table.Add<ThermalBlast>(EffectId::ThermalBlast);
    table.Add<GroundModel>(EffectId::GroundModel);
}
