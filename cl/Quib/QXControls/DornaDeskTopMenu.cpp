// The developer's menu, and what its entries do.

#include <algorithm>

#include "Quib/Controls/Menu.h"
#include "Quib/Dialogs/OpenFileDialog.h"
#include "base/Format.h"
#include "cl/Quib/GameEditor/LuaDebuggerForm.h"
#include "cl/Quib/QXControls/DebugDeskTopStatusPanel.h"
#include "cl/Quib/QXControls/DornaDeskTop.h"
#include "cl/Quib/SpecificFiles/QXRendererWrapper.h"
#include "cl/ui/CFormManager.h"
#include "cl/ui/base/CForm.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineCommands.h"
#include "engine/IEngineCvars.h"
#include "platform/FileSystem.h"

namespace {

constexpr TPoint2D kUIEditorPos{20, 25};
constexpr TMenuItemFlags kCheckedSwitch = MenuItemFlag::show_check | MenuItemFlag::checked | MenuItemFlag::auto_modify;

/// The name goes into a command line, where it must stay one plain argument.
bool IsMapFolder(const platform::FolderEntry& entry) {
    // The parameter is an unsigned char so that bytes above 127 pass: 0xE0 is 224 here, while as a
    // signed char it would be -32, meet c <= ' ' and bar the folder.
    const auto isSpecial = [](unsigned char c) { return c <= ' ' || c == '\x7f' || c == ';' || c == '"' || c == '\''; };
    return entry.isFolder && !entry.name.starts_with('.') && std::ranges::none_of(entry.name, isSpecial);
}

/// Writing puts the script values back, so the edits become script values first. A null path is the form's own script.
void SaveForm(CForm& form, const char* path = nullptr) {
    // With keep_script_values set this step is skipped, and the form is saved with the script
    // values it already has.
    if (!g_GUIModeFlags.Has(GUIMode::keep_script_values)) form.StoreScriptProperties();
    form.Save(path);
}

}  // namespace

void CDornaDeskTop::CreateMainMenu() {
    CreateFileMenu();
    CreateEditMenu();
}

void CDornaDeskTop::CreateFileMenu() {
    if (!(mi_file = main_menu->AddItem("File", kMenuFile))) return;
    // The blank entry is a placeholder: RebuildMapsMenu clears it and lists the folders when Maps
    // itself is clicked.
    if ((mi_maps = mi_file->AddSubItem("Maps", kMenuMaps))) mi_maps->AddSubItem("", kNoEventCode);
    mi_file->AddSubItem("-", kNoEventCode);
    mi_file_new = mi_file->AddSubItem("New", kMenuNew);
    mi_file_open = mi_file->AddSubItem("Open", kMenuOpen);
    mi_file_save = mi_file->AddSubItem("Save", kMenuSave);
    mi_file_save_as = mi_file->AddSubItem("Save As", kMenuSaveAs);
    mi_file_save_all = mi_file->AddSubItem("Save All", kMenuSaveAll);
    mi_file->AddSubItem("-", kNoEventCode);
    mi_file_exit = mi_file->AddSubItem("Exit", kMenuExit);
}

void CDornaDeskTop::CreateEditMenu() {
    if (!(mi_edit = main_menu->AddItem("Edit", kMenuEdit))) return;
    mi_edit_design_mode = mi_edit->AddSubItem("Design Mode", kMenuDesignMode);
    mi_reduce_gamma = mi_edit->AddSubItem("Reduce Gamma", kMenuReduceGamma);
    mi_edit_gui_editor = mi_edit->AddSubItem("GUI Editor", kMenuGUIEditor);
    mi_edit_spare = mi_edit->AddSubItem("Game Editor", kMenuGameEditor);
    mi_vkr_ui_editor = mi_edit->AddSubItem("VKR UI Editor", kMenuUIEditor);
    // These two entries show a state, so they get a check mark. The mark set here is a start
    // value: RefreshEditMenu replaces it with the real state on a click on Edit.
    for (CMenuItem* item : {mi_edit_design_mode.Get(), mi_reduce_gamma.Get()}) {
        if (item) item->menu_item_flags.Set(kCheckedSwitch);
    }
}

// Does the work of this class's entries, then hands the same event to the base for every menu
// item, known or not. An event from another kind of sender stops here and doesn't reach the base.
void CDornaDeskTop::OnMainMenuClick(CMouseEvent* event) {
    const auto* item = dynamic_cast<const CMenuItem*>(event->sender);
    if (!item) return;
    switch (item->event_code) {
        case kMenuMaps:
            RebuildMapsMenu();
            break;
        case kMenuOpen:
            ShowOpenDialog();
            break;
        case kMenuSave:
            SaveCurrentForm();
            break;
        case kMenuSaveAs:
            ShowSaveAsDialog();
            break;
        case kMenuSaveAll:
            SaveAllForms();
            break;
        case kMenuEdit:
            RefreshEditMenu();
            break;
        case kMenuReduceGamma:
            g_bReduceGamma = !g_bReduceGamma;
            break;
        case kMenuUIEditor:
            ToggleUIEditor();
            break;
        case kMenuDebugGUI:  // the base flips the mode itself
            if (status_panel) status_panel->state_flags.Toggle(ControlState::minimized);
            break;
        default:
            break;
    }
    CDeskTop::OnMainMenuClick(event);
}

void CDornaDeskTop::Exit(CBaseEvent* /*event*/) {
    gm->pCommands->ExecuteText("exit");
}

// The editors

void CDornaDeskTop::RefreshEditMenu() {
    if (mi_edit_spare) mi_edit_spare->SetDisabled(gm->GetConnectionState() != ConnectionState::InGame);
    if (mi_edit_design_mode) mi_edit_design_mode->SetChecked(g_GUIModeFlags.Has(GUIMode::design_mode));
    if (mi_reduce_gamma) mi_reduce_gamma->SetChecked(g_bReduceGamma);
}

// The first call creates the editor and places it; later calls flip its hidden flag and don't move
// it again.
void CDornaDeskTop::ToggleUIEditor() {
    if (ui_editor) {
        ui_editor->state_flags.Toggle(ControlState::hidden);
    } else if ((ui_editor = CreateControl("CUIEditorForm", this))) {
        ui_editor->SetPos(kUIEditorPos.x, kUIEditorPos.y);
    } else {
        // Creation failed, so there is no window for the variable to match and it is left alone.
        return;
    }
    // The variable sets the inspector's visibility in every frame: left as it was, it would undo this in the next.
    gm->pCvars->SetInt("cl_show_vkr_ui_inspector", ui_editor->Is(ControlState::hidden) ? 0 : 1);
}

int CDornaDeskTop::OpenGameEditor(CBaseEvent* /*event*/) {
    if (game_editor) {
        game_editor->state_flags.Toggle(ControlState::hidden);
    } else {
        game_editor = CreateControl("CMainGameEditorForm", this);
    }
    UpdateMenuBarForEditor(game_editor);
    return 0;
}

void CDornaDeskTop::ShowLuaDebugger(bool show, int line, const char* source) {
    if (!lua_debugger) return;
    if (!show) return lua_debugger->Show(false);
    lua_debugger->CenterOnDeskTop();
    lua_debugger->Show(true);
    if (line < 0 || !source) return;
    lua_debugger->OpenScript(source, false);
    lua_debugger->GotoLine(line);
}

// The maps

void CDornaDeskTop::RebuildMapsMenu() {
    if (!mi_maps) return;
    mi_maps->ClearSubItems();
    std::vector<platform::FolderEntry> maps = platform::ListFolder("areas/*.*");
    std::erase_if(maps, [](const auto& entry) { return !IsMapFolder(entry); });
    for (const platform::FolderEntry& map : maps) {
        // Map entries carry no event code, so OnMainMenuClick has no case for them; the click
        // arrives through the handler registered here.
        if (CMenuItem* item = mi_maps->AddSubItem(map.name.c_str(), kNoEventCode)) {
            item->RegisterExternalHandler(EV_THIS_CONTROL_MOUSE_CLICK, &CDornaDeskTop::OnMapItemClick, this);
        }
    }
    // Keeps the submenu from being empty. It has no handler, so a click on it loads nothing.
    if (maps.empty()) mi_maps->AddSubItem("", kNoEventCode);
}

// The caption is a folder name that IsMapFolder let through, so it fits the command as it stands:
// a folder "village" gives "map village".
int CDornaDeskTop::OnMapItemClick(CMouseEvent* event) {
    if (!event || !event->cn_mouse_clicked_at) return kNotHandled;
    gm->pCommands->ExecuteText(va("map %s", event->cn_mouse_clicked_at->caption.text));
    return 0;
}

// The scripted forms' files

void CDornaDeskTop::SaveCurrentForm() {
    if (CForm* form = g_pFormManager->GetCurrentForm()) SaveForm(*form);
}

void CDornaDeskTop::SaveAllForms() {
    // The loop relies on GetAt giving null past the last form. No path is passed, so each form
    // goes to its own script.
    for (int index = 0; CForm* form = g_pFormManager->GetForms().GetAt(index); ++index) SaveForm(*form);
}

void CDornaDeskTop::ShowSaveAsDialog() {
    ShowFileDialog(FileDialogMode::SaveAs, "Save As");
}

void CDornaDeskTop::ShowOpenDialog() {
    ShowFileDialog(FileDialogMode::Open, "Open File");
}

// Serves both Open and Save As. It needs a current form, and a request made while a dialog is
// still there is ignored, so that dialog keeps its mode.
void CDornaDeskTop::ShowFileDialog(FileDialogMode mode, const char* title) {
    if (!g_pFormManager->GetCurrentForm() || file_dialog) return;
    if (!(file_dialog = CreateChild<COpenFileDialog>())) return;
    file_dialog_mode = mode;
    file_dialog->CenterOnDeskTop();
    // ShowModal must return before the user answers, because the caption and the button handlers
    // are set only after it.
    file_dialog->ShowModal();
    file_dialog->caption.text = title;
    for (CButton* button : {file_dialog->bt_ok.Get(), file_dialog->bt_cancel.Get()}) {
        button->RegisterExternalHandler(EV_THIS_CONTROL_MOUSE_CLICK, &CDornaDeskTop::OnFileDialogButton, this);
    }
}

int CDornaDeskTop::OnFileDialogButton(CMouseEvent* event) {
    if (!file_dialog) return kNotHandled;
    // Cancel destroys the dialog at once. The global DestroyControl is named because the member of
    // that name removes controls of the scripted form.
    if (event->cn_mouse_clicked_at == file_dialog->bt_cancel.Get()) {
        ::DestroyControl(file_dialog);
        return 0;
    }
    if (file_dialog_mode == FileDialogMode::SaveAs) {
        // The current form is asked for again, as it may have changed since the dialog was opened.
        // If there is none, the dialog stays open.
        CForm* form = g_pFormManager->GetCurrentForm();
        if (!form) return 0;
        SaveForm(*form, file_dialog->file_name.c_str());
    }
    file_dialog->OnCloseButton();
    file_dialog_mode = FileDialogMode::None;
    return 0;
}
