#pragma once

#include <cstdint>

#include "engine/Handles.h"

/// The player's death as the player sees and hears it.
class DeathCamera {
public:
    // The sound of dying is held for the length of a level.
    void LoadSample();
    void ReleaseSample();

    SampleHandle GetSample() const { return m_hSample; }

private:
    SampleHandle m_hSample = kNoHandle;
};
