#pragma once

/// The seconds by which things move in this frame: the video's step while one plays, 0 while the game is paused, else
/// the client timer's frame time. A node's age grows by twice as much.
float EffectFrameStep();

/// Takes this frame's step off a timer, which is mostly a node's `m_nUser`. True when that has brought it below 0.
inline bool Countdown(float& seconds) {
    seconds -= EffectFrameStep();
    return seconds < 0.0f;
}
