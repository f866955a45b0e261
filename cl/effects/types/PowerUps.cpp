// Power-ups: as the player who has taken one sees them, and as they show on others.

#include <bit>
#include <cmath>

#include "base/XMatrix.h"
#include "cl/effects/EffectKit.h"
#include "cl/effects/screen/VisionMode.h"
#include "engine/IEngineSound.h"
#include "engine/PlayerState.h"

namespace {

/// The player's own power-up. Taking another while it lasts only starts its clock again.
class OwnPowerUp : public EffectType {
protected:
    virtual float GetSeconds() const = 0;
    virtual void Start(EffectNode& node) = 0;
    virtual void Stop(const EffectNode& node) = 0;

    bool Update(EffectNode&) override { return !g_pEffectWorld->IsDeathCameraRunning(); }

private:
    void Init(EffectNode& node, const FxSpawnParams&) final {
        if (m_Single.Claim(node)) Start(node);
        m_Single.Running()->m_fAge = 0.0f;
        m_Single.Running()->m_fLifetime = 2.0f * GetSeconds();  // ages run at twice the clock
    }

    // The running node is known by its address rather than by a lifetime of 0 or more: a setting below zero gives it
    // a lifetime below zero, and it would then keep the mode or the sound on, and its claim, once it has gone.
    void Free(EffectNode& node) final {
        if (m_Single.Release(node)) Stop(node);
    }

    void Restore(EffectNode& node) final { m_Single.Restore(node); }

    SingleInstance m_Single;
};

/// A picture that breathes over the whole screen, and a looping sound.
class PowerUpScreenOverlay final : public OwnPowerUp {
    void Precache() override { m_Texture.Precache(); }

    float GetSeconds() const override { return game_cfg_zeltdoc_max_time->floatValue; }

    void Start(EffectNode& node) override {
        node.Texture() = m_Texture;
        gm->pSound->PlaySample(g_pCLFX->m_Sounds.m_hPowerUpLoop, true);
    }

    void Stop(const EffectNode&) override { gm->pSound->StopSample(g_pCLFX->m_Sounds.m_hPowerUpLoop); }

    bool Update(EffectNode& node) override {
        if (!OwnPowerUp::Update(node)) return false;

        const float breath = 0.6f + 0.3f * std::sin(2.0f * node.m_fAge) + 0.3f * std::sin(4.0f * (node.m_fAge + 5.0f));
        const ScreenInfoRecord screen = GetScreenInfo();
        DrawOverlay({.texture = node.Texture(),
                     .size = {static_cast<float>(screen.virtualWidth), static_cast<float>(screen.virtualHeight)},
                     .color = WithAlpha(kColorWhite, breath)});
        return true;
    }

    FxTexture m_Texture{"textures/UI/zeltdoc"};
};

/// A screen mode. The node keeps the look to put back: the vision mode as its variant, and the bits of "r_pe_param4".
class DamagePowerUpView final : public OwnPowerUp {
    float GetSeconds() const override { return game_cfg_zeltdamage_max_time->floatValue; }

    void Start(EffectNode& node) override {
        node.m_nParam = std::bit_cast<int32_t>(r_pe_param4->floatValue);
        node.m_nVariant = r_vision_mode->intValue;
        g_pCLFX->EnableScreenMode(ScreenMode::DamagePowerUp);
    }

    void Stop(const EffectNode& node) override {
        g_pCLFX->DisableScreenMode(ScreenMode::DamagePowerUp);
        r_vision_mode->intValue = (r_vision_mode->intValue & ~GetVisionLook()) | node.m_nVariant;
        r_pe_param4->floatValue = std::bit_cast<float>(node.m_nParam);
    }
};

/// Acts on a request for a sign on a character, whose origin is (variant, lifetime, whether to switch it off). A
/// character has each sign once, so the request goes to the one that runs. True when the node is to be a new sign.
bool StartRestartOrSwitchOff(EffectNode& node, const FxSpawnParams& params) {
    if (!params.m_pOwner) return false;

    const int32_t variant = Truncate(params.m_vOrigin.x);
    const float lifetime = params.m_vOrigin.y;
    const bool switchesOff = Truncate(params.m_vOrigin.z) != 0;
    if (EffectNode* running = g_pCLFX->FindEffectByEvent(node.m_nEventCode, params.m_pOwner->GetNumber(), variant)) {
        running->m_fAge = 0.0f;
        running->m_fLifetime = lifetime;
        if (switchesOff) running->m_pOwner = nullptr;
        SingleInstance::Refuse(node);
        return false;
    }
    if (switchesOff) {
        SingleInstance::Refuse(node);
        return false;
    }

    node.m_nVariant = variant;
    node.m_fLifetime = lifetime;
    node.m_pOwner = params.m_pOwner;
    return true;
}

/// The variant's colour, and black for an unknown one.
void AddSignLight(const EffectNode& node, std::span<const uint32_t> colors, const XVec3& position, float radius) {
    const uint32_t* found = LookUp(colors, node.m_nVariant);
    const uint32_t color = found ? *found : 0;
    AddFlashLight(position, {ColorFraction(RedOf(color)), ColorFraction(GreenOf(color)), ColorFraction(BlueOf(color))},
                  radius);
}

class OverheadLight final : public HolderEffect {
    static constexpr uint32_t kColors[] = {0xFF0000, 0x0000FF};

    void Init(EffectNode& node, const FxSpawnParams& params) override { StartRestartOrSwitchOff(node, params); }

    bool UpdateOnOwner(EffectNode& node, CClEnt& owner) override {
        const XVec3 ahead = owner.m_vAngles.ToForward().DividedByLength();
        AddSignLight(node, kColors, owner.m_vOrigin + kWorldUp * 2000.0f + ahead * 600.0f, 3000.0f);
        return true;
    }
};

/// Particles around a character other than the player, and a light that circles it. The variant picks the model, and
/// the handle that holds it.
class PowerUpAura final : public EffectType {
    static constexpr uint32_t kColors[] = {0xF3EC00, 0xFF0000};
    static constexpr float kTurnRate = 150.0f;  // degrees per unit of age

    void Precache() override { m_Models.Precache(); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        if (params.m_pOwner && params.m_pOwner->GetNumber() == g_pEffectWorld->GetPlayerState().playerEntity) return;
        // Only variants 0 and 1 have a model and a handle of their own: any other shows nothing and ends unseen.
        if (!LookUp(kColors, Truncate(params.m_vOrigin.x)) || !StartRestartOrSwitchOff(node, params)) return;
        node.m_hHandles[node.m_nVariant] = CreateInstance(m_Models[node.m_nVariant]);
    }

    bool Update(EffectNode& node) override {
        if (!LookUp(kColors, node.m_nVariant)) return false;
        const InstanceHandle aura = node.m_hHandles[node.m_nVariant];
        if (!node.m_pOwner) return StopAndIsRunning(aura);

        const CClEnt& owner = *node.m_pOwner;
        const XVec3 side = owner.m_vAngles.ToSide();
        if (!PlaceInstance(aura, owner.m_vOrigin, side.ToEuler())) return false;

        const XMatrix turn = XMatrix::MakeRotationAxis(side.DividedByLength(), kTurnRate * node.m_fAge * kPi / 180.0f);
        const XVec3 around = turn.TransformNormal(owner.m_vAngles.ToForward()).DividedByLength();
        const float height = 1600.0f + 400.0f * std::sin(0.3f * node.m_fAge);
        AddSignLight(node, kColors, owner.m_vOrigin + around * 400.0f + kWorldUp * height, 1000.0f);
        return IsRunning(aura);
    }

    // Whatever the lifetime: a duration below zero from the event would otherwise leave the particles in the scene.
    void Free(EffectNode& node) override {
        for (InstanceHandle& aura : std::span(node.m_hHandles).first(std::size(kColors))) {
            if (aura != kNoHandle) DeleteInstance(aura);
        }
    }

    FxModels<2> m_Models{"mifs/sfx/sfx_zeltdamagefx.mif", "mifs/sfx/sfx_zeltdocfx.mif"};
};

}  // namespace

void AddPowerUps(EffectTable& table) {
    table.Add<PowerUpScreenOverlay>(EffectId::PowerUpScreenOverlay);
    table.Add<DamagePowerUpView>(EffectId::DamagePowerUpView);
    table.Add<OverheadLight>(EffectId::OverheadLight);
    table.Add<PowerUpAura>(EffectId::PowerUpAura);
}
