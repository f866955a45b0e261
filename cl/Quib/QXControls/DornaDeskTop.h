#pragma once

#include "Quib/DeskTop/DeskTop.h"
#include "cl/Quib/QXControls/DesignMouse.h"
#include "cl/Quib/QXControls/DesignSelection.h"
#include "cl/ui/base/CForm.h"

class CControl;
class CDebugDeskTopStatusPanel;
class CDornaDesignUIPopUp;
class CLuaDebuggerForm;
class COpenFileDialog;
class IDesignEditor;

/// The command codes that the game desktop adds to `DeskTopCommand`.
enum GameDeskTopCommand : TEventCode { kMenuUIEditor = 17, kMenuMaps = 18, kMenuReduceGamma = 19 };

/// The root of all toolkit windows in the game. It covers the engine's screen, takes the engine's input and carries the
/// developer's menu. The client drives it only while "cl_show_ui_editor" is set; in between it keeps its state.
class CDornaDeskTop : public CDeskTop {
    OBJ_WITH_PROPS_DECL(CDornaDeskTop);

    int InitInstance() override;
    void ProcessFrame() override;
    void AdjustToScreen() override;
    int MouseDown(TPoint2D point, TButtonMask buttons) override;
    int MouseMove(TPoint2D point, TButtonMask buttons) override;
    int MouseUp(TPoint2D point, TButtonMask buttons) override;
    void Draw(TPoint2D origin, const TRect2D& clip, CRendererWrapper& renderer) override;
    int OnKeyPress(CKeyboardEvent* event) override;
    int ProcessEvent(CBaseEvent* event, TEventCode code, TProcessEventFlags flags) override;
    /// Whether anything but the bare desktop lies there.
    bool IsWindowAt(TPoint2D point);
    /// Whether either Ctrl key is held.
    bool IsCtrlHeld();

    // Design mode: the selection (DornaDeskTopSelection.cpp). Controls are those of the form manager's current form.

    /// Toggles the control, or with `exclusive` makes it the only one selected; no control and `exclusive` clear the
    /// selection. A control that another one made is never selected.
    void SelectControl(CControl* control, bool exclusive);
    /// What a click selects: the control alone, or toggled with Ctrl; no control clears the selection unless Ctrl.
    void ClickSelect(CControl* control);
    /// Removes the control from its form, or every selected control when there is none.
    void DestroyControl(CControl* control);
    /// A control of the kind that the keyword names, 100 by 20 form units, where the design pop-up opened.
    void CreateFormControl(const char* keyword);
    /// The records follow the selection; those of controls that stay selected keep their numbers.
    void UpdateSelectionRects() { selection_rects.Follow(selection); }
    /// -1 when the control has no record.
    int FindSelectionRect(const CControl* control) const { return selection_rects.Find(control); }
    /// Every record reads its control's geometry again.
    void StoreSelectionRects() { selection_rects.Store(); }
    /// The panel of the scripted-form editor, while both exist.
    IDesignEditor* GetDesignEditor();
    /// The selection changed: the editor and the records follow it.
    void SelectionChanged();
    /// What an entry of the design pop-up's "Create Control", "Select" or "Destroy" does, by its event code. The form
    /// may have changed while the menu was open, so an entry's control counts only while the current form holds it.
    void RunDesignEntry(const CMenuItem& item);

    // Design mode: the mouse (DesignMouse.h). Points are pixels of the desktop.

    void DesignMouseDown(TPoint2D point, TButtonMask buttons) { design_mouse.Down(point, buttons); }
    void DesignMouseMove(TPoint2D point, TButtonMask buttons) { design_mouse.Move(point, buttons); }
    void DesignMouseUp() { design_mouse.EndBand(); }
    bool HasRubberBand() const { return design_mouse.HasRubberBand(); }
    ControlRect GetOrderedBand() const { return design_mouse.GetOrderedBand(); }
    void CollectBandControls(DesignControlList& list) const { design_mouse.CollectBandControls(list); }
    /// The band with a label of its corners and of the controls that it covers.
    void DrawDesignSelection();
    /// A pulsing frame around a control, and its position and size when the editor asks for them.
    void DrawSelectionInfo(const CControl* control, CRendererWrapper* renderer, uint32_t color);

    // Design mode: the search (DornaDeskTopSearch.cpp)

    /// Shows the search dialog, made on first use: 0, or -1 when it cannot be made.
    int OpenSearchDialog(CBaseEvent* event);
    /// Selects the controls of the current form that the dialog's query finds, and closes the dialog.
    void SearchControls();

    // Design mode: the pop-up menu (DornaDesignUIPopUp.cpp)

    /// Lists the controls under the point where the menu opens, to select and to destroy.
    int FillDesignPopUp(CBaseEvent* event);

    // The engine's input (DornaDeskTopInput.cpp)

    TButtonMask GetMouseButtons() override;
    /// Delivers this frame's movement, then its change of buttons, then the wheel.
    void ForwardEngineMouse();
    /// A character of the code page, or a `CharCode`.
    void OnCharInput(char character);

    // The main menu (DornaDeskTopMenu.cpp)

    void CreateMainMenu() override;
    void OnMainMenuClick(CMouseEvent* event) override;
    int OpenGameEditor(CBaseEvent* event) override;
    /// Asks the engine to quit.
    void Exit(CBaseEvent* event) override;
    /// Shows the script debugger, at a line of a script file when both are given, or hides it.
    void ShowLuaDebugger(bool show, int line, const char* source);
    void RebuildMapsMenu();
    void SaveCurrentForm();
    void SaveAllForms();
    void ShowSaveAsDialog();
    void ShowOpenDialog();

    WeakRef<CDebugDeskTopStatusPanel> status_panel;
    /// In debug mode, the control under the pointer, which the overlay frames.
    WeakRef<CBaseControl> debug_hot_control;
    WeakRef<CLuaDebuggerForm> lua_debugger;
    WeakRef<CMenuItem> mi_maps;
    WeakRef<CMenuItem> mi_vkr_ui_editor;
    WeakRef<CMenuItem> mi_reduce_gamma;
    WeakRef<COpenFileDialog> file_dialog;
    // The two tools are made by class name on first use.
    WeakRef<CBaseControl> ui_editor;
    WeakRef<CBaseControl> game_editor;

    WeakRef<CDornaDesignUIPopUp> design_popup;
    WeakRef<CBaseControl> search_dialog;

    // Design mode
    DesignSelection selection;
    SelectionRects selection_rects;
    DesignMouse design_mouse{*this};
    /// The sections of the last controls copied.
    TSmartStr paste_buffer;
    /// Where the design pop-up was opened, in pixels.
    TPoint2D popup_pos;
    CControl* popup_form_control = nullptr;
    /// The scripted control under the pointer, as of the last frame drawn.
    CControl* hovered_form_control = nullptr;

    /// The toolkit code of the last character passed on, until the engine reports no key of that number as held; 0 for
    /// none. A character above 127 is kept as the negative number that it came as, which is the number of no key.
    int32_t last_key = 0;

private:
    enum class FileDialogMode { None, SaveAs, Open };

    void CreateFileMenu();
    void CreateEditMenu();
    void RefreshEditMenu();
    void ToggleUIEditor();
    int OnMapItemClick(CMouseEvent* event);
    void ShowFileDialog(FileDialogMode mode, const char* title);
    int OnFileDialogButton(CMouseEvent* event);

    void OnFormControlRemoved(const CControl* control);
    void OnFormCleared();
    void ToggleDesignPopUp(TPoint2D point, TButtonMask buttons);

    FileDialogMode file_dialog_mode = FileDialogMode::None;
    TButtonMask m_lastButtons;
};

/// Null while there is no desktop, or one of another class.
CDornaDeskTop* GetDornaDeskTop();

/// The mouse buttons and modifier keys that the engine reports as held.
TButtonMask GetEngineKeyModifiers();

/// The topmost control of the form manager's current form under a point in pixels; null without a current form.
CControl* FindCurrentFormControlAt(TPoint2D point, Flags<AlsoFind> also = {});
