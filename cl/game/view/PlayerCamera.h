#pragma once

#include "cl/core/FreeCamera.h"
#include "cl/game/view/HeadMotion.h"

class CClEntManager;
struct PlayerState;
struct ViewState;

/// Turns the player's two latest states into this frame's ViewState, and hands that to the scene and the mixer. The
/// view is through the player's eye, unless a script, a cut-scene, death or "cl_freecamera" has taken it over.
class PlayerCamera {
public:
    explicit PlayerCamera(CClEntManager& game);

    /// Once a frame: before the entities, or in a cut-scene after them, since its camera is part of a model.
    void AddViewerAndListener();

    /// After the entities: a player who rides another entity looks from that one's "eye" tag.
    void UpdateMasterEyeView();

private:
    struct Pose;
    struct ScriptedShot;

    Pose InterpolatePose() const;
    ScriptedShot InterpolateScriptedShot() const;
    void UpdateAspect();
    void Orient(const Pose& pose);
    void PlaceEye(const Pose& pose);

    void TrackRoom(const Pose& pose);
    void EnterRoom(int32_t room);
    void EnterPlayerEntityRoom();
    bool EnterRoomOnTheWayTo(const XVec3& eye);
    void KeepShakeOutOfWalls();

    void ShowNormalView();
    void ShowScriptedView();
    void ShowCutSceneView();
    void ShowFreeView();
    void PrintMaterialInView() const;

    CClEntManager& m_Game;
    const PlayerState& m_State;
    ViewState& m_View;

    HeadSway m_Sway;
    FreeCamera m_FreeCamera;
    bool m_bFreeCameraHasRoom = false;
    XVec3 m_vLastViewerPosition{};  ///< Where the search for the eye's room starts.
};
