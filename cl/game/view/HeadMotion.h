#pragma once

class PlayerInput;
struct PlayerState;
struct ViewState;

/// Makes the eye feel carried by a body: the head leans into the player's moves, and jiggles at a run.
class HeadSway {
public:
    /// Adds this frame's lean to the view's turn and tilt, and sets the viewer's roll.
    void Apply(const PlayerState& state, const PlayerInput& input, ViewState& view);

private:
    float m_fSwayTime = 0.0f;  ///< Client time of the last update.
    float m_fSwayFB = 0.0f;    ///< Degrees, forward and back.
    float m_fSwayLR = 0.0f;    ///< Degrees of roll.
};

/// How far the player's steps lift the eye in this frame.
float ViewBob(const PlayerState& state, const PlayerInput& input);
