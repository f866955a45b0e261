#pragma once

#include "Quib/EventSystem/Notice.h"
#include "Quib/Forms/BaseForm.h"
#include "cl/Quib/QXControls/DesignEditor.h"

class CControl;
class CForm;
class CUIEditorControl;

/// The window of the form editor, "UI Inspector": its client area is the panel, to which it passes on what the
/// scripted forms tell the desktop. Closing it only hides it; it lives as long as the desktop.
class CUIEditorForm : public CBaseForm, public IDesignEditorForm {
    OBJ_WITH_PROPS_DECL(CUIEditorForm);

    CUIEditorForm();
    int InitInstance() override;
    /// Hides the inspector until it is asked for again.
    void OnCloseButton() override;

    IDesignEditor* GetDesignEditor() override;
    void ClearSelection() override;

    int OnUIFormShown(CNotice<CForm>* notice);
    int OnUIControlAdded(CNotice<CControl>* notice);
    int OnUIControlRemoved(CNotice<CControl>* notice);
    int OnUIFormCleared(CNotice<CForm>* notice);
    int OnUIFormRead(CNotice<CForm>* notice);
    int OnUIControlsCleared(CNotice<CForm>* notice);

    WeakRef<CUIEditorControl> editor_panel;
};
