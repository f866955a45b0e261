/*
 * Reads the step from the video or the timer, and lets nested holders each put back the step they
 * found.
 */
#include "cl/effects/kit/Timing.h"

#include <utility>

#include "cl/core/ClientGlobals.h"
#include "cl/effects/XCLFXManager.h"
#include "engine/EngineInterface.h"

namespace frame_step {

constinit std::optional<float> g_heldEngineStep;

float VideoStep() {
    return g_pCLFX->m_fVideoStep;
}

float EngineStep() {
    return gm->IsPaused() ? 0.0f : g_pTimer->GetFrameTime();
}

}  // namespace frame_step

// The engine is asked before the exchange. m_fOuter must stay declared before m_fStep, which reads
// the value just stored.
HeldEffectFrameStep::HeldEffectFrameStep()
    : m_fOuter(std::exchange(frame_step::g_heldEngineStep, frame_step::EngineStep())),
      m_fStep(*frame_step::g_heldEngineStep) {}

HeldEffectFrameStep::~HeldEffectFrameStep() {
    frame_step::g_heldEngineStep = m_fOuter;
}
