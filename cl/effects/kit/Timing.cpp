#include "cl/effects/kit/Timing.h"

#include "cl/core/ClientGlobals.h"
#include "cl/core/Variables.h"
#include "cl/effects/XCLFXManager.h"
#include "engine/EngineInterface.h"

float EffectFrameStep() {
    if (g_video_started->intValue) return g_pCLFX->m_fVideoStep;
    return gm->IsPaused() ? 0.0f : g_pTimer->GetFrameTime();
}
