// The desktop's main menu and what its entries do.

#include "Quib/Controls/Menu.h"
#include "Quib/DeskTop/DeskTop.h"
#include "Quib/DeskTop/FormInfoMenuItem.h"
#include "Quib/Dialogs/BaseDialog.h"
#include "platform/Window.h"

namespace {

constexpr TPoint2D kInspectorPos{100, 100};
constexpr TMenuItemFlags kSwitch = MenuItemFlag::show_check | MenuItemFlag::auto_modify;

}  // namespace

// `main_menu` must exist before this call. If a top entry cannot be made, its whole branch is left
// out and the rest is still built.
void CDeskTop::CreateMainMenu() {
    if ((mi_file = main_menu->AddItem("File", kMenuFile))) {
        mi_file_new = mi_file->AddSubItem("New", kMenuNew);
        mi_file_open = mi_file->AddSubItem("Open", kMenuOpen);
        mi_file_save = mi_file->AddSubItem("Save", kMenuSave);
        mi_file_save_as = mi_file->AddSubItem("Save As", kMenuSaveAs);
        mi_file_save_all = mi_file->AddSubItem("Save All", kMenuSaveAll);
        mi_file->AddSubItem("Lan Menu", kMenuLan);
        // Has no event code, so `OnMainMenuClick` would do nothing for it.
        mi_file->AddSubItem("-", kNoEventCode);
        mi_file_exit = mi_file->AddSubItem("Exit", kMenuExit);
    }
    if ((mi_edit = main_menu->AddItem("Edit", kMenuEdit))) {
        mi_edit_design_mode = mi_edit->AddSubItem("Design Mode", kMenuDesignMode);
        if (mi_edit_design_mode) mi_edit_design_mode->menu_item_flags.Set(kSwitch | MenuItemFlag::checked);
        mi_edit->AddSubItem("GUI Editor", kMenuGUIEditor);
        mi_edit_gui_editor = mi_edit->AddSubItem("Game Editor", kMenuGameEditor);  // in spite of the property's name
    }
}

// Stops with false at the first entry it needs and cannot make; entries added before that stay in
// the menu.
bool CDeskTop::AddWindowsAndDebugMenus() {
    if (!(mi_windows = main_menu->AddItem("Windows", kNoEventCode))) return false;
    mi_windows->Show(false);
    if (!(mi_debug = main_menu->AddItem("Debug", kMenuDebug))) return false;
    if (!(mi_debug_gui = mi_debug->AddSubItem("GUI", kMenuDebugGUI))) return false;
    mi_debug_gui->menu_item_flags.Set(kSwitch);
    mi_debug_sys_obj_insp = mi_debug->AddSubItem("Sys Obj Insp", kMenuSysObjInsp);
    return mi_debug_sys_obj_insp;
}

void CDeskTop::OnMainMenuClick(CMouseEvent* event) {
    const auto* item = dynamic_cast<const CMenuItem*>(event->sender);
    // A sender that is not a menu item counts as `kNoEventCode` and falls through to the default
    // branch.
    switch (item ? item->event_code : kNoEventCode) {
        case kMenuExit:
            Exit(event);
            break;
        case kMenuDesignMode:
            ToggleDesignMode(event);
            break;
        case kMenuGUIEditor:
            ToggleGUIEditor(event);
            break;
        case kMenuGameEditor:
            OpenGameEditor(event);
            break;
        case kMenuDebugGUI:
            g_GUIModeFlags.Toggle(GUIMode::debug_mode);
            break;
        case kMenuSysObjInsp:
            ToggleObjectInspector();
            break;
        default:
            break;
    }
}

void CDeskTop::Exit(CBaseEvent* /*event*/) {
    platform::Exit(0);
}

int CDeskTop::ToggleDesignMode(CBaseEvent* /*event*/) {
    g_GUIModeFlags.Toggle(GUIMode::design_mode);
    return 0;
}

int CDeskTop::ToggleGUIEditor(CBaseEvent* /*event*/) {
    // The first call creates the editor and later ones only show or hide it. If creation fails,
    // `gui_editor` stays null, the mode and menu bar are left alone, and the next call tries
    // again.
    if (gui_editor) {
        gui_editor->state_flags.Toggle(ControlState::hidden);
    } else if (!(gui_editor = dynamic_cast<CBaseForm*>(CreateControl("CGUIEditorMainForm", this)))) {
        return 0;
    }
    // Design mode follows the editor's visibility, whatever `ToggleDesignMode` had chosen before.
    g_GUIModeFlags.Set(GUIMode::design_mode, !gui_editor->Is(ControlState::hidden));
    UpdateMenuBarForEditor(gui_editor);
    return 0;
}

void CDeskTop::UpdateMenuBarForEditor(CBaseControl* form) {
    // The menu bar and the form take turns: the bar is shown exactly while the form is hidden.
    if (main_menu && form) main_menu->Show(form->Is(ControlState::hidden));
}

void CDeskTop::ToggleObjectInspector() {
    if (sys_obj_insp) return sys_obj_insp->state_flags.Toggle(ControlState::hidden);
    if (!(sys_obj_insp = dynamic_cast<CBaseForm*>(CreateControl("CCSysObjInspForm", this)))) return;
    // Closing only hides the inspector, so the toggle at the top finds the same form the next
    // time.
    sys_obj_insp->close_action = TBaseFormCloseAction::hide;
    sys_obj_insp->SetPos(kInspectorPos.x, kInspectorPos.y);
    sys_obj_insp->Show(true);
}

// The "Windows" menu

void CDeskTop::AddFormToWindowsMenu(CBaseEvent* event) {
    auto* form = dynamic_cast<CBaseForm*>(event->sender);
    // Only direct children of the desktop that are not dialogs get an entry.
    if (!form || !mi_windows || dynamic_cast<CBaseDialog*>(form) || form->parent != this) return;
    CPopUpMenu* menu = mi_windows->GetSubMenu();
    if (CFormInfoMenuItem* entry = menu ? menu->CreateChild<CFormInfoMenuItem>() : nullptr) {
        // Gives the entry its first caption; `CFormInfoMenuItem::Update` keeps it current
        // afterwards.
        entry->caption.text = form->caption.text;
        entry->form = form;
    }
}

// Answers `kNotHandled` even after it has toggled a form, so the event is not used up here.
int CDeskTop::OnWindowsMenuClick(CMouseEvent* event) {
    const auto* entry = dynamic_cast<const CFormInfoMenuItem*>(event->cn_mouse_clicked_at);
    // `entry->form` is weak and turns null when the form dies, so a leftover entry does nothing.
    if (entry && entry->form && IsLeftButtonAlone(event->butons)) {
        entry->form->state_flags.Toggle(ControlState::hidden);
        if (auto* menu = dynamic_cast<CPopUpWindow*>(entry->parent)) menu->Close();
    }
    return kNotHandled;
}

// The form is only compared by address and never read, so the call does not depend on its state.
void CDeskTop::RemoveFromWindowsMenu(const CObjWithProps* form) {
    if (!mi_windows || !mi_windows->sub_menu) return;
    // Runs from the last entry to the first because entries are destroyed on the way, and does not
    // stop at the first match.
    for (CFormInfoMenuItem* entry : mi_windows->sub_menu->ChildrenOf<CFormInfoMenuItem>(ChildOrder::LastToFirst)) {
        if (entry->form == form) DestroyControl(entry);
    }
}
