/*
 * Builds the desktop's tool windows and adds the debug and design-mode steps to the base desktop's
 * frame, mouse and key handling. ProcessFrame first turns the engine's input into calls of the
 * mouse methods, then lets the base run the windows, and draws the debug overlay last. The mouse
 * methods feed `design_mouse` and then hand the same call to the base, so the toolkit's windows
 * still receive it. The selection, its frame records and the pop-up's position are shared with the
 * design menu and the drawing code through GetDornaDeskTop or the desktop itself.
 */
#include "cl/Quib/QXControls/DornaDeskTop.h"

#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/Registration.h"
#include "Quib/RendererWrapper/MousePointer.h"
#include "Quib/RendererWrapper/RendererWrapper.h"
#include "cl/Quib/GameEditor/LuaDebuggerForm.h"
#include "cl/Quib/QXControls/ClientClassTag.h"
#include "cl/Quib/QXControls/DebugDeskTopStatusPanel.h"
#include "cl/Quib/QXControls/DesignEditor.h"
#include "cl/Quib/QXControls/DornaDesignUIPopUp.h"
#include "cl/core/Variables.h"
#include "engine/AppWindowInfo.h"
#include "engine/Draw.h"
#include "engine/EngineInterface.h"

OBJ_WITH_PROPS_CPP_DECL(CDornaDeskTop);

namespace {

// Holds only until AdjustToScreen takes over the engine's screen size.
constexpr TPoint2D kInitialSize{640, 480};
constexpr int kStatusPanelHeight = 24;
constexpr uint32_t kClearSelectionKey = 4;  // Ctrl+D

bool IsDebugMode() {
    return g_GUIModeFlags.Has(GUIMode::debug_mode);
}

}  // namespace

CDornaDeskTop* GetDornaDeskTop() {
    return dynamic_cast<CDornaDeskTop*>(g_toolkit.pDeskTop);
}

void CDornaDeskTop::Register() {
    REGISTER_CLIENT_CLASS(CDornaDeskTop, CDeskTop, ECIF_GUI_TOOL);
}

int CDornaDeskTop::InitInstance() {
    size = kInitialSize;
    GetRendererWrapper()->GetMousePointer()->SetWindow(gm->GetAppWindowInfo()->window);
    if (const int error = CDeskTop::InitInstance()) return error;

    if (!(status_panel = CreateChild<CDebugDeskTopStatusPanel>())) return -1;
    status_panel->SetAlign(TAlign::bottom);
    status_panel->SetSize(0, kStatusPanelHeight);
    status_panel->state_flags.Set(ControlState::minimized);

    if (!(design_popup = CreateChild<CDornaDesignUIPopUp>())) return -1;
    // Ties each opening of the menu to the filling of its "Select" and "Destroy" lists.
    design_popup->RegisterExternalHandler(EV_OPEN_POP_UP, &CDornaDeskTop::FillDesignPopUp, this);

    if (!(lua_debugger = CreateChild<CLuaDebuggerForm>())) return -1;
    lua_debugger->Show(false);
    return 0;
}

void CDornaDeskTop::AdjustToScreen() {
    const ScreenInfoRecord screen = GetScreenInfo();
    size = {static_cast<int32_t>(screen.width), static_cast<int32_t>(screen.height)};
    GetRendererWrapper()->SetScreenSize(size);
}

void CDornaDeskTop::ProcessFrame() {
    const DispatchScope scope;
    ForwardEngineMouse();
    // The editor's mode button puts its walk of the selection before or after the windows' frame.
    IDesignEditor* editor = GetDesignEditor();
    const SelectionWalk walk = editor ? editor->GetSelectionWalk() : SelectionWalk::None;
    if (walk == SelectionWalk::BeforeWindows) editor->WalkSelectedControls();
    CDeskTop::ProcessFrame();
    // The editor is fetched again because the windows' frame may have closed it, which would leave
    // the earlier pointer dangling.
    if (walk == SelectionWalk::AfterWindows && (editor = GetDesignEditor())) editor->WalkSelectedControls();
    if (IsDebugMode()) DrawDebugOverlay(*this, debug_hot_control, *GetRendererWrapper());
    // Set every frame, so the variable overrules whatever else shows or hides the editor; the
    // editor itself stays alive.
    if (ui_editor) ui_editor->state_flags.Set(ControlState::hidden, cl_show_vkr_ui_inspector->intValue == 0);
}

int CDornaDeskTop::MouseDown(TPoint2D point, TButtonMask buttons) {
    design_mouse.Press(point);
    DesignMouseDown(point, buttons);
    return CDeskTop::MouseDown(point, buttons);
}

int CDornaDeskTop::MouseUp(TPoint2D point, TButtonMask buttons) {
    design_mouse.FinishDrag();
    // Stands between the two calls so that the press is still on record: the pop-up opens only if
    // `mouse_down_pos` equals the release point.
    ToggleDesignPopUp(point, buttons);
    design_mouse.Release();
    return CDeskTop::MouseUp(point, buttons);
}

int CDornaDeskTop::MouseMove(TPoint2D point, TButtonMask buttons) {
    if (ui_editor && ui_editor->IsVisible()) {
        if (IDesignEditor* editor = GetDesignEditor()) editor->ShowControlUnderMouse(point, buttons);
    }
    if (IsDebugMode()) {
        debug_hot_control = FindControlAt(point, FindFlag::Descend);
        if (status_panel) status_panel->TraceMouseMove(*this, point, debug_hot_control);
    }
    // Only movement depends on this variable; presses and releases reach `design_mouse`
    // regardless.
    if (cl_disable_vkr_ui_execution->intValue != 0) DesignMouseMove(point, buttons);
    return CDeskTop::MouseMove(point, buttons);
}

int CDornaDeskTop::OnKeyPress(CKeyboardEvent* event) {
    // The selection lives in the frame records, the list and the editor's form, so all three are
    // emptied together. The base still gets the key afterwards.
    if (ui_editor && ui_editor->IsVisible() && event && event->key == kClearSelectionKey) {
        selection_rects.Clear();
        selection.Clear();
        if (auto* editorForm = dynamic_cast<IDesignEditorForm*>(ui_editor.Get())) editorForm->ClearSelection();
    }
    return CDeskTop::OnKeyPress(event);
}

bool CDornaDeskTop::IsWindowAt(TPoint2D point) {
    const CBaseControl* control = FindControlAt(point, FindFlag::ShownOnly);
    return control && control != this;
}
