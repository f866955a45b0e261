/*
 * Declares the sound handlers with one common signature, which lets the dispatch table hold them
 * as plain function pointers, even those that make no use of the game.
 */
#pragma once

// The server's events for sounds that belong to no entity.

class CClEntManager;
struct ServerEventRecord;

void SoundCommand(CClEntManager& game, const ServerEventRecord& event);
void MusicCommand(CClEntManager& game, const ServerEventRecord& event);
void PlayPositionalSound(CClEntManager& game, const ServerEventRecord& event);
void SetSoundFilter(CClEntManager& game, const ServerEventRecord& event);
void SetRoomAcoustics(CClEntManager& game, const ServerEventRecord& event);
void SetRoomAmbience(CClEntManager& game, const ServerEventRecord& event);
