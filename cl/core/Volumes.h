#pragma once

#include "cl/core/Variables.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineSound.h"

/// Gives the mixer the volumes that the player has set.
inline void ApplyVolumes() {
    gm->pSound->SetVolumes(cl_vol_snd->floatValue, cl_vol_stream->floatValue);
}
