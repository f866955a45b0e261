#pragma once

#include <string>

#include "Quib/Forms/BaseForm.h"
#include "cl/Quib/GameEditor/DoorSounds.h"

class CButton;
class CComboBox;
class COpenFileDialog;
class CDialogResultEvent;

/// The game editor's window on the sounds of the level's doors: it lists the doors of the world, shows and chooses the
/// open and close sound of one, hands each choice to the engine at once, and takes the view to the door. It owns the
/// table that the level's doors file is read into and written from, and builds it again for another level.
class COpenDoorsForm : public CBaseForm {
    OBJ_WITH_PROPS_DECL(COpenDoorsForm);

    static constexpr const char* kFormFile = "scripts/gui/opendoorsform.cff";

    enum class Sound { Open, Close };

    int InitInstance() override;
    /// Follows the level while it is shown, which the game editor may change by its flag alone.
    void Update() override;

    /// Fills in the sounds from the level's file: -1 when there is none, else 0, also when it does not load.
    int LoadDoorsInformation();
    /// Writes the level's file: 0, or -1 when it cannot be written.
    int SaveDoorsInformation();
    /// The doors of the world, with no sounds.
    void RebuildDoorList();
    /// The list and the table follow the level that is loaded now.
    void FollowLevel();

    void UpdateSoundButtons();
    void OnGoTo();
    void OnChooseOpenSound() { ChooseSound(Sound::Open); }
    void OnChooseCloseSound() { ChooseSound(Sound::Close); }
    void OnSoundFileChosen(COpenFileDialog* dialog, CDialogResultEvent* event);

    const CDoorSoundsTable& GetTable() const { return m_Table; }

    WeakRef<CButton> go_to_button;
    WeakRef<CButton> open_sound_button;
    WeakRef<CButton> close_sound_button;
    WeakRef<CComboBox> doors;

private:
    void ChooseSound(Sound sound);
    /// Stores the sound for the door in the list; false when the table has no room for it.
    bool StoreSound(const XString& name);

    CDoorSoundsTable m_Table;
    std::string m_LevelFolder;  ///< of the table
    Sound m_ChosenSound = Sound::Open;
};
