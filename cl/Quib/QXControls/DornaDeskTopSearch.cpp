// Design mode's search of the shown form by text, through the scripted-form editor's search dialog.

#include "Quib/Dialogs/MessageBox.h"
#include "Quib/Forms/BaseForm.h"
#include "cl/Quib/QXControls/ControlSearch.h"
#include "cl/Quib/QXControls/DornaDeskTop.h"
#include "cl/ui/CFormManager.h"

namespace {

constexpr TButtonMask kCtrlKeys = Button::Ctrl | Button::LeftCtrl | Button::RightCtrl;
constexpr TButtonMask kSelectionKeys = kCtrlKeys | Button::Shift | Button::LeftShift | Button::RightShift;

}  // namespace

// The dialog is created once and reused while it exists. A result of -1 means there is no usable
// dialog and lets ProcessEvent go on to the base class.
int CDornaDeskTop::OpenSearchDialog(CBaseEvent* /*event*/) {
    if (!search_dialog) search_dialog = CreateControl("CUISearchControlByTextDialog", this);
    auto* dialog = dynamic_cast<CBaseForm*>(search_dialog.Get());
    if (!dialog) return -1;
    dialog->ShowModal(nullptr);
    dialog->CenterOnDeskTop();
    if (auto* search = dynamic_cast<IControlSearchDialog*>(dialog); search && search->GetQueryBox()) {
        search->GetQueryBox()->SetFocus(true);
    }
    return 0;
}

void CDornaDeskTop::SearchControls() {
    auto* dialog = dynamic_cast<CBaseForm*>(search_dialog.Get());
    auto* search = dynamic_cast<IControlSearchDialog*>(dialog);
    const CForm* form = g_pFormManager ? g_pFormManager->GetCurrentForm() : nullptr;
    if (!search || !form) return;

    const TButtonMask modifiers = GetMouseButtons();
    const DesignControlList found = FindControlsByText(*form, search->GetQuery(), SearchScopeOf(search->GetScope()));
    // Without a modifier the finds replace the selection; Shift adds to it and Ctrl toggles, also
    // when both are held. With A selected and A and B found, Ctrl leaves only B.
    if (!modifiers.HasAny(kSelectionKeys)) selection.Clear();
    const bool ctrl = modifiers.HasAny(kCtrlKeys);
    for (CControl* control : found) {
        // SelectControl refuses dependent controls as well.
        if (control->dependent) continue;
        if (ctrl) {
            selection.Toggle(*control);
        } else {
            selection.Append(*control);
        }
    }
    dialog->OnCloseButton();
    // This tests the raw finds: if all of them were dependent, nothing gets selected and no
    // message appears.
    if (found.IsEmpty()) {
        CMessageBox::ShowMessage(nullptr, "Не найдено ни одного элемента\nудовлетворяющего запросу."_ansi,
                                 "Информация"_ansi);
    }
}
