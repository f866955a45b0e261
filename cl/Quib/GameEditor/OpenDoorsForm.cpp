/*
 * Keeps the door list, the table of sounds and the level's doors file in step. The text of the
 * list, "entity:room", is the key throughout: it finds the table record, the door to go to and the
 * door whose sounds the engine changes. FollowLevel compares map folders and, when they differ,
 * rebuilds the list and then loads the file; drawing level data from an old table is avoided by
 * calling it before a save or a choice of sound. A chosen file passes from the dialog through
 * StoreSound into the table, and from there to the world.
 */
#include "cl/Quib/GameEditor/OpenDoorsForm.h"

#include "Quib/Controls/Button.h"
#include "Quib/Controls/ComboBox.h"
#include "Quib/Dialogs/OpenFileDialog.h"
#include "Quib/PropSystem/Registration.h"
#include "base/Format.h"
#include "base/Text.h"
#include "cl/Quib/GameEditor/BindControl.h"
#include "cl/Quib/GameEditor/EditorFileDialog.h"
#include "cl/Quib/GameEditor/GameWorld.h"
#include "cl/Quib/QXControls/ClientClassTag.h"
#include "cl/game/audio/CRoomInfo.h"
#include "engine/Print.h"

OBJ_WITH_PROPS_CPP_DECL(COpenDoorsForm);

namespace {

bool IsDoor(IGameWorld& world, WorldEntity* entity) {
    return (world.GetEntityType(entity) & kDoorTypeMask) != 0;
}

/// "entity:room", with nothing after the colon for a door in no room.
std::string DoorListName(IGameWorld& world, WorldEntity* door) {
    std::string name = WorldText(world.GetEntityName(door));
    name += ':';
    int32_t room = kNoRoom;
    world.GetEntityPlacement(door, nullptr, nullptr, &room);
    name += WorldText(world.GetRoomName(room));
    return name;
}

}  // namespace

void COpenDoorsForm::Register() {
    REGISTER_TOOL_CLASS(COpenDoorsForm, CBaseForm, ECIF_GUI_DEFAULT);
}

int COpenDoorsForm::InitInstance() {
    if (const int result = CBaseForm::InitInstance()) return result;
    if (const int result = ReadControlState(kFormFile)) return result;
    go_to_button = BindControl<CButton>(*this, "GoTo");
    open_sound_button = BindControl<CButton>(*this, "Button2");
    close_sound_button = BindControl<CButton>(*this, "CloseBtn");
    doors = BindControl<CComboBox>(*this, "CBDoors");
    // A missing control or level fails the form before any handler is registered.
    if (!go_to_button || !open_sound_button || !close_sound_button || !doors || !CurrentWorld()) return -1;

    doors->combo_box_flags.Set(ComboBoxFlag::drop_down);
    // The game editor keeps the form for "View" and "Save", so closing it must not free it.
    close_action = TBaseFormCloseAction::hide;
    // The sound buttons keep the captions of the form file until a door is chosen.
    m_LevelFolder = WorldText(CurrentWorld()->GetMapFolder());
    // This clears the table and adds the doors without sounds, so the file has to be loaded after
    // it. The result of the load is not checked, since a level may have no doors file yet.
    RebuildDoorList();
    LoadDoorsInformation();

    go_to_button->RegisterExternalHandler(EV_THIS_CONTROL_MOUSE_CLICK, &COpenDoorsForm::OnGoTo, this);
    open_sound_button->RegisterExternalHandler(EV_THIS_CONTROL_MOUSE_CLICK, &COpenDoorsForm::OnChooseOpenSound, this);
    close_sound_button->RegisterExternalHandler(EV_THIS_CONTROL_MOUSE_CLICK, &COpenDoorsForm::OnChooseCloseSound, this);
    doors->RegisterExternalHandler(EV_THIS_CONTROL_ITEM_SELECTED, &COpenDoorsForm::UpdateSoundButtons, this);
    return 0;
}

// A hidden form does no work here; saving and choosing a sound call FollowLevel themselves.
void COpenDoorsForm::Update() {
    if (IsVisible()) FollowLevel();
    CBaseForm::Update();
}

void COpenDoorsForm::FollowLevel() {
    IGameWorld* world = CurrentWorld();
    if (!world || m_LevelFolder == WorldText(world->GetMapFolder())) return;
    // Stored before the load, which builds its path from this member and not from the world.
    m_LevelFolder = WorldText(world->GetMapFolder());
    RebuildDoorList();
    LoadDoorsInformation();
    UpdateSoundButtons();
}

void COpenDoorsForm::RebuildDoorList() {
    if (!doors) return;
    // Both are emptied before the world is asked for, so without a level the list and the table
    // end up empty together.
    doors->ClearItems();
    m_Table.Clear();
    IGameWorld* world = CurrentWorld();
    if (!world) return;
    int32_t iterator = 0;
    for (WorldEntity* entity = nullptr; world->NextEntity(&iterator, &entity);) {
        if (!IsDoor(*world, entity)) continue;
        const std::string name = DoorListName(*world, entity);
        if (CBaseControl* item = doors->AddItem(name.c_str())) item->user_data = entity;
        m_Table.Add(name);
    }
}

int COpenDoorsForm::LoadDoorsInformation() {
    return m_Table.Load(DoorsInfoPath(m_LevelFolder));
}

int COpenDoorsForm::SaveDoorsInformation() {
    // What was read for another level must not be written over this one's.
    FollowLevel();
    // Without a level the path would name the root folder.
    if (!CurrentWorld() || m_LevelFolder.empty()) return -1;
    return m_Table.Save(DoorsInfoPath(m_LevelFolder));
}

// A door without a record, or with no sound set, shows empty quotes, as in: Open sound: "".
void COpenDoorsForm::UpdateSoundButtons() {
    if (!doors || !open_sound_button || !close_sound_button) return;
    const TDoorSounds* record = m_Table.Find(doors->text.text.View());
    open_sound_button->caption.text = Format("Open sound: \"%s\"", record ? record->openSound.View() : "");
    close_sound_button->caption.text = Format("Close sound: \"%s\"", record ? record->closeSound.View() : "");
}

void COpenDoorsForm::OnGoTo() {
    IGameWorld* world = CurrentWorld();
    if (!world || !doors) return;
    const TDoorName name = SplitDoorName(XString(doors->text.text.View()).View());
    // An empty room part is passed as null, so a door listed as "gate:" is looked up by its entity
    // name alone.
    WorldEntity* door = world->FindEntityByName(name.entity.c_str(), name.room.IsEmpty() ? nullptr : name.room.c_str());
    if (door) return world->GoToEntity(door);
    gm->DPrintf("Entity with name \"%s\" not found", doors->text.text.c_str());
}

void COpenDoorsForm::ChooseSound(Sound sound) {
    FollowLevel();
    // The dialog answers later through OnSoundFileChosen, which is not told which button opened
    // it, so the choice is kept here.
    m_ChosenSound = sound;
    ShowFileDialog(this, {.mask = "*.xsa", .description = "XSA (*.xsa)"}, &COpenDoorsForm::OnSoundFileChosen);
}

// Once there is a dialog and an event, each way out closes the dialog, also on cancel or a refused
// name. The sound goes to the door that the list names at this moment, not the one it named when
// the dialog opened.
void COpenDoorsForm::OnSoundFileChosen(COpenFileDialog* dialog, CDialogResultEvent* event) {
    if (!dialog || !event) return;
    const auto close = [dialog] {
        if (dialog->IsAlive()) dialog->OnCloseButton();
    };
    if (event->result != COpenFileDialog::kResultOk) return close();
    RememberDialogFolder(*dialog);
    if (ViewOf(dialog->GetSelectedFileText()).empty()) return close();

    const XString name = SoundPathInWaves(ViewOf(dialog->GetFileName()));
    // The doors file has no escape for a quote in a name.
    if (name.View().find('"') != std::string_view::npos) {
        gm->DPrintf("A door sound cannot have '\"' in its name: %s", name.c_str());
        return close();
    }
    if (StoreSound(name)) {
        UpdateSoundButtons();
        // Find cannot give null here, because StoreSound returned true for the same text. Both
        // sounds are handed over, so the one not chosen now keeps its value.
        const TDoorSounds& record = *m_Table.Find(doors->text.text.View());
        if (IGameWorld* world = CurrentWorld()) {
            world->SetDoorSounds(doors->text.text.c_str(), &record.openSound, &record.closeSound);
        }
    }
    close();
}

bool COpenDoorsForm::StoreSound(const XString& name) {
    // With no door chosen, a record named "" would be read back as the sounds of every door without a name.
    if (!doors || doors->text.text.IsEmpty()) return false;
    TDoorSounds* record = m_Table.Find(doors->text.text.View());
    if (!record) {
        if (m_Table.Add(doors->text.text.View()) < 0) return false;
        // Looked up again because Add gives a number and not the record.
        record = m_Table.Find(doors->text.text.View());
    }
    (m_ChosenSound == Sound::Open ? record->openSound : record->closeSound) = name;
    return true;
}
