#pragma once

#include <optional>

#include "cl/core/Variables.h"

namespace frame_step {

/// The engine's step while a HeldEffectFrameStep lives.
extern constinit std::optional<float> g_heldEngineStep;

float VideoStep();
float EngineStep();

}  // namespace frame_step

/// The seconds by which things move in this frame: the video's step while one plays, 0 while the game is paused, else
/// the client timer's frame time. A node's age grows by twice as much. Inline, since every node asks for it, often
/// more than once.
inline float EffectFrameStep() {
    if (g_video_started->intValue) return frame_step::VideoStep();
    return frame_step::g_heldEngineStep ? *frame_step::g_heldEngineStep : frame_step::EngineStep();
}

/// While one lives, `EffectFrameStep` gives the engine's step of when it was made without asking the engine again. The
/// manager holds one over a pass through its nodes, in which neither the pause nor the timer changes; the video's step
/// is still read each time, since its effect sets it during the pass.
class HeldEffectFrameStep {
public:
    HeldEffectFrameStep();
    ~HeldEffectFrameStep();
    HeldEffectFrameStep(const HeldEffectFrameStep&) = delete;
    HeldEffectFrameStep& operator=(const HeldEffectFrameStep&) = delete;

    /// `EffectFrameStep`, with less to ask.
    float Get() const { return g_video_started->intValue ? frame_step::VideoStep() : m_fStep; }

private:
    std::optional<float> m_fOuter;
    float m_fStep;
};

/// Takes this frame's step off a timer, which is mostly a node's `m_nUser`. True when that has brought it below 0.
inline bool Countdown(float& seconds) {
    seconds -= EffectFrameStep();
    return seconds < 0.0f;
}
