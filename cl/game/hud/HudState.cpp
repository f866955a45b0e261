/*
 * Ties the HUD's state to the elements of the current HUD, and switches the instruments when the
 * player takes or leaves a periscope.
 */
#include "cl/game/hud/HudState.h"

#include "cl/hud/instruments/CHUDAimScale.h"
#include "cl/hud/instruments/CHUDCompas.h"
#include "cl/hud/instruments/CHUDCrosshair.h"

namespace {

/// The script draws each bar as wide as a hundred points.
constexpr float kWidthShareOfPoint = 0.01f;

}  // namespace

void HudState::FindHudControls() {
    CHUD& hud = *HUD();
    // Has to come first, since the measurements below use the indices it finds.
    m_Controls.Find(hud);

    if (const auto position = hud.GetElementPos(m_Controls.dialogSlot)) {
        m_fDialogBottom = position->y + hud.GetElementSize(m_Controls.dialogSlot)->y;
    }
    // A bar 200 wide in the script gives 2 per point, so a maximum of 150 later makes it 300 wide.
    if (const auto size = hud.GetElementSize(m_Controls.health)) m_fHealthScale = size->x * kWidthShareOfPoint;
    if (const auto size = hud.GetElementSize(m_Controls.psychicEnergy)) m_fEnergyScale = size->x * kWidthShareOfPoint;
}

void HudState::SetControlledEntity(int32_t entity) {
    CHUD& hud = *HUD();
    const bool steering = entity != kNoEntity;
    hud.GetAimScale().SetEntity(entity);
    hud.GetCrosshair().SetVisible(!steering);
    hud.GetCompass().SetSonar(steering);
    hud.SetElementVisible(m_Controls.torpedoReady, steering);
    // Value and maximum are equal, so the bar starts out full.
    hud.SetProgressValue(m_Controls.torpedoReady, kTorpedoReady, kTorpedoReady);
    for (const int torpedo : m_Controls.torpedoes) hud.SetElementVisible(torpedo, steering);
    m_nControlledEntity = entity;
}
