/*
 * Puts a frame together, either with the game's view or with interface and console alone. Both
 * update functions ask once whether the 3D pass or frame start comes before or after the 2D
 * layers, draw the layers from back to front, and end the renderer's frame. The helpers pass no
 * results along but work on shared globals: console variables, the game, the form manager and the
 * renderer. Their order therefore matters, both for what covers what and for who holds the mouse
 * at the end.
 */
#include "cl/Screen.h"

#include <utility>

#include "Quib/GUIShared/Toolkit.h"
#include "Quib/RendererWrapper/MousePointer.h"
#include "Quib/RendererWrapper/RendererWrapper.h"
#include "cl/Quib/QXControls/DornaDeskTop.h"
#include "cl/core/ClientGlobals.h"
#include "cl/core/Variables.h"
#include "cl/core/console/Console.h"
#include "cl/effects/XCLFXManager.h"
#include "cl/effects/credits/Credits.h"
#include "cl/game/CClEntManager.h"
#include "cl/game/hud/DeathScreen.h"
#include "cl/hud/CHUD.h"
#include "cl/ui/CFormManager.h"
#include "engine/AppWindowInfo.h"
#include "engine/GameInterface.h"
#include "engine/IEngineCvars.h"
#include "engine/IEngineScene.h"
#include "engine/ProfileScope.h"

namespace {

/// Whether this frame begins only after its 2D layers.
bool BeginsLate(bool& firstFrame) {
    // The exchange stands first so that the flag is cleared on the first call even if the variable
    // is 0. That call returns false whatever the variable says; since each call may change the
    // flag, ask once per frame.
    return !std::exchange(firstFrame, false) && r_optimizedgpupipeline->intValue != 0;
}

// Scene and renderer are told together, so that they agree on the stage.
void SetStage(RenderStage stage) {
    gm->pScene->SetStage(stage);
    gm->pRenderer->SetStage(stage);
}

void Draw3DPass(bool beginScene) {
    gm->pRenderer->BeginFrame();
    g_pCLFX->Update(EffectPass::BeforeScene);
    // Without this call the scene is not begun, yet the effects and RenderScene below still run.
    if (beginScene) gm->pScene->BeginScene();
    g_pCLFX->UpdateSubsystems();
    SetStage(RenderStage::World);
    gm->pScene->RenderScene();
    // Leaves the overlay stage set for the 2D layers that follow an early pass.
    SetStage(RenderStage::Overlay);
}

void CallMenuHooks() {
    if (const auto menuFrame = gm->GetGameInterface()->pMenuFrame) menuFrame();
    if (gm->pMenuOverlayHook) gm->pMenuOverlayHook();
}

/// What lies on the picture of the view, below the HUD.
void DrawViewOverlays() {
    if (IsViewShown() && g_video_started->intValue == 0) gm->pRenderer->PrepareMenuFrame();
    gm->pRenderer->FlushSprites();
    g_pCLFX->Update(EffectPass::AfterScene);
    g_pCLFX->DrawOverlay();
    if (g_pFormManager->IsOverlay()) CallMenuHooks();

    // A demo mode of 1 suppresses the fade; other values let it through. The screen image below is
    // drawn in either case, and over the fade.
    const bool isPlaying =
        !g_pGame->IsMainMenuRequested() && g_video_started->intValue == 0 && g_demomode->intValue != 1;
    if (isPlaying) g_pGame->m_Fade.DrawFade();
    DrawScreenImage(*g_pGame);
}

/// The picture of a saved game is taken here, so that it shows the view without HUD and forms.
void MarkSaveFrame() {
    if (!g_pGame->m_Autosave.IsSaveFramePending()) return;
    gm->pRenderer->Begin2D(false, true, 0);
    g_pGame->m_Autosave.MarkScreenDrawn();
}

void DrawHud() {
    // Narrower than IsViewShown: a pending save picture does not count here. If a form covers the
    // game during such a frame, the view is drawn but the HUD is not.
    const bool uncovered = cl_noui->intValue != 0 || g_pFormManager->IsOverlay();
    if (uncovered && g_pGame->m_bActive) HUD()->Draw();
}

CMousePointerEx& Pointer() {
    return *GetRendererWrapper()->GetMousePointer();
}

/// Either the game has the mouse to itself, or the interface has a pointer.
void GiveMouseToInterface(bool toInterface) {
    // The two settings are always opposites: a locked cursor goes with a `cl_exclusive_mouse` of
    // 0.
    Pointer().SetCursorLocked(toInterface);
    gm->pCvars->SetInt("cl_exclusive_mouse", toInterface ? 0 : 1);
}

/// The main menu stays away until the scene that belongs behind it has been loaded.
bool IsMainMenuWaiting() {
    return g_pFormManager->IsCurrentForm(FormName::MainMenu) && !g_pGame->IsMainMenuRequested() &&
           g_startscene->text[0] != '\0';
}

bool IsFormShown() {
    return cl_noui->intValue == 0 && cl_show_vkr_ui->intValue != 0 && g_pFormManager->HasCurrentForm();
}

void UpdateForms() {
    if (!IsFormShown()) return;
    // The interface gets the mouse even while the main menu waits or the final credits run; just
    // the form's own frame is held back then.
    GiveMouseToInterface(true);
    if (!IsMainMenuWaiting() && !g_pCLFX->GetCredits().AreFinalCreditsRunning()) g_pFormManager->Frame();
}

void UpdateDeskTop(CDornaDeskTop& desktop) {
    desktop.ProcessFrame();
    desktop.Draw({}, desktop.GetOuterRect(), *GetRendererWrapper());
    GiveMouseToInterface(true);

    // Decides who draws the pointer, so that it is not drawn twice. Over a desktop window, or with
    // no form running, it falls to the desktop, which does so after its windows and not at all
    // with a hardware cursor.
    const bool formDrawsPointer =
        !desktop.IsWindowAt(Pointer().GetMousePos()) && IsFormShown() && cl_disable_vkr_ui_execution->intValue == 0;
    if (!formDrawsPointer && cl_use_hwd_cursor->intValue == 0) Pointer().Draw(nullptr);
}

/// Forms, toolkit and pointer.
void UpdateInterface() {
    // The mouse goes back to the game first, and a shown form or the desktop then claims it. With
    // neither, the game keeps it.
    GiveMouseToInterface(false);
    UpdateForms();
    GetToolkitStartupInfo()->bMoveSystemCursor = gm->GetAppWindowInfo()->active;
    CDornaDeskTop* desktop = GetDornaDeskTop();
    if (desktop && cl_show_ui_editor->intValue != 0) UpdateDeskTop(*desktop);
    Pointer().Update();
}

void DrawConsole() {
    g_pConsole->Draw(g_pGame->IsFormActive());
}

}  // namespace

XCLScreen* g_pScreen = nullptr;

bool IsViewShown() {
    return g_pFormManager->IsOverlay() || g_pGame->m_Autosave.IsSaveFramePending();
}

void XCLScreen::ScreenUpdate() {
    const ProfileScope scope("ScreenUpdate");
    const bool late = BeginsLate(m_bFirstScreenUpdate);
    // The early pass also needs an active game to begin the scene, while the late one below asks
    // just whether the form is an overlay.
    if (!late) Draw3DPass(IsViewShown() && g_pGame->m_bActive);

    DrawViewOverlays();
    MarkSaveFrame();
    DrawHud();
    UpdateInterface();
    DrawStatistics();
    DrawConsole();
    SetStage(RenderStage::Overlay);

    // Evaluated after the interface has run, so a form opened or closed in this frame already
    // counts.
    if (late) Draw3DPass(g_pFormManager->IsOverlay());
    gm->pRenderer->EndFrame();
}

void XCLScreen::IdleUpdate() {
    // Shared by the early and the late start. No scene takes part here, so the stage is set on the
    // renderer alone.
    const auto beginFrame = [] {
        gm->pRenderer->BeginFrame();
        gm->pRenderer->SetStage(RenderStage::World);
    };
    const bool late = BeginsLate(m_bFirstIdleUpdate);
    if (!late) {
        beginFrame();
        gm->pRenderer->SetStage(RenderStage::Overlay);
    }

    UpdateInterface();
    DrawConsole();

    if (late) beginFrame();
    gm->pRenderer->EndFrame();
}

void XCLScreen::DrawStatistics() {
    // Counts a frame with each call, so it must run once per frame.
    const float fps = m_FrameRate.CountFrame(g_pTimer->GetTime());
    DrawStatisticsOverlay(m_ScreenText, fps, g_pGame->m_EntityPass.statistics);
    cl_fps->SetFloat(fps);
    g_pGame->m_Objectives.UpdateObjectivesDisplay();
    g_pGame->m_Objectives.DrawObjectives();

    // The HUD may have been rebuilt from another script.
    if (!HUD()->IsElementNamed(m_nFpsElement, "fps")) m_nFpsElement = HUD()->GetElementIndex("fps");
    // Shows one decimal: 59.94 becomes "59.9". The index is kept from frame to frame and looked up
    // again when it no longer names the element.
    HUD()->SetTextf(m_nFpsElement, u"%.1f", fps);
}
