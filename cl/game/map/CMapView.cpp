#include "cl/game/map/CMapView.h"

#include <cmath>

#include "cl/core/Variables.h"
#include "cl/effects/screen/VisionMode.h"
#include "cl/game/CClEntManager.h"
#include "cl/hud/CHUD.h"
#include "engine/Draw.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineCvars.h"
#include "engine/IEngineScene.h"

namespace {

// The camera's distance, in diagonals of the level.
constexpr float kStartDistance = 0.5f;
constexpr float kMinDistance = 0.15f;
constexpr float kMaxDistance = 2.5f;

constexpr float kZoomPerMove = 5.0f;
constexpr float kFarPlanePerDistance = 1.5f;
constexpr XVec2 kPlayerMarkSize{5000.0f, 5000.0f};

}  // namespace

void CMapView::AddObject(ISceneInstance* instance) {
    if (m_Instances.size() < kMaxInstances) m_Instances.push_back(instance);
}

void CMapView::PrepareLevel() {
    if (m_Instances.empty()) return;
    XBBox bounds;  // The world's origin is always inside.
    for (ISceneInstance* instance : m_Instances) {
        const XBBox& box = instance->GetWorldBox();
        bounds.AddPoint(box.min);
        bounds.AddPoint(box.max);
    }
    const float diagonal = bounds.Size().Length();
    m_vCentre = {};
    m_fDistance = diagonal * kStartDistance;
    m_fMinDistance = diagonal * kMinDistance;
    m_fMaxDistance = diagonal * kMaxDistance;
    m_fYaw = m_fPitch = 0.0f;
}

void CMapView::ForgetLevel() {
    m_Instances.clear();
    Activate(false);
}

void CMapView::Activate(bool on) {
    m_bActive = on;
    const int32_t otherBits = r_vision_mode->intValue & ~kVisionNoEffectsBit;
    gm->pCvars->SetInt("r_vision_mode", on ? otherBits | kVisionNoEffectsBit : otherBits);
    HUD()->SetDrawEnabled(!on);
    if (on) m_vCentre = g_pGame->GetPlayerOrigin();
}

void CMapView::Toggle() {
    if (m_Instances.empty()) {
        gm->DPrintf("Map is not available for this level");
    } else if (g_gamemode->intValue != 0) {
        gm->DPrintf("Map not allowed for current game mode");
    } else {
        Activate(!m_bActive);
    }
}

void CMapView::Zoom(UserCommand& command) {
    m_fDistance = Clamp(m_fDistance - kZoomPerMove * command.forward, m_fMinDistance, m_fMaxDistance);
    m_fYaw = ToRadians(command.lookLR);
    m_fPitch = ToRadians(command.lookUD);
    command = {.up = command.up};
}

void CMapView::Draw() {
    DrawSprite({.texture = m_hShade, .position = g_pGame->GetPlayerOrigin(), .size = kPlayerMarkSize});

    const XVec3 bearing{std::cos(m_fYaw), std::sin(m_fPitch), std::sin(m_fYaw) * std::cos(m_fPitch)};
    m_Camera.origin = m_vCentre + bearing * m_fDistance;
    m_Camera.lookAt = m_vCentre;
    m_Camera.farDistance = kFarPlanePerDistance * m_fMaxDistance;
    gm->pScene->SetViewEntity(m_Camera);
}
