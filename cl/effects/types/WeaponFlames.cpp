// Particle systems that are held at a tag of a weapon for as long as they burn.

#include "cl/effects/EffectKit.h"
#include "cl/effects/weapons/WeaponTags.h"

namespace {

/// The jet in handle 0, and its twin for thermal vision in handle 1. A held trigger chains several of these.
class FlamethrowerFlame final : public EffectType {
    // The values of m_nUser.
    static constexpr float kBurning = 1.0f;
    static constexpr float kDying = -1.0f;  ///< It has lost its nozzle, and burns out where it is.

    void Precache() override { PrecacheAssets(m_Flames, m_HeadOnFlames); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        EffectSlot_InitHolder(node, params);
        node.m_nUser = kBurning;

        const FxModels<2>& models = node.m_pOwner && AimsAtViewer(*node.m_pOwner) ? m_HeadOnFlames : m_Flames;
        node.m_hHandles[0] = CreateInstance(models[0]);
        node.m_hHandles[1] = CreateInstance(models[1]);
    }

    bool Update(EffectNode& node) override {
        if (node.m_nUser < 0.0f) return EffectSlot_UpdateWhileFirstElseSecondInstanceRuns(node);

        const std::optional<XMatrix> nozzle = FindNozzle(node.m_pOwner);
        if (!nozzle) {
            node.m_nUser = kDying;
            return true;
        }
        // Both jets are looked up before either moves, and neither moves unless both are there.
        ISceneInstance* flame = FindInstance(node.m_hHandles[0]);
        ISceneInstance* thermalFlame = FindInstance(node.m_hHandles[1]);
        if (!flame || !thermalFlame) return false;
        const XVec3 position = nozzle->GetTranslation();
        const XEuler angles = XEuler::FromMatrix(*nozzle);
        flame->Place(position, angles);
        thermalFlame->Place(position, angles);
        return flame->IsRunning() || thermalFlame->IsRunning();
    }

    void Free(EffectNode& node) override { EffectSlot_FreeTwoInstances(node); }

    static bool AimsAtViewer(const CClEnt& owner) {
        constexpr float kMinCosine = 0.8f;
        if (owner.IsLocalPlayer()) return false;

        const XVec3 toViewer = (g_pEffectWorld->GetViewOrigin() - owner.m_vOrigin).Normalized();
        return Dot(toViewer, GetThirdPersonNozzle(owner).Row(0)) > kMinCosine;
    }

    static std::optional<XMatrix> FindNozzle(const CClEnt* owner) {
        if (!owner) return std::nullopt;
        if (!owner->IsLocalPlayer()) return GetThirdPersonNozzle(*owner);
        // The jet belongs to the level, so it is not magnified with the weapon.
        return FindTagMatrix(gm->pScene->GetModel(kViewWeaponRenderId), kMuzzleTag);
    }

    static XMatrix GetThirdPersonNozzle(const CClEnt& owner) {
        constexpr XVec3 kHipOffset{0.0f, 1000.0f, 0.0f};
        if (const auto nozzle = GetWeaponTagTransform(&owner, "tag_fire1_cl")) return nozzle->effect;

        XMatrix atHip;
        atHip.SetRotation(-owner.m_vAngles);
        atHip.SetTranslation(owner.m_vOrigin + kHipOffset);
        return atHip;
    }

    FxModels<2> m_Flames{"mifs/sfx/fire_flamethrower.mif", "mifs/sfx/fire_flamethrower_thermo.mif"};
    FxModels<2> m_HeadOnFlames{"mifs/sfx/fire_flamethrower_player.mif", "mifs/sfx/fire_flamethrower_player_thermo.mif"};
};

/// The smoke from the rear of a rocket launcher. In first person that is behind the eye, so it ends at once.
class LauncherBackBlast final : public InstanceEffect {
    static constexpr float kStopAge = 0.5f;

    void Precache() override { PrecacheAssets(m_FirstPerson, m_ThirdPerson); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        EffectSlot_InitHolder(node, params);
        node.m_hHandles[0] = CreateInstance(IsFirstPerson(node.m_pOwner) ? m_FirstPerson : m_ThirdPerson);
    }

    bool Update(EffectNode& node) override {
        if (IsFirstPerson(node.m_pOwner)) return false;

        const std::optional<WeaponTagTransform> rear = GetWeaponTagTransform(node.m_pOwner, "ass");
        if (!rear || !PlaceInstance(node.m_hHandles[0], rear->effect)) return false;
        return node.m_fAge <= kStopAge || StopAndIsRunning(node.m_hHandles[0]);
    }

    FxModel m_FirstPerson{"mifs/sfx/panzer_ass_smoke.mif"};
    FxModel m_ThirdPerson{"mifs/sfx/panzer_ass_smoke_full.mif"};
};

}  // namespace

void AddWeaponFlames(EffectTable& table) {
    table.Add<FlamethrowerFlame>(EffectId::FlamethrowerFlame);
    table.Add<LauncherBackBlast>(EffectId::LauncherBackBlast);
}
