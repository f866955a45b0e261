/*
 * Carries the player's state over to the HUD's elements. UpdateHud builds a HudUpdate, which
 * gathers the game, the HUD and the two's shared state, and runs its steps one after the other.
 * Some steps write to the same element or to the render mask, so the later one decides.
 * ResetHudForLevel clears what the last level left on the screen, and IsCrosshairShown judges a
 * player state without touching the HUD.
 */
#include "cl/game/hud/HudUpdate.h"

#include <cmath>

#include "cl/core/ClientGlobals.h"
#include "cl/core/LevelResult.h"
#include "cl/core/Variables.h"
#include "cl/effects/XCLFXManager.h"
#include "cl/game/CClEntManager.h"
#include "cl/game/hud/ShieldColor.h"
#include "cl/hud/instruments/CHUDCrosshair.h"
#include "engine/EngineInterface.h"
#include "engine/GameInterface.h"
#include "engine/IEngineScene.h"
#include "engine/ItemDatabase.h"

namespace {

// Limits the number in the clip's place; the reserve beside it is shown in full.
constexpr int32_t kMaxRoundsShown = 99;
constexpr int32_t kMaxKillsShown = 15;
// Progress bars take whole numbers, so a timer of 1.25 becomes 125.
constexpr float kTimerTicksPerSecond = 100.0f;
/// How long the mask of a cut-scene outlasts it, in seconds.
constexpr float kCutSceneAfterglow = 0.2f;
/// Fields of view, in degrees: below the first the crosshair has a dot, and up to the second a rifle's sights show.
constexpr float kZoomedFov = 60.0f;
constexpr float kIronSightsFov = 50.0f;

// The limits belong to the lower icon: 75 is "half", 25 is "low" and 5 is "dead".
const char* GetHealthIconName(int32_t health) {
    return health > 75 ? "full" : health > 25 ? "half" : health > 5 ? "low" : "dead";
}

// The knife needs no record. Without a database or a record for the ammunition, "nohelp" stands
// in.
const char* GetAmmoIconName(const PlayerState& state) {
    if (state.weaponId == TWeaponId::Melee) return "knife";
    ItemDatabase* items = gm->GetGameInterface()->pItemDatabase;
    const ItemRecord* ammo = items ? items->FindRecord(state.ammoType) : nullptr;
    return ammo ? ammo->name.c_str() : "nohelp";
}

// Without the effects no mode is on. ShowPowerUp relies on this when it reads their clock after
// the check.
bool IsScreenModeOn(ScreenMode mode) {
    return g_pCLFX && g_pCLFX->GetScreenModes().Has(mode);
}

/// The steps of one update, and what they all read.
class HudUpdate {
public:
    explicit HudUpdate(CClEntManager& game) : m_Game(game) {}

    void ShowAmmunition() const;
    void ShowKillCounters() const;
    void ShowHealth() const;
    void ShowEnergy() const;
    void ShowAmmoIcon() const;
    void ChooseRenderMask() const;
    void ShowHealthIcon() const;
    void ShowMissionTimer() const;
    void ExpireTutorialHint() const;
    void ShowGrenades() const;

private:
    void ShowNumber(int text, int32_t number) const { m_Hud.SetTextf(text, u"%d", number); }
    // The pointers to members let the same code read one timer from both the current and the
    // previous state.
    void ShowKills(int counter, int bar, int32_t PlayerState::*count, float PlayerState::*timer) const;
    void ShowPowerUp(const PowerUpCountdown& countdown, int bar, ScreenMode mode, int overlay) const;
    void ShowGrenade(TWeaponId grenade, int icon, int text, int32_t count) const;
    bool IsWatchingScene() const;

    CClEntManager& m_Game;
    CHUD& m_Hud = *HUD();
    // Must stay above m_Controls, which is initialised through it.
    HudState& m_State = m_Game.m_Hud;
    const HudControls& m_Controls = m_State.m_Controls;
    const PlayerState& m_Player = m_Game.m_CurState;
};

void HudUpdate::ShowAmmunition() const {
    // Negative numbers choose the layout. A negative total blanks both texts; a negative count in
    // the weapon puts the total in the clip's place, so a total of 120 reads 99 with no reserve.
    // Otherwise 30 in the weapon and 120 in total read as 30 and 120.
    if (m_Player.ammoTotal < 0) {
        m_Hud.SetElementText(m_Controls.ammoClip, {});
        m_Hud.SetElementText(m_Controls.ammo, {});
    } else if (m_Player.ammoInWeapon < 0) {
        ShowNumber(m_Controls.ammoClip, Min(m_Player.ammoTotal, kMaxRoundsShown));
        m_Hud.SetElementText(m_Controls.ammo, {});
    } else {
        // With neither a weapon instance in the scene nor the camera active, both numbers read 0.
        const bool armed = gm->pScene->GetInstance(m_Player.weaponInstance) || m_Player.cameraActive;
        ShowNumber(m_Controls.ammoClip, armed ? Min(m_Player.ammoInWeapon, kMaxRoundsShown) : 0);
        ShowNumber(m_Controls.ammo, armed ? m_Player.ammoTotal : 0);
    }
}

/// A run of kills earns a power-up, whose countdown then takes over the run's bar.
void HudUpdate::ShowKillCounters() const {
    const HudControls& c = m_Controls;
    ShowKills(c.knifeHitCounter, c.knifeHitTimer, &PlayerState::knifeHits, &PlayerState::knifeHitTimer);
    ShowKills(c.headshotCounter, c.headshotTimer, &PlayerState::headshots, &PlayerState::headshotTimer);
    // The power-ups follow the kills because ShowKills hides a bar whose run is at 0, and a
    // running countdown has to show it again with its own values.
    ShowPowerUp(m_State.m_Sniper, c.headshotTimer, ScreenMode::Sniper, c.sniper);
    ShowPowerUp(m_State.m_Berserk, c.knifeHitTimer, ScreenMode::Berserk, c.berserk);
}

void HudUpdate::ShowKills(int counter, int bar, int32_t PlayerState::*count, float PlayerState::*timer) const {
    const int32_t ticks = Truncate(m_Player.*timer * kTimerTicksPerSecond);
    // A timer that was negative in the previous state has just begun, and its first value becomes
    // the bar's maximum: a start at 5 seconds gives 500 of 500, and 3 seconds then shows as 300 of
    // 500.
    const bool justStarted = m_Game.m_PrevState.*timer < 0.0f;
    m_Hud.SetRepSpriteValue(counter, Min(m_Player.*count, kMaxKillsShown));
    m_Hud.SetProgressValue(bar, ticks, justStarted ? ticks : CHUD::kKeepMaximum);
    m_Hud.SetElementVisible(bar, m_Player.*count > 0);
}

void HudUpdate::ShowPowerUp(const PowerUpCountdown& countdown, int bar, ScreenMode mode, int overlay) const {
    if (!countdown.IsRunning()) return;
    m_Hud.SetElementVisible(bar, true);
    // The bar runs down: 4000 elapsed of 10000 leaves 6000. IsRunning has made sure that the
    // unsigned difference cannot wrap.
    m_Hud.SetProgressValue(bar, Truncate(countdown.total - countdown.elapsed), Truncate(countdown.total));

    if (!IsScreenModeOn(mode)) return;
    // Swings between 0.5 and 1, once for each unit of the effects' clock.
    const float pulse = 0.75f + 0.25f * std::sin(kTwoPi * g_pCLFX->m_fClock);
    m_Hud.SetElementVisible(overlay, true);
    m_Hud.SetElementColor(overlay, WithAlpha(kColorWhite, pulse));
}

void HudUpdate::ShowHealth() const {
    m_Hud.SetProgressValue(m_Controls.health, m_Player.health, m_Player.maxHealth);
    // The bar's length follows the maximum, so a player with a higher maximum gets a longer bar
    // and not just a finer one.
    m_Hud.SetProgressWidth(m_Controls.health, static_cast<float>(m_Player.maxHealth) * m_State.m_fHealthScale);
    ShowNumber(m_Controls.armor, m_Player.armor);
}

void HudUpdate::ShowEnergy() const {
    // Both bars have the same maximum and width, so their fillings can be compared. The second
    // stops at the threshold: with a threshold of 50, an energy of 80 shows as 80 and 50, an
    // energy of 30 as 30 and 30.
    const auto show = [this](int bar, float energy) {
        m_Hud.SetProgressValue(bar, Truncate(energy), Truncate(m_Player.maxEnergy));
        m_Hud.SetProgressWidth(bar, m_Player.maxEnergy * m_State.m_fEnergyScale);
    };
    show(m_Controls.psychicEnergy, m_Player.energy);
    show(m_Controls.psychicEnergyCheck, Min(m_Player.energy, static_cast<float>(m_Player.psychicThreshold)));
    ShowNumber(m_Controls.tripleHeadshots, m_Player.tripleHeadshots);
}

void HudUpdate::ShowAmmoIcon() const {
    m_Hud.SetSpriteShaderByName(m_Controls.ammoType, GetAmmoIconName(m_Player));
}

bool HudUpdate::IsWatchingScene() const {
    return m_Player.IsInCutScene() || m_Game.m_Level.m_nMapFlags.Has(MapFlag::NoBriefing) ||
           g_video_started->intValue != 0 || sv_levelresult->intValue == kLevelLost;
}

// The scope's overlay is hidden first and shown again, so a change of view records its hiding under the mask that
// was in force until now.
void HudUpdate::ChooseRenderMask() const {
    m_Hud.SetElementVisible(m_Controls.scope, false);
    const float now = g_pTimer->GetTime();
    if (IsWatchingScene()) {
        m_Hud.SetRenderMask(HudView::CutScene);
        // Stamped anew at each update of the scene, so the afterglow counts from its last one.
        // HudWorld hands the same time to the HUD.
        m_State.m_fHudFade = now;
    } else if (now - m_State.m_fHudFade > kCutSceneAfterglow) {
        m_Hud.SetRenderMask(RenderMask::FromBits(static_cast<uint32_t>(m_State.m_nHudStateValue)));
        if (HasScope(m_Player.weaponId)) {
            const bool scoped = m_Player.fov < cl_hide_sniper_fov->floatValue;
            m_Hud.SetElementVisible(m_Controls.scope, scoped);
            if (scoped) m_Hud.SetRenderMask(HudView::Scope);
        }
        cl_crosshair_type->intValue = m_Player.fov >= kZoomedFov ? 1 : 0;
    }

    // Each of these views takes the place of those before it.
    if (IsScreenModeOn(ScreenMode::Berserk)) {
        m_Hud.SetRenderMask(HudView::Berserk);
    } else if (IsScreenModeOn(ScreenMode::Sniper)) {
        m_Hud.SetRenderMask(HudView::Sniper);
    }
    if (g_video_started->intValue != 0) m_Hud.SetRenderMask(HudView::Video);
    if (!m_Game.m_DeathCam.IsIdle()) m_Hud.SetRenderMask(HudView::Dead);
}

void HudUpdate::ShowHealthIcon() const {
    m_Hud.SetSpriteShaderByName(m_Controls.healthIcon, GetHealthIconName(m_Player.health));
}

void HudUpdate::ShowMissionTimer() const {
    const bool shown = m_State.m_nMissionTimerFlags.Has(MissionTimerFlag::Shown);
    m_Hud.SetElementVisible(m_Controls.missionTimer, shown);
    if (!shown) return;
    // Drops the fraction, so 75.9 seconds read 01:15. Minutes do not roll over into hours: 6000
    // seconds read 100:00.
    const int32_t seconds = Truncate(m_State.m_fMissionTime * 1000.0f) / 1000;
    m_Hud.SetTextf(m_Controls.missionTimer, u"%02d:%02d", seconds / 60, seconds % 60);
}

void HudUpdate::ExpireTutorialHint() const {
    // Uses the engine's timer because m_fTutorialShown was taken from it; the client's timer would
    // mix two clocks.
    const float age = gm->pTimer->GetTime() - m_State.m_fTutorialShown;
    if (age > cl_tutorial_time->floatValue) m_Hud.SetElementText(m_Controls.tutorialDesc, {});
}

void HudUpdate::ShowGrenades() const {
    const HudControls& c = m_Controls;
    ShowGrenade(TWeaponId::Grenade, c.grenadeHe, c.grenadeHeCount, m_Player.heGrenades);
    ShowGrenade(TWeaponId::GrenadeStun, c.grenadeStun, c.grenadeStunCount, m_Player.stunGrenades);
    ShowGrenade(TWeaponId::Molotov, c.grenadeMolotov, c.grenadeMolotovCount, m_Player.molotovGrenades);
    // Compares two successive states, so the sound marks a change of selection and not the
    // selection itself.
    if (m_Player.selectedGrenade != m_Game.m_PrevState.selectedGrenade) m_Hud.PlayHudSound(HudSound::SelectWeapon);
}

void HudUpdate::ShowGrenade(TWeaponId grenade, int icon, int text, int32_t count) const {
    // The icon's second shader marks the selected grenade.
    m_Hud.SetSpriteShader(icon, m_Player.selectedGrenade == grenade ? 1 : 0);
    ShowNumber(text, count);
}

}  // namespace

void CClEntManager::UpdateHud() {
    // While the game is inactive, the elements keep what they showed last.
    if (!m_bActive) return;

    const HudUpdate update(*this);
    update.ShowAmmunition();
    update.ShowKillCounters();
    update.ShowHealth();
    update.ShowEnergy();
    UpdateShieldColor(m_CurState);
    update.ShowAmmoIcon();
    update.ChooseRenderMask();
    update.ShowHealthIcon();
    m_Objectives.UpdateElements();
    update.ShowMissionTimer();
    m_LevelMap.UpdateCompass(m_View.m_Viewer.origin, m_RoomSound.m_nCurrentRoom);
    HUD()->GetCrosshair().spread = m_CurState.weaponSpread;
    update.ExpireTutorialHint();
    update.ShowGrenades();
}

void ResetHudForLevel(const CClEntManager& game) {
    CHUD& hud = *HUD();
    hud.ResetCompass();
    hud.GetCrosshair().SetBlocked(false);

    const HudControls& controls = game.m_Hud.m_Controls;
    // These hints come and go by their text, as in ExpireTutorialHint, so they are left visible
    // but empty. The power-up overlays below are switched by visibility instead.
    for (const int hint : {controls.technicsUse, controls.technicsUseBack, controls.tutorialDesc}) {
        hud.SetElementVisible(hint, true);
        hud.SetElementText(hint, {});
    }
    hud.SetElementVisible(controls.berserk, false);
    hud.SetElementVisible(controls.sniper, false);
    hud.SetElementText(controls.placeAndTime, {});
    // The message slots have no field in HudControls and are looked up by name.
    for (const char* slot : kMessageSlotNames) {
        hud.SetElementText(hud.GetElementIndex(slot), {});
    }
}

bool IsCrosshairShown(const PlayerState& state) {
    switch (state.weaponId) {
        case TWeaponId::None:
        case TWeaponId::Melee:
        case TWeaponId::Bludgeon:
        case TWeaponId::ButtOfWeapon:
        case TWeaponId::Invalid:
            return false;
        // At exactly 50 degrees the crosshair is already hidden.
        case TWeaponId::K98:
        case TWeaponId::Svt40NoSniper:
            return state.fov > kIronSightsFov;
        default:
            // The same limit brings up the scope in ChooseRenderMask, which asks for a view
            // strictly below it. The active camera keeps the crosshair in this case alone.
            return state.fov > cl_hide_sniper_fov->floatValue || state.cameraActive;
    }
}
