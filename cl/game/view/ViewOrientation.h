#pragma once

class CClEntManager;
struct XEuler;

/// Sets the turn and the tilt of the view as the view mode says; some modes keep those of the last frame.
/// `correction` is this frame's PlayerState::viewAngles.
void OrientView(CClEntManager& game, const XEuler& correction);
