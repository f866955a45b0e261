// The game object between player and server: commands go out, and the player's state comes back.

#include <cmath>

#include "cl/core/ClientGlobals.h"
#include "cl/core/Variables.h"
#include "cl/game/CClEntManager.h"
#include "cl/game/hud/HudUpdate.h"
#include "cl/game/map/CMapView.h"
#include "engine/ClientTable.h"
#include "engine/EngineInterface.h"
#include "engine/GameInterface.h"
#include "engine/IPlayerList.h"

namespace {

constexpr uint32_t kRestingHelpScanFactor = 4;

bool IsDemoPlaying() {
    return g_demomode->intValue == 1;
}

bool IsInputIgnored(const CClEntManager& game) {
    return gm->IsPaused() || game.m_CurState.IsInCutScene() || cl_freecamera->intValue != 0 ||
           g_video_started->intValue != 0 || game.IsFormActive() || cl_show_ui_editor->intValue != 0 || IsDemoPlaying();
}

/// A demo has no buttons to go by, so the moves that sway the weapon are taken from the player's motion.
void DeriveMovesFromMotion(const CClEntManager& game, UserCommand& command) {
    constexpr XVec3 kHorizontal{1.0f, 0.0f, 1.0f};
    const XVec3 motion = Scale(game.m_CurState.origin - game.m_PrevState.origin, kHorizontal);
    // Dividing by the view's horizontal length would make the move NaN while the view points straight up or down, and
    // rounding can take the forward move a hair past the whole motion, whose root would be NaN as well: a view without
    // a horizontal part moves nothing forward, and the side move is never less than 0.
    command.forward = Dot(motion, Scale(game.m_View.m_vViewForward, kHorizontal).Normalized());
    command.side = std::sqrt(Max(motion.LengthSquared() - Square(command.forward), 0.0f));
}

}  // namespace

UserCommand* CClEntManager::ProcessInput(UserCommand* command) {
    *command = {};
    m_Hud.m_nHelpScanFactor = kRestingHelpScanFactor;
    if (IsInputIgnored(*this)) {
        m_Input.IgnoreButtons();
    } else {
        if (m_Input.ReadLook(m_CurState)) m_Hud.m_nHelpScanFactor /= 2;
        if (g_pClientTable->Client_IsUIActive()) m_Input.ButtonBits = {};
        // A host may ask for the command before the HUD has been drawn with this click, and the click that picks a
        // weapon slot would then fire the old weapon as well.
        HUD()->TakeAttackButtons();
        m_Input.ReadButtons(m_CurState, *command);
        if (command->buttons) m_Hud.m_nHelpScanFactor /= 2;
    }
    m_Input.AddLook(m_CurState, *command);
    if (IsMapViewOpen() && m_CurState.m_nGameState != ViewMode::Intermission) g_pMapView->Zoom(*command);
    m_Input.FinishCommand(*command);
    if (IsDemoPlaying()) DeriveMovesFromMotion(*this, *command);
    return m_Input.Store(*command, IsDemoPlaying());
}

void CClEntManager::SetPlayerState(int32_t, const PlayerState* state) {
    m_PrevState = m_CurState;
    m_CurState = *state;

    IPlayerList* items = gm->GetGameInterface()->pPlayerList;
    if (items && !items->IsValid()) items->Validate();
    if (items && m_CurState.itemSlots != m_PrevState.itemSlots) HUD()->UpdateItemSlots();

    m_Input.Acknowledge(m_CurState.ackCommand);
    UpdateHud();
    m_Input.CorrectLook(m_CurState);
}
