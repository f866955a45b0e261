/*
 * Shows and edits the sound settings of the level's rooms, one room at a time. The room list and
 * the number field both lead to SelectRoom, which applies the record of the room being left,
 * switches, reads the new room's record and gives it to the grid. The grid works on a record, so a
 * room itself changes only when ApplyRoomInfo stores that record. The obstacle controls use no
 * records: they look up a pair of rooms and read or write the obstacle table directly. A level
 * change detaches the grid before the records are replaced.
 */
#include "cl/Quib/GameEditor/RoomsInspectorForm.h"

#include <source_location>

#include "Quib/Controls/Button.h"
#include "Quib/Controls/ComboBox.h"
#include "Quib/Controls/Header.h"
#include "Quib/Controls/Label.h"
#include "Quib/Controls/TreeNode.h"
#include "Quib/PropSystem/Registration.h"
#include "Quib/PropSystem/TypesList.h"
#include "Quib/VisualDataEditors/NumericSpin.h"
#include "Quib/VisualDataEditors/PropsTreeView.h"
#include "base/Text.h"
#include "cl/game/CClEntManager.h"
#include "cl/game/audio/RoomObstacleTable.h"
#include "cl/game/audio/RoomsFile.h"
#include "engine/EngineInterface.h"
#include "engine/GameInterface.h"
#include "engine/IGameWorld.h"

namespace {

constexpr TPoint2D kFormSize = {200, 300};
constexpr int kFormTop = 100;
// The buttons start at 70 and are 20 high, so the lowest control ends at 90, inside the panel.
constexpr int kPanelHeight = 94;
constexpr int kFieldWidth = 90;
constexpr TPoint2D kButtonSize = {60, 20};
constexpr int kButtonGap = 2;
constexpr int kButtonsTop = 70;
constexpr int kNameColumnNarrowing = 20;
constexpr int32_t kSelecting = 0x1;  ///< of the busy flags

}  // namespace

OBJ_WITH_PROPS_CPP_DECL(CRoomsInspectorForm);

void CRoomsInspectorForm::Register() {
    // Its registration errors name the game editor's file, not the registry's; as a class of the client's own, its
    // information and instances lie under the default tag.
    RegisterClass<CRoomsInspectorForm, CBaseForm, MemoryTag::Default>(ECIF_GUI_DEFAULT, TakenName::Shadow,
                                                                      std::source_location::current())
        .Handler(EV_MAP_LOADING, &CRoomsInspectorForm::OnLevelLoading);
}

CRoomsInspectorForm::CRoomsInspectorForm() {
    g_pRoomsInspector = this;
}

CRoomsInspectorForm::~CRoomsInspectorForm() {
    g_pRoomsInspector = nullptr;
}

// A width of 0 keeps the control's own width, and the height is left as the control made it. A
// null result means that creation failed, which CreateControls turns into -1.
template <class T>
T* CRoomsInspectorForm::AddControl(CBaseControl* parent, TPoint2D position, int width) {
    T* control = CreateControl<T>(parent);
    if (!control) return nullptr;
    control->SetPos(position.x, position.y);
    if (width > 0) control->SetSize(width, control->size.y);
    return control;
}

// The order matters. CreateControls reads the room count from the world, so the world comes first;
// SelectRoom needs the registered record type and a filled record list, so it comes last. Any
// nonzero result means that the form could not be set up.
int CRoomsInspectorForm::InitInstance() {
    if (const int result = CBaseForm::InitInstance()) return result;
    // Off until the end of the set-up, so that no selection made on the way writes a record into
    // the world.
    m_bAutoApply = false;
    m_pWorld = gm->GetGameInterface()->pWorld;
    if (!m_pWorld || CreateControls() != 0) return -1;
    SetPos(pos.x, kFormTop);

    GetRoomInfoType();
    FillObstacleKinds();
    FillRoomList();
    SelectRoom(0);
    m_bAutoApply = true;
    return 0;
}

int CRoomsInspectorForm::CreateControls() {
    if (!(m_pPanel = CreateControl<CBaseControl>(this))) return -1;
    m_pPanel->SetAlign(TAlign::top);
    m_pPanel->SetSize(m_pPanel->size.x, kPanelHeight);
    m_pPanel->draw_flags.Clear(ControlDraw::header | ControlDraw::do_fill_alpha);
    SetSize(kFormSize.x, kFormSize.y);
    caption.text = "Room Inspector";
    close_action = TBaseFormCloseAction::hide;

    const auto addLabel = [this](TPoint2D position, int width, const char* text) {
        CLabel* label = AddControl<CLabel>(m_pPanel.Get(), position, width);
        if (label) label->caption.text = text;
        return label;
    };
    // The list's handler is a method of this form, called when an item is picked.
    const auto addCombo = [this](TPoint2D position, void (CRoomsInspectorForm::*handler)()) {
        CComboBox* combo = AddControl<CComboBox>(m_pPanel.Get(), position, kFieldWidth);
        if (!combo) return combo;
        combo->combo_box_flags.Set(ComboBoxFlag::drop_down);
        combo->RegisterExternalHandler(EV_THIS_CONTROL_ITEM_SELECTED, handler, this);
        return combo;
    };
    if (!(m_pRoomNameLabel = addLabel({4, 0}, 0, "Room Name"))) return -1;
    if (!(m_pRoomCombo = addCombo({4, 14}, &CRoomsInspectorForm::OnRoomNameSelected))) return -1;
    if (!(m_pRoomNrLabel = addLabel({100, 0}, 0, "Room Nr"))) return -1;
    if (!(m_pRoomSpin = AddControl<CSpinEdit64>(m_pPanel.Get(), {100, 16}, kFieldWidth))) return -1;
    // Room numbers run from 0 to the count less one: with 12 rooms the field stops at 11.
    m_pRoomSpin->spin_data.flags.Set(SpinFlag::min_limit | SpinFlag::max_limit);
    m_pRoomSpin->spin_data.min = 0;
    m_pRoomSpin->spin_data.max = m_pWorld->GetRoomCount() - 1;
    m_pRoomSpin->RegisterExternalHandler(EV_VALUE_CHANGED, &CRoomsInspectorForm::OnRoomNumberChanged, this);
    if (!(m_pSecondRoomLabel = addLabel({4, 34}, kFieldWidth, "Second Room"))) return -1;
    if (!(m_pSecondRoomCombo = addCombo({4, 48}, &CRoomsInspectorForm::OnSecondRoomSelected))) return -1;
    // The second room starts as room 0, so that FindObstacleEntry has a name to look up before the
    // user picks one. If that room has no name, the text stays as it is.
    if (const char* first = m_pWorld->GetRoomName(0)) m_pSecondRoomCombo->text.text = first;
    if (!(m_pObstacleLabel = addLabel({100, 34}, kFieldWidth, "Absticle"))) return -1;
    if (!(m_pObstacleCombo = addCombo({100, 48}, &CRoomsInspectorForm::OnObstacleSelected))) return -1;

    const auto addButton = [this](int x, const char* text, int32_t tag, void (CRoomsInspectorForm::*handler)()) {
        CImageButton* button = AddControl<CImageButton>(m_pPanel.Get(), {x, kButtonsTop}, 0);
        if (!button) return button;
        button->SetSize(kButtonSize.x, kButtonSize.y);
        button->caption.text = text;
        button->tag = tag;
        button->RegisterExternalHandler(EV_THIS_CONTROL_MOUSE_CLICK, handler, this);
        return button;
    };
    if (!(m_pResetButton = addButton(4, "Reset", 0, &CRoomsInspectorForm::OnResetClicked))) return -1;
    // The buttons stand side by side: Reset at 4, Apply at 60 + 4 + 2 = 66, Goto at 66 + 60 + 2 =
    // 128. The last ends at 188, within the form's width of 200.
    const int applyLeft = kButtonSize.x + 4 + kButtonGap;
    if (!(m_pApplyButton = addButton(applyLeft, "Apply", 1, &CRoomsInspectorForm::OnApplyClicked))) return -1;
    const int gotoLeft = applyLeft + kButtonSize.x + kButtonGap;
    if (!(m_pGotoButton = addButton(gotoLeft, "Goto", 2, &CRoomsInspectorForm::OnGotoClicked))) return -1;

    if (!(m_pPropsView = CreateControl<CPropsTreeView>(this))) return -1;
    m_pPropsView->SetAlign(TAlign::client);
    if (CHeaderItem* name = m_pPropsView->name_column.Get()) {
        name->SetSize(name->size.x - kNameColumnNarrowing, name->size.y);
    }
    m_pPropsView->object_check_flags = 0;
    return 0;
}

// Looks before it registers, so that repeated calls do not register the type again. The second
// lookup is needed because registering does not hand back the type; the result is still null if
// that lookup finds nothing.
const CBaseVariableType* CRoomsInspectorForm::GetRoomInfoType() {
    m_pRoomInfoType = FindRegisteredType(CRoomInfo::kTypeName);
    if (!m_pRoomInfoType) {
        CRoomInfo::Register();
        m_pRoomInfoType = FindRegisteredType(CRoomInfo::kTypeName);
    }
    return m_pRoomInfoType;
}

void CRoomsInspectorForm::FillObstacleKinds() {
    if (!m_pObstacleCombo) return;
    for (int index = 0; index < RoomObstacleTable::GetKindCount(); ++index) {
        m_pObstacleCombo->AddItem(RoomObstacleTable::GetKindNameAt(index));
    }
}

// The list is emptied first because FillObstacleKinds only appends; without that, kinds already
// listed would appear twice.
void CRoomsInspectorForm::RefillObstacleKinds() {
    if (!m_pObstacleCombo) return;
    m_pObstacleCombo->ClearItems();
    FillObstacleKinds();
}

void CRoomsInspectorForm::FillRoomList() {
    if (m_pRoomCombo) m_pRoomCombo->ClearItems();
    // This runs during set-up, when the grid has not been given a record yet, so no pointer to a
    // removed record is left in it.
    m_RoomInfos.RemoveAll();
    const int count = m_pWorld->GetRoomCount();
    for (int room = 0; room < count; ++room) {
        const char* name = m_pWorld->GetRoomName(room);
        if (m_pRoomCombo) m_pRoomCombo->AddItem(name);
        if (m_pSecondRoomCombo) m_pSecondRoomCombo->AddItem(name);
        CRoomInfo* info = AppendRoomInfo(m_RoomInfos, {.room = room});
        // Every record made still stands at the index of its room.
        if (!info) return;
        RefreshRoomInfo(info);
    }
}

// After a level change the records stand in the order of the rooms file, and the record at a room's index may be
// another room's: shown and applied under that room's name, it would give one room's sound to another. So a record is
// found by its room's number, which is its index until then.
CRoomInfo* CRoomsInspectorForm::FindRoomInfo(int room) {
    return m_RoomInfos.FindIf([room](const CRoomInfo& info) { return info.room == room; });
}

// Without a world no room is valid, which also turns RefreshRoomInfo and ApplyRoomInfo into
// no-ops.
bool CRoomsInspectorForm::IsRoomValid(int room) const {
    return m_pWorld && m_pWorld->IsRoomValid(room);
}

// Selecting the room already selected does nothing, so its unapplied edits stay in the record.
// Going from room 3 to room 5 stores record 3 into its room, makes 5 the selected room, then loads
// record 5 and shows it.
void CRoomsInspectorForm::SelectRoom(int room) {
    if ((m_nBusyFlags & kSelecting) || room == m_nSelectedRoom) return;
    // The controls that change here report it, and their handlers come back.
    m_nBusyFlags |= kSelecting;
    // This has to come before the selection changes: given null, ApplyRoomInfo takes the record of
    // m_nSelectedRoom, which must still be the room being left.
    if (m_nSelectedRoom != kNoRoom && m_bAutoApply) ApplyRoomInfo(nullptr);

    m_nSelectedRoom = room;
    if (m_pRoomSpin) m_pRoomSpin->SetValueInt64(room);
    if (const char* name = m_pWorld->GetRoomName(room); name && m_pRoomCombo) m_pRoomCombo->text.text = name;
    // The record is read before the grid shows it, which would otherwise show the old values for a while.
    if (m_nSelectedRoom != kNoRoom) RefreshRoomInfo(nullptr);
    if (CRoomInfo* info = FindRoomInfo(room); info && m_pPropsView) {
        m_pPropsView->SetStructData(info, m_pRoomInfoType);
        if (m_pPropsView->root) m_pPropsView->root->Expand();
    }
    m_nBusyFlags &= ~kSelecting;
}

// SelectRoom and the Reset button pass null to reread the selected room's record, which overwrites
// edits that were not applied. FillRoomList passes the record it has just made.
void CRoomsInspectorForm::RefreshRoomInfo(CRoomInfo* info) {
    if (!IsRoomValid(m_nSelectedRoom)) return;
    if (CRoomInfo* record = info ? info : FindRoomInfo(m_nSelectedRoom)) record->LoadFromRoom();
}

// SelectRoom calls this for the room being left, and the Apply button for the room shown. The
// restart test uses the record's own room number, because a record passed in need not belong to
// the selected room.
void CRoomsInspectorForm::ApplyRoomInfo(CRoomInfo* info) {
    if (!IsRoomValid(m_nSelectedRoom)) return;
    CRoomInfo* record = info ? info : FindRoomInfo(m_nSelectedRoom);
    if (!record) return;
    record->StoreToRoom();
    // The room that the player is in is heard with its new sound at once, and its music starts again.
    if (g_pGame && g_pGame->m_RoomSound.m_nCurrentRoom == record->room) g_pGame->m_RoomSound.RestartRoomSound();
}

// The first room is read from the number field's text, not from m_nSelectedRoom, and the second is
// looked up by its name. The result points into the obstacle table itself, so writing through it
// changes the table.
int32_t* CRoomsInspectorForm::FindObstacleEntry() {
    if (!m_pRoomSpin) return nullptr;
    const auto first = static_cast<int32_t>(m_pRoomSpin->GetTextAsInt64());
    const int32_t second =
        m_pWorld && m_pSecondRoomCombo ? m_pWorld->FindRoom(m_pSecondRoomCombo->text.text.c_str()) : kNoRoom;
    return GetRoomObstacleTable()->GetEntry(first, second);
}

void CRoomsInspectorForm::UpdateObstacleView() {
    const int32_t* entry = FindObstacleEntry();
    if (entry && m_pObstacleCombo) m_pObstacleCombo->text.text = ViewOf(RoomObstacleTable::GetKindName(*entry));
}

void CRoomsInspectorForm::OnRoomNameSelected() {
    // The selection comes first because it also sets the number field, from which
    // UpdateObstacleView takes the first room. In the other order the obstacle shown would be that
    // of the previous room.
    if (m_pRoomCombo) SelectRoom(m_pWorld->FindRoom(m_pRoomCombo->text.text.c_str()));
    UpdateObstacleView();
}

void CRoomsInspectorForm::OnRoomNumberChanged() {
    if (m_pRoomSpin) SelectRoom(static_cast<int>(m_pRoomSpin->GetTextAsInt64()));
}

// The choice goes straight into the table, with no Apply step. If the pair of rooms has no entry,
// nothing is stored.
void CRoomsInspectorForm::OnObstacleSelected() {
    int32_t* entry = FindObstacleEntry();
    if (entry && m_pObstacleCombo) *entry = RoomObstacleTable::GetKindValue(m_pObstacleCombo->text.text.View());
}

// The target is the room named in the list's text; a name the world does not know ends the call
// before a box is asked for. The player is put at the middle of the room's box: corners (0, 0, 0)
// and (200, 100, 80) give (100, 50, 40).
void CRoomsInspectorForm::OnGotoClicked() {
    if (!m_pRoomCombo) return;
    const int32_t room = m_pWorld->FindRoom(m_pRoomCombo->text.text.c_str());
    if (room == kNoRoom) return;
    XBBox box;
    m_pWorld->GetRoomBox(room, &box);
    const XVec3 centre = (box.min + box.max) * 0.5f;
    // The world would move an entity that is not there; without a player there is nobody to move.
    WorldEntity* player = m_pWorld->FindEntityByName(kLocalPlayerName);
    if (!player) return;
    m_pWorld->PlaceEntity(player, centre, nullptr, room);
}

// The grid gives up its selected node while the old records still exist; only then does the reload
// replace them.
int CRoomsInspectorForm::OnLevelLoading() {
    if (m_pPropsView) m_pPropsView->SelectNode(nullptr, true);
    ReloadRoomsInformation();
    return 0;
}

int CRoomsInspectorForm::ReloadRoomsInformation() {
    // The grid was given a pointer to one of the records, so it must let go before the list is
    // loaded anew, or it would go on showing a record that has been replaced.
    if (m_pPropsView) m_pPropsView->SetStructData(nullptr, nullptr);
    return LoadRoomsInformation(nullptr, &m_RoomInfos);
}

void CRoomsInspectorForm::SaveRoomsInformation() {
    // The call after this loop needs its leading scope operator: without it the name would mean
    // this method, which would call itself without end.
    for (CRoomInfo* info : m_RoomInfos) info->LoadFromRoom();
    ::SaveRoomsInformation();
}
