/*
 * Shows the local player's position and room in read-only fields. InitInstance lays out the rows
 * and sizes the form around them; Update then refills the fields from the world while the form is
 * visible, at the pace set by its refresh timer.
 */
#include "cl/Quib/GameEditor/PlayerInfoForm.h"

#include "Quib/Controls/Edit.h"
#include "Quib/Controls/Label.h"
#include "Quib/GUIEditor/PlacedChildren.h"
#include "Quib/PropSystem/Registration.h"
#include "base/Format.h"
#include "cl/Quib/GameEditor/GameWorld.h"
#include "cl/Quib/QXControls/ClientClassTag.h"

OBJ_WITH_PROPS_CPP_DECL(CPlayerInfoForm);

namespace {

constexpr int kLabelX = 4;
constexpr int kLabelWidth = 94;
constexpr int kEditX = 100;
constexpr int kEditWidth = 90;
constexpr int kRowGap = 4;
constexpr int kFormWidth = 200;
constexpr int kFormY = 100;
constexpr int kBottomMargin = 12;

}  // namespace

void CPlayerInfoForm::Register() {
    REGISTER_TOOL_CLASS(CPlayerInfoForm, CBaseForm, ECIF_GUI_DEFAULT);
}

int CPlayerInfoForm::InitInstance() {
    if (const int result = CBaseForm::InitInstance()) return result;
    const std::pair<WeakRef<CLabel>*, WeakRef<CEdit>*> rows[] = {{&lb_x, &ed_x},
                                                                 {&lb_y, &ed_y},
                                                                 {&lb_z, &ed_z},
                                                                 {&lb_room_name, &ed_room_name},
                                                                 {&lb_room_number, &ed_room_number}};
    // Matched to the rows by index, so a new row needs a caption at the same place; the loop
    // counts the rows and would read past the end of a shorter list.
    constexpr const char* kCaptions[] = {"X", "Y", "Z", "Room Name", "Room Nr"};
    int y = kRowGap;
    int lastY = y;
    int lastHeight = 0;
    for (size_t row = 0; row < std::size(rows); ++row) {
        CLabel* label = *rows[row].first = MakeLabel(this, {kLabelX, y}, kCaptions[row]);
        CEdit* edit = *rows[row].second = MakeAt<CEdit>(this, {kEditX, y}, kEditWidth);
        if (!label || !edit) return -1;
        label->SetSize(kLabelWidth, label->size.y);
        edit->state_flags.Set(ControlState::read_only);
        lastY = y;
        lastHeight = edit->size.y;
        // With fields 20 high the rows start at 4, 28, 52, 76 and 100.
        y += edit->size.y + kRowGap;
    }
    // For that example the height is 100 + 20 + 4 + 12 = 136, plus the header.
    SetSize(kFormWidth, lastY + lastHeight + kRowGap + header_height + kBottomMargin);
    SetPos(pos.x, kFormY);
    close_action = TBaseFormCloseAction::hide;
    caption.text = "Player Info";
    draw_flags.Clear(ControlDraw::do_fill_alpha);
    return 0;
}

void CPlayerInfoForm::Update() {
    CBaseForm::Update();
    // Visibility is tested first, so the timer is not asked while the form is hidden.
    if (IsVisible() && m_Refresh.IsDue()) RefreshInfo();
}

void CPlayerInfoForm::RefreshInfo() {
    IGameWorld* world = CurrentWorld();
    WorldEntity* player = world ? world->FindEntityByName(kLocalPlayerName, nullptr) : nullptr;
    // Without a level or a player the fields keep their last values.
    if (!player) return;
    XVec3 origin;
    int32_t room = kNoRoom;
    world->GetEntityPlacement(player, &origin, nullptr, &room);
    const std::pair<CEdit*, float> coordinates[] = {{ed_x, origin.x}, {ed_y, origin.y}, {ed_z, origin.z}};
    for (const auto& [edit, value] : coordinates) {
        if (edit) edit->text.text = Format("%f", value);
    }
    // The cast gives the format the 64-bit argument that it reads.
    if (ed_room_number) ed_room_number->text.text = Format("%I64d", int64_t{room});
    const char* roomName = world->GetRoomName(room);
    if (roomName && ed_room_name) ed_room_name->text.text = roomName;
}
