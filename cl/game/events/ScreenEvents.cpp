/*
 * Turns the sub-code in an event's `other` field into changes on the player's screen: HUD icons,
 * screen modes, blood drops, the scene's effect sphere and the experience line. Both power-ups
 * share helpers that offer, begin and withdraw them, and these keep their times in HudState.
 * ShieldOn and ShieldOff work together through m_bSphereWasTaken, so a sphere that was there
 * before the shield outlives it. Emotion texts go through the game's MessageSlots.
 */
#include "cl/game/events/ScreenEvents.h"

#include "base/Format.h"
#include "base/Random.h"
#include "cl/core/Variables.h"
#include "cl/effects/XCLFXManager.h"
#include "cl/game/CClEntManager.h"
#include "cl/hud/CHUD.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineScene.h"
#include "engine/ServerEventRecord.h"

namespace {

constexpr float kShieldInnerRadius = 2500.0f;
constexpr float kShieldOuterRadius = 2600.0f;
constexpr int kBloodDrops = 70;
constexpr int32_t kBloodDropVariant = 1;
constexpr float kLargestBloodDrop = 0.3f;
constexpr uint32_t kCountdownScale = 10;
constexpr float kSniperSoundFilter = 0.5f;
constexpr const char* kExperienceKey = "you_received_exp";

// Each drop draws its own random size, up to the largest, so the 70 differ. With cl_blood at 0
// none is spawned.
void SplashBlood() {
    if (cl_blood->intValue == 0) return;
    for (int i = 0; i < kBloodDrops; ++i) {
        g_pCLFX->SpawnEffect(EffectId::ScreenDrop, EventCode::None,
                             {.m_nVariant = kBloodDropVariant, .m_fParam = kLargestBloodDrop * RandomFloat()});
    }
}

// Sets the icon back to white, whatever colour it had before. The elapsed time stays as it was,
// since it has events of its own.
void OfferPowerUp(int icon, PowerUpCountdown& countdown, uint32_t time) {
    HUD()->SetElementVisible(icon, true);
    HUD()->SetElementColor(icon, kColorWhite);
    countdown.total = time;
}

void WithdrawPowerUp(int icon, PowerUpCountdown& countdown) {
    HUD()->SetElementVisible(icon, false);
    countdown.total = 0;
}

// Of the other power-up only the total is zeroed here; its icon and its screen mode wait for its
// own events.
void BeginPowerUp(ScreenMode mode, PowerUpCountdown& countdown, PowerUpCountdown& other, uint32_t time) {
    g_pCLFX->EnableScreenMode(mode);
    countdown.total = time;
    other.total = 0;
}

/// Outside a demo the sound follows the game's time scale.
void SetDemoSoundFilter(float factor) {
    // Just the value 1 counts; other non-zero values leave the filter alone.
    if (g_demomode->intValue == 1) gm->pSound->SetFilter(factor);
}

}  // namespace

void ScreenEvents::Handle(const ServerEventRecord& event) {
    HudState& state = m_Game.m_Hud;
    const HudControls& controls = state.m_Controls;
    // The time travels in the entity field at a tenth of its size: 150 becomes 1500. It is worked
    // out for every code, but only the ready, begin and elapsed cases use it.
    const uint32_t time = kCountdownScale * static_cast<uint32_t>(event.entity);

    // A number that fits no case changes nothing.
    switch (ScreenEvent{event.other}) {
        case ScreenEvent::ShieldOn:
            return RaiseShield();
        case ScreenEvent::ShieldOff:
            if (!m_bSphereWasTaken) gm->pScene->SetEffectMode(SceneEffectMode::Off);
            return;
        case ScreenEvent::Ignored:
            return;
        case ScreenEvent::BloodSplash:
            return SplashBlood();
        case ScreenEvent::BerserkReady:
            return OfferPowerUp(controls.berserk, state.m_Berserk, time);
        case ScreenEvent::BerserkLost:
            return WithdrawPowerUp(controls.berserk, state.m_Berserk);
        case ScreenEvent::BerserkBegin:
            return BeginPowerUp(ScreenMode::Berserk, state.m_Berserk, state.m_Sniper, time);
        case ScreenEvent::BerserkEnd:
            g_pCLFX->DisableScreenMode(ScreenMode::Berserk);
            WithdrawPowerUp(controls.berserk, state.m_Berserk);
            return EndPowerUp();
        case ScreenEvent::SniperReady:
            return OfferPowerUp(controls.sniper, state.m_Sniper, time);
        case ScreenEvent::SniperLost:
            return WithdrawPowerUp(controls.sniper, state.m_Sniper);
        case ScreenEvent::SniperBegin:
            SetDemoSoundFilter(kSniperSoundFilter);
            return BeginPowerUp(ScreenMode::Sniper, state.m_Sniper, state.m_Berserk, time);
        case ScreenEvent::SniperEnd:
            SetDemoSoundFilter(1.0f);
            g_pCLFX->DisableScreenMode(ScreenMode::Sniper);
            WithdrawPowerUp(controls.sniper, state.m_Sniper);
            return EndPowerUp();
        case ScreenEvent::BerserkElapsed:
            state.m_Berserk.elapsed = time;
            return;
        case ScreenEvent::SniperElapsed:
            state.m_Sniper.elapsed = time;
            return;
        case ScreenEvent::ExperienceGained:
            return ShowExperience(event.param);
    }
}

void ScreenEvents::RaiseShield() {
    // Must be read before the shield sets its own sphere, since afterwards the mode is no longer
    // Off.
    m_bSphereWasTaken = gm->pScene->GetEffectMode() != SceneEffectMode::Off;
    if (m_bSphereWasTaken) return;
    gm->pScene->SetEffectSphere(SceneEffectMode::Shield, m_Game.GetViewOrigin(), kShieldInnerRadius,
                                kShieldOuterRadius);
}

// Common to the end of both power-ups, which is why it touches nothing that belongs to just one.
void ScreenEvents::EndPowerUp() {
    HUD()->SetElementVisible(m_Game.m_Hud.m_Controls.knifeHitTimer, false);
    m_Game.m_Messages.ClearEmotion();
}

// The book's text serves as the format for the points, so it needs a placeholder that fits an
// integer. The same key gives the duration.
void ScreenEvents::ShowExperience(int32_t points) {
    m_Game.m_Messages.ShowEmotion(vaW(m_Game.GetLocText(kExperienceKey), points),
                                  m_Game.GetLocDuration(kExperienceKey));
}
