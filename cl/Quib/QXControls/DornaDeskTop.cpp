#include "cl/Quib/QXControls/DornaDeskTop.h"

#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/Registration.h"
#include "Quib/RendererWrapper/MousePointer.h"
#include "Quib/RendererWrapper/RendererWrapper.h"
#include "cl/Quib/GameEditor/LuaDebuggerForm.h"
#include "cl/Quib/QXControls/DebugDeskTopStatusPanel.h"
#include "cl/core/Variables.h"
#include "engine/AppWindowInfo.h"
#include "engine/Draw.h"
#include "engine/EngineInterface.h"

OBJ_WITH_PROPS_CPP_DECL(CDornaDeskTop);

namespace {

constexpr TPoint2D kInitialSize{640, 480};
constexpr int kStatusPanelHeight = 24;

bool IsDebugMode() {
    return g_GUIModeFlags.Has(GUIMode::debug_mode);
}

}  // namespace

CDornaDeskTop* GetDornaDeskTop() {
    return dynamic_cast<CDornaDeskTop*>(g_toolkit.deskTop);
}

void CDornaDeskTop::Register() {
    REGISTER_CLASS_INTERNAL(CDornaDeskTop, CDeskTop, ECIF_GUI_TOOL);
}

int CDornaDeskTop::InitInstance() {
    size = kInitialSize;
    GetRendererWrapper()->GetMousePointer()->SetWindow(gm->GetAppWindowInfo()->window);
    if (const int error = CDeskTop::InitInstance()) return error;

    if (!(status_panel = CreateChild<CDebugDeskTopStatusPanel>())) return -1;
    status_panel->SetAlign(TAlign::bottom);
    status_panel->SetSize(0, kStatusPanelHeight);
    status_panel->state_flags.Set(ControlState::minimized);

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
    CDeskTop::ProcessFrame();
    if (IsDebugMode() && status_panel) status_panel->DrawDebugOverlay(*this, *GetRendererWrapper());
    if (ui_editor) ui_editor->state_flags.Set(ControlState::hidden, cl_show_vkr_ui_inspector->intValue == 0);
}

int CDornaDeskTop::MouseMove(TPoint2D point, TButtonMask buttons) {
    if (IsDebugMode() && status_panel) status_panel->TraceMouseMove(*this, point);
    return CDeskTop::MouseMove(point, buttons);
}

bool CDornaDeskTop::IsWindowAt(TPoint2D point) {
    const CBaseControl* control = FindControlAt(point, FindFlag::ShownOnly);
    return control && control != this;
}
