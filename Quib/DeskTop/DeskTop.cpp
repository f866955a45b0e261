// The desktop's life and frame, and the layers that it keeps above its children: pop-ups and the hint.

#include "Quib/DeskTop/DeskTop.h"

#include "Quib/Controls/HintWindow.h"
#include "Quib/Controls/Menu.h"
#include "Quib/Controls/ScrollBar.h"
#include "Quib/EventSystem/EventQueue.h"
#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/Registration.h"
#include "Quib/RendererWrapper/RendererWrapper.h"
#include "base/Math.h"

OBJ_WITH_PROPS_CPP_DECL(CDeskTop);

namespace {

constexpr uint32_t kHintDelayMs = 1000;
constexpr TPoint2D kHintOffset{25, 0};
constexpr TPoint2D kFramePenStart{12, 100};

TPoint2D KeepWithin(TPoint2D point, TPoint2D last) {
    return {Min(point.x, last.x), Min(point.y, last.y)};
}

}  // namespace

void CDeskTop::Register() {
    REGISTER_CLASS_INTERNAL(CDeskTop, CMainForm, ECIF_GUI_TOOL)
        .Property("mi_file", &CDeskTop::mi_file)
        .Property("", &CDeskTop::mi_file_new)
        .Property("", &CDeskTop::mi_file_open)
        .Property("", &CDeskTop::mi_file_save)
        .Property("", &CDeskTop::mi_file_save_as)
        .Property("", &CDeskTop::mi_file_save_all)
        .Property("mi_file_exit", &CDeskTop::mi_file_exit)
        .Property("mi_edit", &CDeskTop::mi_edit)
        .Property("mi_edit_design_mode", &CDeskTop::mi_edit_design_mode)
        .Property("mi_edit_gui_editor", &CDeskTop::mi_edit_gui_editor)
        .Property("", &CDeskTop::mi_edit_spare)
        .Property("", &CDeskTop::mi_debug)
        .Property("", &CDeskTop::mi_debug_gui)
        .Property("", &CDeskTop::mi_debug_spare)
        .Property("", &CDeskTop::mi_debug_sys_obj_insp)
        .Property("mi_windows", &CDeskTop::mi_windows)
        .Property("hint_window", &CDeskTop::hint_window)
        .Property("gui_editor", &CDeskTop::gui_editor, "CGUIEditorMainForm*")
        .Property("", &CDeskTop::sys_obj_insp, "CCSysObjInspForm*");
}

CDeskTop::CDeskTop() : m_lastPointerActivity(GetToolkitTime()) {
    CBaseControl::SetRoot(this);
    draw_flags.Clear(ControlDraw::border | ControlDraw::header | ControlDraw::window_content);
    abilities.Set(Ability::desktop_root);
}

int CDeskTop::InitInstance() {
    if (const int error = CMainForm::InitInstance()) return error;
    main_menu->abilities.Set(Ability::system_control);
    CreateMainMenu();
    if (!AddWindowsAndDebugMenus()) return -1;
    AdjustToScreen();
    MarkScrollBarsAsSystem();
    if ((hint_window = CreateChild<CHintWindow>())) hint_window->Show(false);
    return 0;
}

void CDeskTop::MarkScrollBarsAsSystem() {
    auto_bt->abilities.Set(Ability::system_control);
    for (CScrollBar* bar : {vert_sb.Get(), horz_sb.Get()}) {
        bar->abilities.Set(Ability::system_control);
        for (CBaseControl* button : bar->children) button->abilities.Set(Ability::system_control);
    }
}

void CDeskTop::SetParent(CBaseControl* newParent) {
    CMainForm::SetParent(newParent);
    SetRoot(this);
}

int CDeskTop::OnAnyObjectDestroying(CBaseEvent* event) {
    ForgetObject(event);
    CMainForm::OnAnyObjectDestroying(event);
    return 0;
}

void CDeskTop::ForgetObject(CBaseEvent* event) {
    auto* control = dynamic_cast<CBaseControl*>(event->sender);
    if (!control) return;
    m_popUps.Remove(control);
    std::erase_if(m_enteredControls, [&](const CBaseControl* entered) { return !entered || entered == control; });
    if (control->IsForm()) {
        OnFormClosed(control);
        RemoveFromWindowsMenu(control);
    }
    m_modalWindows.Forget(control);
}

// The frame

void CDeskTop::ProcessFrame() {
    const DispatchScope scope;
    AdjustToScreen();
    UpdateTree();
    CheckDelayedClick(GetMouseButtons());
    UpdateHint();
    if (CEventQueue* queue = g_toolkit.pEventQueue) {
        queue->ProcessEvents();
        queue->RemoveAll();
    }
    if (CRendererWrapper* renderer = GetRendererWrapper()) {
        renderer->ResetViewport();
        renderer->MoveTo(kFramePenStart);
    }
}

void CDeskTop::Draw(TPoint2D origin, const TRect2D& clip, CRendererWrapper& renderer) {
    const DispatchScope scope;
    CMainForm::Draw(origin, clip, renderer);
    if (!IsVisible()) return;
    // After the menu bar, which a form draws over its children: the pop-ups and the hint cover everything.
    for (int index = 0; index < m_popUps.Count(); ++index) {
        CPopUpWindow* popup = m_popUps.GetAt(index);
        if (popup && popup->IsChildOf(this)) popup->Draw(origin, clip, renderer);
    }
    if (hint_window) hint_window->Draw(origin, clip, renderer);
}

void CDeskTop::DrawChildren(TPoint2D origin, const TRect2D& clip, CRendererWrapper& renderer) {
    const DispatchScope scope;
    CMainForm::DrawChildren(origin, clip, renderer);
    // Drawing may close a window and free its slot, so each slot is read when its turn comes.
    for (int slot = 0; slot < m_modalWindows.GetCapacity(); ++slot) {
        if (const TModalWindowRecord* modal = m_modalWindows.GetAt(slot)) modal->window->Draw({}, clip, renderer);
    }
}

CBaseControl* CDeskTop::FindControlAt(TPoint2D point, FindFlags flags) {
    const auto findIn = [&](CBaseControl* window) {
        return window ? window->FindControlAt(window->ScreenToClient(ClientToScreen(point)), flags) : nullptr;
    };
    for (int index = m_popUps.Count() - 1; index >= 0; --index) {
        if (CBaseControl* found = findIn(m_popUps.GetAt(index))) return found;
    }
    for (int slot = 0; slot < m_modalWindows.GetCapacity(); ++slot) {
        const TModalWindowRecord* modal = m_modalWindows.GetAt(slot);
        if (CBaseControl* found = modal ? findIn(modal->window) : nullptr) return found;
    }
    return CMainForm::FindControlAt(point, flags);
}

// Pop-ups

void CDeskTop::ShowPopUp(CPopUpWindow* popup, int x, int y, CBaseControl* /*owner*/) {
    if (!popup) return;
    const DispatchScope scope;
    popup->BringToFront();
    popup->pos = {x, y};
    popup->Show(true);
    m_popUps.Add(popup);
    popup->UpdateLayout();
    popup->pos = KeepWithin({x, y}, size - popup->size);
    if (popup->IsAlive()) popup->NotifyOpenPopUp();
}

void CDeskTop::ClosePopUp(CPopUpWindow* popup) {
    if (!popup) return;
    const DispatchScope scope;
    m_popUps.Remove(popup);
    popup->Show(false);
    if (popup->IsAlive()) popup->NotifyClosePopUp();
}

void CDeskTop::CloseOutsidePopUps(TPoint2D point) {
    if (HasPopUp()) m_popUps.CloseOutside(FindDeepestAt(point));
}

// The hint

void CDeskTop::HideHint() {
    if (hint_window) hint_window->state_flags.Set(ControlState::hidden);
}

void CDeskTop::UpdateHint() {
    if (!hint_window || !hint_window->Is(ControlState::hidden)) return;
    if (GetToolkitTime() - m_lastPointerActivity < kHintDelayMs) return;
    CBaseControl* control = FindDeepestAt(pointer_position);
    if (control && control->Can(Ability::allow_hint) && !control->hint.IsEmpty()) ShowHint(control, pointer_position);
}

void CDeskTop::ShowHint(CBaseControl* control, TPoint2D point) {
    if (!hint_window) return;
    hint_window->state_flags.Clear(ControlState::hidden);
    hint_window->pos = KeepWithin(point + kHintOffset, size - hint_window->size - border_size - border_size);
    hint_window->text.text = control->hint;
}
