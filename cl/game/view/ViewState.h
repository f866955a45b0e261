#pragma once

#include "base/XVec3.h"
#include "engine/XViewer.h"

/// The camera and the listener of this frame.
struct ViewState {
    XViewer m_Viewer;  ///< Its origin is the eye's, with sway and shake.
    XVec3 m_vViewOrigin{};
    XVec3 m_vViewTarget{};
    XVec3 m_vViewForward{};
    XVec3 m_vListenerUp{};
    XVec3 m_vPlayerOrigin{};  ///< These two are interpolated between the player's states.
    XVec3 m_vPlayerVelocity{};
    float m_fViewFov = 0.0f;
    float m_fHeading = 0.0f;

    // What the effects add to the camera and to the first-person weapon.
    XVec3 m_vCameraShake[3] = {};  ///< Of the origin, of the target, and of the scripted camera.
    XVec3 m_vWeaponKick{};
};
