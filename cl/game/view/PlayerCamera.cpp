/*
 * Works out each frame where the player sees and hears from, and hands that to the scene and the
 * sound. The player is interpolated between the last two states, the view is turned, the eye is
 * placed, and its room is found by tracing from the previous viewer position. One of four views
 * then fills the viewer: free camera, cut scene, scripted camera or normal. These steps pass their
 * results on through the shared view, so their order matters. UpdateMasterEyeView stands apart and
 * replaces the viewer with the eye of the player's master.
 */
#include "cl/game/view/PlayerCamera.h"

#include <cfloat>
#include <cmath>

#include "cl/core/InterpolatePoint.h"
#include "cl/core/LevelResult.h"
#include "cl/core/Variables.h"
#include "cl/core/ViewAxes.h"
#include "cl/game/CClEntManager.h"
#include "cl/game/hud/HudUpdate.h"
#include "cl/game/view/ViewOrientation.h"
#include "cl/hud/instruments/CHUDCrosshair.h"
#include "engine/Draw.h"
#include "engine/IEngineScene.h"
#include "engine/ProfileScope.h"

namespace {

constexpr float kLookDistance = 1000.0f;
constexpr float kScriptedLookDistance = 5000.0f;
constexpr float kMaterialProbeLength = 50000.0f;
constexpr float kUnzoomedFov = 90.0f;
constexpr XVec3 kShakeClearance{250.0f, 250.0f, 250.0f};

constexpr float kMasterEyeProbeLength = 500.0f;
constexpr float kMasterEyeNearDistance = 15.0f;

XVec3& Shake(ViewState& view, ShakeOf which) {
    return view.m_vCameraShake[static_cast<int>(which)];
}

// Infinity fails the comparison, and so does NaN, for which every ordered comparison is false.
bool IsValidPosition(const XVec3& point) {
    return std::abs(point.x) < FLT_MAX && std::abs(point.y) < FLT_MAX && std::abs(point.z) < FLT_MAX;
}

/// In a network game the player may widen the view, but neither narrow it nor undo a zoom.
float ChooseFov(float stateFov) {
    // With cl_fov at 100, a state of 90 becomes 100 and a zoomed state of 40 stays 40. With cl_fov
    // at 80, a state of 90 stays 90.
    const bool widened = g_gamemode->intValue != 0 && stateFov >= kUnzoomedFov && cl_fov->floatValue >= kUnzoomedFov;
    return widened ? cl_fov->floatValue : stateFov;
}

}  // namespace

/// The player between the two states.
struct PlayerCamera::Pose {
    bool snapped;  ///< There is no way from the previous state to this one: a teleport, or another body.
    XVec3 origin;
    XVec3 viewOffset;
    XEuler viewAngles;
};

struct PlayerCamera::ScriptedShot {
    XVec3 origin;
    XEuler angles;
    float fov;
};

PlayerCamera::PlayerCamera(CClEntManager& game) : m_Game(game), m_State(game.m_CurState), m_View(game.m_View) {}

void PlayerCamera::AddViewerAndListener() {
    const ProfileScope scope("AddViewerAndListener");
    // Written anew each time because UpdateMasterEyeView leaves its own near distance in the same
    // field.
    m_View.m_Viewer.nearDistance = cl_nearplane->floatValue;
    UpdateAspect();

    const Pose pose = InterpolatePose();
    m_View.m_fViewFov = Lerp(m_Game.m_PrevState.fov, m_State.fov, m_Game.m_fLerpFraction);
    m_View.m_vPlayerOrigin = pose.origin;
    m_View.m_vPlayerVelocity = m_State.velocity;
    // Has to come before PlaceEye, which looks along the new forward vector and adds to the roll
    // set here.
    Orient(pose);
    // On a lost level the eye keeps its last origin and target, and the death camera is neither
    // advanced nor ended.
    if (sv_levelresult->intValue != kLevelLost) PlaceEye(pose);

    if (cl_freecamera->intValue != 0) {
        ShowFreeView();
    } else {
        TrackRoom(pose);
        if (m_State.IsInCutScene()) {
            ShowCutSceneView();
        } else if (m_State.cameraActive) {
            ShowScriptedView();
        } else {
            ShowNormalView();
        }
    }
    if (cl_debug_material->intValue != 0) PrintMaterialInView();
}

void PlayerCamera::UpdateAspect() {
    // A screen without height, as a minimised window has, keeps the last aspect rather than an infinite one.
    const ScreenInfoRecord screen = GetScreenInfo();
    if (screen.height != 0)
        m_View.m_Viewer.aspect = static_cast<float>(screen.width) / static_cast<float>(screen.height);
}

PlayerCamera::Pose PlayerCamera::InterpolatePose() const {
    const PlayerState& previous = m_Game.m_PrevState;
    // Blending across a teleport or a change of body would sweep the eye through everything in
    // between, so the new state is taken whole.
    if (m_State.flags.Has(PlayerFlag::NoLerp) || previous.playerEntity != m_State.playerEntity) {
        return {true, m_State.origin, m_State.viewOffset, m_State.viewAngles};
    }
    const float t = m_Game.m_fLerpFraction;
    return {false, InterpolatePoint(previous.origin, m_State.origin, t),
            InterpolatePoint(previous.viewOffset, m_State.viewOffset, t),
            XEuler::Slerp(previous.viewAngles, m_State.viewAngles, t)};
}

PlayerCamera::ScriptedShot PlayerCamera::InterpolateScriptedShot() const {
    const PlayerState& previous = m_Game.m_PrevState;
    // The camera has only just come on, so there is no earlier shot to blend from and the view
    // cuts straight to the new one.
    if (!previous.cameraActive) return {m_State.cameraOrigin, m_State.cameraAngles, m_State.cameraFov};
    const float t = m_Game.m_fLerpFraction;
    return {InterpolatePoint(previous.cameraOrigin, m_State.cameraOrigin, t),
            XEuler::Slerp(previous.cameraAngles, m_State.cameraAngles, t),
            Lerp(previous.cameraFov, m_State.cameraFov, t)};
}

void PlayerCamera::Orient(const Pose& pose) {
    HUD()->GetCrosshair().SetVisible(IsCrosshairShown(m_State));
    OrientView(m_Game, pose.viewAngles);
    if (m_Game.m_Fade.IsHoldingBlack() && g_video_started->intValue == 0) HUD()->SetDrawEnabled(false);
    if (m_State.m_nGameState == ViewMode::Normal) {
        m_Sway.Apply(m_State, m_Game.m_Input, m_View);
    } else {
        // The sway sets the roll itself in the normal mode. Here it must be written as well, or
        // the last lean would stay in the viewer.
        m_View.m_Viewer.roll = m_State.IsDead() ? m_Game.m_DeathCam.GetRoll() : 0.0f;
    }
    // Computed last, because the sway has changed turn and tilt.
    m_View.m_vViewForward = ViewAxes(m_View.m_ViewTurn, m_View.m_ViewTilt).Column(0);
}

void PlayerCamera::PlaceEye(const Pose& pose) {
    DeathCamera& death = m_Game.m_DeathCam;
    if (m_State.IsDead()) {
        // Alone, the death camera writes the view's origin and target. In a network game neither
        // is touched, and the eye stays where the player last had it.
        g_gamemode->intValue == 0 ? death.UpdateDeathCamera() : death.UpdateDeathFade();
        return;
    }

    XVec3 eye = pose.origin + pose.viewOffset;
    XVec3 forward = m_View.m_vViewForward;
    if (m_State.cameraActive) {
        const ScriptedShot shot = InterpolateScriptedShot();
        eye = shot.origin;
        forward = shot.angles.ToForward();
    }
    const float bob = ViewBob(m_State, m_Game.m_Input);
    m_View.m_vViewOrigin = eye;
    m_View.m_vViewTarget = eye + forward * kLookDistance;
    // Origin and target rise together, so the bob lifts the eye without tilting the gaze.
    m_View.m_vViewOrigin.y += bob;
    m_View.m_vViewTarget.y += bob;
    m_View.m_Viewer.roll += pose.viewAngles.roll;
    // Reached only by a living player, so a death ends in the first frame after it. When no death
    // is under way, volumes and look are left alone.
    death.EndDeathCamera();
}

/// The room goes by the eye, which may be in another one than the player's entity.
void PlayerCamera::TrackRoom(const Pose& pose) {
    const bool developer = g_developer->intValue != 0;
    // After a snap, a line from the last position would run through rooms the player never passed,
    // so none is traced. Without a forced room the old one is kept.
    if (pose.snapped) {
        if (m_State.forcedRoom != kNoRoom) {
            EnterRoom(m_State.forcedRoom);
            if (developer) gm->Printf("Setting forced room %d", m_State.forcedRoom);
        }
    } else if (m_State.IsDead()) {
        // There is no fallback to the player entity's room here, since the thrown camera may have
        // left it. If no room is crossed, the current one stays.
        if (EnterRoomOnTheWayTo(m_View.m_vViewOrigin) && developer)
            gm->Printf("Tracing to room %d", m_View.m_Viewer.room);
    } else {
        // The shake is shortened first, so that the trace below ends where the eye will really be.
        KeepShakeOutOfWalls();
        if (!EnterRoomOnTheWayTo(m_View.m_vViewOrigin + Shake(m_View, ShakeOf::Origin))) EnterPlayerEntityRoom();
    }
    // Kept without the shake, so the next trace starts from the steady eye.
    m_vLastViewerPosition = m_View.m_vViewOrigin;
    // The next use of the free camera begins again from the room of the player's entity.
    m_bFreeCameraHasRoom = false;
}

// Viewer and room sound are changed together, so that what is seen and what is heard agree on the
// room.
void PlayerCamera::EnterRoom(int32_t room) {
    m_View.m_Viewer.room = room;
    m_Game.m_RoomSound.SetRoom(room);
}

void PlayerCamera::EnterPlayerEntityRoom() {
    // Without a player entity the room stays as it was.
    if (const CClEnt* player = m_Game.GetPlayerEntity()) EnterRoom(player->current.room);
}

/// False when the way from the last position crosses into no room.
bool PlayerCamera::EnterRoomOnTheWayTo(const XVec3& eye) {
    const TraceResult crossing = gm->pScene->TraceLine(m_vLastViewerPosition, eye, TraceMask::Rooms);
    if (!crossing.IsBlocked() || crossing.room < 0) return false;
    EnterRoom(crossing.room);
    return true;
}

void PlayerCamera::KeepShakeOutOfWalls() {
    XVec3& shake = Shake(m_View, ShakeOf::Origin);
    const XVec3& eye = m_View.m_vViewOrigin;
    // Shortens the stored shake itself, so ShowNormalView uses the reduced one. A shake of 40
    // units with a fraction of 0.25 leaves 10.
    shake *= gm->pScene->TraceSweep(eye, eye + shake, {-kShakeClearance, kShakeClearance}, TraceMask::Solid).fraction;
}

void PlayerCamera::ShowNormalView() {
    XViewer& viewer = m_View.m_Viewer;
    XVec3& originShake = Shake(m_View, ShakeOf::Origin);
    XVec3& targetShake = Shake(m_View, ShakeOf::Target);
    // The shakes are dropped before the look-at point takes them, since a shake that carries the eye out of the world
    // would leave the view looking at an infinite or undefined point.
    if (!IsValidPosition(m_View.m_vViewOrigin + originShake)) {
        gm->DPrintf("Viewer position is not valid!");
        originShake = targetShake = {};
    }
    viewer.origin = m_View.m_vViewOrigin + originShake;
    // The origin's shake is added to both points and only shifts the view, while the target's
    // shake also turns it.
    viewer.lookAt = m_View.m_vViewTarget + originShake + targetShake;
    // The scripted and master eye views set this along with angles of their own, which would be
    // stale here.
    viewer.anglesSet = false;
    m_View.SetLens(ChooseFov(m_View.m_fViewFov));

    gm->pScene->SetViewEntity(viewer);
    // The listener stays at the unshaken eye, so a shake does not move the sound.
    gm->pSound->SetListener(m_View.m_vViewOrigin, nullptr, m_View.m_vViewForward, m_View.m_vListenerUp);
    m_View.m_fHeading =
        m_State.m_nGameState == ViewMode::Periscope ? m_View.m_ViewTurn.pitch : m_Game.m_Input.m_fLookLR;
}

void PlayerCamera::ShowScriptedView() {
    XViewer& viewer = m_View.m_Viewer;
    const ScriptedShot shot = InterpolateScriptedShot();
    const XVec3 forward = shot.angles.ToForward();
    // Freezing holds the viewer's place, angles and lens, while listener and heading go on
    // following the shot.
    if (cl_camera_freeze->intValue == 0) {
        // The long line of sight tames the shake: 500 units across 5000 turn the view by about 6
        // degrees.
        const XVec3 sight = forward * kScriptedLookDistance + Shake(m_View, ShakeOf::ScriptedCamera);
        viewer.origin = shot.origin;
        viewer.lookAt = shot.origin + sight;
        viewer.angles = sight.ToEuler();
        // A direction vector carries no roll, so it is taken from the shot.
        viewer.angles.roll = shot.angles.roll;
        viewer.anglesSet = true;
        m_View.SetLens(shot.fov);
    }
    gm->pScene->SetViewEntity(viewer);
    gm->pSound->SetListener(shot.origin, nullptr, forward, m_View.m_vListenerUp);
    m_View.m_fHeading = -shot.angles.pitch;
}

/// The scene places this camera itself; the viewer only learns where.
void PlayerCamera::ShowCutSceneView() {
    const CClEnt* player = m_Game.GetPlayerEntity();
    if (!player) return;
    // The scene is asked for the instance whatever its handle, and answers null for none.
    gm->pScene->SetViewer(gm->pScene->GetInstance(player->current.instance), &cl_camerafov->floatValue);

    const XMatrix& worldToView = gm->pRenderer->GetMatrix(CameraMatrix::WorldToView);
    const XMatrix3 axes = worldToView.ToMatrix3().Transposed();
    // Inverts the view matrix, which holds for rotation and translation without scale. Vectors are
    // rows, so the eye is the negated translation times the transposed rotation, whose rows are
    // the camera's axes in the world. Without rotation, a translation of (-10, 0, 0) puts the eye
    // at (10, 0, 0).
    const XVec3 eye = -worldToView.GetTranslation() * axes;
    const XVec3& up = axes.rows[1];
    const XVec3& forward = axes.rows[2];
    gm->pSound->SetListener(eye, nullptr, forward, up);
    // Overrides what TrackRoom chose: in a cut scene the room is that of the player's entity, not
    // of the eye.
    EnterRoom(player->current.room);

    XViewer& viewer = m_View.m_Viewer;
    viewer.anglesSet = false;
    viewer.origin = eye;
    viewer.lookAt = eye + forward;
    m_View.SetLens(cl_camerafov->floatValue);
    m_View.m_fHeading = forward.GetYaw();
}

void PlayerCamera::ShowFreeView() {
    XViewer& viewer = m_View.m_Viewer;
    m_FreeCamera.UpdateFreeCamera(viewer, m_View.m_vViewOrigin);
    // Tracing needs a known room to start from. Until there is one, the player entity's room is
    // tried again in each frame.
    if (m_bFreeCameraHasRoom) {
        EnterRoomOnTheWayTo(viewer.origin);
    } else {
        EnterPlayerEntityRoom();
        m_bFreeCameraHasRoom = viewer.room != kNoRoom;
    }
    gm->pScene->SetViewEntity(viewer);
    gm->pSound->SetListener(viewer.origin, nullptr, viewer.lookAt - viewer.origin, m_View.m_vListenerUp);
    // The next trace starts here, also the one that leads back to the player's eye once the free
    // camera is switched off.
    m_vLastViewerPosition = viewer.origin;
}

void PlayerCamera::PrintMaterialInView() const {
    const XVec3& eye = m_View.m_vViewOrigin;
    const XVec3 probe = (m_View.m_vViewTarget - eye).Normalized() * kMaterialProbeLength;
    const TraceResult hit = gm->pScene->TraceLine(eye, eye + probe, TraceMask::Solid);
    if (hit.IsBlocked()) gm->DPrintf("material : %d", static_cast<int32_t>(hit.surface));
}

void PlayerCamera::UpdateMasterEyeView() {
    const CClEnt* player = m_Game.GetPlayerEntity();
    // A player who is their own master has nobody else's eye to look through.
    if (!player || player->current.master == m_State.playerEntity || m_State.m_nGameState == ViewMode::Spectator)
        return;
    const CClEnt* master = m_Game.GetEntity(player->current.master);
    // The handle is cleared when the update list is built and set when the entity's models are
    // added, so the master must have gone into the scene first.
    ISceneInstance* model = master ? gm->pScene->GetRenderEntity(master->renderHandle) : nullptr;
    const int32_t tag = model ? model->FindTag("eye") : kNoTag;
    // Without an "eye" tag the viewer stays as it was set before.
    if (tag == kNoTag) return;

    // The eye is approached from behind, so that it stays on this side of a wall that the model pokes through.
    XMatrix eye;
    model->GetTagMatrix(tag, eye);
    const XVec3 behind = eye.GetTranslation() - eye.Row(0) * kMasterEyeProbeLength;
    const TraceResult approach = gm->pScene->TraceLine(behind, eye.GetTranslation(), TraceMask::Camera);

    XViewer& viewer = m_View.m_Viewer;
    // A clear way has fraction 1 and ends exactly at the tag. Blocked at 0.6, the viewer stops 300
    // units along the 500, which is 200 behind the tag.
    viewer.origin = Lerp(behind, eye.GetTranslation(), approach.fraction);
    viewer.angles = XEuler::FromMatrix(eye);
    viewer.anglesSet = true;
    viewer.nearDistance = kMasterEyeNearDistance;
    // Only the viewer is replaced. The listener and the room stay as they were.
    gm->pScene->SetViewEntity(viewer);
}
