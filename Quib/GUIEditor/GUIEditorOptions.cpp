#include "Quib/GUIEditor/GUIEditorOptions.h"

#include "Quib/Controls/Button.h"
#include "Quib/Controls/CheckBox.h"
#include "Quib/Controls/Edit.h"
#include "Quib/GUIEditor/DesignRects.h"
#include "Quib/GUIShared/NumberText.h"
#include "Quib/PropSystem/Registration.h"
#include "base/Format.h"

namespace {

constexpr const char* kFormFile = "editor/CGUIEditorOptionsForm.cff";

/// A control of another class counts as missing.
template <class T>
bool Find(const CBaseControl& dialog, const char* name, WeakRef<T>& field) {
    field = dynamic_cast<T*>(dialog.FindControlById(name));
    return field != nullptr;
}

}  // namespace

OBJ_WITH_PROPS_CPP_DECL(CGUIEditorOptionsForm);

void CGUIEditorOptionsForm::Register() {
    REGISTER_CLASS_INTERNAL(CGUIEditorOptionsForm, CBaseDialog, ECIF_GUI_DEFAULT);
}

int CGUIEditorOptionsForm::InitInstance() {
    if (const int error = CBaseDialog::InitInstance()) return error;
    if (const int error = ReadControlState(kFormFile)) return error;
    const bool isComplete = Find(*this, "pBottom", bottom_panel) && Find(*this, "btOk", ok_button) &&
                            Find(*this, "btCancel", cancel_button) && Find(*this, "CheckBox1", snap_box) &&
                            Find(*this, "Edit1", step_edit) && Find(*this, "CheckBox2", grid_box);
    if (!isComplete) return -1;
    if (g_GUIModeFlags.Has(GUIMode::snap_to_grid)) snap_box->SetCheckState(TCheckBoxState::checked);
    if (g_GUIModeFlags.Has(GUIMode::show_grid)) grid_box->SetCheckState(TCheckBoxState::checked);
    step_edit->text.text = Format("%d", GridStep);
    ok_button->RegisterExternalHandler(EV_THIS_CONTROL_MOUSE_CLICK, &CGUIEditorOptionsForm::OnOk, this);
    cancel_button->RegisterExternalHandler(EV_THIS_CONTROL_MOUSE_CLICK, &CGUIEditorOptionsForm::OnCancel, this);
    snap_box->RegisterExternalHandler(
        EV_THIS_CONTROL_CHECK_STATE_CHANGED, [] {}, this);
    return 0;
}

int CGUIEditorOptionsForm::OnOk() {
    g_GUIModeFlags.Set(GUIMode::snap_to_grid, snap_box && snap_box->IsChecked());
    g_GUIModeFlags.Set(GUIMode::show_grid, grid_box && grid_box->IsChecked());
    // The designer divides by the step, so a text that gives no step of at least 1 keeps the old one.
    int64_t step = 0;
    if (step_edit && TextToInt64(step_edit->text.text, &step) == 0 && static_cast<int32_t>(step) >= 1) {
        GridStep = static_cast<int32_t>(step);
    }
    OnCloseButton();
    return 0;
}

int CGUIEditorOptionsForm::OnCancel() {
    OnCloseButton();
    return 0;
}
