#pragma once

#include <cstdint>

#include "cl/core/Variables.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineSound.h"

/// A volume or a factor that comes in steps of 0 to 255. Multiplied by the step rather than divided by 255, which
/// differs in the last bit for about half of them.
constexpr float VolumeOfSteps(uint32_t steps) {
    constexpr float kStep = 1.0f / 255.0f;
    return static_cast<float>(steps) * kStep;
}

/// Gives the mixer the volumes that the player has set.
inline void ApplyVolumes() {
    gm->pSound->SetVolumes(cl_vol_snd->floatValue, cl_vol_stream->floatValue);
}
