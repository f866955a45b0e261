#pragma once

#include "Quib/DeskTop/DeskTop.h"

class CDebugDeskTopStatusPanel;
class COpenFileDialog;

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
    /// Whether anything but the bare desktop lies there.
    bool IsWindowAt(TPoint2D point);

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
    void RebuildMapsMenu();
    void SaveCurrentForm();
    void SaveAllForms();
    void ShowSaveAsDialog();
    void ShowOpenDialog();

    WeakRef<CDebugDeskTopStatusPanel> status_panel;
    WeakRef<CMenuItem> mi_maps;
    WeakRef<CMenuItem> mi_vkr_ui_editor;
    WeakRef<CMenuItem> mi_reduce_gamma;
    WeakRef<COpenFileDialog> file_dialog;
    // The two tools are made by class name on first use.
    WeakRef<CBaseControl> ui_editor;
    WeakRef<CBaseControl> game_editor;

private:
    enum class FileDialogMode { None, SaveAs, Open };

    void CreateFileMenu();
    void CreateEditMenu();
    void RefreshEditMenu();
    void ToggleUIEditor();
    int OnMapItemClick(CMouseEvent* event);
    void ShowFileDialog(FileDialogMode mode, const char* title);
    int OnFileDialogButton(CMouseEvent* event);

    FileDialogMode file_dialog_mode = FileDialogMode::None;
    TButtonMask m_lastButtons;
};

/// Null while there is no desktop, or one of another class.
CDornaDeskTop* GetDornaDeskTop();

/// The mouse buttons and modifier keys that the engine reports as held.
TButtonMask GetEngineKeyModifiers();
