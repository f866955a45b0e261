/*
 * Edits a picture's file name through two buttons, beside a text that is read-only. The drop-down
 * button loads the named picture into the popup's preview and opens the popup; the browse button
 * opens a dialog whose answer arrives in OnDialogResult and is written to the value. The buttons
 * and the popup are made in InitInstance, while the dialog waits for the first browse.
 */
#include "Quib/VisualDataEditors/ImageEditorControl.h"

#include "Quib/Dialogs/OpenImageDialog.h"
#include "Quib/PropSystem/Registration.h"

OBJ_WITH_PROPS_CPP_DECL(CImagePopUp);
OBJ_WITH_PROPS_CPP_DECL(CImageEditorControl);

namespace {

constexpr int kButtonWidth = 18;

}  // namespace

void CImagePopUp::Register() {
    REGISTER_CLASS_INTERNAL(CImagePopUp, CPopUpWindow, ECIF_GUI_TOOL_PART);
}

int CImagePopUp::InitInstance() {
    if (const int error = CPopUpWindow::InitInstance()) return error;
    if (!(preview = CreateChild<CImageButton>())) return -1;
    preview->align = TAlign::client;
    preview->abilities.Clear(Ability::can_click);
    preview->state_flags.Set(ControlState::read_only);
    preview->im_default->align = kStretched;
    return 0;
}

void CImageEditorControl::Register() {
    REGISTER_CLASS_INTERNAL(CImageEditorControl, CEditEditorControl, ECIF_GUI_TOOL).Palette(kEditorsPalette);
    OfferAsEditor(kClassName, TypeKind::String, "CImageFileName");
}

int CImageEditorControl::InitInstance() {
    if (const int error = CEditEditorControl::InitInstance()) return error;
    drop_down_button =
        AddSideButton(kButtonWidth, "textures/gui/cb_im_drop_down", &CImageEditorControl::OnDropDownClick);
    browse_button = AddSideButton(kButtonWidth, "textures/gui/cb_im_browse", &CImageEditorControl::OnBrowseClick);
    edit->state_flags.Set(ControlState::read_only);
    popup = CreateChild<CImagePopUp>();
    // Tested before the popup is used below; a missing part makes the whole editor fail.
    if (!drop_down_button || !browse_button || !popup) return -1;
    popup->Show(false);
    return 0;
}

int CImageEditorControl::OnDropDownClick(CMouseEvent* event) {
    CImage* image = popup && popup->preview ? popup->preview->im_default.get() : nullptr;
    if (!event || !image) return 0;

    const char* fileName = GetTextPtr()->c_str();
    // CanLoad answers 0 for a file that can be loaded. Otherwise the caption reports it, and the
    // popup opens all the same.
    if (image->CanLoad(fileName) == 0) {
        caption.text.Clear();
        image->SetFileName(fileName);
        image->color = kColorWhite;
    } else {
        caption.text = "Invalid Image";
    }
    const CBaseControl* button = drop_down_button;
    // The upper right corner of the button, on the screen: a button 18 wide gives its local point
    // (18, 0).
    const TPoint2D anchor = button ? button->ClientToScreen({button->size.x, 0}) : TPoint2D();
    popup->PopUp(anchor.x, anchor.y);
    return 0;
}

int CImageEditorControl::OnBrowseClick(CMouseEvent* /*event*/) {
    if (!dialog && !(dialog = CreateChild<COpenImageDialog>())) return 0;
    // Closing only hides the dialog, so that every later browse finds the same one.
    dialog->close_action = TBaseFormCloseAction::hide;
    dialog->RegisterExternalHandler(EV_DIALOG_RESULT, &CImageEditorControl::OnDialogResult, this);
    // An empty text leaves the dialog at the file name it had before.
    if (!GetTextPtr()->IsEmpty()) dialog->file_name = *GetTextPtr();
    dialog->CenterOnDeskTop();
    dialog->ShowModal();
    return 0;
}

void CImageEditorControl::OnDialogResult(COpenImageDialog* sender, CDialogResultEvent* event) {
    // Clear is an answer too: it stores an empty name. After other results the value stays, and
    // the dialog is closed in either case.
    if (event->result == COpenFileDialog::kResultOk || event->result == COpenFileDialog::kResultClear) {
        *GetTextPtr() = event->result == COpenFileDialog::kResultOk ? sender->GetFileName() : "";
        EditorToValue();
    }
    if (sender->IsAlive()) sender->OnCloseButton();
}
