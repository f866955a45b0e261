/*
 * Lets a string value be picked in a file dialog as well as typed. A browse makes the dialog, or
 * reuses it, and hands it the present text; the dialog later answers through OnDialogResult, which
 * puts the chosen name into the text and writes it to the value. The dialog's class can be changed
 * between browses.
 */
#include "Quib/VisualDataEditors/FileNameVarEditorControl.h"

#include "Quib/Dialogs/OpenFileDialog.h"
#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/Registration.h"
#include "Quib/PropSystem/TypesList.h"

OBJ_WITH_PROPS_CPP_DECL(CFileNameVarEditorControl);

namespace {

constexpr int kButtonWidth = 16;

}  // namespace

void CFileNameVarEditorControl::Register() {
    REGISTER_CLASS_INTERNAL(CFileNameVarEditorControl, CStringEditorControl, ECIF_GUI_TOOL).Palette(kEditorsPalette);
    OfferAsEditor(kClassName, TypeKind::String, "file_name;*");
}

int CFileNameVarEditorControl::InitInstance() {
    if (const int error = CStringEditorControl::InitInstance()) return error;
    browse_button = AddSideButton(kButtonWidth, "textures/gui/cb_im_browse", &CFileNameVarEditorControl::OnBrowseClick);
    return browse_button ? 0 : -1;
}

// Reports an unknown or unfit class and falls back to COpenFileDialog, so the result is never
// null. The derivation test is what makes the static_cast in OnBrowseClick valid.
const char* CFileNameVarEditorControl::GetUsableDialogClass() const {
    const CClassInfo* classInfo = g_toolkit.pTypesList->FindClassInfo(dialog_class);
    if (!classInfo) {
        ReportToolkitError(
            "CFileNameVarEditorControl::OnBrowseClick\nAn attempt to change dialog class, that undefined (\"%s\")",
            dialog_class.c_str());
    } else if (!classInfo->IsDerivedFrom(COpenFileDialog::kClassName)) {
        ReportToolkitError(
            "CFileNameVarEditorControl::OnBrowseClick\nAn attempt to change dialog class, that not support methods of "
            "class \"COpenFileDialog\"");
    } else {
        return dialog_class.c_str();
    }
    return COpenFileDialog::kClassName;
}

int CFileNameVarEditorControl::OnBrowseClick(CMouseEvent* /*event*/) {
    // A changed `dialog_class` takes effect here, by discarding the dialog of the old class.
    if (dialog && dialog_class != dialog->GetClassName()) DestroyControl(dialog);
    if (!dialog) {
        if (!(dialog = static_cast<COpenFileDialog*>(CreateControl(GetUsableDialogClass(), this)))) return 0;
        dialog->close_action = TBaseFormCloseAction::hide;
        // Registered once for each dialog, as it is made; the hidden dialog keeps the handler for
        // later browses.
        dialog->RegisterExternalHandler(EV_DIALOG_RESULT, &CFileNameVarEditorControl::OnDialogResult, this);
    }
    dialog->file_name = *GetTextPtr();
    dialog->CenterOnDeskTop();
    dialog->ShowModal();
    return 0;
}

void CFileNameVarEditorControl::OnDialogResult(COpenFileDialog* sender, CDialogResultEvent* event) {
    if (event->result == COpenFileDialog::kResultOk) {
        *GetTextPtr() = sender->file_name;
        EditorToValue();
    } else if (event->result != COpenFileDialog::kResultCancel) {
        // Other results leave the dialog open.
        return;
    }
    if (sender->IsAlive()) sender->OnCloseButton();
}
