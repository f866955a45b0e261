/*
 * Edits a colour whose text is the master copy. UpdateSelectColor derives the button's colour from
 * the text, and the palette window takes its colour from the button. Ok in that window sends the
 * choice the other way, into the text and then through EditorToValue into the value, while Cancel
 * only closes it. A right click shows the mixing dialog instead.
 */
#include "Quib/VisualDataEditors/ColorVarEditorControl.h"

#include "Quib/GUIShared/NumberText.h"
#include "Quib/PropSystem/Registration.h"
#include "Quib/VisualDataEditors/ColorDialogPopUp.h"
#include "Quib/VisualDataEditors/ColorSelectDialog.h"

OBJ_WITH_PROPS_CPP_DECL(CColorVarEditorControl);

namespace {

constexpr int kButtonWidth = 40;

}  // namespace

void CColorVarEditorControl::Register() {
    REGISTER_CLASS_INTERNAL(CColorVarEditorControl, CEditEditorControl, ECIF_GUI_TOOL)
        .Palette(kEditorsPalette)
        .Property("popup", &CColorVarEditorControl::popup)
        .Property("select", &CColorVarEditorControl::select)
        .Property("dialog", &CColorVarEditorControl::dialog);
    OfferAsEditor(kClassName, TypeKind::Int, "TColor32");
}

int CColorVarEditorControl::InitInstance() {
    if (const int error = CEditEditorControl::InitInstance()) return error;
    select = AddSideButton<CButton>(kButtonWidth, &CColorVarEditorControl::OnSelectClick);
    popup = CreateChild<CColorDialogPopUp>();
    if (!select || !popup) return -1;
    popup->Show(false);
    // The palette window's InitInstance makes both buttons or returns an error, so they are used
    // here without a test.
    popup->bt_ok->RegisterExternalHandler(EV_THIS_CONTROL_MOUSE_CLICK, &CColorVarEditorControl::OnPopupOk, this);
    popup->bt_cancel->RegisterExternalHandler(EV_THIS_CONTROL_MOUSE_CLICK, &CColorVarEditorControl::OnPopupCancel,
                                              this);
    return 0;
}

TColor32 CColorVarEditorControl::GetColor() {
    int error = 0;
    return static_cast<TColor32>(TextToInt64(*GetTextPtr(), &error));
}

void CColorVarEditorControl::SetColor(TColor32 color) {
    *GetTextPtr() = ColorText(color);
    UpdateSelectColor();
}

void CColorVarEditorControl::UpdateSelectColor() {
    // Only the button is made opaque; the text keeps its alpha. Text of 0x40FF0000 shows as
    // 0xFFFF0000.
    if (select) select->window_color = Opaque(GetColor());
}

int CColorVarEditorControl::ValueToEditor() {
    const DispatchScope scope;
    const int result = CEditEditorControl::ValueToEditor();
    // Must follow the base class's load, which brings in the text that the button's colour is read
    // from.
    UpdateSelectColor();
    return result;
}

int CColorVarEditorControl::EditorToValue() {
    UpdateSelectColor();
    return CEditEditorControl::EditorToValue();
}

void CColorVarEditorControl::UpdateFromText() {
    int64_t number = 0;
    // Text that is not a number, such as a half-typed one, leaves the button and the palette
    // window at their last colour.
    if (!popup || !select || TextToInt64(*GetTextPtr(), &number) != 0) return;
    UpdateSelectColor();
    // The button's colour is opaque, so the alpha field shows 255 whatever alpha the text has.
    popup->color = select->window_color;
    popup->ShowColor(popup->color);
}

int CColorVarEditorControl::OnSelectClick(CMouseEvent* event) {
    if (IsLeftButtonAlone(event->butons)) OpenPopUp();
    // The mask drops bits other than mouse buttons, so the right button counts only when no other
    // button is down with it.
    if ((event->butons & kMouseButtons) == Button::Right) OpenDialog();
    return 0;
}

void CColorVarEditorControl::OpenPopUp() {
    if (!popup || !select) return;
    popup->color = Opaque(select->window_color);
    popup->ShowColor(popup->color);
    // The lower left corner of the button in screen coordinates, so the window drops down from it.
    const TPoint2D corner = select->ClientToScreen({0, select->size.y});
    popup->PopUp(corner.x, corner.y);
}

void CColorVarEditorControl::OpenDialog() {
    if (!dialog && !(dialog = CreateChild<CColorSelectDialog>())) return;
    // Hiding instead of destroying lets the next right click reuse the same dialog.
    dialog->close_action = TBaseFormCloseAction::hide;
    dialog->CenterOnDeskTop();
    dialog->ShowModal();
}

int CColorVarEditorControl::OnPopupOk(CMouseEvent* /*event*/) {
    const DispatchScope scope;
    // The order matters: the text is set first, then the button and palette window follow it, and
    // EditorToValue stores it last. The stored colour has alpha 255.
    SetColor(Opaque(popup->color));
    UpdateFromText();
    EditorToValue();
    if (popup) popup->Close();
    return 0;
}

int CColorVarEditorControl::OnPopupCancel(CMouseEvent* /*event*/) {
    popup->Close();
    return 0;
}
