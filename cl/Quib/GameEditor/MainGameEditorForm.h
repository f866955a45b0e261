#pragma once

#include "Quib/Controls/MenuItem.h"
#include "Quib/Forms/MainForm.h"

class CEntDebugPanel;
class CEntityInspectorForm;
class CPlayerInfoForm;

/// The game editor: a menu over the game view that opens the tools working on the running level, and that hands the
/// mouse over the view to the entity inspector. The desktop makes it once and then only shows and hides it; the tool
/// forms are its children, made on first use and afterwards only shown and hidden.
class CMainGameEditorForm : public CEditorForm {
    OBJ_WITH_PROPS_DECL(CMainGameEditorForm);

    /// The event codes of the menu entries.
    enum MenuCode : TEventCode {
        kFile = 0,
        kNew = 1,
        kOpen = 2,
        kSave = 3,
        kSaveAs = 4,
        kExit = 5,
        kEdit = 6,
        kPause = 7,
        kView = 8,
        kEntity = 9,
        kDebugEnt = 10,
        kPlayerInfo = 11,
        kRoomsInspector = 12,
        kDrawSounds = 13,
        kDoorSounds = 14,
    };

    int InitInstance() override;
    void OnMainMenuClick(CMouseEvent* event) override;
    int OnMouseDown(CMouseEvent* event) override;
    int OnMouseUp(CMouseEvent* event) override;
    int OnMouseMove(CMouseEvent* event) override;
    int OnMouseWheel(CMouseEvent* event) override;

    CEntityInspectorForm* GetEntityInspector() const;

    WeakRef<CMenuItem> mi_file;
    WeakRef<CMenuItem> mi_new;
    WeakRef<CMenuItem> mi_open;
    WeakRef<CMenuItem> mi_save;
    WeakRef<CMenuItem> mi_save_as;
    WeakRef<CMenuItem> mi_separator;
    WeakRef<CMenuItem> mi_exit;
    WeakRef<CMenuItem> mi_edit;
    WeakRef<CMenuItem> mi_pause;
    WeakRef<CMenuItem> mi_view;
    WeakRef<CMenuItem> mi_entity;
    WeakRef<CMenuItem> mi_debug_ent;
    WeakRef<CMenuItem> mi_player_info;
    WeakRef<CMenuItem> mi_rooms_inspector;
    WeakRef<CMenuItem> mi_draw_sounds;
    WeakRef<CMenuItem> mi_door_sounds;

    WeakRef<CBaseControl> entity_debug_panel;
    WeakRef<CBaseControl> entity_inspector;
    WeakRef<CBaseControl> player_info;
    WeakRef<CBaseControl> rooms_inspector;
    WeakRef<CBaseControl> door_sounds;

private:
    void CreateMenus();
    void RemoveEditorEntities();
    void SaveLevelData();
    void RefreshViewChecks();
    /// Makes the tool on first use and gives it, and afterwards shows or hides it and gives null. A new tool is not
    /// hidden.
    CBaseControl* ToggleTool(WeakRef<CBaseControl>& tool, const char* className);
    /// The same, and shows a new tool.
    void ShowNewTool(WeakRef<CBaseControl>& tool, const char* className);
};
