// The game object's share of a saved game. The order of the values is the file's format.

#include <string>

#include "base/Text.h"
#include "cl/effects/EffectArchive.h"
#include "cl/effects/XCLFXManager.h"
#include "cl/game/CClEntManager.h"
#include "cl/hud/CHUD.h"
#include "cl/hud/CHUDElement.h"
#include "engine/CMedia.h"
#include "engine/EngineInterface.h"

namespace {

constexpr size_t kMaxDialogLength = 2175;
/// A longer text is read and cut; only beyond this is the file taken to be damaged.
constexpr uint32_t kDialogCapacity = 16384;

// The number of rooms isn't written, so loading needs m_Rooms to hold as many records as at the
// save; otherwise everything after them is read from the wrong place.
void ArchiveRooms(CMedia& archive, RoomSound& sound) {
    for (RoomRecord& room : sound.m_Rooms) {
        archive.ArchiveInt(room.reserved);
        ArchiveAsUInt(archive, room.preset);
        archive.ArchiveDataName(room.track);
        archive.ArchiveDataName(room.ambient);
    }
}

// Goes through pointers because loading writes back into the fields; elapsed comes before total in
// the file.
void ArchiveCountdown(CMedia& archive, PowerUpCountdown& countdown) {
    for (uint32_t* time : {&countdown.elapsed, &countdown.total}) ArchiveAsInt(archive, *time);
}

// Tells whether a value just read may be applied to the HUD or the sound. After a failed read, the
// variables can't be trusted to hold the file's values.
bool IsRestoring(const CMedia& archive) {
    return archive.IsLoading() && !archive.HasFailed();
}

void ArchivePeriscope(CMedia& archive, HudState& state) {
    ArchiveAsUInt(archive, state.m_nTorpedoState);
    archive.ArchiveInt(state.m_nControlledEntity);

    for (const int torpedo : state.m_Controls.torpedoes) {
        // The current frame is what a save writes; on loading the archive replaces it before it
        // goes back to the sprite.
        int32_t frame = HUD()->GetSpriteCurrent(torpedo);
        ArchiveAsUInt(archive, frame);
        if (IsRestoring(archive)) HUD()->SetSpriteShader(torpedo, frame);
    }
    // Runs on a failed load too, unlike the sprite frames above.
    if (archive.IsLoading()) state.SetControlledEntity(state.m_nControlledEntity);
}

void ArchiveVisibility(CMedia& archive, int element) {
    bool visible = HUD()->IsElementVisible(element);
    archive.ArchiveByte(visible);
    if (IsRestoring(archive)) HUD()->SetElementVisible(element, visible);
}

// Saves at most 2175 characters, but loads into the larger buffer and cuts afterwards: a stored
// text of 3000 characters is read whole and its first 2175 are shown.
void ArchiveDialog(CMedia& archive, const HudControls& controls) {
    std::u16string buffer(ViewOf(HUD()->GetElementText(controls.dialogSlot)).substr(0, kMaxDialogLength));
    if (archive.IsLoading()) buffer.assign(kDialogCapacity, u'\0');
    char16_t* text = buffer.data();
    archive.ArchiveStringPtr(text, kDialogCapacity, false);
    if (IsRestoring(archive)) HUD()->SetElementText(controls.dialogSlot, ViewOf(text).substr(0, kMaxDialogLength));

    for (const int index : {controls.dialogSlot, controls.dialogBack}) ArchiveVisibility(archive, index);
    for (const int index : {controls.dialogSlot, controls.dialogBack}) {
        // A missing element takes up no float, so both elements must exist, or be missing, alike
        // at saving and at loading.
        if (CHUDElement* element = HUD()->GetElement(index)) archive.ArchiveFloat(element->position.y);
    }
}

void ArchiveElements(CMedia& archive, HudState& state) {
    const HudControls& controls = state.m_Controls;
    ArchiveDialog(archive, controls);
    ArchiveVisibility(archive, controls.berserk);
    ArchiveVisibility(archive, controls.sniper);
    HUD()->ArchiveElement(controls.knifeHitTimer, archive);
    HUD()->ArchiveElement(controls.headshotTimer, archive);
    archive.ArchiveFloat(state.m_fEnergyScale);
    archive.ArchiveFloat(state.m_fHealthScale);
}

// With no stream playing, a save stores an empty name, and loading that leaves the sound as it is.
void ArchiveMusic(CMedia& archive) {
    XString name = gm->pSound->IsStreamPlaying() ? gm->pSound->GetStreamName() : nullptr;
    archive.ArchiveDataName(name);
    if (!IsRestoring(archive) || name.IsEmpty()) return;
    gm->pSound->PlayStream(name.c_str(), false);
    gm->pSound->PauseStream(false);
}

}  // namespace

// The same calls save and load, depending on the archive's direction, so a value added here
// changes both at once.
void CClEntManager::Archive(CMedia* media) {
    CMedia& archive = *media;
    ArchiveRooms(archive, m_RoomSound);
    archive.Archive(m_Tutorial.m_LastTutorial);
    archive.ArchiveByte(m_Input.m_bRunToggle);
    archive.ArchiveByte(m_Hud.m_bWeaponSlotsEnabled);
    ArchiveAsInt(archive, m_nLastAudioRecalc);
    archive.ArchiveFloat(m_fSoundTimeScale);
    ArchiveCountdown(archive, m_Hud.m_Sniper);
    ArchiveCountdown(archive, m_Hud.m_Berserk);
    archive.ArchiveFloat(m_Hud.m_fHudFade);
    m_LocalEntities.Archive(archive);
    g_pCLFX->Archive(archive);
    archive.Archive(m_Hud.m_CurrentTask);
    ArchivePeriscope(archive, m_Hud);
    m_Messages.Archive(archive);
    ArchiveElements(archive, m_Hud);
    ArchiveMusic(archive);

    // Comes after all the reading: the HUD fade still has to be read to keep the later values in
    // place, and is then dropped in favour of 0.
    if (archive.IsLoading()) {
        m_Hud.m_fHudFade = 0.0f;
        m_nNextContactSound = 0;
        m_View.m_vWeaponKick = {};
    }
}
