// The two kinds of frame that the host chooses between.

#include "Quib/GUIShared/Toolkit.h"
#include "Quib/RendererWrapper/MousePointer.h"
#include "Quib/RendererWrapper/RendererWrapper.h"
#include "cl/Entries.h"
#include "cl/Screen.h"
#include "cl/core/ClientGlobals.h"
#include "cl/core/Variables.h"
#include "cl/core/console/Console.h"
#include "cl/effects/XCLFXManager.h"
#include "cl/entity/CClEnt.h"
#include "cl/game/CClEntManager.h"
#include "cl/ui/CFormManager.h"
#include "engine/IEngineInput.h"
#include "engine/IEngineScene.h"
#include "engine/ProfileScope.h"

namespace {

// Runs one frame for the host, either a full game frame or an idle one that updates only time,
// input, settings and the screen. The game frame goes on through the connection state, the
// console, the game and its audio before it updates the screen. It uses those global objects
// without a null check, so they must exist before the first game frame.
constexpr const char* kFrameScope = "CLIENT: GameFrame";
// A shake of 8 becomes 4, then 2: the fading depends on the number of frames, not on the time
// passed.
constexpr float kShakeDecay = 0.5f;  // per frame

void ChoosePointerMode() {
    const CRendererWrapper* renderer = GetRendererWrapper();
    CMousePointerEx* pointer = renderer ? renderer->GetMousePointer() : nullptr;
    const bool hardware = cl_use_hwd_cursor->intValue != 0;
    // Leaves early when the pointer already has the wanted mode, so the setters run only on a
    // change.
    if (!pointer || pointer->IsHardwareCursor() == hardware) return;
    pointer->SetSoftwareCursor(!hardware);
    pointer->SetHardwareCursor(hardware);
}

void UpdateTimeAndInput() {
    g_pTimer->Update();
    gm->pInput->Update();
    ChoosePointerMode();
    // A command may have set a pool's size since the last frame.
    if (g_pCLFX) g_pCLFX->WatchPoolSettings();
    CClEnt::WatchMarkSetting();
}

}  // namespace

void Client_GameFrame(int32_t) {
    const ProfileScope frame(kFrameScope);
    UpdateTimeAndInput();

    // Time and input have been updated by now, even when an active game has to wait for its scene.
    if (!gm->pScene->IsSceneReady() && g_pGame->m_bActive) return;

    g_pFormManager->UpdateConnectionState();
    g_pConsole->Frame();
    if (IsViewShown()) g_pGame->Frame();
    g_pGame->RecalculateAudio();

    const ProfileScope drawing("ClientFXProcess");
    g_pScreen->ScreenUpdate();
    for (XVec3& shake : g_pGame->m_View.m_vCameraShake) shake *= kShakeDecay;
}

void Client_IdleFrame(int32_t) {
    const ProfileScope frame(kFrameScope);
    gm->IdleFrameHook();
    UpdateTimeAndInput();
    g_pScreen->IdleUpdate();
}
