#pragma once

#include "Quib/Forms/BaseForm.h"

/// What the handler of a dialog's `EV_DIALOG_RESULT` gets. The sender is the dialog.
class CDialogResultEvent : public CBaseEvent {
public:
    int result = 0;  ///< each dialog has its own values
};

/// A form that starts hidden, lies in screen coordinates whatever its parent is, and can only be closed.
class CBaseDialog : public CBaseForm {
    OBJ_WITH_PROPS_DECL(CBaseDialog);

    CBaseDialog();
    int InitInstance() override;

    /// The answer of the handler of `EV_DIALOG_RESULT`, which may destroy the dialog.
    virtual int FireDialogResult(int result);
};
