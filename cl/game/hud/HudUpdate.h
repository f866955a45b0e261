#pragma once

class CClEntManager;
struct PlayerState;

/// What a level finds of the one before it: no marks, no texts, no power-up.
void ResetHudForLevel(const CClEntManager& game);

/// Not for a weapon that is not aimed, nor while the player looks through a sight.
bool IsCrosshairShown(const PlayerState& state);
