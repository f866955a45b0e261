#pragma once

#include "Quib/Controls/CheckBox.h"
#include "Quib/Dialogs/OpenFileDialog.h"

/// The file chooser for pictures: it previews the selected file, and has a button "Clear" for choosing none.
class COpenImageDialog : public COpenFileDialog {
    OBJ_WITH_PROPS_DECL(COpenImageDialog);

    int InitInstance() override;

    virtual int OnClear(CBaseControl* button);
    void OnFileSelected(CBaseControl* pane) override;

    WeakRef<CBaseControl> right_ctrl;
    WeakRef<CImageButton> preview;
    WeakRef<CButton> bt_clear;
    WeakRef<CBaseControl> info_ctrl;  ///< shows the picture's size, and holds the check boxes
    WeakRef<CCheckBox> cb_scale;      ///< enlarges a small picture
    WeakRef<CCheckBox> cb_descale;    ///< reduces a large one

private:
    bool CreatePreview();
    CCheckBox* CreateScaleBox(const char* title, TPoint2D place);
    CImage* GetPreviewImage() const { return preview ? preview->im_default.get() : nullptr; }
    void ApplyScaleFlags();
};
