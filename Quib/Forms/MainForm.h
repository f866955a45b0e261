#pragma once

#include "Quib/Forms/BaseForm.h"

/// A top-level window. One that is a `system_control` and has the focus is the desktop's top form.
class CMainForm : public CBaseForm {
    OBJ_WITH_PROPS_DECL(CMainForm);
};

/// The main form of an editor: it fills its parent, has no frame, and closing only hides it.
class CEditorForm : public CMainForm {
    OBJ_WITH_PROPS_DECL(CEditorForm);

    int InitInstance() override;
};
