#pragma once

class CClEntManager;
struct XEuler;

/// Sets the turn and the tilt of the view, and whether the HUD is drawn, as the view mode says; some modes keep what
/// the last frame had. `correction` is this frame's PlayerState::viewAngles.
void OrientView(CClEntManager& game, const XEuler& correction);
