/*
 * Edits the two room lists of an entity through one tree of check boxes. SetEntity rebuilds the
 * rows and loads the list that m_List names; LoadRooms turns a list into checks, and StoreRooms
 * turns the checks back into a list for the world. Until then the checks are the only copy of an
 * edit, because m_Rooms and m_nCount merely carry rooms between world and tree. Rows are matched
 * to rooms by their caption at each load and store.
 */
#include "cl/Quib/GameEditor/EntEditorViewedFromEditor.h"

#include <algorithm>
#include <span>

#include "Quib/Controls/Button.h"
#include "Quib/Controls/TreeView.h"
#include "Quib/PropSystem/Registration.h"
#include "base/Format.h"
#include "base/Math.h"
#include "cl/Quib/GameEditor/GameWorld.h"
#include "cl/Quib/QXControls/ClientClassTag.h"

OBJ_WITH_PROPS_CPP_DECL(CEntEditorViewedFromEditor);

namespace {

constexpr TPoint2D kSize{200, 400};
constexpr TPoint2D kPos{100, 100};
constexpr int kButtonPanelHeight = 28;
constexpr TPoint2D kButtonSize{60, 20};
constexpr int kButtonGap = 4;

}  // namespace

void CEntEditorViewedFromEditor::Register() {
    REGISTER_TOOL_CLASS(CEntEditorViewedFromEditor, CBaseForm, ECIF_GUI_DEFAULT);
}

int CEntEditorViewedFromEditor::InitInstance() {
    if (const int result = CBaseForm::InitInstance()) return result;
    SetSize(kSize.x, kSize.y);
    close_action = TBaseFormCloseAction::hide;
    SetPos(kPos.x, kPos.y);
    caption.text = "Viewed From Editor";
    // It lies in screen coordinates, so that centring it on the desktop gives its owner no scroll bars.
    draw_flags.Set(ControlDraw::screen_positioned);
    if (!CurrentWorld()) return -1;

    if (!(button_panel = CreateControl<CBaseControl>(this))) return -1;
    button_panel->SetSize(button_panel->size.x, kButtonPanelHeight);
    button_panel->SetAlign(TAlign::top);
    button_panel->draw_flags.Clear(ControlDraw::header | ControlDraw::do_fill_alpha);
    const std::pair<WeakRef<CImageButton>*, const char*> buttons[] = {
        {&bt_ok, "Ok"}, {&bt_cancel, "Cancel"}, {&bt_mode, "Mode"}};
    // With a width of 60 and a gap of 4 the buttons start at 2, 66 and 130, and the last one ends
    // at 190 of the form's 200.
    for (int x = 2; const auto& [button, title] : buttons) {
        if (!(*button = CreateControl<CImageButton>(button_panel))) return -1;
        (*button)->caption.text = title;
        (*button)->SetSize(kButtonSize.x, kButtonSize.y);
        (*button)->SetPos(x, 2);
        x += kButtonSize.x + kButtonGap;
    }
    bt_ok->RegisterExternalHandler(EV_THIS_CONTROL_MOUSE_CLICK, &CEntEditorViewedFromEditor::OnOk, this);
    bt_cancel->RegisterExternalHandler(EV_THIS_CONTROL_MOUSE_CLICK, &CEntEditorViewedFromEditor::OnCancel, this);
    bt_mode->RegisterExternalHandler(EV_THIS_CONTROL_MOUSE_CLICK, &CEntEditorViewedFromEditor::OnMode, this);
    bt_mode->abilities.Set(Ability::allow_hint);
    bt_mode->hint = "";

    if (!(rooms_tree = CreateControl<CTreeView>(this))) return -1;
    rooms_tree->SetAlign(TAlign::client);
    if (rooms_tree->header) rooms_tree->header->state_flags.Set(ControlState::hidden);
    // Hides the root's drawing but keeps the node, since the room rows are its children; it is
    // expanded below so that they show.
    if (rooms_tree->root && rooms_tree->root->draw_object) {
        rooms_tree->root->draw_object->state_flags.Set(ControlState::hidden);
    }
    FillRooms();
    if (rooms_tree->root) rooms_tree->root->Expand();
    m_List = EntityRoomList::ViewedFrom;
    return 0;
}

void CEntEditorViewedFromEditor::FillRooms() {
    IGameWorld* world = CurrentWorld();
    if (!world || !rooms_tree || !rooms_tree->root) return;
    // Clears the old rows first, so that repeated calls do not list a room twice. The root is used
    // again right after and has to survive this.
    rooms_tree->DeleteAllNodes();
    for (int32_t room = 0; room < kMaxRooms; ++room) {
        const char* name = world->GetRoomName(room);
        // A room without a name gets no row, as nothing could lead from the row back to the room.
        if (!name || !*name) continue;
        if (CTreeNode* row = rooms_tree->root->AddNode(name)) row->tree_node_flags.Set(TreeNodeFlag::show_check);
    }
}

void CEntEditorViewedFromEditor::SetEntity(WorldEntity* entity) {
    m_pEntity = entity;
    // The rows follow the level that is loaded now. Rows built once would still name the rooms of the level of the
    // first showing, and "Ok" would then drop every room of the entity that has no row there.
    FillRooms();
    // m_List is not reset, so the kind of list shown last is also the one shown for the next
    // entity. With a null entity the new rows stay as built, and StoreRooms writes nothing.
    if (entity) LoadRooms(m_List);
    IGameWorld* world = CurrentWorld();
    caption.text = Format("VFE [%s]", WorldText(world ? world->GetEntityName(entity) : nullptr));
}

void CEntEditorViewedFromEditor::LoadRooms(EntityRoomList list) {
    IGameWorld* world = CurrentWorld();
    if (!world || !m_pEntity || !rooms_tree || !rooms_tree->root) return;
    // The count bounds the span over m_Rooms, so it is forced into the array's range: a result of
    // -1 becomes 0 and unchecks the rows.
    m_nCount = Clamp(world->GetEntityRooms(m_pEntity, m_Rooms.data(), list), 0, kMaxRooms);
    const auto listed = std::span(m_Rooms).first(static_cast<size_t>(m_nCount));
    for (CTreeNode* row : rooms_tree->root->ChildrenOf<CTreeNode>()) {
        const int32_t room = world->FindRoom(row->caption.text.c_str());
        // A row whose name the world does not know keeps its check as it is.
        if (room == kNoRoom) continue;
        row->check_state =
            std::ranges::find(listed, room) != listed.end() ? TCheckBoxState::checked : TCheckBoxState::unchecked;
    }
}

// Replaces the whole list of the entity instead of adding to it. Checks on rooms 2 and 5 give
// m_Rooms {2, 5} and a count of 2; entries past the count are leftovers. With no row checked, the
// count handed over is 0.
void CEntEditorViewedFromEditor::StoreRooms(EntityRoomList list) {
    IGameWorld* world = CurrentWorld();
    if (!world || !m_pEntity || !rooms_tree || !rooms_tree->root) return;
    m_nCount = 0;
    for (const CTreeNode* row : rooms_tree->root->ChildrenOf<CTreeNode>()) {
        const int32_t room = world->FindRoom(row->caption.text.c_str());
        if (room != kNoRoom && row->check_state == TCheckBoxState::checked && m_nCount < kMaxRooms) {
            m_Rooms[static_cast<size_t>(m_nCount++)] = room;
        }
    }
    world->SetEntityRooms(m_pEntity, m_Rooms.data(), m_nCount, list);
}

// The order matters: the checks are stored under the old m_List before it flips, and the other
// list is loaded after, because loading overwrites the checks.
void CEntEditorViewedFromEditor::OnMode() {
    StoreRooms(m_List);
    m_List = m_List == EntityRoomList::ViewedFrom ? EntityRoomList::LocatedIn : EntityRoomList::ViewedFrom;
    LoadRooms(m_List);
    if (bt_mode) bt_mode->hint = m_List == EntityRoomList::LocatedIn ? "Located In" : "Viewed From";
}

void CEntEditorViewedFromEditor::OnOk() {
    StoreRooms(m_List);
    OnCloseButton();
}

// Drops the checks of the shown list. A list that OnMode has switched away from is already with
// the world.
void CEntEditorViewedFromEditor::OnCancel() {
    OnCloseButton();
}
