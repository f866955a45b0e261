// Design mode's selection of scripted controls, and what the desktop does when forms change under it.

#include <optional>

#include "Quib/Controls/Menu.h"
#include "Quib/EventSystem/Notice.h"
#include "cl/Quib/QXControls/DesignEditor.h"
#include "cl/Quib/QXControls/DornaDeskTop.h"
#include "cl/ui/CFormManager.h"
#include "cl/ui/base/CForm.h"

namespace {

constexpr TButtonMask kCtrlKeys = Button::Ctrl | Button::LeftCtrl | Button::RightCtrl;
constexpr platform::Point kNewControlSize{100, 20};

CForm* CurrentForm() {
    return g_pFormManager ? g_pFormManager->GetCurrentForm() : nullptr;
}

const CMenuItem* MenuItemOf(const CBaseEvent* event) {
    return event ? dynamic_cast<const CMenuItem*>(event->sender) : nullptr;
}

/// The control that a design pop-up entry stands for. The form may have changed while the menu was open, so the
/// pointer counts only while the current form holds that control.
std::optional<CControl*> ControlOfItem(const CMenuItem& item) {
    // There are three answers: the control if the form still holds it, a null pointer for an entry
    // that carries none, and nullopt for a control that is gone. Nothing is read through the
    // pointer here.
    auto* control = static_cast<CControl*>(item.user_data);
    const CForm* form = CurrentForm();
    if (!control) return nullptr;
    if (form && form->GetControls().Contains(control)) return control;
    return std::nullopt;
}

}  // namespace

CControl* FindCurrentFormControlAt(TPoint2D point, Flags<AlsoFind> also) {
    const CForm* form = CurrentForm();
    return form ? form->FindControlAt(UI_ScreenToForm({point.x, point.y}), also) : nullptr;
}

bool CDornaDeskTop::IsCtrlHeld() {
    return GetMouseButtons().HasAny(kCtrlKeys);
}

// Null while there is no editor window or it is of another kind, so a caller must check before
// using it.
IDesignEditor* CDornaDeskTop::GetDesignEditor() {
    auto* form = dynamic_cast<IDesignEditorForm*>(ui_editor.Get());
    return form ? form->GetDesignEditor() : nullptr;
}

void CDornaDeskTop::SelectionChanged() {
    selection.NotifyEditor(GetDesignEditor());
    UpdateSelectionRects();
}

// A dependent control changes nothing, even with exclusive set. After the clearing Toggle can only
// add; without it, a control already selected is dropped. Null with exclusive just empties the
// selection.
void CDornaDeskTop::SelectControl(CControl* control, bool exclusive) {
    if (control && control->dependent) return;
    if (exclusive) selection.Clear();
    if (control) selection.Toggle(*control);
    SelectionChanged();
}

// A plain click selects one control or, on empty ground, none. With Ctrl the control is toggled,
// and a miss keeps the selection.
void CDornaDeskTop::ClickSelect(CControl* control) {
    const bool ctrl = IsCtrlHeld();
    if (control) {
        SelectControl(control, !ctrl);
    } else if (!ctrl) {
        SelectControl(nullptr, true);
    }
}

void CDornaDeskTop::DestroyControl(CControl* control) {
    // OnRemove comes first, while the control is still in the form. OnFormControlRemoved takes
    // removed controls out of the selection, so the list can shrink during the walk below and is
    // taken from its end.
    const auto destroy = [](CControl& doomed) {
        doomed.OnRemove();
        CFormManager::RemoveControl(&doomed, CurrentForm());
    };
    if (control) {
        destroy(*control);
    } else {
        // A key slot takes its button along, which may be selected too.
        selection.ForEachFromLast(destroy);
    }
}

void CDornaDeskTop::CreateFormControl(const char* keyword) {
    CForm* form = CurrentForm();
    if (!form) return;
    CControl* control = CFormManager::CreateControl(keyword, keyword, form);
    if (!control) return;
    // The pop-up's position is in pixels, the control's rectangle in form units. A corner at (40,
    // 60) gives the rectangle 40, 60, 140, 80.
    const platform::Point corner = FormUnits::FromPixels({popup_pos.x, popup_pos.y});
    ControlRect{corner.x, corner.y, corner.x + kNewControlSize.x, corner.y + kNewControlSize.y}.WriteTo(*control);
    control->MakeNameUnique();
    if (IDesignEditor* editor = GetDesignEditor()) editor->ShowSelectedControl(control, nullptr, true);
}

void CDornaDeskTop::RunDesignEntry(const CMenuItem& item) {
    switch (item.event_code) {
        case EV_UI_CREATE_CONTROL:
            CreateFormControl(item.caption.text.c_str());
            break;
        case EV_UI_SELECT_CONTROL:
            // Two tests are needed: a stale entry gives nullopt, an entry without a control gives
            // null. Passing that null on would empty the selection when Ctrl is up.
            if (const auto control = ControlOfItem(item); control && *control) SelectControl(*control, !IsCtrlHeld());
            break;
        // A stale entry is refused, but a null control must get through. Were a stale one turned
        // into null, it would destroy the whole selection.
        case EV_UI_DESTROY_CONTROL:
            // An entry without a control stands for the whole selection.
            if (const auto control = ControlOfItem(item)) DestroyControl(*control);
            break;
        default:
            break;
    }
}

// Drops the desktop's own pointers to a control that is leaving the form, so that none of them is
// followed afterwards.
void CDornaDeskTop::OnFormControlRemoved(const CControl* control) {
    if (!control) return;
    selection.Remove(*control);
    design_mouse.Forget(control);
    if (popup_form_control == control) popup_form_control = nullptr;
    if (hovered_form_control == control) hovered_form_control = nullptr;
    UpdateSelectionRects();
}

void CDornaDeskTop::OnFormCleared() {
    selection.Clear();
    design_mouse.ForgetAll();
    hovered_form_control = nullptr;
    popup_form_control = nullptr;
    UpdateSelectionRects();
}

// The event's own code overrides the argument, which counts only when there is no event.
int CDornaDeskTop::ProcessEvent(CBaseEvent* event, TEventCode code, TProcessEventFlags flags) {
    switch (event ? event->event_code : code) {
        case EV_VDE_EDITOR_TO_VALUE:
            if (event && event->sender) {
                // An edited value may have moved or resized a control, so the rectangles are built
                // anew.
                selection_rects.Clear();
                UpdateSelectionRects();
            }
            break;
        case EV_UI_FORM_SHOWN:
            selection.Clear();
            UpdateSelectionRects();
            break;
        case EV_UI_CREATE_CONTROL:
        case EV_UI_SELECT_CONTROL:
        case EV_UI_DESTROY_CONTROL:
            if (const CMenuItem* item = MenuItemOf(event)) RunDesignEntry(*item);
            break;
        case EV_UI_CONTROL_REMOVED:
            OnFormControlRemoved(SubjectOf<CControl>(event));
            break;
        case EV_UI_FORM_CLEARED:
        case EV_UI_CONTROLS_CLEARED:
            OnFormCleared();
            break;
        case EV_UI_SEARCH:
            SearchControls();
            return 0;
        case EV_UI_OPEN_SEARCH: {
            const int result = OpenSearchDialog(event);
            // OpenSearchDialog returns 0 or -1: 0 ends the handling with or without the flag, and
            // -1 goes on to the base class.
            if (event && event->send_event_flags.Has(ProcessEventFlag::interrupt_if_handled) && result != -1) {
                return result;
            }
            if (result == 0) return 0;
            break;
        }
        default:
            break;
    }
    CDeskTop::ProcessEvent(event, code, flags);
    return 0;
}
