/*
 * Makes and destroys controls by class name, runs the desktop frame by frame, and builds and tears
 * down the services that g_toolkit points to. InitToolkitLibrary comes first, since the other
 * operations look up types, objects, events and the manager through g_toolkit. CreateDesktop then
 * publishes the desktop that Update and Draw work on. A control leaves through Retire, whether its
 * initialisation failed, DestroyControl was called or the toolkit shuts down. Dispatch scopes put
 * off the freeing of its memory, so that code still on the call stack can finish with it.
 */
#include "Quib/GUIManager.h"

#include <utility>

#include "Quib/Controls/BaseControl.h"
#include "Quib/Controls/IDeskTop.h"
#include "Quib/EventSystem/EventQueue.h"
#include "Quib/GUIShared/Clipboard.h"
#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/ClassInfo.h"
#include "Quib/PropSystem/ObjectManager.h"
#include "Quib/PropSystem/TypeBuilders.h"
#include "Quib/PropSystem/TypesList.h"
#include "Quib/RendererWrapper/FontList.h"
#include "Quib/RendererWrapper/RendererWrapper.h"
#include "Quib/RendererWrapper/SharedImageLib.h"
#include "base/Memory.h"
#include "platform/AnsiLiteral.h"

namespace {

// Sets the three desktop pointers together so that they agree; null clears them. The size pointer
// refers into the control itself, so it must be cleared before the control's memory goes.
void PublishDeskTop(CBaseControl* control) {
    auto* desktop = dynamic_cast<IDeskTop*>(control);
    g_toolkit.pDeskTopControl = control;
    g_toolkit.pDeskTopSize = control ? &control->size : nullptr;
    g_toolkit.pDeskTop = desktop ? desktop->AsDeskTop() : nullptr;
}

CClassInfo* FindControlClassOrReport(const char* className, const CBaseControl* parent) {
    CClassInfo* info = className ? g_toolkit.pTypesList->FindClassInfo(className) : nullptr;
    if (!info) {
        ReportToolkitError("CQuib_Manager::CreateControl( \"%s\", %p )\nObject class not registred in the system",
                           className, parent);
    } else if (!info->IsDerivedFrom(CBaseControl::kClassName)) {
        ReportToolkitError("Create Control fails '%s' not member of CBaseControl", className);
        return nullptr;
    }
    // Null here means that the class was not found, which has been reported above.
    return info;
}

// While the toolkit is suspended this gives null, so Update and Draw skip the desktop although it
// still exists.
CBaseControl* GetRunningDeskTop() {
    return GetToolkitStartupInfo()->bSuspended ? nullptr : GetDeskTopControl();
}

/// The start-up block's copy goes with it, so that an application that deletes its renderer at the end does not
/// delete it a second time.
void DeleteRenderer() {
    CRendererWrapper*& applicationsCopy = GetToolkitStartupInfo()->pRenderer;
    if (applicationsCopy == g_toolkit.pRenderer) applicationsCopy = nullptr;
    delete std::exchange(g_toolkit.pRenderer, nullptr);
}

}  // namespace

// The order is construct, initialise, count, attach to the parent, mark the parts. Null comes back
// for an unknown class, a class that is no control, or a failed initialisation.
CBaseControl* CQuib_Manager::CreateControl(const char* className, CBaseControl* parent) {
    CClassInfo* info = g_toolkit.pTypesList ? FindControlClassOrReport(className, parent) : nullptr;
    auto* control = static_cast<CBaseControl*>(info ? info->CreateInstance() : nullptr);
    if (!control) return nullptr;

    // Keeps the memory of a control that is retired during this call until the call is over, which
    // the IsAlive test at the end relies on.
    const DispatchScope scope;
    if (info->InitInstance(control) != 0) {
        ReportToolkitError("Init of control '%s' fails", className);
        // The instance has not been counted yet, so it is retired directly; DestroyControl would
        // lower the count for a control that never raised it.
        Retire(control);
        return nullptr;
    }
    ++info->live_instances;
    if (parent) control->SetParent(parent);
    // The children present now are the control's own parts and are marked with their descendants,
    // while the control itself is unmarked. When a form creates a bar through this function during
    // its own initialisation, the inner call unmarks the bar and the form's call marks it
    // afterwards.
    for (CBaseControl* part : control->children) MarkControlTree(part);
    control->abilities.Clear(Ability::part_of_another);
    // A handler that ran during the parenting may have destroyed the control, whose memory goes when this call's
    // dispatch ends: the caller would be handed a freed control.
    return control->IsAlive() ? control : nullptr;
}

void CQuib_Manager::DestroyControl(CBaseControl* control) {
    // The lookup comes first, so a pointer that the object manager does not know is dropped before
    // this method reads any of the control's fields.
    const TObjectEntry* entry = g_toolkit.pObjectManager ? g_toolkit.pObjectManager->FindObject(control) : nullptr;
    if (!entry || !entry->class_info) return;
    if (!entry->class_info->IsDerivedFrom(CBaseControl::kClassName)) {
        ReportToolkitError("Invalid Control passed to DestroyControl");
        return;
    }
    // A control that is leaving already, or that cannot leave for want of an event system, keeps its count: counted
    // again at each call, it would leave the class's count of live instances below the number that live.
    if (control->m_life != CBaseControl::Life::Living || !g_toolkit.pEventQueue) return;

    const DispatchScope scope;
    --entry->class_info->live_instances;
    // Set before the event goes out, so that a handler which calls DestroyControl on the same
    // control returns at the test above and neither counts nor announces it twice.
    control->m_life = CBaseControl::Life::Leaving;
    SendEvent(control, EV_OBJECT_DESTROYING, ProcessEventFlag::send_to_parent);
    Retire(control);
}

// The common end of a control's life. It sends no EV_OBJECT_DESTROYING and leaves the instance
// count alone; both belong to DestroyControl.
void CQuib_Manager::Retire(CBaseControl* control) {
    if (!control->IsAlive()) return;
    const DispatchScope scope;
    control->m_life = CBaseControl::Life::Leaving;
    control->OnDestroy();
    control->Dismantle();
    // Clears the published pointers before the memory can go, so that GetDeskTopControl does not
    // hand out a desktop that is waiting for deletion.
    if (control == GetDeskTopControl()) PublishDeskTop(nullptr);
    scope.DeleteLater(control);
}

int CQuib_Manager::CreateDesktop() {
    if (GetDeskTopControl()) return -1;
    CBaseControl* desktop = CreateControl(GetToolkitStartupInfo()->szDeskTopClass, nullptr);
    if (!desktop) ReportToolkitError("Quib system -> FATAL: не могу создать DeskTop"_ansi);
    // Published before EV_THIS_CREATED is sent, so that its handlers already find the desktop
    // through g_toolkit.
    PublishDeskTop(desktop);
    if (desktop) desktop->ProcessEvent(nullptr, EV_THIS_CREATED, ProcessEventFlag::interrupt_if_handled);
    return 0;
}

void CQuib_Manager::Update() {
    // When no other scope is open, controls destroyed during the frame are freed as this method
    // returns.
    const DispatchScope scope;
    if (auto* desktop = dynamic_cast<IDeskTop*>(GetRunningDeskTop())) desktop->ProcessFrame();
}

void CQuib_Manager::Draw() {
    CBaseControl* desktop = GetRunningDeskTop();
    if (!desktop || !g_toolkit.pRenderer) return;
    g_toolkit.pRenderer->ResetViewport();
    desktop->Draw({}, desktop->GetOuterRect(), *g_toolkit.pRenderer);
}

int CQuib_Manager::Shutdown() {
    // The desktop goes first, while the event system, the object manager and the other services
    // that its teardown may use are still there.
    if (CBaseControl* desktop = GetDeskTopControl()) Retire(desktop);
    FreeSystemImages();
    // Here and below, the global is set to null before the delete runs, so a destructor that looks
    // at it finds null and not a half-destroyed object.
    delete std::exchange(g_toolkit.pFontList, nullptr);
    DeleteRenderer();
    DoneEventSystem();
    ReleaseBaseTypes();
    delete std::exchange(g_toolkit.pClipboard, nullptr);
    LiveChildren::ReleaseStorage();
    // This deletes the manager whose method is running, so from here on only globals may be
    // touched, no members.
    delete std::exchange(g_toolkit.pManager, nullptr);
    delete std::exchange(g_toolkit.pObjectManager, nullptr);
    return 0;
}

void CQuib_Manager::MarkControlTree(CBaseControl* control) {
    control->abilities.Set(Ability::part_of_another);
    for (CBaseControl* child : control->children) MarkControlTree(child);
}

TSmartStr& CQuib_Manager::DumpObjects(TSmartStr& out, const CBaseControl* control) {
    out.Clear();
    // Walks from the control up to the root, so the control's own line comes first. A null control
    // leaves the text empty.
    for (; control; control = control->parent) out += va("%p '%s'\r\n", control, control->GetClassName());
    return out;
}

// Each service is made only if its pointer is null, so a repeated call fills gaps and keeps what
// exists. The renderer is not made here: the system images take whatever g_toolkit already holds.
TToolkitContext* InitToolkitLibrary() {
    if (!g_toolkit.pTypeFactory) g_toolkit.pTypeFactory = &g_TypeBuilderFactory;
    if (!g_toolkit.pObjectManager) g_toolkit.pObjectManager = new (MemoryTag::Quib) CObjectManager;
    if (!g_toolkit.pFontList) {
        g_toolkit.pFontList = new (MemoryTag::Quib) CFontList;
        g_toolkit.pFontList->ScanFonts();
    }
    if (!g_toolkit.pClipboard) g_toolkit.pClipboard = new (MemoryTag::Quib) CWin32Clipboard;
    if (!g_toolkit.pSharedImages) CreateSystemImages(g_toolkit.pRenderer);
    if (!g_toolkit.pTypesList) {
        RegisterBaseTypes();
        RegisterToolkitTypes();
    }
    if (!g_toolkit.pEventQueue) InitEventSystem();
    if (!g_toolkit.pManager) g_toolkit.pManager = new (MemoryTag::Quib) CQuib_Manager;
    return &g_toolkit;
}

CBaseControl* GetDeskTopControl() {
    return g_toolkit.pDeskTopControl;
}

CBaseControl* CreateControl(const char* className, CBaseControl* parent) {
    return g_toolkit.pManager ? g_toolkit.pManager->CreateControl(className, parent) : nullptr;
}

void DestroyControl(CBaseControl* control) {
    if (g_toolkit.pManager) g_toolkit.pManager->DestroyControl(control);
}
