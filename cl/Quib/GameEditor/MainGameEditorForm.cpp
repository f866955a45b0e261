/*
 * Turns menu clicks into work on the running level and into tool forms that are made, shown or
 * hidden. Each menu entry carries a code that OnMainMenuClick switches on. Tools live in weak
 * slots that ToggleTool fills, and the same slots tell SaveLevelData which forms have data to
 * write and RefreshViewChecks which entries to check. Mouse events go to the entity inspector
 * first, if there is one, and then to the base form.
 */
#include "cl/Quib/GameEditor/MainGameEditorForm.h"

#include "Quib/Controls/Menu.h"
#include "Quib/PropSystem/Registration.h"
#include "cl/Quib/GameEditor/EntityInspectorForm.h"
#include "cl/Quib/GameEditor/GameWorld.h"
#include "cl/Quib/GameEditor/OpenDoorsForm.h"
#include "cl/Quib/GameEditor/RoomsInspectorForm.h"
#include "cl/Quib/QXControls/ClientClassTag.h"
#include "cl/Quib/QXControls/DornaDeskTop.h"
#include "engine/IEngineCommands.h"
#include "engine/IEngineCvars.h"

OBJ_WITH_PROPS_CPP_DECL(CMainGameEditorForm);

namespace {

constexpr TPoint2D kInspectorPos{100, 40};
constexpr TMenuItemFlags kToggleFlags = MenuItemFlag::show_check | MenuItemFlag::auto_modify;
constexpr const char kDrawSoundsVariable[] = "cl_snd_drawsounds";

bool IsShownTool(const CBaseControl* tool) {
    return tool && !tool->Is(ControlState::hidden);
}

}  // namespace

void CMainGameEditorForm::Register() {
    REGISTER_TOOL_CLASS(CMainGameEditorForm, CEditorForm, ECIF_GUI_TOOL);
}

int CMainGameEditorForm::InitInstance() {
    IGameWorld* world = CurrentWorld();
    // Without a level the form fails here, before the base class sets anything up.
    if (!world) return -1;
    if (!world->IsEditorReady()) world->PrepareEditor();
    if (const int result = CEditorForm::InitInstance()) return result;
    CreateMenus();
    // The door sounds exist from the start, so that "Save" always writes them; the form reads them itself.
    if ((door_sounds = CreateControl<COpenDoorsForm>(this))) {
        door_sounds->Show(true);
        // Set after Show, so that the form starts out hidden. The first click on "Door sounds"
        // then finds the slot filled and merely toggles this flag, which brings the form up.
        door_sounds->state_flags.Set(ControlState::hidden);
    }
    return 0;
}

// The code given with each entry comes back in OnMainMenuClick as the event code of the clicked
// item. An entry whose parent could not be made stays null, so later uses test for it.
void CMainGameEditorForm::CreateMenus() {
    if ((mi_file = main_menu->AddItem("File", kFile))) {
        mi_new = mi_file->AddSubItem("New", kNew);
        mi_open = mi_file->AddSubItem("Open", kOpen);
        mi_save = mi_file->AddSubItem("Save", kSave);
        mi_save_as = mi_file->AddSubItem("Save As", kSaveAs);
        mi_separator = mi_file->AddSubItem("-", kNoEventCode);
        mi_exit = mi_file->AddSubItem("Exit", kExit);
    }
    if ((mi_edit = main_menu->AddItem("Edit", kEdit))) mi_pause = mi_edit->AddSubItem("Pause", kPause);
    if ((mi_view = main_menu->AddItem("View", kView))) {
        mi_entity = mi_view->AddSubItem("Entity", kEntity);
        mi_debug_ent = mi_view->AddSubItem("Debug Ent", kDebugEnt);
        mi_player_info = mi_view->AddSubItem("Player Info", kPlayerInfo);
        mi_rooms_inspector = mi_view->AddSubItem("Rooms Inps", kRoomsInspector);
        mi_draw_sounds = mi_view->AddSubItem("Draw Sounds", kDrawSounds);
        mi_door_sounds = mi_view->AddSubItem("Door sounds", kDoorSounds);
    }
    for (CMenuItem* item : {mi_pause.Get(), mi_entity.Get(), mi_debug_ent.Get(), mi_player_info.Get(),
                            mi_rooms_inspector.Get(), mi_draw_sounds.Get(), mi_door_sounds.Get()}) {
        if (item) item->menu_item_flags.Set(kToggleFlags);
    }
}

// Null until "Entity" is first chosen, so callers must test it. The cast relies on the slot
// holding no other class.
CEntityInspectorForm* CMainGameEditorForm::GetEntityInspector() const {
    return static_cast<CEntityInspectorForm*>(entity_inspector.Get());
}

void CMainGameEditorForm::OnMainMenuClick(CMouseEvent* event) {
    const auto* item = event ? dynamic_cast<const CMenuItem*>(event->sender) : nullptr;
    if (!item) return;
    switch (item->event_code) {
        case kNew:
            RemoveEditorEntities();
            break;
        case kSave:
            SaveLevelData();
            break;
        case kExit:
            if (CDornaDeskTop* desktop = GetDornaDeskTop()) desktop->OpenGameEditor(event);
            break;
        case kPause:
            gm->pCommands->ExecuteText("pause", ExecMode::Append);
            break;
        case kView:
            // A tool can also be hidden by closing its window, which does not pass through this
            // menu, so the checks are renewed when "View" is clicked.
            RefreshViewChecks();
            break;
        case kEntity:
            // The pointer comes back just on the click that makes the inspector, so a later toggle
            // does not move the window back to its start position.
            if (CBaseControl* inspector = ToggleTool(entity_inspector, CEntityInspectorForm::kClassName)) {
                inspector->SetPos(kInspectorPos.x, kInspectorPos.y);
                inspector->Show(true);
            }
            break;
        case kDebugEnt:
            ToggleTool(entity_debug_panel, "CEntDebugPanel");
            break;
        case kPlayerInfo:
            ShowNewTool(player_info, "CPlayerInfoForm");
            break;
        case kRoomsInspector:
            ShowNewTool(rooms_inspector, "CRoomsInspectorForm");
            break;
        case kDrawSounds:
            // Any nonzero value counts as on: 0 becomes 1, while 1 or 2 becomes 0.
            gm->pCvars->SetInt(kDrawSoundsVariable, gm->pCvars->GetInt(kDrawSoundsVariable) == 0 ? 1 : 0);
            break;
        case kDoorSounds:
            ShowNewTool(door_sounds, "COpenDoorsForm");
            break;
        default:
            break;
    }
}

void CMainGameEditorForm::RemoveEditorEntities() {
    IGameWorld* world = CurrentWorld();
    if (!world) return;
    CEntityInspectorForm* inspector = GetEntityInspector();
    int32_t iterator = 0;
    for (WorldEntity* entity = nullptr; world->NextEntity(&iterator, &entity);) {
        if (!world->IsEditorEntity(entity)) continue;
        // The inspector must let go of the entity first; in the other order it would keep a
        // pointer to one already destroyed.
        if (inspector && inspector->GetSelectedEntity() == entity) inspector->SelectEntity(nullptr, false);
        world->DestroyEntity(entity);
    }
}

// The three parts are saved independently, so a failed one does not stop the next. Entities and
// rooms are skipped while their tool does not exist.
void CMainGameEditorForm::SaveLevelData() {
    IGameWorld* world = CurrentWorld();
    if (world && entity_inspector) world->SaveEntities();
    if (auto* rooms = static_cast<CRoomsInspectorForm*>(rooms_inspector.Get())) rooms->SaveRoomsInformation();
    auto* doors = static_cast<COpenDoorsForm*>(door_sounds.Get());
    if (doors && doors->SaveDoorsInformation() < 0) gm->LevelPrintf(PrintLevel::Warning, "Can't save doors_info!");
}

void CMainGameEditorForm::RefreshViewChecks() {
    const std::pair<CMenuItem*, bool> items[] = {
        {mi_entity, IsShownTool(entity_inspector)},
        {mi_debug_ent, IsShownTool(entity_debug_panel)},
        {mi_player_info, IsShownTool(player_info)},
        {mi_rooms_inspector, IsShownTool(rooms_inspector)},
        {mi_draw_sounds, gm->pCvars->GetInt(kDrawSoundsVariable) != 0},
        {mi_door_sounds, IsShownTool(door_sounds)},
    };
    for (const auto& [item, checked] : items) {
        if (item) item->SetChecked(checked);
    }
}

// Null has two meanings: an existing tool was toggled, or a new one could not be made. Either way
// the caller has nothing to set up, and after a failure the slot is still empty, so the next click
// tries again.
CBaseControl* CMainGameEditorForm::ToggleTool(WeakRef<CBaseControl>& tool, const char* className) {
    if (tool) {
        tool->state_flags.Toggle(ControlState::hidden);
        return nullptr;
    }
    if (!(tool = CreateControl(className, this))) return nullptr;
    // A tool stays alive once made, since the menu and "Save" go on using it.
    if (auto* form = dynamic_cast<CBaseForm*>(tool.Get())) form->close_action = TBaseFormCloseAction::hide;
    return tool;
}

void CMainGameEditorForm::ShowNewTool(WeakRef<CBaseControl>& tool, const char* className) {
    if (CBaseControl* made = ToggleTool(tool, className)) made->Show(true);
}

// What the inspector does with the event does not stop the base call, whose result is the one
// returned. The other mouse handlers keep the same order.
int CMainGameEditorForm::OnMouseDown(CMouseEvent* event) {
    if (CEntityInspectorForm* inspector = GetEntityInspector()) inspector->OnViewMouseDown(event);
    return CEditorForm::OnMouseDown(event);
}

int CMainGameEditorForm::OnMouseUp(CMouseEvent* event) {
    if (CEntityInspectorForm* inspector = GetEntityInspector()) inspector->EndDrag();
    return CEditorForm::OnMouseUp(event);
}

int CMainGameEditorForm::OnMouseMove(CMouseEvent* event) {
    if (CEntityInspectorForm* inspector = GetEntityInspector()) inspector->OnViewMouseMove(event);
    return CEditorForm::OnMouseMove(event);
}

int CMainGameEditorForm::OnMouseWheel(CMouseEvent* event) {
    if (CEntityInspectorForm* inspector = GetEntityInspector()) inspector->OnViewMouseWheel(event);
    return CEditorForm::OnMouseWheel(event);
}
