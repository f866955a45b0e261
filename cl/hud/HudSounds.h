#pragma once

#include <array>

#include "engine/Handles.h"

enum class HudSound { SelectWeapon, TakeWeapon, NoWeapon, Pickup };

/// The sounds with which the HUD answers the player. They belong to the level, and are silent until precached.
class HudSounds {
public:
    void Precache();
    void Play(HudSound sound) const;

private:
    std::array<SampleHandle, 4> m_samples = {kNoHandle, kNoHandle, kNoHandle, kNoHandle};
};
