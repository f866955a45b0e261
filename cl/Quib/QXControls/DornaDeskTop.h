#pragma once

#include "Quib/DeskTop/DeskTop.h"
#include "cl/Quib/QXControls/DesignSelection.h"
#include "cl/ui/base/CForm.h"

class CControl;
class CDebugDeskTopStatusPanel;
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
    int MouseMove(TPoint2D point, TButtonMask buttons) override;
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
    void UpdateSelectionRects() { selection.UpdateRects(); }
    /// -1 when the control has no record.
    int FindSelectionRect(const CControl* control) const { return selection.FindRect(control); }
    /// Every record reads its control's geometry again.
    void StoreSelectionRects() { selection.StoreRects(); }
    /// The panel of the scripted-form editor, while both exist.
    IDesignEditor* GetDesignEditor();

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
    WeakRef<CLuaDebuggerForm> lua_debugger;
    WeakRef<CMenuItem> mi_maps;
    WeakRef<CMenuItem> mi_vkr_ui_editor;
    WeakRef<CMenuItem> mi_reduce_gamma;
    WeakRef<COpenFileDialog> file_dialog;
    // The two tools are made by class name on first use.
    WeakRef<CBaseControl> ui_editor;
    WeakRef<CBaseControl> game_editor;

    DesignSelection selection;
    /// Where the design pop-up was opened, in pixels.
    TPoint2D popup_pos;
    CControl* popup_form_control = nullptr;
    /// The scripted control under the pointer, as of the last frame drawn.
    CControl* hovered_form_control = nullptr;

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
    /// The selection changed: the editor and the records follow it.
    void SelectionChanged();

    FileDialogMode file_dialog_mode = FileDialogMode::None;
    TButtonMask m_lastButtons;
};

/// Null while there is no desktop, or one of another class.
CDornaDeskTop* GetDornaDeskTop();

/// The mouse buttons and modifier keys that the engine reports as held.
TButtonMask GetEngineKeyModifiers();

/// The topmost control of the form manager's current form under a point in pixels; null without a current form.
CControl* FindCurrentFormControlAt(TPoint2D point, Flags<AlsoFind> also = {});
