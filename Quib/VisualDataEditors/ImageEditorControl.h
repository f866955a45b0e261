#pragma once

#include "Quib/Controls/PopUpWindow.h"
#include "Quib/VisualDataEditors/EditEditorControl.h"

class CDialogResultEvent;
class COpenImageDialog;

/// Shows a picture, stretched over the whole window.
class CImagePopUp : public CPopUpWindow {
    OBJ_WITH_PROPS_DECL(CImagePopUp);

    int InitInstance() override;

    WeakRef<CImageButton> preview;
};

/// Edits the file name of a picture, which cannot be typed: one button previews the picture, the other browses for it.
class CImageEditorControl : public CEditEditorControl {
    OBJ_WITH_PROPS_DECL(CImageEditorControl);

    int InitInstance() override;
    virtual int OnBrowseClick(CMouseEvent* event);
    virtual int OnDropDownClick(CMouseEvent* event);
    virtual void OnDialogResult(COpenImageDialog* sender, CDialogResultEvent* event);

    WeakRef<CImageButton> drop_down_button;
    WeakRef<CImageButton> browse_button;
    WeakRef<CImagePopUp> popup;
    WeakRef<COpenImageDialog> dialog;  ///< made by the first browse, and then kept
};
