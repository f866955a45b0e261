#pragma once

#include "Quib/VisualDataEditors/EditEditorControl.h"

class CDialogResultEvent;
class COpenFileDialog;

/// A string editor with a button that opens a file dialog.
class CFileNameVarEditorControl : public CStringEditorControl {
    OBJ_WITH_PROPS_DECL(CFileNameVarEditorControl);

    int InitInstance() override;
    int OnBrowseClick(CMouseEvent* event);
    void OnDialogResult(COpenFileDialog* sender, CDialogResultEvent* event);

    WeakRef<CImageButton> browse_button;
    WeakRef<COpenFileDialog> dialog;             ///< made by the first browse, and then kept
    TSmartStr dialog_class = "COpenFileDialog";  ///< or a class derived from it

private:
    const char* GetUsableDialogClass() const;
};
