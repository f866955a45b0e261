#pragma once

#include "Quib/Controls/AdvEdit.h"
#include "Quib/Controls/Button.h"
#include "Quib/Controls/CheckBox.h"
#include "Quib/Controls/ComboBox.h"
#include "Quib/Controls/Label.h"
#include "Quib/Controls/PageControl.h"
#include "Quib/Controls/ScrollBar.h"
#include "Quib/Controls/StatusBar.h"
#include "Quib/Controls/TreeView.h"
#include "base/AdvList.h"
#include "cl/Quib/QXControls/DesignEditor.h"
#include "cl/Quib/ui_support/FormsTree.h"
#include "cl/Quib/ui_support/TransitionPreview.h"
#include "cl/Quib/ui_support/ValueEditing.h"

class CCvarCheckBox;
class CControl;
class CForm;
struct FormTransition;

/// The form editor: a page control through which the developer inspects and changes the game's scripted forms while
/// they run. "Forms" lists every form as a tree of its properties, fonts, transitions, controls and blocks; "Options"
/// holds switches of the editor and the design mode; "Selected" shows the controls selected in the design mode;
/// "Script" shows a form's script text. Every row that holds a value is edited in place, on the live value.
///
/// Rows, editors, selection and preview all point into the live forms, which the game may free at any time. Whatever
/// frees something of a form tells the panel first (`ItemGoing`), and the panel lets go of it without writing to it.
///
/// The class is the face; its parts hold the value editors (`values`), keep the Forms tree in step (`forms_tree`) and
/// preview transitions (`preview`).
/// The children belong to the window tree, and every pointer to one reads as null once it has died.
class CUIEditorControl : public CPageControl, public IDesignEditor {
    OBJ_WITH_PROPS_DECL(CUIEditorControl);

    /// The mode of the design mode's mouse, in "cl_ui_editor_sizemovemode".
    enum class SizeMoveMode : int32_t { Auto = 0, Size = 1, Move = 2 };

    int InitInstance() override;
    int OnRecreateImages(CBaseEvent* event) override;
    /// Lets go of the forms that have left the form manager before any row reads them.
    void UpdateTree() override;
    void Update() override;
    void OnDeActivatePage(CPageControlPage* page) override;
    int OnAnyObjectDestroying(CBaseEvent* event) override;

    /// The control of the shown form under a point of the screen.
    static CControl* FindFormControlAt(TPoint2D point, int flags);
    static bool CreateTreeColumns(CTreeView* tree);
    /// The form manager's shown form, or null.
    static CForm* GetCurrentForm();
    /// Whether the form manager still holds the form; one that it has let go may have been freed.
    static bool IsLiveForm(const CForm* form);

    // What is about to be freed (this file)

    /// Something that rows, editors, selection or preview point into is about to be freed: one item of `form` (a
    /// control, transition, action, block, command, font or property), or with a null item everything in the form.
    /// Whatever points into it lets go, without writing to it.
    void ItemGoing(CForm* form, const void* item);

    // The value editors (ValueEditing.cpp)

    void OnNodeSelected(CTreeNode* row);
    void OpenPropertyEditor(CTreeNode* row, CTreeView* tree) { values.OpenPropertyEditor(row, tree); }
    void OpenMultiPropertyEditor(CTreeNode* row, CTreeView* tree) { values.OpenMultiPropertyEditor(row, tree); }
    void OpenVarEditor(CTreeNode* row, CTreeView* tree) { values.OpenVarEditor(row, tree); }
    /// Writes what the open editors hold and closes them.
    void DetachValueEditors() { values.DetachValueEditors(); }
    /// Closes the open editors without writing anything.
    void DiscardValueEditors() { values.DiscardValueEditors(); }
    /// An edited duration takes effect in the preview at once.
    void OnEditorToValue(CBaseControl* editor);
    int OnEditorToData(CBaseControl* editor);
    int OnDataToEditor() { return 0; }
    void ShowMultiSelection(DesignControlList* controls);
    /// The value text that all the controls share, or a text that starts with the byte 1 and says why there is none.
    static void GetCommonPropertyText(TSmartStr& out, const DesignControlList* controls, const char* name);

    // The Selected page (Selection.cpp)

    void SetSelection(const DesignControlList* controls) override;
    void ClearSelection();
    void ShowSelectedControl(CControl* control, CForm* form, bool removeOldRows) override;
    void ShowControlUnderMouse(TPoint2D point, TButtonMask buttons) override;
    void RefreshValueEditors() override { values.RefreshValueEditors(); }
    bool ShowsPositionAndSize() const override;
    /// While transitions are previewed, the desktop draws their controls again, under its windows or over them.
    SelectionWalk GetSelectionWalk() const override { return preview.GetSelectionWalk(); }
    void WalkSelectedControls() override { preview.DrawAnimatedControls(); }
    void ClearPendingSelection();
    class CSelRootTreeNode* GetSelectionRoot() const;
    /// The tree of the active page, when it has one.
    CTreeView* GetActiveTree() const;

    // The Forms tree (FormsTree.cpp)

    void FillFormsTree() { forms_tree.FillFormsTree(); }
    void BuildFormNode(class CFormInfoTreeNode* row, CForm* form) { forms_tree.BuildFormNode(row, form); }
    CFormInfoTreeNode* FindFormNode(const CForm* form, CTreeView* tree = nullptr) const;
    class CControlInfoTreeNode* FindControlNode(const CControl* control, CTreeView* tree = nullptr) const;
    CForm* GetNodeForm(const CTreeNode* row) const;
    void AddControlNode(CControl* control, class CControlsInfoTreeNode* controlsRow = nullptr);
    void RemoveControlNodes(CControl* control);
    void OnFormReread(CForm* form);
    void RebuildFormNode(CForm* form) { forms_tree.RebuildFormNode(form); }
    void OnFormShown(CForm* form);
    void OnFormChosen(CBaseControl* item);
    void SetFormNodesHidden(int mode) { forms_tree.SetFormNodesHidden(mode); }
    void OnOptionChanged(CCheckBox* box);

    // The transition preview (TransitionPreview.h)

    void UpdateTransitionPreview(CBaseControl* row, TEventCode code) { preview.Choose(row, code); }
    void UpdatePreviewLength() { preview.UpdateLength(); }
    int OnTransitionCheckChanged(CTreeNode* row);

    // The Script page (ScriptPage.cpp)

    int OnScriptButton(CMouseEvent* event);
    void OnScriptLoad();
    void OnScriptSave();
    /// The shown form's script, with its controls back at their script values.
    void OnScriptGet();
    /// Reads the text into a scratch form, and only when it reads without fault replaces the shown form's items.
    void OnScriptSet();

    // The children, in the order of their registration.

    WeakRef<CBaseControl> ctrl_bottom;
    WeakRef<CScrollBar> sb_slider;
    WeakRef<CStatusBar> status_bar;
    WeakRef<CImageButton> bt_play;
    WeakRef<CImageButton> bt_pause;
    WeakRef<CImageButton> bt_stop;
    WeakRef<CImageButton> bt_restore;
    WeakRef<CImageButton> bt_draw_over;
    WeakRef<CPageControlPage> pg_forms_page;
    WeakRef<CBaseControl> fp_ctrl_top;
    WeakRef<CTreeView> fp_tv_forms;
    WeakRef<CComboBox> fp_cb_select_form;
    WeakRef<CPageControlPage> pg_options;
    WeakRef<CCvarCheckBox> cp_options_ui_hl;
    WeakRef<CCvarCheckBox> cp_options_ui_disable;
    WeakRef<CCvarCheckBox> cp_options_ui_hide;
    WeakRef<CCvarCheckBox> cp_options_show_names;
    WeakRef<CCvarCheckBox> cp_options_show_rects;
    WeakRef<CCvarCheckBox> cp_options_lock_sel;
    WeakRef<CCheckBox> cp_options_ui_show_pos_size;
    WeakRef<CCheckBox> cp_options_auto_page;
    WeakRef<CCheckBox> cp_options_hot_spot;
    WeakRef<CCheckBox> cp_options_hide_inactive;
    WeakRef<CCheckBox> cp_options_undo;
    WeakRef<CCheckBox> cp_options_auto_save;
    WeakRef<CLabel> cp_options_size_move_label;
    WeakRef<CComboBox> cp_options_size_move;
    WeakRef<CPageControlPage> pg_selected;
    WeakRef<CTreeView> cp_sel_tv_sel;
    WeakRef<CPageControlPage> pg_script;
    WeakRef<CAdvEdit> se_ae;
    WeakRef<CBaseControl> se_ctrl_bottom;
    WeakRef<CBaseControl> se_caret_label;
    WeakRef<CImageButton> se_bt_load;
    WeakRef<CImageButton> se_bt_save;
    WeakRef<CImageButton> se_bt_get;
    WeakRef<CImageButton> se_bt_set;

    // The parts and the panel's own state.

    ValueEditing values{*this};
    FormsTreeUpkeep forms_tree{*this};
    TransitionPreview preview{*this};
    TSmartStr sel_prop_name;  ///< the property row selected last on the Selected page

protected:
    void OnDestroy() override;

private:
    bool BuildBottomStrip();
    bool BuildFormsPage();
    bool BuildOptionsPage();
    bool BuildSelectedPage();
    bool BuildScriptPage();
    bool ReplaceRoot(CTreeView& tree, const char* rootClass);
    void BindTreeEvents(CTreeView& tree);

    int OnSliderChanged();
    int OnPreviewButton(CMouseEvent* event);
    int OnFormComboSelected();
    int OnNodeExpandedOrCollapsed(CTreeNode* row);
    int OnOptionCheckChanged(CBaseControl* box);
    int OnSizeMoveModeSelected();
    int OnFormPopupItemChosen(CBaseControl* item);
    int OnTreeSelect(CTreeNode* row);
    int OnTreeDeselect(CTreeNode* row);
    int OnOwnEditorToValue(CBaseControl* editor);

    /// Show Names follows Show Rects, and the size/move chooser its variable.
    void FollowOptionVariables();
    void PlaceValueEditor();
};
