/*
 * Picks the source of the view's angles by view mode: the player's own look, the direction to a
 * host entity, or the server's aim blended between the last two states. The result goes into the
 * view's turn and tilt, and the HUD is switched in the same step.
 */
#include "cl/game/view/ViewOrientation.h"

#include "cl/game/CClEntManager.h"
#include "cl/hud/CHUD.h"
#include "engine/EngineInterface.h"

namespace {

void Face(ViewState& view, float leftRight, float upDown) {
    view.m_ViewTurn = {.pitch = leftRight};
    view.m_ViewTilt = {.yaw = upDown};
}

// Applied to the sum, since a look within its limit can still leave it with the correction: 85 +
// 10 becomes 89.99.
float LimitTilt(float upDown) {
    return Clamp(upDown, -PlayerInput::kMaxLookUD, PlayerInput::kMaxLookUD);
}

XEuler InterpolateAim(const CClEntManager& game) {
    return XEuler::Slerp(game.m_PrevState.aimAngles, game.m_CurState.aimAngles, game.m_fLerpFraction);
}

/// False when there is no such entity.
bool FaceHostEntity(CClEntManager& game, const XEuler& correction) {
    const CClEnt* host = game.GetEntity(game.m_CurState.hostEntity);
    if (!host) {
        gm->DPrintf("ERROR: Invalid dwHostEntity %d for CREW mode", game.m_CurState.hostEntity);
        return false;
    }
    // Measured from the view's player origin, which therefore has to be set before this runs.
    const float bearing = (host->m_vOrigin - game.m_View.m_vPlayerOrigin).Normalized().GetYaw();
    Face(game.m_View, -(bearing + correction.pitch), correction.yaw + game.m_Input.m_fLookUD);
    return true;
}

void FaceAim(CClEntManager& game) {
    const XEuler aim = InterpolateAim(game);
    Face(game.m_View, -aim.pitch, -aim.yaw);
}

}  // namespace

// The server's angles are negated, because the view counts the other way round; see ViewAxes.
void OrientView(CClEntManager& game, const XEuler& correction) {
    const PlayerInput& input = game.m_Input;
    switch (game.m_CurState.m_nGameState) {
        case ViewMode::Normal:
        case ViewMode::Mounted:
        case ViewMode::Passenger:
            Face(game.m_View, input.m_fLookLR - correction.pitch, LimitTilt(correction.yaw + input.m_fLookUD));
            HUD()->SetDrawEnabled(true);
            break;
        case ViewMode::Crew:
            // Without a host, the turn, the tilt and the HUD's state all stay as they were.
            if (FaceHostEntity(game, correction)) HUD()->SetDrawEnabled(true);
            break;
        case ViewMode::Spectator: {
            const XEuler aim = InterpolateAim(game);
            Face(game.m_View, -aim.pitch - correction.pitch, LimitTilt(correction.yaw - aim.yaw));
            HUD()->SetDrawEnabled(false);
            break;
        }
        case ViewMode::Periscope:
            // The HUD is left as the previous mode set it.
            FaceAim(game);
            break;
        case ViewMode::Dying:
        case ViewMode::Dead:
        case ViewMode::Guided:
            FaceAim(game);
            HUD()->SetDrawEnabled(true);
            break;
        default:
            // The remaining modes do not touch the angles here.
            HUD()->SetDrawEnabled(game.m_CurState.IsInCutScene());
            break;
    }
}
