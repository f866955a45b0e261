#pragma once

#include <cstdint>

#include "base/Flags.h"
#include "engine/Handles.h"

class EffectSounds;

/// A post-processing look that goes with a state of the player. Berserk and Sniper exclude each other.
enum class ScreenMode : int32_t { Berserk = 1, Sniper = 2, DamagePowerUp = 4 };
KAVLO_FLAGS(ScreenMode);
using ScreenModeSet = Flags<ScreenMode>;

/// The screen modes that are on. It tells the renderer through "r_pe_param4", and plays the sniper view's sounds.
class ScreenModes {
public:
    explicit ScreenModes(const EffectSounds& sounds) : m_Sounds(sounds) {}

    void Enable(ScreenModeSet modes);
    void Disable(ScreenMode mode);
    /// Forgets the modes, and leaves the variable and the sounds as they are.
    void Clear() { m_nScreenModes = {}; }
    ScreenModeSet Get() const { return m_nScreenModes; }

    /// Tells the renderer whether any mode is on. Once a frame.
    void UpdateVisionMode() const;

private:
    void StartSniperSounds();
    void StopSniperSounds();
    void PublishLook() const;

    const EffectSounds& m_Sounds;
    ScreenModeSet m_nScreenModes;
    ChannelHandle m_hSniperStartChannel = kNoChannel;
};
