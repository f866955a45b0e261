#pragma once

#include <optional>

/// The seconds by which things move in this frame: the video's step while one plays, 0 while the game is paused, else
/// the client timer's frame time. A node's age grows by twice as much.
float EffectFrameStep();

/// While one lives, `EffectFrameStep` gives the engine's step of when it was made without asking the engine again. The
/// manager holds one over a pass through its nodes, in which neither the pause nor the timer changes; the video's step
/// is still read each time, since its effect sets it during the pass.
class HeldEffectFrameStep {
public:
    HeldEffectFrameStep();
    ~HeldEffectFrameStep();
    HeldEffectFrameStep(const HeldEffectFrameStep&) = delete;
    HeldEffectFrameStep& operator=(const HeldEffectFrameStep&) = delete;

private:
    std::optional<float> m_fOuter;
};

/// Takes this frame's step off a timer, which is mostly a node's `m_nUser`. True when that has brought it below 0.
inline bool Countdown(float& seconds) {
    seconds -= EffectFrameStep();
    return seconds < 0.0f;
}
