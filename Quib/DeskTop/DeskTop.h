#pragma once

#include <cstdint>
#include <vector>

#include "Quib/Controls/IDeskTop.h"
#include "Quib/DeskTop/ModalWindowTable.h"
#include "Quib/DeskTop/PopUpWindowList.h"
#include "Quib/Forms/MainForm.h"
#include "Quib/GUIShared/UndoRedo.h"

class CHintWindow;

/// The command codes of the desktop's menu entries.
enum DeskTopCommand : TEventCode {
    kMenuFile = 0,
    kMenuNew = 1,
    kMenuOpen = 2,
    kMenuSave = 3,
    kMenuSaveAs = 4,
    kMenuSaveAll = 5,
    kMenuExit = 6,
    kMenuLan = 7,
    kMenuEdit = 8,
    kMenuDesignMode = 9,
    kMenuGUIEditor = 10,
    kMenuGameEditor = 11,
    kMenuDebug = 12,
    kMenuDebugGUI = 13,
    kMenuSysObjInsp = 15,
};

/// The root of the window tree: a form without a frame that covers the screen and carries the main menu. All input
/// enters here, and here is kept what holds for the whole toolkit: the focus, the modal windows, the open pop-ups, the
/// control that has captured the mouse, and the hint.
///
/// The application derives its own desktop, which sizes itself to the screen and feeds the input in. All points are in
/// screen coordinates.
class CDeskTop : public CMainForm, public IDeskTop {
    OBJ_WITH_PROPS_DECL(CDeskTop);

    CDeskTop();
    int InitInstance() override;
    CDeskTop* AsDeskTop() override { return this; }

    // The frame

    void ProcessFrame() override;
    /// Run before every frame, for a derived desktop to take the screen's size.
    virtual void AdjustToScreen() {}
    /// Modal windows cover the ordinary ones, pop-ups cover those, and the hint covers everything.
    void Draw(TPoint2D origin, const TRect2D& clip, CRendererWrapper& renderer) override;
    void DrawChildren(TPoint2D origin, const TRect2D& clip, CRendererWrapper& renderer) override;
    CBaseControl* FindControlAt(TPoint2D point, FindFlags flags) override;

    // Input. The driver keeps `pointer_position` up to date. It calls `MouseDown` with the new mask when a button goes
    // down, and `MouseUp` with the last mask when all have come up.

    virtual TButtonMask GetMouseButtons() { return {}; }
    virtual TPoint2D GetMousePos() const { return pointer_position; }
    /// -1 when the press went to the desktop itself or, in design mode, to no control.
    virtual int MouseDown(TPoint2D point, TButtonMask buttons);
    virtual int MouseMove(TPoint2D point, TButtonMask buttons);
    virtual int MouseUp(TPoint2D point, TButtonMask buttons);
    /// -1 when the pointer is over nothing but the top form.
    virtual int MouseWheel(int wheelX, int wheelY);
    virtual int KeyDown(uint32_t key, TButtonMask shift);
    virtual int KeyPress(uint32_t key, TButtonMask shift);
    virtual int KeyUp(uint32_t key, TButtonMask shift);

    /// An event that its control leaves unhandled is sent again, under its `EV_ANY_` code, up to the ancestors.
    int DispatchMouseEvent(TPoint2D point, TButtonMask buttons, TEventCode code, int wheelX = 0, int wheelY = 0);
    int DispatchKeyEvent(TEventCode code, uint32_t key, TButtonMask shift);
    /// Turns the pending press into a click or a double click.
    void SendClickEvent(TEventCode code);
    /// Sends the click that was held back in case a second press would make a double click of it.
    void CheckDelayedClick(TButtonMask buttons);
    void UpdateMouseEnterLeave();
    bool IsDesignPopUpClick(TPoint2D point, TButtonMask buttons) const;
    /// Tells each descendant of `control` under the pointer that the mouse has entered it, once in its life.
    void TrackEnteredControls(CBaseControl* control);

    /// Gets every mouse event from a press to the release.
    CBaseControl* GetMouseControl() const { return m_mouseControl; }
    CBaseControl* GetHotControl() const { return m_hotControl; }

    // Focus

    void FocusControl(CBaseControl* control) override { SetFocusedControl(control); }
    void SetFocusedControl(CBaseControl* control);
    /// Gets the keys, even when a modal window or design mode keeps it from becoming active.
    CBaseControl* GetFocusedControl() const { return m_focusedControl; }
    CBaseControl* GetFocusedLeafOrSelf();
    /// The deepest main form down the focus chain of `control` that is a `system_control`, or else `control`.
    static CBaseControl* GetTopForm(CBaseControl* control);
    CBaseControl* GetTopForm() { return GetTopForm(this); }

    // Modal windows

    /// A null owner is the desktop.
    virtual void ShowModal(CBaseControl* window, CBaseControl* owner);
    /// Neither of the two hides a window or takes its `modal` state away.
    virtual void OnFormClosed(CBaseControl* form) { m_modalWindows.Forget(form); }
    void ReleaseModal(CBaseControl* window) { m_modalWindows.Release(window); }
    const CModalWindowTable& GetModalWindows() const { return m_modalWindows; }
    const TModalWindowRecord* FindModalByOwner(const CBaseControl* owner, int* slot = nullptr) const;
    const TModalWindowRecord* FindModalByWindow(const CBaseControl* window, int* slot = nullptr) const;
    /// The modal window of the nearest form that has one, among the control and its ancestors.
    const TModalWindowRecord* FindOwnerModal(const CBaseControl* control) const;
    /// The same, unless the control lies in that window.
    const TModalWindowRecord* GetBlockingModal(const CBaseControl* control) const;

    // Pop-ups

    virtual void ShowPopUp(CPopUpWindow* popup, int x, int y, CBaseControl* owner);
    virtual void ClosePopUp(CPopUpWindow* popup);
    void CloseOutsidePopUps(TPoint2D point);
    bool HasPopUp() const { return GetTopPopUp() != nullptr; }
    CPopUpWindow* GetTopPopUp() const { return m_popUps.GetNewest(); }

    // The hint

    virtual void HideHint();
    virtual void UpdateHint();
    virtual void ShowHint(CBaseControl* control, TPoint2D point);

    // The main menu

    virtual void CreateMainMenu();
    void OnMainMenuClick(CMouseEvent* event) override;
    int ToggleDesignMode(CBaseEvent* event);
    int ToggleGUIEditor(CBaseEvent* event);
    virtual int OpenGameEditor(CBaseEvent* /*event*/) { return 0; }
    /// Ends the process.
    virtual void Exit(CBaseEvent* event);
    /// The menu bar makes way for an editor, and comes back when that is hidden.
    virtual void UpdateMenuBarForEditor(CBaseControl* form);
    /// Handlers for a derived desktop that wants the "Windows" menu; this one connects neither.
    void AddFormToWindowsMenu(CBaseEvent* event);
    int OnWindowsMenuClick(CMouseEvent* event);

    // The tree

    void SetParent(CBaseControl* newParent) override;
    int OnAnyObjectDestroying(CBaseEvent* event) override;
    /// Lets go of the event's sender, which is about to be destroyed.
    void ForgetObject(CBaseEvent* event);
    /// Copies those controls of `list` that have no ancestor in it. `out` is optional.
    static void RemoveNestedControls(const ControlList& list, ControlList* out) { ReduceToTopmost(list, out); }

    TPoint2D pointer_position;
    TPoint2D drag_origin;  ///< of the last press that reached a control
    CUndoRedoList undo_list;

    WeakRef<CMenuItem> mi_file;
    WeakRef<CMenuItem> mi_file_new;
    WeakRef<CMenuItem> mi_file_open;
    WeakRef<CMenuItem> mi_file_save;
    WeakRef<CMenuItem> mi_file_save_as;
    WeakRef<CMenuItem> mi_file_save_all;
    WeakRef<CMenuItem> mi_file_exit;
    WeakRef<CMenuItem> mi_edit;
    WeakRef<CMenuItem> mi_edit_design_mode;
    WeakRef<CMenuItem> mi_edit_gui_editor;
    WeakRef<CMenuItem> mi_edit_spare;  ///< for a derived desktop
    WeakRef<CMenuItem> mi_debug;
    WeakRef<CMenuItem> mi_debug_gui;
    WeakRef<CMenuItem> mi_debug_spare;  ///< for a derived desktop
    WeakRef<CMenuItem> mi_debug_sys_obj_insp;
    WeakRef<CMenuItem> mi_windows;
    WeakRef<CHintWindow> hint_window;
    // The two tools are made by class name on first use.
    WeakRef<CBaseForm> gui_editor;
    WeakRef<CBaseForm> sys_obj_insp;

protected:
    /// The control that a point hits, at any depth.
    CBaseControl* FindDeepestAt(TPoint2D point) { return FindControlAt(point, FindFlag::Descend); }

private:
    /// A press that may still become a click.
    struct PendingClick {
        WeakRef<CBaseControl> control;
        uint32_t time = 0;
        TButtonMask buttons;
        TPoint2D point;  // in the control's coordinates
    };

    bool AddWindowsAndDebugMenus();
    void MarkScrollBarsAsSystem();
    void ToggleObjectInspector();
    void RemoveFromWindowsMenu(const CObjWithProps* form);

    bool IsUnderDesign(const CBaseControl& control);
    void Capture(CBaseControl* control);
    void NotePointerActivity();
    void HideShownHint();
    bool DragSizingTarget(TPoint2D point);
    void ChoosePointerShape(const CBaseControl& control, TPoint2D point);
    CBaseControl* FindMouseTarget(TPoint2D point, TEventCode code);
    void TrackButtonState(TPoint2D point, TButtonMask buttons, TEventCode code);
    void SynthesizeClick(const CMouseEvent& event);

    void MoveActiveChain(CBaseControl* control);

    CPopUpWindowList m_popUps;
    CModalWindowTable m_modalWindows;
    std::vector<WeakRef<CBaseControl>> m_enteredControls;

    WeakRef<CBaseControl> m_focusedControl;
    WeakRef<CBaseControl> m_hotControl;
    WeakRef<CBaseControl> m_mouseControl;
    WeakRef<CBaseControl> m_sizingTarget;
    HitArea m_sizingArea = HitArea::Outside;
    TPoint2D m_previousDragPoint;
    PendingClick m_pendingClick;
    uint32_t m_lastPointerActivity;
    bool m_isTakingFocusAway = false;
};
