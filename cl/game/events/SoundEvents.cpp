/*
 * Carries out the server's commands for samples, the music stream, the sound filter and the
 * acoustics and ambience of rooms. The record's fields change meaning with the event: `entity`
 * holds an action, a volume or a factor, and `param` a flag or a room. Most handlers pass straight
 * on to the engine's sound interface; the room ambience is also kept in the game's RoomSound.
 */
#include "cl/game/events/SoundEvents.h"

#include "base/Text.h"
#include "cl/core/Volumes.h"
#include "cl/game/CClEntManager.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineSound.h"
#include "engine/ServerEventRecord.h"

namespace {

/// The server sends volumes and factors as 0 to 255.
float GetFraction(const ServerEventRecord& event) {
    return VolumeOfSteps(static_cast<uint32_t>(event.entity));
}

// Asking for the track that is already the stream returns early, so it doesn't start over; its
// loop flag and pause state stay as they are.
void ChangeMusic(const XString& name, bool loop) {
    const char* playing = gm->pSound->GetStreamName();
    if (playing && name == playing) return;
    gm->pSound->PlayStream(name.c_str(), loop);
    gm->pSound->PauseStream(false);
}

// Does nothing unless a stream with a name is playing.
void StopMusic() {
    IEngineSound& sound = *gm->pSound;
    if (sound.IsStreamPlaying() && !ViewOf(sound.GetStreamName()).empty()) sound.PlayStream("", true);
}

}  // namespace

// The parameter matters for Play alone, and an unlisted action does nothing.
void SoundCommand(CClEntManager&, const ServerEventRecord& event) {
    const char* name = event.text.c_str();
    switch (SampleAction{event.entity}) {
        case SampleAction::Stop:
            return gm->pSound->StopSampleByName(name);
        case SampleAction::Play:
            return gm->pSound->PlaySampleByName(name, event.param != 0);
        case SampleAction::Load:
            gm->pSound->LoadSample(name);
            return;
        case SampleAction::Release:
            return gm->pSound->ReleaseSample(name);
    }
}

void MusicCommand(CClEntManager& game, const ServerEventRecord& event) {
    // The scene behind the main menu leaves the menu's music alone.
    if (game.IsMainMenuRequested()) return;
    switch (MusicAction{event.entity}) {
        case MusicAction::Pause:
            return gm->pSound->PauseStream(true);
        case MusicAction::Resume:
            return gm->pSound->PauseStream(false);
        case MusicAction::Play:
            return ChangeMusic(event.text, event.param != 0);
        case MusicAction::Stop:
            return StopMusic();
    }
}

void PlayPositionalSound(CClEntManager& game, const ServerEventRecord& event) {
    const SampleHandle sample = event.other;
    const ChannelHandle channel = gm->pSound->PlayAt(sample, event.origin, GetFraction(event));
    // The obstacle belongs to a channel, so it can be set only once the sound has started, and not
    // if it got no channel.
    if (channel != kNoChannel) gm->pSound->SetChannelObstacle(sample, channel, game.ObstacleForRoom(event.param));
}

void SetSoundFilter(CClEntManager&, const ServerEventRecord& event) {
    gm->pSound->SetFilter(GetFraction(event));
}

void SetRoomAcoustics(CClEntManager&, const ServerEventRecord& event) {
    const int32_t preset = gm->pSound->FindEAXPreset(event.text.c_str());
    // An unknown preset name leaves the present acoustics in place.
    if (preset != IEngineSound::kNoEAXPreset) gm->pSound->SetEAXPreset(preset);
}

void SetRoomAmbience(CClEntManager& game, const ServerEventRecord& event) {
    RoomSound& rooms = game.m_RoomSound;
    RoomRecord* room = rooms.FindRoom(event.param);
    if (!room || !IsRoomSoundInsideGame(event.text)) return;
    // Recorded even if the player is in another room; saved games store it from here. Only the
    // current room's ambience is also played at once.
    room->ambient = event.text;
    if (event.param != rooms.m_nCurrentRoom) return;
    gm->pSound->PlayAmbient(event.text.c_str());
    rooms.m_CurrentAmbient = event.text;
}
