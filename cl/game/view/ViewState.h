#pragma once

#include "base/XVec3.h"
#include "engine/XViewer.h"

/// The camera and the listener of this frame. Angles are in degrees.
struct ViewState {
    /// Sets the viewer's field of view, and with it that of the first-person weapon and the far plane.
    void SetLens(float fov);

    XViewer m_Viewer;       ///< Its origin is the eye's, with the shake.
    XEuler m_ViewTurn{};    ///< Only `pitch` is used; see ViewAxes for the signs.
    XEuler m_ViewTilt{};    ///< Only `yaw` is used.
    XVec3 m_vViewOrigin{};  ///< These two are the eye and what it looks at, before the shake.
    XVec3 m_vViewTarget{};
    XVec3 m_vViewForward{};
    XVec3 m_vListenerUp{};
    XVec3 m_vPlayerOrigin{};  ///< Interpolated between the player's states.
    XVec3 m_vPlayerVelocity{};
    float m_fViewFov = 0.0f;
    float m_fHeading = 0.0f;  ///< What the HUD's aim scale shows.

    // What the effects add to the camera and to the first-person weapon.
    XVec3 m_vCameraShake[3] = {};  ///< Of the origin, of the target, and of the scripted camera.
    XVec3 m_vWeaponKick{};
};
