// The designer's windows and menus, its keyboard commands and its selection.

#include "Quib/GUIEditor/GUIEditor.h"

#include "Quib/Controls/ComboBox.h"
#include "Quib/Controls/Menu.h"
#include "Quib/Controls/TreeView.h"
#include "Quib/DeskTop/DeskTop.h"
#include "Quib/Dialogs/MessageBox.h"
#include "Quib/Dialogs/OpenFileDialog.h"
#include "Quib/EventSystem/KeyCodes.h"
#include "Quib/GUIEditor/ControlToolBar.h"
#include "Quib/GUIEditor/DesignNames.h"
#include "Quib/GUIEditor/DesignPopUp.h"
#include "Quib/GUIEditor/GUIEditorObjectInspector.h"
#include "Quib/GUIEditor/GUIEditorOptions.h"
#include "Quib/GUIEditor/GUIEditorSaveForm.h"
#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/ObjectManager.h"
#include "Quib/PropSystem/Registration.h"
#include "Quib/VisualDataEditors/EventsTreeView.h"
#include "platform/AnsiLiteral.h"

namespace {

constexpr TPoint2D kInspectorPos{0, 78};
constexpr int kInspectorHeight = 640;
constexpr TMenuItemFlags kWindowSwitch = MenuItemFlag::show_check | MenuItemFlag::checked | MenuItemFlag::auto_modify;
// RunKeyCommand compares the modifiers for equality, so any other bit in the event's state has to
// be masked out first, or Ctrl with such a bit would no longer equal Ctrl.
constexpr TButtonMask kSummaryModifiers = Button::Shift | Button::Ctrl | Button::Alt;

// A window that was never made or is already gone counts as not shown.
bool IsShown(const CBaseControl* control) {
    return control && control->IsVisible();
}

// The inspector takes a list of plain objects, so the selection is copied into one; later changes
// to the selection do not reach that copy.
ObjectList AsObjects(const ControlList& controls) {
    ObjectList objects;
    for (CBaseControl* control : controls) objects.Add(control);
    return objects;
}

}  // namespace

OBJ_WITH_PROPS_CPP_DECL(CGUIEditorMainForm);

void CGUIEditorMainForm::Register() {
    REGISTER_CLASS_INTERNAL(CGUIEditorMainForm, CEditorForm, ECIF_GUI_PART);
}

CGUIEditorMainForm::~CGUIEditorMainForm() = default;

// Only a failure of the base class is reported. A menu entry or window that cannot be made leaves
// its reference null, and the other methods test those references before use.
int CGUIEditorMainForm::InitInstance() {
    if (const int error = CEditorForm::InitInstance()) return error;
    if (main_menu) {
        if ((mi_file = main_menu->AddItem("File", kFile))) {
            mi_file_new = mi_file->AddSubItem("New", kNew);
            mi_file_save = mi_file->AddSubItem("Save Script", kSaveScript);
            mi_file_open = mi_file->AddSubItem("Open Script", kOpenScript);
            mi_file_merge = mi_file->AddSubItem("Merger Script", kMergeScript);
            mi_file_exit = mi_file->AddSubItem("Exit", kExit);
        }
        if ((mi_edit = main_menu->AddItem("Edit", kEdit))) {
            mi_edit_undo = mi_edit->AddSubItem("Undo", kUndo);
            mi_edit_redo = mi_edit->AddSubItem("Redo", kRedo);
            mi_edit_sep1 = mi_edit->AddSubItem("-", kNoEventCode);
            mi_edit_cut = mi_edit->AddSubItem("Cut", kCut);
            mi_edit_copy = mi_edit->AddSubItem("Copy", kCopy);
            mi_edit_clear = mi_edit->AddSubItem("Clear", kClear);
            mi_edit_paste = mi_edit->AddSubItem("Paste", kPaste);
            mi_edit_sep2 = mi_edit->AddSubItem("-", kNoEventCode);
            if ((mi_edit_design_mode = mi_edit->AddSubItem("Design Mode", kDesignMode))) {
                mi_edit_design_mode->SetShowCheck(true);
            }
        }
        if ((mi_view = main_menu->AddItem("View", kView))) {
            if ((mi_view_inspector = mi_view->AddSubItem("Object Inspector", kObjectInspector))) {
                mi_view_inspector->menu_item_flags.Set(kWindowSwitch);
            }
            if ((mi_view_tool_bar = mi_view->AddSubItem("Controls Tool Bar", kControlsToolBar))) {
                mi_view_tool_bar->menu_item_flags.Set(kWindowSwitch);
            }
        }
        if ((mi_options = main_menu->AddItem("Options", kOptions)))
            mi_editor = mi_options->AddSubItem("Editor", kEditor);
    }
    if ((tool_bar = CreateChild<CControlToolBar>())) {
        tool_bar->abilities.Set(Ability::static_top | Ability::static_left);
        tool_bar->SetAlign(TAlign::top);
    }
    if ((inspector = CreateChild<CGUIEditorObjectInspectorForm>())) {
        inspector->SetPos(kInspectorPos.x, kInspectorPos.y);
        inspector->SetSize(inspector->size.x, kInspectorHeight);
    }
    if ((design_popup = CreateChild<CDesignPopUp>())) {
        design_popup->RegisterExternalHandler(
            EV_MENU_ITEM_CLICK, [this](CMouseEvent* event) { return OnDesignPopUpClick(event); }, this);
    }
    // Marks the children that exist at this point, so it has to come after the menu, palette,
    // inspector and context menu are made. SelectChildren skips controls with this mark. Dialogs
    // created later do not get it here.
    ForEachChild([](CBaseControl* child) { child->abilities.Set(Ability::system_control); });
    if (tool_bar) tool_bar->SetMode(PaletteMode::automatic);
    return 0;
}

// The map lives inside the inspector's events view, so the pointer is null without that view and
// must not be kept beyond its life.
CEventHandlerDescList* CGUIEditorMainForm::GetEventMap() const {
    return inspector && inspector->events_view ? &inspector->events_view->descriptors : nullptr;
}

// `topLevelCount` may be null; the File menu and saving pass it to learn whether the design has no
// top-level control, one or several.
ControlList CGUIEditorMainForm::CollectDesigned(int* topLevelCount) const {
    ControlList designed;
    ForEachInTree(&designed, this, topLevelCount);
    return designed;
}

// The menus

void CGUIEditorMainForm::OnMainMenuClick(CMouseEvent* event) {
    const auto* item = event ? dynamic_cast<const CMenuItem*>(event->sender) : nullptr;
    if (!item) return;
    // Each menu click clears the flag, and only the merge command sets it again. ReadFormFile
    // looks at it later, when the dialog has answered, so a merge must not leave it set for the
    // next plain opening.
    merge = false;
    switch (item->event_code) {
        case kFile:
            // The codes of the top entries run no command: they bring the states of their
            // sub-entries up to date.
            return UpdateFileMenu();
        case kNew:
            return NewForm();
        case kSaveScript:
            return SaveForm();
        case kOpenScript:
            return OpenFormDialog();
        case kMergeScript:
            merge = true;
            return OpenFormDialog();
        case kExit:
            // The inspector, the stored geometry and the primary control are emptied along with
            // the selection before the desktop is asked to toggle the editor.
            selection.RemoveAll();
            OnSelectionChanged();
            if (g_toolkit.pDeskTop) g_toolkit.pDeskTop->ToggleGUIEditor(event);
            return;
        case kEdit:
            return UpdateEditMenu();
        case kCut:
            // The selection itself is passed, not a copy, so the list can shrink while the command
            // works on it.
            CutControls(selection);
            return;
        case kCopy:
            CopyControls(selection);
            return;
        case kClear:
            DeleteControls(selection);
            return;
        case kPaste:
            return PasteNext();
        case kDesignMode:
            return g_GUIModeFlags.Toggle(GUIMode::design_mode);
        case kView:
            return UpdateViewMenu();
        case kObjectInspector:
            // Changes only the window's flag; UpdateViewMenu sets the check mark from the window's
            // real visibility.
            if (inspector) inspector->state_flags.Toggle(ControlState::hidden);
            return;
        case kControlsToolBar:
            if (tool_bar) tool_bar->state_flags.Toggle(ControlState::hidden);
            return;
        case kEditor:
            ShowOptions();
            return;
        default:
            return;
    }
}

void CGUIEditorMainForm::UpdateFileMenu() {
    int topLevel = 0;
    CollectDesigned(&topLevel);
    if (mi_file_new) mi_file_new->SetDisabled(topLevel == 0);
}

void CGUIEditorMainForm::UpdateEditMenu() {
    for (CMenuItem* item : {mi_edit_cut.Get(), mi_edit_copy.Get(), mi_edit_clear.Get()}) {
        if (item) item->SetDisabled(selection.IsEmpty());
    }
    // Depends on the clipboard alone: pasting needs no selection.
    if (mi_edit_paste) mi_edit_paste->SetDisabled(!ClipboardHasControls());
    for (CMenuItem* item : {mi_edit_undo.Get(), mi_edit_redo.Get()}) {
        if (item) item->SetDisabled(true);
    }
    // The flag is global and can change without this menu, so it is read afresh each time.
    if (mi_edit_design_mode) mi_edit_design_mode->SetChecked(g_GUIModeFlags.Has(GUIMode::design_mode));
}

void CGUIEditorMainForm::UpdateViewMenu() {
    if (mi_view_inspector) mi_view_inspector->SetChecked(IsShown(inspector));
    if (mi_view_tool_bar) mi_view_tool_bar->SetChecked(IsShown(tool_bar));
}

// The commands

void CGUIEditorMainForm::NewForm() {
    // Works on a list of its own, which also holds descendants; DeleteControls skips those that
    // have gone with their parents.
    DeleteControls(CollectDesigned());
    if (CEventHandlerDescList* events = GetEventMap()) events->RemoveAll();
    // SaveForm passes this name to the save form, so a new design must not inherit the old one's.
    form_name.Clear();
}

int CGUIEditorMainForm::DeleteControls(const ControlList& list) {
    const DispatchScope scope;
    // Destroying a control can take others out of the list, which is often the selection itself.
    for (int index = list.Count() - 1; index >= 0; --index) {
        CBaseControl* control = list[index];
        // The test for life has to come first: an entry may have been destroyed along with another
        // control, and then no method may be called on it.
        if (IsLiveObject(control) && !control->CheckAncestorFlag(this)) DestroyControl(control);
        // With five entries and index 4, a destruction that leaves one entry gives min(4, 1) = 1,
        // and the loop's decrement then visits index 0. An emptied list gives 0, then -1, which
        // ends the loop.
        index = std::min(index, list.Count());
    }
    return 0;
}

void CGUIEditorMainForm::OpenFormDialog() {
    // One dialog at a time: a second command while it is open does nothing.
    if (open_dialog) return;
    if (!(open_dialog = CreateControl<COpenFileDialog>(this))) return;
    open_dialog->AddFileMask("*.cff", "Form File (*.cff)", true);
    open_dialog->SetDirectory("editor/");
    // Registered before the dialog is shown, because its answer reaches the form only through this
    // handler.
    open_dialog->RegisterExternalHandler(
        EV_DIALOG_RESULT,
        [this](CDialogResultEvent* event) {
            return OnOpenDialogResult(dynamic_cast<COpenFileDialog*>(event->sender), event->result);
        },
        this);
    open_dialog->CenterOnDeskTop();
    open_dialog->ShowModal(this);
}

int CGUIEditorMainForm::OnOpenDialogResult(COpenFileDialog* dialog, int result) {
    switch (result) {
        case COpenFileDialog::kResultCancel:
            // Cancel closes the dialog here. On OK, ReadFormFile still needs it for the file name,
            // so closing is left to that method.
            if (dialog) dialog->OnCloseButton();
            return 1;
        case COpenFileDialog::kResultOk:
            // The reader empties the design itself unless `merge` is set, and only once the file has been read: a
            // file that cannot be read would otherwise leave the developer with nothing.
            return ReadFormFile();
        default:
            return result;
    }
}

void CGUIEditorMainForm::SaveForm() {
    // A save form from an earlier command was set up with an older list of controls, so it is
    // replaced, not shown again.
    if (save_form) DestroyControl(save_form);
    int topLevel = 0;
    const ControlList designed = CollectDesigned(&topLevel);
    if (topLevel == 0) {
        CMessageBox::ShowMessage(this, "Нечего сохранять"_ansi, "No Selection");
        return;
    }
    // The form file and the generated class describe one root. A panel with ten buttons on it has
    // one top-level control and can be saved; two panels side by side cannot.
    if (topLevel > 1) {
        CMessageBox::ShowMessage(this,
                                 "Только один объект может находиться на ребочем столе\n"
                                 "В противном случае сохранение невозможно"_ansi,
                                 "Unable To Save");
        return;
    }
    // Leaving the row stores a handler name that is still being typed.
    if (inspector && inspector->events_view) inspector->events_view->SelectNode(nullptr, false);
    if (!(save_form = CreateControl<CGUIEditorSaveForm>(this))) return;
    save_form->CenterOnDeskTop();
    // Has to precede ShowModal, so that the form opens already filled. The event map may be null
    // here.
    save_form->Setup(designed, GetEventMap(), form_name.c_str());
    save_form->ShowModal(this);
}

int CGUIEditorMainForm::ShowOptions() {
    // Returns -1 when the form cannot be created; the menu command ignores the result.
    if (!(options_form = CreateControl<CGUIEditorOptionsForm>(this))) return -1;
    options_form->CenterOnDeskTop();
    options_form->ShowModal(this);
    return 0;
}

// The keys

int CGUIEditorMainForm::OnKeyPress(CKeyboardEvent* event) {
    if (event) RunKeyCommand(event->key, event->shift & kSummaryModifiers);
    // The command can end this form's life, in which case the base class must not be called.
    // Otherwise the base gets the key even when a command has used it.
    return IsAlive() ? CEditorForm::OnKeyPress(event) : 0;
}

void CGUIEditorMainForm::RunKeyCommand(uint32_t key, TButtonMask modifiers) {
    // With snapping on and the default grid, an arrow key asks for an offset of 5 pixels,
    // otherwise 1.
    const int step = g_GUIModeFlags.Has(GUIMode::snap_to_grid) ? GridStep : 1;
    if (modifiers == Button::Ctrl) {
        switch (key) {
            case kKeyCtrlV:
                return PasteNext();
            case kKeyCtrlC:
            case kKeyInsert:
                CopyControls(selection);
                return;
            case kKeyCtrlX:
            case kKeyDelete:
                CutControls(selection);
                return;
            case kKeyCtrlD:
                return SelectChildren();
            case kKeyCtrlA:
                return ClearSelection();
            default:
                return;
        }
    }
    const bool isShift = modifiers == Button::Shift;
    // Combinations run nothing: Ctrl+Shift+V equals neither Ctrl nor Shift and is not empty, so it
    // ends here.
    if (!isShift && !modifiers.IsEmpty()) return;
    // Shift+Right resizes by {step, 0}; Right alone moves by the same offset.
    const auto apply = [&](TPoint2D offset) { isShift ? ResizeSelectionBy(offset) : MoveSelectionBy(offset); };
    switch (key) {
        case kKeyInsert:
            // Insert pastes with Shift and copies with Ctrl, in the branch above; alone it does
            // nothing.
            if (isShift) PasteNext();
            return;
        case kKeyDelete:
            if (!isShift) DeleteControls(selection);
            return;
        case kKeyRight:
            return apply({step, 0});
        case kKeyLeft:
            return apply({-step, 0});
        case kKeyDown:
            return apply({0, step});
        case kKeyUp:
            return apply({0, -step});
        default:
            return;
    }
}

// The selection

void CGUIEditorMainForm::SelectControl(CBaseControl* control) {
    selection.RemoveAll();
    // Null leaves the selection empty, as ClearSelection does.
    if (control) selection.Add(control);
    OnSelectionChanged();
}

void CGUIEditorMainForm::ClearSelection() {
    selection.RemoveAll();
    OnSelectionChanged();
}

void CGUIEditorMainForm::SelectChildren() {
    if (selection.IsEmpty()) return;
    // The loop adds to the selection, so it walks a copy. Walking the selection itself would reach
    // the children just added and go on to theirs.
    const ControlList selected = selection;
    for (const CBaseControl* control : selected) {
        for (CBaseControl* child : control->children) {
            // The editor's own controls and the inner parts of compound controls are not selected
            // separately.
            if (child->Can(Ability::system_control | Ability::part_of_another)) continue;
            // A child that was already selected must not be entered twice. The parents stay
            // selected too.
            if (!selection.Contains(child)) selection.Add(child);
        }
    }
    OnSelectionChanged();
}

// Brings what depends on the selection into line with it: the inspector, the stored geometry, the
// primary control and the combo's label. Code that changes the selection calls this afterwards.
void CGUIEditorMainForm::OnSelectionChanged() {
    if (inspector) inspector->SetObjects(AsObjects(selection));
    StoreSelectionRects();
    primary_control = selection.IsEmpty() ? nullptr : ReduceToTopmost(selection, nullptr);
    if (inspector && inspector->object_combo) {
        // The label names a single object; for none or several it is empty.
        inspector->object_combo->text.text = selection.Count() == 1 ? ObjectLabel(*selection.First()) : TSmartStr();
    }
}

void CGUIEditorMainForm::StoreSelectionRects() {
    // Add leaves an existing record unchanged, so without this a control that stays selected would
    // keep its old place and size.
    design_rects.RemoveAll();
    for (CBaseControl* control : selection) design_rects.Add(control);
}

int CGUIEditorMainForm::OnAnyObjectDestroying(CBaseEvent* event) {
    CObjWithProps* dying = event ? event->sender : nullptr;
    if (auto* control = dynamic_cast<CBaseControl*>(dying)) {
        // Taken out before the inspector gets the list again, so that the list no longer holds the
        // dying control.
        const bool wasSelected = selection.Remove(control);
        if (inspector) {
            inspector->SetObjects(AsObjects(selection));
            inspector->RemoveObject(control);
            // The combo's text would go on naming the dead control.
            if (wasSelected && inspector->object_combo) inspector->object_combo->text.text.Clear();
        }
        // Only this control's record goes. OnSelectionChanged is not used here, since it would
        // store the geometry of the remaining controls anew and lose the one from which their move
        // or resize started.
        design_rects.Remove(control);
        std::erase_if(m_lifted, [control](const LiftedControl& lifted) { return lifted.control == control; });
    }
    // The base class gets the event in each case, also for objects that are not controls.
    return CEditorForm::OnAnyObjectDestroying(event);
}
