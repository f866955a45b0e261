#include "cl/effects/screen/ScreenModes.h"

#include <bit>
#include <utility>

#include "cl/core/Variables.h"
#include "cl/effects/EffectSounds.h"
#include "cl/effects/screen/VisionMode.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineSound.h"

namespace {

/// The renderer's looks, by their value of "r_pe_param4".
constexpr ScreenModeSet kLooks[] = {
    ScreenMode::Berserk,
    ScreenMode::Sniper,
    ScreenMode::DamagePowerUp,
    ScreenMode::Sniper | ScreenMode::DamagePowerUp,
    ScreenMode::Berserk | ScreenMode::DamagePowerUp,
};

}  // namespace

void ScreenModes::Enable(ScreenModeSet modes) {
    const ScreenModeSet added = modes.Without(m_nScreenModes);
    if (added.IsEmpty()) return;

    if (added.Has(ScreenMode::Berserk)) Disable(ScreenMode::Sniper);
    if (added.Has(ScreenMode::Sniper)) {
        Disable(ScreenMode::Berserk);
        StartSniperSounds();
    }
    m_nScreenModes.Set(added);
    PublishLook();
}

void ScreenModes::Disable(ScreenMode mode) {
    if (mode == ScreenMode::Sniper && m_nScreenModes.Has(mode)) StopSniperSounds();
    m_nScreenModes.Clear(mode);
    // The look goes back to that of the one mode left; with two left, or none, the variable keeps its value.
    if (std::has_single_bit(static_cast<uint32_t>(m_nScreenModes.Bits()))) PublishLook();
}

void ScreenModes::UpdateVisionMode() const {
    const int32_t others = r_vision_mode->intValue & ~kVisionScreenModeBit;
    r_vision_mode->SetInt(m_nScreenModes.IsEmpty() ? others : others | kVisionScreenModeBit);
}

void ScreenModes::StartSniperSounds() {
    gm->pSound->SetExclusiveMode(true);
    m_hSniperStartChannel = gm->pSound->PlayFlat(m_Sounds.m_hSniperStart);
    gm->pSound->PlaySample(m_Sounds.m_hSniperLoop, true);
}

void ScreenModes::StopSniperSounds() {
    if (m_hSniperStartChannel != kNoChannel) {
        gm->pSound->ReleaseChannel(std::exchange(m_hSniperStartChannel, kNoChannel));
    }
    gm->pSound->StopSample(m_Sounds.m_hSniperLoop);
    gm->pSound->PlayFlat(m_Sounds.m_hSniperEnd);
    gm->pSound->SetExclusiveMode(false);
}

// A set of modes without a look of its own leaves the variable as it is.
void ScreenModes::PublishLook() const {
    int32_t value = 0;
    for (const ScreenModeSet look : kLooks) {
        if (look == m_nScreenModes) r_pe_param4->SetInt(value);
        ++value;
    }
}
