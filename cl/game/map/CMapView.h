#pragma once

#include <vector>

#include "engine/Texture.h"
#include "engine/XViewer.h"

class ISceneInstance;
struct UserCommand;

/// An overview of the level, from a camera that circles the player and that the player's input steers. A level has one
/// only if instances were added for it, whose size sets the camera's range.
class CMapView {
public:
    static constexpr size_t kMaxInstances = 128;

    /// The instance has to live until PrepareLevel. Those beyond kMaxInstances are dropped.
    void AddObject(ISceneInstance* instance);
    /// Measures the level.
    void PrepareLevel();
    void ForgetLevel();

    void Activate(bool on);
    /// Says why not, when the view cannot be had.
    void Toggle();
    bool IsActive() const { return m_bActive; }

    /// Takes the look and the forward move of a command, and leaves nothing in it that would move the player about.
    void Zoom(UserCommand& command);
    /// Marks the player, and gives the scene the overview camera.
    void Draw();

private:
    std::vector<ISceneInstance*> m_Instances;
    bool m_bActive = false;

    XVec3 m_vCentre{};
    float m_fDistance = 0.0f;
    float m_fMinDistance = 0.0f;
    float m_fMaxDistance = 0.0f;
    float m_fYaw = 0.0f;  ///< Radians, left and right.
    float m_fPitch = 0.0f;

    XViewer m_Camera;
    Texture m_hShade{"textures/system/shade"};
};

/// Exists from start-up to shutdown.
inline CMapView* g_pMapView = nullptr;

inline bool IsMapViewOpen() {
    return g_pMapView && g_pMapView->IsActive();
}
