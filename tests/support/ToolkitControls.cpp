/*
 * Starts the toolkit for a test, makes controls and sends them events, and takes everything down
 * again. A frame is advance the clock, update, clear the recorded draws, draw, so what a test
 * reads from the renderer belongs to one frame. Events that are sent here are built by hand and go
 * to their target with no desktop between. At the end the controls without a parent are destroyed
 * first, and the manager is shut down after them.
 */
#include "tests/support/ToolkitControls.h"

#include "Quib/Controls/IDeskTop.h"
#include "Quib/GUIShared/TextSource.h"
#include "Quib/PropSystem/ObjectManager.h"

namespace {

/// The controls that nothing owns, the desktop apart.
std::vector<WeakRef<CBaseControl>> FindStrays() {
    std::vector<WeakRef<CBaseControl>> strays;
    for (const TObjectEntry* entry : g_toolkit.pObjectManager->GetEntries()) {
        auto* control = dynamic_cast<CBaseControl*>(entry->AsToolkitObject());
        if (control && !control->parent && control != GetDeskTopControl()) strays.emplace_back(control);
    }
    // The walk over the manager's entries ends before anything is destroyed, so destruction cannot
    // change the list underneath it.
    return strays;
}

}  // namespace

ControlTest::ControlTest() {
    InitToolkitLibrary();
}

ControlTest::~ControlTest() {
    DestroyStrays();
    g_toolkit.pRenderer = nullptr;  // a member, which the manager must not delete
    g_toolkit.pManager->Shutdown();
    g_GUIModeFlags = {};
}

void ControlTest::DestroyStrays() {
    for (const WeakRef<CBaseControl>& stray : FindStrays()) DestroyControl(stray);
}

CBaseControl* ControlTest::MakeDeskTop(const char* className) {
    // The class name must be in place before `CreateDesktop`, which takes no argument.
    GetToolkitStartupInfo()->szDeskTopClass = className;
    g_toolkit.pManager->CreateDesktop();
    CBaseControl* desktop = GetDeskTopControl();
    if (desktop) desktop->SetSize(renderer.GetScreenSize().x, renderer.GetScreenSize().y);
    return desktop;
}

void ControlTest::RunFrame(int ms) {
    clock.Advance(ms);
    g_toolkit.pManager->Update();
    renderer.ClearDraws();
    g_toolkit.pManager->Draw();
}

void ControlTest::RunFrame(CBaseControl* top, int ms) {
    const DispatchScope scope;
    clock.Advance(ms);
    top->UpdateTree();
    renderer.ClearDraws();
    renderer.ResetViewport();
    // Its own update may have destroyed `top`; the frame then stays empty.
    if (top->IsAlive()) top->Draw({}, TRect2D::FromSize({}, renderer.GetScreenSize()), renderer);
}

int ControlTest::SendMouse(CBaseControl* target, TEventCode code, TPoint2D point, TButtonMask buttons) {
    auto event = MakeEvent<CMouseEvent>(code, target, target);
    event.coords = point;
    event.butons = buttons;
    event.cn_mouse_clicked_at = target;
    return SendEvent(&event);
}

int ControlTest::SendKey(CBaseControl* target, TEventCode code, uint32_t key, TButtonMask modifiers) {
    auto event = MakeEvent<CKeyboardEvent>(code, target, target);
    event.key = key;
    event.shift = modifiers;
    return SendEvent(&event);
}

// One `written` serves the whole tree, so each call knows what the earlier ones wrote. A control
// that fails is reported as a test failure, and the text gathered is still returned.
std::string ControlTest::ObjectTextOf(CBaseControl* top) {
    ControlList tree;
    top->CollectTree(tree);
    CTextSource output;
    WrittenObjects written;
    for (CBaseControl* control : tree) EXPECT_EQ(control->WriteObject(output, written), 0);
    return output.GetText();
}

int ControlTest::LiveObjectCount() {
    return g_toolkit.pObjectManager->GetCount();
}

std::vector<CBaseControl*> ToVector(const ControlList& controls) {
    std::vector<CBaseControl*> all;
    for (CBaseControl* control : controls) all.push_back(control);
    return all;
}

TRect2D BoundsOf(const CBaseControl* control) {
    return TRect2D::FromSize(control->pos, control->size);
}
