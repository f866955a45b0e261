#pragma once

#include "base/XEuler.h"

class XViewer;

/// The camera that "cl_freecamera" lets fly: the mouse turns it, W, A, S and D move it, and H takes it home.
class FreeCamera {
public:
    /// Takes the place of the view's own computation. `home` is the player's view origin.
    void UpdateFreeCamera(XViewer& viewer, const XVec3& home);

private:
    /// Returns the forward direction.
    XVec3 TurnByMouse();

    XEuler m_turn;
    XEuler m_tilt;
};
