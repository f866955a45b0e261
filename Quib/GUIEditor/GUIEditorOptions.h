#pragma once

#include "Quib/Dialogs/BaseDialog.h"

class CButton;
class CCheckBox;
class CEdit;

/// The designer's grid options: snapping, showing the grid and its step. Its controls come from the form file
/// "editor/CGUIEditorOptionsForm.cff" and are found by name; OK writes all three settings back at once.
class CGUIEditorOptionsForm : public CBaseDialog {
    OBJ_WITH_PROPS_DECL(CGUIEditorOptionsForm);

    int InitInstance() override;

    int OnOk();
    int OnCancel();

    WeakRef<CBaseControl> bottom_panel;
    WeakRef<CButton> ok_button;
    WeakRef<CButton> cancel_button;
    WeakRef<CCheckBox> snap_box;
    WeakRef<CEdit> step_edit;
    WeakRef<CCheckBox> grid_box;
};
