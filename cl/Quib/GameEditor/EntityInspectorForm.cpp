/*
 * Finds, creates, edits and destroys the entities of the level. At its centre is m_Info, the
 * record of the selected entity, which the property grid edits in place. Searches, creation,
 * destruction and a change of mode go through SelectEntity, which stores the record into the
 * entity it leaves, loads the new one and binds the grid to it. Edits therefore reach the world at
 * "Apply" or when the selection changes. Loading a map is the exception: it drops the selection
 * without storing.
 */
#include "cl/Quib/GameEditor/EntityInspectorForm.h"

#include <string_view>

#include "Quib/Controls/Button.h"
#include "Quib/Controls/CheckBox.h"
#include "Quib/Controls/ComboBox.h"
#include "Quib/Controls/FlatButton.h"
#include "Quib/Controls/Label.h"
#include "Quib/Controls/RollUpControl.h"
#include "Quib/Controls/StatusBar.h"
#include "Quib/Controls/TreeNode.h"
#include "Quib/Dialogs/MessageBox.h"
#include "Quib/GUIEditor/PlacedChildren.h"
#include "Quib/PropSystem/EnumTypes.h"
#include "Quib/PropSystem/Registration.h"
#include "Quib/PropSystem/TypesList.h"
#include "Quib/VisualDataEditors/NumericSpin.h"
#include "Quib/VisualDataEditors/PropsTreeView.h"
#include "base/Format.h"
#include "cl/Quib/GameEditor/EntEditorViewedFromEditor.h"
#include "cl/Quib/GameEditor/GameWorld.h"
#include "cl/Quib/QXControls/ClientClassTag.h"
#include "cl/Quib/QXControls/DornaDeskTop.h"

OBJ_WITH_PROPS_CPP_DECL(CEntityInspectorForm);

namespace {

constexpr int kFormWidth = 250;
constexpr int kDeskTopMargin = 40;  // of the form's height below the desktop's
constexpr int kHeightWithoutDeskTop = 760;
constexpr int kRollUpHeaderHeight = 14;
constexpr int kButtonSize = 20;
constexpr int kToolSize = 24;
constexpr int kNarrowerLabel = 14;
constexpr uint32_t kEnterKey = 13;
constexpr int32_t kToolGroup = 1;
constexpr const char kUnnamed[] = "UNNAMED";

/// Where a control lies in its parent's client area; a size of 0 keeps that measure as it is.
struct Placement {
    TPoint2D pos;
    TPoint2D size{};
    const char* caption = nullptr;
    const char* hint = nullptr;
};

// Makes a control and applies the parts of the placement that are given. Null when the control
// cannot be made, which the panel builders test in the same expression that fills their member.
template <class T>
T* Place(CBaseControl* parent, const Placement& placement) {
    T* control = MakeAt<T>(parent, placement.pos, placement.size.x);
    if (!control) return nullptr;
    // Applied after creation, so that the width already settled there is passed on unchanged.
    if (placement.size.y) control->SetSize(control->size.x, placement.size.y);
    if (placement.caption) control->caption.text = placement.caption;
    // Null leaves the hint alone, while an empty text still switches the ability on.
    if (placement.hint) {
        control->hint = placement.hint;
        control->abilities.Set(Ability::allow_hint);
    }
    return control;
}

CFlatButton* PlaceTool(CBaseControl* parent, int x, const char* caption, const char* hint, int32_t group) {
    CFlatButton* button = Place<CFlatButton>(parent, {{x, 2}, {kToolSize, kToolSize}, caption, hint});
    if (!button) return nullptr;
    button->group_index = group;
    // The tools of a group share its index; a button that stands alone gets this ability instead.
    if (group == CFlatButton::kAlone) button->abilities.Set(Ability::up_next_click);
    return button;
}

// The placeholder text counts as having no name, just like an empty text. The comparison is
// case-sensitive.
bool IsUnnamed(std::string_view name) {
    return name.empty() || name == kUnnamed;
}

}  // namespace

void CEntityInspectorForm::Register() {
    REGISTER_TOOL_CLASS(CEntityInspectorForm, CBaseForm, ECIF_GUI_TOOL)
        .Handler(EV_MAP_LOADING, &CEntityInspectorForm::OnMapLoading);
}

CEntityInspectorForm::~CEntityInspectorForm() = default;

int CEntityInspectorForm::InitInstance() {
    if (const int result = CBaseForm::InitInstance()) return result;
    IGameWorld* world = CurrentWorld();
    // Refused without a world and also while the level has no entity of the local player's name.
    if (!world || !world->FindEntityByName(kLocalPlayerName, nullptr)) return -1;
    // ShowSelectionInGrid looks these structs up by name, so they have to exist before the first
    // selection.
    RegisterEntityInfoStructs();
    caption.text = "Entitys Inspector";
    // Evaluation stops at the first panel that fails. The top-aligned panels are made first, and
    // the inspector, which takes the client area, last.
    if (!CreateSelectPanel() || !CreateCreatePanel() || !CreateOrientationPanel() || !CreateOptionsPanel() ||
        !CreateInspectorPanel()) {
        return -1;
    }
    const CDornaDeskTop* desktop = GetDornaDeskTop();
    // On a desktop 1080 high the form becomes 1040 high.
    SetSize(kFormWidth, desktop ? desktop->size.y - kDeskTopMargin : kHeightWithoutDeskTop);
    return 0;
}

// A height of 0 keeps the default height of the roll-up.
CRollUpControl* CEntityInspectorForm::CreateRollUp(const char* title, int height, TAlign side) {
    auto* rollUp = CreateControl<CRollUpControl>(this);
    if (!rollUp) return nullptr;
    rollUp->caption.text = title;
    rollUp->header_height = kRollUpHeaderHeight;
    if (height) rollUp->SetSize(rollUp->size.x, height);
    rollUp->SetAlign(side);
    return rollUp;
}

bool CEntityInspectorForm::CreateSelectPanel() {
    CRollUpControl* panel = ru_select = CreateRollUp("Select", 0, TAlign::top);
    if (!(lb_entities = Place<CLabel>(panel, {{4, 2}, {}, "Entityes"}))) return false;
    if (!(cb_name = Place<CComboBox>(panel, {{60, 2}, {150, 0}}))) return false;
    cb_name->AddItem("");
    // Filled anew at each opening, so the list follows entities that were created, renamed or
    // destroyed since the last one. The blank item above stands in until the first opening.
    cb_name->RegisterExternalHandler(EV_OPEN_POP_UP, &CEntityInspectorForm::FillEntityList, this);
    // Enter in the name box does the same as the ">" button beside it.
    cb_name->RegisterExternalHandler(
        EV_THIS_CONTROL_KEY_PRESS,
        [this](CKeyboardEvent* event) {
            if (event->key == kEnterKey) FindByName();
        },
        this);
    if (!(bt_find_by_name = Place<CImageButton>(panel, {{214, 2}, {kButtonSize, kButtonSize}, ">"}))) return false;
    bt_find_by_name->RegisterExternalHandler(EV_THIS_CONTROL_MOUSE_CLICK, &CEntityInspectorForm::FindByName, this);

    if (!(lb_id = Place<CLabel>(panel, {{4, 30}, {}, "ID"}))) return false;
    // The spin edits start where a label of the default width would end.
    const int labelWidth = lb_id->size.x;
    // The label starts at 4 and is narrowed by 14, so it ends 10 before the spin edit: with a
    // default width of 60 it covers 4 to 50 and the edit starts at 60.
    lb_id->SetSize(labelWidth - kNarrowerLabel, lb_id->size.y);
    if (!(se_id = Place<CSpinEdit64>(panel, {{labelWidth, 30}, {60, 0}}))) return false;
    if (!(bt_find_by_id = Place<CImageButton>(panel, {{124, 30}, {kButtonSize, kButtonSize}, ">"}))) return false;
    bt_find_by_id->RegisterExternalHandler(EV_THIS_CONTROL_MOUSE_CLICK, &CEntityInspectorForm::FindById, this);
    if (!(lb_uid = Place<CLabel>(panel, {{4, 50}, {labelWidth - kNarrowerLabel, 0}, "UID"}))) return false;
    if (!(se_uid = Place<CSpinEdit64>(panel, {{labelWidth, 50}, {60, 0}}))) return false;
    if (!(bt_find_by_uid = Place<CImageButton>(panel, {{124, 50}, {kButtonSize, kButtonSize}, ">"}))) return false;
    bt_find_by_uid->RegisterExternalHandler(EV_THIS_CONTROL_MOUSE_CLICK, &CEntityInspectorForm::FindByUid, this);

    if (!(bt_reset = Place<CImageButton>(panel, {{148, 50}, {40, kButtonSize}, "Reset"}))) return false;
    bt_reset->RegisterExternalHandler(EV_THIS_CONTROL_MOUSE_CLICK, &CEntityInspectorForm::OnReset, this);
    if (!(bt_apply = Place<CImageButton>(panel, {{192, 50}, {40, kButtonSize}, "Apply"}))) return false;
    bt_apply->RegisterExternalHandler(EV_THIS_CONTROL_MOUSE_CLICK, &CEntityInspectorForm::OnApply, this);
    return (chb_debug_info = Place<CCheckBox>(panel, {{148, 30}, {}, "Debug Info"})) != nullptr;
}

bool CEntityInspectorForm::CreateCreatePanel() {
    CRollUpControl* panel = ru_create = CreateRollUp("Create", 50, TAlign::top);
    if (!(lb_entity_type = Place<CLabel>(panel, {{4, 4}, {}, "Entity Type"}))) return false;
    if (!(cb_type = Place<CComboBox>(panel, {{80, 4}, {90, 0}}))) return false;
    cb_type->combo_box_flags.Set(ComboBoxFlag::drop_down);
    FillEntityTypes();
    const Placement buttons[] = {
        {{174, 6}, {kButtonSize, kButtonSize}, "C", "Create Entity"},
        {{196, 6}, {kButtonSize, kButtonSize}, "D", "Destroy Entity"},
        {{218, 6}, {kButtonSize, kButtonSize}, "E", "Edit Viewed From"},
    };
    if (!(bt_create = Place<CImageButton>(panel, buttons[0]))) return false;
    bt_create->RegisterExternalHandler(EV_THIS_CONTROL_MOUSE_CLICK, &CEntityInspectorForm::OnCreateEntity, this);
    if (!(bt_destroy = Place<CImageButton>(panel, buttons[1]))) return false;
    bt_destroy->RegisterExternalHandler(EV_THIS_CONTROL_MOUSE_CLICK, &CEntityInspectorForm::OnDestroyEntity, this);
    // Nothing is selected yet; SelectEntity enables the button together with a selection.
    bt_destroy->SetDisabled(true);
    if (!(bt_edit_viewed_from = Place<CImageButton>(panel, buttons[2]))) return false;
    bt_edit_viewed_from->RegisterExternalHandler(EV_THIS_CONTROL_MOUSE_CLICK, &CEntityInspectorForm::OnEditViewedFrom,
                                                 this);
    // A child of the form, not of this panel, although it is made here.
    return (status_bar = CreateControl<CStatusBar>(this)) != nullptr;
}

bool CEntityInspectorForm::CreateOrientationPanel() {
    CRollUpControl* panel = ru_orientation = CreateRollUp("Orientation", 50, TAlign::top);
    if (!(bt_select = PlaceTool(panel, 4, "Sel", "Select Entity", kToolGroup))) return false;
    // One tool of the group is selected from the start.
    bt_select->state_flags.Set(ControlState::selected);
    if (!(bt_move = PlaceTool(panel, 32, "M", "Move Entity", kToolGroup))) return false;
    if (!(bt_scale = PlaceTool(panel, 60, "S", "Scale Entity", kToolGroup))) return false;
    if (!(bt_rotate = PlaceTool(panel, 88, "R", "", kToolGroup))) return false;
    if (!(bt_camera = PlaceTool(panel, 116, "Cam", "", kToolGroup))) return false;
    if (!(bt_axis_x = PlaceTool(panel, 160, "X", "Allow Modify X Axe", CFlatButton::kAlone))) return false;
    if (!(bt_axis_y = PlaceTool(panel, 188, "Y", "Allow Modify Y Axe", CFlatButton::kAlone))) return false;
    if (!(bt_axis_z = PlaceTool(panel, 216, "Z", "Allow Modify Z Axe", CFlatButton::kAlone))) return false;
    // All three axes start out allowed. The references can be used unchecked here because a failed
    // creation has already returned.
    for (CFlatButton* axis : {bt_axis_x.Get(), bt_axis_y.Get(), bt_axis_z.Get()}) {
        axis->state_flags.Set(ControlState::selected);
    }
    return true;
}

bool CEntityInspectorForm::CreateOptionsPanel() {
    CRollUpControl* panel = ru_options = CreateRollUp("Options", 62, TAlign::top);
    if (!(chb_edit_existing = Place<CCheckBox>(panel, {{4, 2}, {}, "Edit Existing"}))) return false;
    if (!(chb_skip_unnamed = Place<CCheckBox>(panel, {{100, 2}, {}, "Skip UnNamed"}))) return false;
    if (!(lb_editor_mode = Place<CLabel>(panel, {{4, 24}, {}, "Editor Mode"}))) return false;
    if (!(cb_mode = Place<CComboBox>(panel, {{100, 24}, {90, 0}}))) return false;
    cb_mode->combo_box_flags.Set(ComboBoxFlag::drop_down);
    cb_mode->AddItem("Sound");
    cb_mode->AddItem("Script");
    // Only fills in the text. The handler is registered afterwards, so building the panel does not
    // set a mode in the world.
    cb_mode->text.text = "Sound";
    cb_mode->RegisterExternalHandler(EV_THIS_CONTROL_ITEM_SELECTED, &CEntityInspectorForm::OnEditorModeChanged, this);
    return true;
}

bool CEntityInspectorForm::CreateInspectorPanel() {
    if (!(ru_inspector = CreateRollUp("Inspector", 0, TAlign::client))) return false;
    if (!(props = CreateControl<CPropsTreeView>(ru_inspector))) return false;
    props->SetAlign(TAlign::client);
    props->object_check_flags = 0;
    // The grid writes into the record itself; the world hears of it at "Apply".
    props->RegisterExternalHandler(
        EV_VDE_EDITOR_TO_VALUE, [] {}, this);
    props->RegisterExternalHandler(
        EV_VDE_VALUE_TO_EDITOR, [] {}, this);
    return true;
}

void CEntityInspectorForm::SetStatusText(const char* statusText) {
    if (status_bar) status_bar->text.text = statusText;
}

void CEntityInspectorForm::ShowError(const char* message) {
    CMessageBox::ShowMessage(this, message, "ERROR !");
}

// Goes from the entity to its type number and on to a struct name, such as "CSoundInfo" for a type
// named "sound". Null without a world or for a number without a name.
const char* CEntityInspectorForm::GetInfoClassName(WorldEntity* entity) {
    IGameWorld* world = CurrentWorld();
    return world ? GetInfoClassOfType(world->GetEntityType(entity)) : nullptr;
}

// Moves the selection to `entity`, or to none for null. Selecting the current entity again does
// nothing at all: it neither reloads the record nor goes to the entity. With `goTo` the world is
// also told to go there.
void CEntityInspectorForm::SelectEntity(WorldEntity* entity, bool goTo) {
    IGameWorld* world = CurrentWorld();
    if (!world || entity == m_Info.entity || Has(kSelecting)) return;
    // Calls that arrive while the controls below are being changed are turned away by this flag,
    // so the record cannot switch entities halfway.
    SetFlag(kSelecting, true);
    // Must run while m_Info still names the old entity, as that is where the edits belong. Without
    // a previous selection it does nothing.
    StoreEntityInfo();
    for (CBaseControl* button : {bt_destroy.Get(), bt_reset.Get(), bt_apply.Get()}) {
        if (button) button->SetDisabled(entity == nullptr);
    }
    if (goTo) world->GoToEntity(entity);
    if (se_id) se_id->SetValueInt64(world->GetEntityId(entity));
    if (cb_name) {
        if (!entity) {
            cb_name->text.text = "";
        } else if (const char* name = world->GetEntityName(entity)) {
            cb_name->text.text = name;
        }
    }
    // Set before loading, because LoadEntityInfo takes the entity from the record. For null the
    // load returns early and the old values stay in the record, but the grid is detached from them
    // next.
    m_Info.entity = entity;
    LoadEntityInfo();
    ShowSelectionInGrid();
    SetFlag(kSelecting, false);
}

void CEntityInspectorForm::ShowSelectionInGrid() {
    if (!props) return;
    if (!m_Info.entity) {
        props->SetStructData(nullptr, nullptr);
    } else {
        const char* infoClass = GetInfoClassName(m_Info.entity);
        // The grid gets the address of m_Info itself, so m_Info has to stay in place while it is
        // bound. The struct type decides which of its fields appear.
        props->SetStructData(&m_Info, infoClass ? FindRegisteredType(infoClass) : nullptr);
    }
    // A collapsed root would hide the fields of the new selection.
    if (props->root && !props->root->expanded) props->root->Expand();
}

void CEntityInspectorForm::FindByName() {
    IGameWorld* world = CurrentWorld();
    if (!world || !cb_name) return;
    // A copy, so that the message names the text that was searched for, whatever happens to the
    // box meanwhile.
    const TSmartStr name = cb_name->text.text;
    if (WorldEntity* entity = world->FindEntityByName(name.c_str(), nullptr)) {
        SelectEntity(entity, true);
    } else {
        // A failed search leaves the selection and its unsaved edits as they were.
        ShowError(Format("Entity with name \"%s\" not found", name.c_str()).c_str());
    }
}

void CEntityInspectorForm::FindById() {
    IGameWorld* world = CurrentWorld();
    if (!world || !se_id) return;
    // The text is read as 64 bits and cut to the low 32, the width of the world's IDs: 4294967301
    // searches for 5.
    const auto id = static_cast<int32_t>(se_id->GetTextAsInt64());
    if (WorldEntity* entity = world->FindEntityById(id)) {
        SelectEntity(entity, true);
    } else {
        ShowError(Format("Entity with ID %d not found", id).c_str());
    }
}

// Works like FindById with the other number. SelectEntity fills in the name and the ID but leaves
// this box alone.
void CEntityInspectorForm::FindByUid() {
    IGameWorld* world = CurrentWorld();
    if (!world || !se_uid) return;
    const auto uid = static_cast<int32_t>(se_uid->GetTextAsInt64());
    if (WorldEntity* entity = world->FindEntityByUid(uid)) {
        SelectEntity(entity, true);
    } else {
        ShowError(Format("Entity with UID %d not found", uid).c_str());
    }
}

void CEntityInspectorForm::FillEntityList() {
    IGameWorld* world = CurrentWorld();
    if (!world || !cb_name) return;
    cb_name->ClearItems();
    const bool listUnnamed = chb_skip_unnamed && chb_skip_unnamed->IsChecked();
    const bool listExisting = chb_edit_existing && chb_edit_existing->IsChecked();
    int32_t iterator = 0;
    // The iterator starts at 0 and belongs to the world from then on; the loop ends when
    // NextEntity returns false.
    for (WorldEntity* entity = nullptr; world->NextEntity(&iterator, &entity);) {
        const char* name = WorldText(world->GetEntityName(entity));
        if (!listUnnamed && IsUnnamed(name)) continue;
        // Entities that were not made in the editor are listed only while "Edit Existing" is
        // checked; DestroyEntity applies the same rule.
        if (!listExisting && !world->IsEditorEntity(entity)) continue;
        if (CBaseControl* item = cb_name->AddItem(name)) item->user_data = entity;
    }
    // Keeps the list from being empty when no entity passes the filters.
    if (cb_name->GetItemCount() == 0) cb_name->AddItem("");
}

void CEntityInspectorForm::FillEntityTypes() {
    const auto* types = dynamic_cast<const CEnumVariableType*>(FindRegisteredType("TEntityType"));
    if (!types || !cb_type) return;
    for (const CEnumValueList::Entry& entry : types->GetValues()) {
        // Types without a struct of their own are not offered, since the grid would have no fields
        // for them.
        if (std::string_view(EntityTypeToInfoClass(entry.name.c_str())) == "unknown") continue;
        if (CBaseControl* item = cb_type->AddItem(entry.name.c_str())) item->tag = entry.value;
        // Overwritten in each round, so the last type offered is preselected: "sound" followed by
        // "trigger" leaves "trigger".
        cb_type->text.text = entry.name;
    }
}

// Writes the record to the world and keeps the selection, so editing can go on.
void CEntityInspectorForm::OnApply() {
    StoreEntityInfo();
}

// Reads the world's values over the record, which discards edits not yet applied.
void CEntityInspectorForm::OnReset() {
    LoadEntityInfo();
}

void CEntityInspectorForm::OnCreateEntity() {
    IGameWorld* world = CurrentWorld();
    if (!world || !cb_type) return;
    // The type is passed by the name in the box. If creation fails, the old selection stays;
    // otherwise its edits are stored before the new entity takes over, and the world is not told
    // to go to it.
    if (WorldEntity* entity = world->CreateEntity(cb_type->text.text.c_str())) SelectEntity(entity, false);
}

int CEntityInspectorForm::OnDestroyEntity() {
    if (!m_Info.entity) {
        SetStatusText("No Ent Selected");
        return -1;
    }
    // The pointer is passed by value, so it stays usable after the selection, and with it
    // m_Info.entity, has been cleared.
    return DestroyEntity(m_Info.entity);
}

int CEntityInspectorForm::DestroyEntity(WorldEntity* entity) {
    // Deselecting comes first because it stores the record: done after the destruction, it would
    // write into an entity that is gone. It also takes place when the destruction is then refused
    // below.
    if (entity == m_Info.entity) SelectEntity(nullptr, false);
    IGameWorld* world = CurrentWorld();
    if (!world) return -1;
    const bool editExisting = chb_edit_existing && chb_edit_existing->IsChecked();
    if (!editExisting && !world->IsEditorEntity(entity)) return -1;
    world->DestroyEntity(entity);
    return 0;
}

void CEntityInspectorForm::OnEditViewedFrom() {
    if (!m_Info.entity) return;
    if (!viewed_from_editor) {
        viewed_from_editor = CreateControl<CEntEditorViewedFromEditor>(this);
        if (!viewed_from_editor) return;
        // The editor is made at its first use and kept. Closing must hide it, so that the next use
        // finds it again.
        viewed_from_editor->close_action = TBaseFormCloseAction::hide;
    }
    // Done before showing, so that the rows and checks belong to the current entity when the
    // dialog appears.
    viewed_from_editor->SetEntity(m_Info.entity);
    viewed_from_editor->CenterOnDeskTop();
    viewed_from_editor->ShowModal(this);
}

void CEntityInspectorForm::OnEditorModeChanged() {
    // Stores pending edits while the world is still in the old mode, and leaves nothing selected
    // in the new one.
    SelectEntity(nullptr, false);
    IGameWorld* world = CurrentWorld();
    if (!world || !cb_mode) return;
    // These texts have to match the items added in CreateOptionsPanel; with another text the mode
    // stays as it is.
    if (cb_mode->text.text == "Sound") {
        world->SetEditorMode(WorldEditorMode::Sound);
    } else if (cb_mode->text.text == "Script") {
        world->SetEditorMode(WorldEditorMode::Script);
    }
}

// Clears the selection directly instead of through SelectEntity, which would first store the
// record into the old entity.
void CEntityInspectorForm::OnMapLoading() {
    // The entities of the old level are gone, and so is whatever was edited of them.
    m_Info.entity = nullptr;
    // Detaches the grid as well, so that it no longer offers the fields of a record without an
    // entity.
    if (props) props->SetStructData(nullptr, nullptr);
    // A viewed-from editor left open over the load would write its rooms into an entity that no longer exists.
    if (viewed_from_editor) viewed_from_editor->SetEntity(nullptr);
}
