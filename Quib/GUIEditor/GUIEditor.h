#pragma once

#include <vector>

#include "Quib/Forms/MainForm.h"
#include "Quib/GUIEditor/DesignRects.h"

class CControlToolBar;
class CDesignPopUp;
class CEventHandlerDescList;
class CGUIEditorObjectInspectorForm;
class CGUIEditorOptionsForm;
class CGUIEditorSaveForm;
class CInterpriter;
class COpenFileDialog;
enum class PaletteMode : int;

/// The visual designer of toolkit forms. The form is also the canvas: what the developer designs lies in it beside the
/// designer's own windows (menu bar, palette, inspector and context menu), which carry `system_control` and are never
/// designed. The desktop creates it once and afterwards only shows and hides it.
///
/// The selection refers to designed controls without owning them, in the order in which they were selected; every
/// change of it ends in `OnSelectionChanged`.
class CGUIEditorMainForm : public CEditorForm {
    OBJ_WITH_PROPS_DECL(CGUIEditorMainForm);

    /// The command codes of the menu bar's entries.
    enum Command : TEventCode {
        kFile = 1,
        kNew,
        kSaveScript,
        kOpenScript,
        kMergeScript,
        kExit,
        kEdit,
        kUndo,
        kRedo,
        kCut,
        kCopy,
        kClear,
        kPaste,
        kDesignMode,
        kView,
        kObjectInspector,
        kControlsToolBar,
        kOptions,
        kEditor,
    };

    ~CGUIEditorMainForm() override;
    int InitInstance() override;
    void OnMainMenuClick(CMouseEvent* event) override;
    int OnKeyPress(CKeyboardEvent* event) override;
    int OnAnyObjectDestroying(CBaseEvent* event) override;

    // The selection

    void SelectControl(CBaseControl* control);
    void ClearSelection();
    /// Adds the direct children of every selected control.
    void SelectChildren();
    void OnSelectionChanged();
    virtual void StoreSelectionRects();

    // The commands

    void NewForm();
    void SaveForm();
    void OpenFormDialog();
    int ShowOptions();
    int OnOpenDialogResult(COpenFileDialog* dialog, int result);
    /// Destroys those of the controls that are still alive and are designed.
    int DeleteControls(const ControlList& list);
    void UpdateFileMenu();
    void UpdateEditMenu();
    void UpdateViewMenu();
    /// The controls that are designed, and how many of them lie directly on the designer.
    ControlList CollectDesigned(int* topLevelCount = nullptr) const;
    CEventHandlerDescList* GetEventMap() const;

    /// Reads the file that the open dialog has chosen: 0, or -1 and the design as it was.
    int ReadFormFile();

    // The clipboard

    int CopyControls(const ControlList& list);
    /// -1, deleting nothing, when the copy failed.
    int CutControls(const ControlList& list);
    /// The tops of the pasted trees are moved by the offset: 0, or -1 when nothing was pasted.
    int PasteControls(CBaseControl* parent, int x, int y);
    void PasteNext();
    bool ClipboardHasControls() const;

    // The context menu

    void ShowDesignPopUp();
    virtual int OnDesignPopUpClick(CMouseEvent* event);
    /// 0 to the front, 1 to the back, of the control that the menu was opened on.
    void ChangeZOrder(int mode);

    // The mouse, and what is drawn over the designed controls

    int OnMouseDown(CMouseEvent* event) override;
    int OnMouseUp(CMouseEvent* event) override;
    int OnMouseMove(CMouseEvent* event) override;
    void Draw(TPoint2D origin, const TRect2D& clip, CRendererWrapper& renderer) override;
    void DrawChildren(TPoint2D origin, const TRect2D& clip, CRendererWrapper& renderer) override;
    virtual void DrawGrid(CRendererWrapper& renderer);
    void MoveSelectionBy(TPoint2D offset);
    void ResizeSelectionBy(TPoint2D offset);
    /// Always -1.
    int CreateDesignedControl(const char* className, CBaseControl* parent, TPoint2D point);

    WeakRef<CMenuItem> mi_file;
    WeakRef<CMenuItem> mi_file_new;
    WeakRef<CMenuItem> mi_file_save;
    WeakRef<CMenuItem> mi_file_open;
    WeakRef<CMenuItem> mi_file_merge;
    WeakRef<CMenuItem> mi_file_exit;
    WeakRef<CMenuItem> mi_edit;
    WeakRef<CMenuItem> mi_edit_undo;
    WeakRef<CMenuItem> mi_edit_redo;
    WeakRef<CMenuItem> mi_edit_sep1;
    WeakRef<CMenuItem> mi_edit_cut;
    WeakRef<CMenuItem> mi_edit_copy;
    WeakRef<CMenuItem> mi_edit_clear;
    WeakRef<CMenuItem> mi_edit_paste;
    WeakRef<CMenuItem> mi_edit_sep2;
    WeakRef<CMenuItem> mi_edit_design_mode;
    WeakRef<CMenuItem> mi_view;
    WeakRef<CMenuItem> mi_view_inspector;
    WeakRef<CMenuItem> mi_view_tool_bar;
    WeakRef<CMenuItem> mi_options;
    WeakRef<CMenuItem> mi_editor;

    WeakRef<CGUIEditorObjectInspectorForm> inspector;
    WeakRef<CControlToolBar> tool_bar;
    WeakRef<CGUIEditorSaveForm> save_form;
    ControlList selection;
    CDesignRectList design_rects;
    int drag_state = kIdle;
    HitArea size_area = HitArea::Outside;
    WeakRef<CBaseControl> reparent_anchor;
    TRect2D band_rect;
    WeakRef<CBaseControl> band_start_control;
    uint32_t band_flags = 0;  ///< `kBandShown` while a rubber band is drawn
    WeakRef<COpenFileDialog> open_dialog;
    WeakRef<CGUIEditorOptionsForm> options_form;
    WeakRef<CBaseControl> primary_control;
    WeakRef<CDesignPopUp> design_popup;
    TPoint2D popup_point;
    WeakRef<CBaseControl> popup_control;
    TPoint2D copy_origin;
    TSmartStr form_name;
    TPoint2D paste_offset;
    bool merge = false;

    static constexpr uint32_t kBandShown = 0x4;
    static constexpr int kIdle = 0;
    static constexpr int kMoving = 3;
    static constexpr int kResizing = 4;

private:
    /// Where a control lay before the Alt lift took it onto the designer.
    struct LiftedControl {
        WeakRef<CBaseControl> control;
        WeakRef<CBaseControl> container;
    };

    PaletteMode GetPaletteMode() const;
    bool IsOwnWindow(const CBaseControl* control, const CBaseControl* stop) const;
    bool IsOwnWindowOfTopForm(const CBaseControl* control) const;
    CBaseControl* ControlAt(TPoint2D point, FindFlags flags) const;
    ControlList TopmostSelected() const;
    bool HasSelectionChangedFrom(const ControlList& before) const;
    void RunKeyCommand(uint32_t key, TButtonMask modifiers);

    // The steps of the mouse editing.
    void SelectOnPress(CMouseEvent* event);
    void BeginRubberBand(CMouseEvent* event);
    void UpdateRubberBand(CMouseEvent* event);
    void SelectInRubberBand(CMouseEvent* event);
    void BeginMove(CMouseEvent* event);
    void BeginResize(CMouseEvent* event);
    CBaseControl* FindDragTarget(CMouseEvent* event, PaletteMode ancestorMode) const;
    void DragMove(CMouseEvent* event);
    void DragResize(CMouseEvent* event);
    void EndMove(CMouseEvent* event);
    void AutoPress(CMouseEvent* event);
    void AutoHover(CMouseEvent* event);
    void UpdateSizePointer(CMouseEvent* event, CBaseControl* control);
    HitArea HitTestAt(CMouseEvent* event, CBaseControl* control) const;
    void CreateAtPointer(CMouseEvent* event);
    void LiftSelection(const ControlList& topmost);
    void ReturnLiftedControls();
    static void MoveKeepingScreenPlace(CBaseControl& control, CBaseControl& newParent);
    TRect2D NormalizedBand() const;

    int ReadEventMap(CInterpriter& script, CBaseControl* boundObject, CEventHandlerDescList& read);
    /// The copy: 0, or the failure of the write, after which the clipboard holds the text written up to it.
    int WriteControlsToClipboard(const ControlList& list);

    std::vector<LiftedControl> m_lifted;
    /// Where the current press began. The desktop keeps it only in the control that it captured, which need not be
    /// the designer.
    TPoint2D m_pressPoint;
};
