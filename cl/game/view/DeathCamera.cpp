#include "cl/game/view/DeathCamera.h"

#include "engine/EngineInterface.h"
#include "engine/IEngineSound.h"

namespace {

constexpr const char* kDeathSample = "waves/players/sfx/death";

}  // namespace

void DeathCamera::LoadSample() {
    m_hSample = gm->pSound->LoadSample(kDeathSample);
}

void DeathCamera::ReleaseSample() {
    gm->pSound->ReleaseSample(kDeathSample);
    m_hSample = kNoHandle;
}
