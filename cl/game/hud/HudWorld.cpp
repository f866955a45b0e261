/*
 * Answers the HUD's questions from the game object and the effects, and passes its few commands on
 * to them. Values are read at the moment of the call, and nothing is cached here. The effects may
 * be absent: questions put to g_pCLFX then yield false or 0, and commands do nothing.
 */
#include "cl/game/hud/HudWorld.h"

#include <utility>

#include "cl/effects/XCLFXManager.h"
#include "cl/effects/credits/Credits.h"
#include "cl/effects/kit/Timing.h"
#include "cl/game/CClEntManager.h"

// Refers to the game's own state, so the contents change under a caller that keeps the reference.
const PlayerState& HudWorld::GetPlayerState() const {
    return m_Game.m_CurState;
}

const PlayerState& HudWorld::GetPreviousPlayerState() const {
    return m_Game.m_PrevState;
}

bool HudWorld::AreWeaponSlotsEnabled() const {
    return m_Game.m_Hud.m_bWeaponSlotsEnabled;
}

// Takes the button out of the held ones and tells whether it was there. A second call gets false
// until the input sets the bit again.
bool HudWorld::TakeButton(InputButton button) {
    InputButtons& held = m_Game.m_Input.ButtonBits;
    return std::exchange(held, held.Without(button)).Has(button);
}

void HudWorld::SetWeaponOffset(const XVec3& offset) {
    m_Game.m_View.m_vWeaponKick = offset;
}

XVec3 HudWorld::GetViewOrigin() const {
    return m_Game.m_View.m_vViewOrigin;
}

XVec3 HudWorld::GetEyeOrigin() const {
    return m_Game.m_View.m_Viewer.origin;
}

float HudWorld::GetHeading() const {
    return m_Game.m_View.m_fHeading;
}

// An unknown number yields nothing, whereas an inactive entity is still returned, with the last
// field set.
std::optional<HudEntity> HudWorld::FindEntity(int32_t number) const {
    const CClEnt* entity = m_Game.m_Entities.Find(number);
    if (!entity) return std::nullopt;
    // In an entity's angles, `pitch` is the turn about the vertical.
    return HudEntity{entity->current.origin, entity->current.angles.pitch, !entity->IsActive()};
}

XVec2 HudWorld::WorldToMap(const XVec3& point) const {
    return m_Game.m_LevelMap.WorldToMap(point);
}

float HudWorld::GetHudHoldTime() const {
    return m_Game.m_Hud.m_fHudFade;
}

bool HudWorld::AreFinalCreditsRunning() const {
    return g_pCLFX && g_pCLFX->GetCredits().AreFinalCreditsRunning();
}

float HudWorld::GetCreditsEndTime() const {
    return g_pCLFX ? g_pCLFX->GetCredits().m_fCreditsEndTime : 0.0f;
}

float HudWorld::GetEffectFrameStep() const {
    return EffectFrameStep();
}

void HudWorld::SpawnScreenDrop() {
    if (g_pCLFX) g_pCLFX->SpawnEffect(EffectId::ScreenDrop, EventCode::None);
}

void HudWorld::ClearScreenDrops() {
    if (g_pCLFX) g_pCLFX->ClearScreenDrops();
}
