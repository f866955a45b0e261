// The design pop-up menu, the desktop's side of it, and the copying and pasting of scripted controls.

#include "cl/Quib/QXControls/DornaDesignUIPopUp.h"

#include "Quib/Controls/Menu.h"
#include "Quib/Dialogs/MessageBox.h"
#include "Quib/GUIShared/Clipboard.h"
#include "Quib/Interpreter/Interpriter.h"
#include "Quib/PropSystem/Registration.h"
#include "base/Format.h"
#include "cl/Quib/QXControls/ClientClassTag.h"
#include "cl/Quib/QXControls/DornaDeskTop.h"
#include "cl/core/Variables.h"
#include "cl/ui/CFormManager.h"
#include "cl/ui/ControlTypes.h"

OBJ_WITH_PROPS_CPP_DECL(CDornaDesignUIPopUp);

namespace {

// Sets the "Selection" entry of "Destroy" apart from the entries that carry a control's name.
constexpr TColor32 kSelectionEntryColor = 0xff7f0000;

// Null both without a form manager and without a current form, so callers have one pointer to
// test.
CForm* CurrentForm() {
    return g_pFormManager ? g_pFormManager->GetCurrentForm() : nullptr;
}

// The menu holds its items by weak reference, so an item may be missing; null is skipped here
// instead of at every call.
void SetEnabled(CMenuItem* item, bool enabled) {
    if (item) item->SetDisabled(!enabled);
}

void SetCaption(CMenuItem* item, const char* text) {
    if (item) item->caption.text = text;
}

/// Fills a sub-menu of "Select" or "Destroy" with one entry that stands for a control, or for the selection.
CMenuItem* AddControlEntry(CMenuItem& parent, const char* caption, CControl* control, TEventCode code) {
    // `user_data` is null for the entry that stands for the whole selection. Otherwise the control
    // may leave the form while the menu is open, so the pointer has to be looked up in the current
    // form before it is used.
    CMenuItem* entry = parent.AddSubItem(caption, code);
    if (entry) entry->user_data = control;
    return entry;
}

}  // namespace

void CDornaDesignUIPopUp::Register() {
    REGISTER_CLIENT_CLASS(CDornaDesignUIPopUp, CPopUpMenu, ECIF_GUI_TOOL)
        .Property("", &CDornaDesignUIPopUp::mi_create_control)
        .Property("", &CDornaDesignUIPopUp::mi_select)
        .Property("", &CDornaDesignUIPopUp::mi_destroy)
        .Property("", &CDornaDesignUIPopUp::mi_divider2)
        .Property("", &CDornaDesignUIPopUp::mi_show_main_menu)
        .Property("", &CDornaDesignUIPopUp::mi_divider1)
        .Property("", &CDornaDesignUIPopUp::mi_selection)
        .Property("", &CDornaDesignUIPopUp::mi_cut)
        .Property("", &CDornaDesignUIPopUp::mi_copy)
        .Property("", &CDornaDesignUIPopUp::mi_clear)
        .Property("", &CDornaDesignUIPopUp::mi_paste);
}

CDornaDesignUIPopUp::CDornaDesignUIPopUp() {
    // A right click on the menu is no click on the game's forms.
    abilities.Set(Ability::system_control);
}

int CDornaDesignUIPopUp::InitInstance() {
    // A nonzero result from the base goes straight back to the caller, before any item is added.
    if (const int error = CPopUpMenu::InitInstance()) return error;
    mi_create_control = AddItem("Create Control", kNoEventCode);
    mi_select = AddItem("Select", kNoEventCode);
    mi_destroy = AddItem("Destroy", kNoEventCode);
    mi_show_main_menu = AddItem("Show Main Menu", kNoEventCode);
    mi_divider1 = AddDivider();
    mi_selection = AddItem("Selection", kNoEventCode);
    mi_divider2 = AddDivider();
    mi_cut = AddItem("Cut", kNoEventCode);
    mi_copy = AddItem("Copy", kNoEventCode);
    mi_clear = AddItem("Clear", kNoEventCode);
    mi_paste = AddItem("Paste", kNoEventCode);
    if (mi_show_main_menu) mi_show_main_menu->SetShowCheck(true);

    if (mi_create_control) {
        // The types are added from the last index to the first: with three types, 2, 1, 0. All
        // entries share one event code, so the caption, which is the type's keyword, is what tells
        // them apart.
        for (int index = GetControlTypeCount() - 1; index >= 0; --index) {
            mi_create_control->AddSubItem(GetControlType(index)->keyword, EV_UI_CREATE_CONTROL);
        }
    }
    // Both have a sub-menu from the start, which each opening fills.
    for (CMenuItem* item : {mi_select.Get(), mi_destroy.Get()}) {
        // The blank entry has no event code and stands in until FillDesignPopUp removes it along
        // with the entries of earlier openings.
        if (item) item->AddSubItem("", kNoEventCode);
    }
    // An item that could not be added is not an error: its reference stays null, and the other
    // methods allow for that.
    return 0;
}

CMenuItem* CDornaDesignUIPopUp::AddDivider() {
    CMenuItem* item = AddItem("", kNoEventCode);
    // The flag alone makes a divider; otherwise this is a plain item without caption or event
    // code.
    if (item) item->menu_item_flags.Set(MenuItemFlag::divader);
    return item;
}

void CDornaDesignUIPopUp::PopUp(int x, int y, CBaseControl* owner) {
    // This is the one place that refreshes the marks and enabled states, so an open menu keeps
    // those of its opening. After a copy, for example, "Paste" becomes available the next time the
    // menu opens.
    UpdateItems();
    CPopUpMenu::PopUp(x, y, owner);
}

void CDornaDesignUIPopUp::UpdateItems() {
    const CDornaDeskTop* desktop = GetDornaDeskTop();
    if (mi_show_main_menu) {
        // The mark is read back from the menu bar's hidden flag, not remembered. A parent that is
        // no form, or a form without a menu bar, leaves the entry unmarked.
        const auto* form = dynamic_cast<const CBaseForm*>(parent);
        mi_show_main_menu->SetChecked(form && form->main_menu && !form->main_menu->Is(ControlState::hidden));
    }
    // Cut, copy and clear need a selection, paste needs text in the buffer; without a desktop all
    // four are disabled.
    const bool selected = desktop && !desktop->selection.IsEmpty();
    for (CMenuItem* item : {mi_cut.Get(), mi_copy.Get(), mi_clear.Get()}) SetEnabled(item, selected);
    SetEnabled(mi_paste, desktop && !desktop->paste_buffer.IsEmpty());
}

void CDornaDesignUIPopUp::Update() {
    CPopUpMenu::Update();
    if (Is(ControlState::hidden | ControlState::minimized) || !mi_selection) return;
    CDornaDeskTop* desktop = GetDornaDeskTop();
    // Ctrl may be pressed or let go while the menu is open, so the captions are set on each
    // update. SelectionCommand reads the key again at the click.
    const bool ctrl = desktop && desktop->IsCtrlHeld();
    SetCaption(mi_selection, ctrl ? "Sel Toggle" : "Sel Clear");
    SetCaption(mi_select, ctrl ? "Toggle Element" : "Select Element");
}

bool CDornaDesignUIPopUp::IsIn(const CMenuItem& item, const CMenuItem* parent) {
    // Only items that lie directly in that sub-menu count. A null parent, or one without a
    // sub-menu, contains nothing.
    return parent && parent->sub_menu && item.GetOwnerMenu() == parent->sub_menu.Get();
}

int CDornaDesignUIPopUp::OnMenuItemClick(CMouseEvent* event) {
    if (!event) return 0;
    auto* item = dynamic_cast<CMenuItem*>(event->sender);
    if (!item) return 1;
    // This has to hold for entries of the sub-menus too, or the first branch below would never be
    // reached.
    if (!item->IsChildOf(this)) return 0;
    CDornaDeskTop* desktop = GetDornaDeskTop();
    if (!desktop) return 1;

    // Entries of the three sub-menus carry event codes, which RunDesignEntry tells apart. The
    // items of the menu itself were all added with kNoEventCode and are told apart by identity. A
    // click on a sub-menu's own title matches no branch and just returns 1.
    if (IsIn(*item, mi_create_control) || IsIn(*item, mi_select) || IsIn(*item, mi_destroy)) {
        desktop->RunDesignEntry(*item);
    } else if (item == mi_show_main_menu) {
        ToggleMainMenu();
    } else if (item == mi_selection) {
        SelectionCommand();
    } else if (item == mi_cut) {
        CutSelection();
    } else if (item == mi_copy) {
        CopySelection();
    } else if (item == mi_clear) {
        ClearSelection();
    } else if (item == mi_paste) {
        PasteControls();
    }
    return 1;
}

void CDornaDesignUIPopUp::ToggleMainMenu() {
    auto* form = dynamic_cast<CBaseForm*>(parent);
    if (!mi_show_main_menu || !form || !form->main_menu) return;
    // The mark is flipped first and the bar then follows it: with a hidden bar and no mark, the
    // mark goes on and the hidden flag goes off.
    mi_show_main_menu->SetChecked(!mi_show_main_menu->IsChecked());
    form->main_menu->state_flags.Set(ControlState::hidden, !mi_show_main_menu->IsChecked());
}

void CDornaDesignUIPopUp::SelectionCommand() {
    CDornaDeskTop* desktop = GetDornaDeskTop();
    if (!desktop) return;
    if (!desktop->IsCtrlHeld()) {
        desktop->selection.Clear();
    } else if (const CForm* form = CurrentForm()) {
        // The inverse is gathered in a list of its own, because each test needs the old selection.
        // With A, B and C on the form and A selected, the result is B and C. Dependent controls
        // are left out, since they must never be selected.
        DesignControlList inverted;
        for (CControl* control : form->GetControls()) {
            if (!control->dependent && !desktop->selection.Contains(control)) inverted.Add(control);
        }
        desktop->selection.Assign(inverted);
    }
    // Runs after either branch, since both change the selection directly and the editor and the
    // frame records have to follow.
    desktop->SelectionChanged();
}

void CDornaDesignUIPopUp::CopySelection() {
    CDornaDeskTop* desktop = GetDornaDeskTop();
    if (!desktop) return;
    // The old text goes even when nothing is selected; the buffer is then empty, which disables
    // "Paste" at the next opening.
    desktop->paste_buffer.Clear();
    // With A selected before B, the section of B is written first.
    for (const CControl* control : desktop->selection.Controls().Reversed()) {
        WriteControlSection(desktop->paste_buffer, *control);
    }
}

void CDornaDesignUIPopUp::CutSelection() {
    // The copy must come first, because it reads the controls that ClearSelection then removes
    // from the form.
    CopySelection();
    ClearSelection();
}

void CDornaDesignUIPopUp::ClearSelection() {
    if (CDornaDeskTop* desktop = GetDornaDeskTop()) desktop->DestroyControl(nullptr);
}

void CDornaDesignUIPopUp::PasteControls() {
    CDornaDeskTop* desktop = GetDornaDeskTop();
    CForm* form = CurrentForm();
    if (!desktop || !form) return;

    CInterpriter source;
    source.SetText(desktop->paste_buffer.c_str());
    DesignControlList existing;
    // Taken before parsing, so that the new controls can be recognised afterwards by their absence
    // from this list.
    for (CControl* control : form->GetControls()) existing.Add(control);

    int result = xOK;
    for (TSmartStr token; result == xOK;) {
        // A token is read only to see whether text is left, then put back so that ParseControl
        // starts at the first word of its section. A last token that arrives together with the end
        // of the text still counts, hence both tests. An empty buffer ends here on the first pass,
        // with nothing made.
        if (source.ReadToken(token) == CTextSource::kEndOfText && token.IsEmpty()) break;
        source.UnreadToken();
        // Each pass reads one control; the first result other than xOK ends the loop and leads to
        // the error box.
        result = form->ParseControl(source);
    }
    if (result == xOK) {
        // Pasted sections bring the names of the controls they were copied from. If two are pasted
        // onto a form with five, only those two are renamed and the five keep the names that
        // scripts may refer to.
        for (CControl* control : form->GetControls()) {
            if (!existing.Contains(control)) control->MakeNameUnique();
        }
        return;
    }

    CWin32Clipboard().SetText(desktop->paste_buffer);
    std::string message = "Internal failure of parsing data in paste buf\nText of this buffer copied to clipboard.\n";
    for (const TInterpriterError& error : source.GetErrors()) {
        message +=
            Format("Offs %d, Pos (%d:%d), %s\n", error.offset, error.position.x, error.position.y, error.message);
    }
    CMessageBox::ShowMessage(nullptr, message.c_str(), "Internal Error");
}

// The desktop's side

int CDornaDeskTop::FillDesignPopUp(CBaseEvent* /*event*/) {
    // Only "Select" is required; "Destroy" may be null and is tested wherever it is used.
    if (!design_popup || !design_popup->mi_select || !design_popup->mi_select->GetOwnerMenu()) return 0;
    CMenuItem& select = *design_popup->mi_select;
    CMenuItem* destroy = design_popup->mi_destroy;
    for (CMenuItem* item : {&select, destroy}) {
        // The entries of the last opening go first, even when there is no current form; otherwise
        // they would pile up and point at controls from an earlier click.
        if (item && item->sub_menu) item->sub_menu->DestroyChildren(CMenuItem::kClassName);
    }
    const CForm* form = CurrentForm();
    if (!form) return 0;

    if (destroy && !selection.IsEmpty()) {
        // Added whatever lies under the point, so the selection can be destroyed from an empty
        // spot as well.
        if (CMenuItem* entry = AddControlEntry(*destroy, "Selection", nullptr, EV_UI_DESTROY_CONTROL)) {
            entry->window_color = kSelectionEntryColor;
        }
    }
    // The stored position is in pixels, while the controls are tested in the form's own units.
    const platform::Point point = FormUnits::FromPixels({popup_pos.x, popup_pos.y});
    bool listed = false;
    // Every control under the point is listed, not just the topmost, so covered ones can be
    // reached too.
    for (CControl* control : form->GetControls()) {
        if (!control->HitTest(FormUnits::ToUI(point))) continue;
        AddControlEntry(select, control->name.c_str(), control, EV_UI_SELECT_CONTROL);
        if (destroy) AddControlEntry(*destroy, control->name.c_str(), control, EV_UI_DESTROY_CONTROL);
        listed = true;
    }
    // With nothing under the point, a blank entry keeps each sub-menu from being empty; "Destroy"
    // needs none when it already has its "Selection" entry.
    if (!listed) {
        select.AddSubItem("", kNoEventCode);
        if (destroy && selection.IsEmpty()) destroy->AddSubItem("", kNoEventCode);
    }
    select.SetDisabled(!listed);
    // With two controls selected and none under the point, "Select" is disabled but "Destroy"
    // stays usable.
    if (destroy) destroy->SetDisabled(!listed && selection.IsEmpty());
    return 0;
}

void CDornaDeskTop::ToggleDesignPopUp(TPoint2D point, TButtonMask buttons) {
    // The release must be at the very pixel of the press, so a drag with the right button opens
    // nothing. `buttons` are those held before the release, as ForwardEngineMouse passes them, and
    // right must be the only mouse button among them; modifier keys don't matter.
    const bool wanted = point == design_mouse.mouse_down_pos && cl_show_vkr_ui->intValue != 0 &&
                        cl_disable_design_popup->intValue == 0 && g_GUIModeFlags.Has(GUIMode::design_mode) &&
                        (buttons & kMouseButtons) == Button::Right && GetModalWindows().IsEmpty();
    if (!wanted || !design_popup) return;
    // Not over the desktop's own windows (its menus, its hint, the status panel), nor off the desktop, where the
    // pointer goes while Shift is held and where the menu would open out of sight.
    const CBaseControl* under = FindControlAt(point, FindFlag::ShownOnly);
    if (under != this && (!under || under->CheckAncestorFlag(nullptr))) return;
    if (design_popup->Is(ControlState::hidden)) {
        // Both are set before PopUp, because FillDesignPopUp reads `popup_pos` as the menu opens
        // and would otherwise list the controls of the previous click.
        popup_pos = point;
        popup_form_control = FindCurrentFormControlAt(point);
        design_popup->PopUp(point.x, point.y, nullptr);
    } else {
        // A second right click closes the menu; it does not move it to the new point.
        design_popup->Close();
    }
}
