#pragma once

#include "Quib/VisualDataEditors/EditEditorControl.h"

class CColorDialogPopUp;
class CColorSelectDialog;

/// Edits a colour as text, beside a button that shows it. A left click on that drops down the palette, and a right
/// click opens the mixing dialog.
class CColorVarEditorControl : public CEditEditorControl {
    OBJ_WITH_PROPS_DECL(CColorVarEditorControl);

    int InitInstance() override;
    int EditorToValue() override;
    int ValueToEditor() override;
    void UpdateFromText() override;

    /// That of the text; 0 when it is no number.
    virtual TColor32 GetColor();
    /// Shows the colour, but does not store it.
    virtual void SetColor(TColor32 color);
    virtual void UpdateSelectColor();

    virtual int OnSelectClick(CMouseEvent* event);
    virtual int OnPopupOk(CMouseEvent* event);
    virtual int OnPopupCancel(CMouseEvent* event);

    WeakRef<CColorDialogPopUp> popup;
    WeakRef<CButton> select;
    WeakRef<CColorSelectDialog> dialog;  ///< made by the first right click, and then kept

private:
    void OpenPopUp();
    void OpenDialog();
};
