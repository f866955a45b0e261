#include "cl/game/hud/HudState.h"

namespace {

/// The script draws each bar as wide as this many points.
constexpr float kScriptBarPoints = 100.0f;

}  // namespace

void HudState::FindHudControls() {
    const CHUD& hud = *HUD();
    m_Controls.Find(hud);

    if (const auto position = hud.GetElementPos(m_Controls.dialogSlot)) {
        m_fDialogBottom = position->y + hud.GetElementSize(m_Controls.dialogSlot)->y;
    }
    if (const auto size = hud.GetElementSize(m_Controls.health)) m_fHealthScale = size->x / kScriptBarPoints;
    if (const auto size = hud.GetElementSize(m_Controls.psychicEnergy)) m_fEnergyScale = size->x / kScriptBarPoints;
}
