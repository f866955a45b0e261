/*
 * Flies a viewer by mouse and keys. Each update turns the stored angles, aims from the viewer's
 * origin, then moves origin and target by the same step. The angles last in the camera, but the
 * position lives only in the viewer, so the flight goes on from whatever origin the caller passes
 * in.
 */
#include "cl/core/FreeCamera.h"

#include "cl/core/ClientGlobals.h"
#include "cl/core/Variables.h"
#include "cl/core/ViewAxes.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineInput.h"
#include "engine/XViewer.h"

namespace {

constexpr float kMaxTilt = 80.0f;  // degrees
constexpr float kLookDistance = 1000.0f;
constexpr XVec3 kHomeLook{100.0f, 0.0f, 0.0f};

/// The camera keeps its speed in slow motion.
float RealFrameTime() {
    const float scale = g_pTimer->GetEffectiveScale();
    // At scale 0.5 a frame time of 0.01 becomes 0.02; a scale of 0 gives no time instead of a
    // division by zero.
    return scale == 0.0f ? 0.0f : g_pTimer->GetFrameTime() / scale;
}

XVec3 MoveDirection(const XVec3& forward) {
    const XVec3 side = Cross(kWorldUp, forward).Normalized();
    XVec3 move;
    if (gm->pInput->IsKeyDown(Key::D)) move += side;
    if (gm->pInput->IsKeyDown(Key::A)) move -= side;
    if (gm->pInput->IsKeyDown(Key::W)) move += forward;
    if (gm->pInput->IsKeyDown(Key::S)) move -= forward;
    // W with D is no faster than W alone.
    return move.Normalized();
}

}  // namespace

void FreeCamera::UpdateFreeCamera(XViewer& viewer, const XVec3& home) {
    const XVec3 forward = TurnByMouse();
    viewer.lookAt = viewer.origin + forward * kLookDistance;
    // H leaves the angles alone, so the view turns back to them once the key is up.
    if (gm->pInput->IsKeyDown(Key::H)) {
        viewer.origin = home;
        viewer.lookAt = home + kHomeLook;
    }

    const XVec3 step = MoveDirection(forward) * (cl_forwardmove->floatValue * RealFrameTime());
    viewer.origin += step;
    viewer.lookAt += step;
}

XVec3 FreeCamera::TurnByMouse() {
    const float sensitivity = cl_mouse_sensitivity->floatValue;
    m_turn.pitch += static_cast<float>(gm->pInput->GetMouseDeltaX()) * sensitivity * cl_mouse_lr->floatValue;
    m_tilt.yaw += static_cast<float>(gm->pInput->GetMouseDeltaY()) * sensitivity * cl_mouse_ud->floatValue;
    m_tilt.yaw = Clamp(m_tilt.yaw, -kMaxTilt, kMaxTilt);
    return ViewAxes(m_turn, m_tilt).Column(0).Normalized();
}
