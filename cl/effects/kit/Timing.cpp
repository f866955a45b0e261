#include "cl/effects/kit/Timing.h"

#include <utility>

#include "cl/core/ClientGlobals.h"
#include "cl/core/Variables.h"
#include "cl/effects/XCLFXManager.h"
#include "engine/EngineInterface.h"

namespace {

constinit std::optional<float> g_heldEngineStep;

float EngineFrameStep() {
    return gm->IsPaused() ? 0.0f : g_pTimer->GetFrameTime();
}

}  // namespace

float EffectFrameStep() {
    if (g_video_started->intValue) return g_pCLFX->m_fVideoStep;
    return g_heldEngineStep ? *g_heldEngineStep : EngineFrameStep();
}

HeldEffectFrameStep::HeldEffectFrameStep() : m_fOuter(std::exchange(g_heldEngineStep, EngineFrameStep())) {}

HeldEffectFrameStep::~HeldEffectFrameStep() {
    g_heldEngineStep = m_fOuter;
}
