#pragma once

#include "Quib/Controls/Button.h"
#include "Quib/Controls/SelectDir.h"
#include "Quib/Controls/Splitter.h"
#include "Quib/Dialogs/BaseDialog.h"

/// The file chooser: folders on the right, the files of the chosen one on the left. It never closes itself; its owner
/// listens for `EV_DIALOG_RESULT`, reads the choice and calls `OnCloseButton`.
class COpenFileDialog : public CBaseDialog {
    OBJ_WITH_PROPS_DECL(COpenFileDialog);

    enum Result {
        kResultOk = 0,  ///< also a double click on a file
        kResultCancel = 1,
        kResultHelp = 2,
        kResultClear = 4,  ///< of `COpenImageDialog`
    };

    COpenFileDialog();
    int InitInstance() override;

    /// A selected filter holds from the next listing on.
    void AddFileMask(const char* mask, const char* description, bool select);
    virtual void SetDirectory(const char* path);
    virtual const char* GetDirectory() const;
    /// The text of the name box; empty when no file has been chosen.
    const char* GetSelectedFileText() const;
    /// The folder and that text; good until the next call.
    const char* GetFileName();
    void UpdateFileName();

    virtual void OnDirectoryChanged(CBaseControl* pane);
    virtual void OnFileSelected(CBaseControl* pane);
    virtual int OnFileActivated(CBaseControl* pane);
    virtual int OnOk(CBaseControl* button);
    virtual int OnCancel(CBaseControl* button);
    virtual int OnHelp(CBaseControl* button);

    void Update() override;

    WeakRef<CBaseControl> ctrl_bottom;      ///< holds the buttons
    WeakRef<CBaseControl> ctrl_top_client;  ///< holds the panes
    WeakRef<CButton> bt_ok;
    WeakRef<CButton> bt_cancel;
    WeakRef<CButton> bt_help;
    WeakRef<CSelectDir> sdd_right;
    WeakRef<CSplitter> mid_splitter;
    WeakRef<CSelectDir> sdd_left_client;
    TSmartStr file_name;  ///< as `GetFileName`, but with '/' alone, which may be doubled after the folder

protected:
    static constexpr int kButtonMargin = 2;

    /// A plain control without a header.
    static CBaseControl* CreateArea(CBaseControl& owner, TAlign side);
    /// In `ctrl_bottom`.
    CButton* CreateButton(const char* title, int x);

private:
    bool CreateButtons();
    bool CreatePanes();

    TSmartStr result_path;
};
