#pragma once

class CClEntManager;
struct PlayerState;

/// Shows a player state that has just arrived in the elements of the HUD, and chooses the HUD's render mask.
void UpdateHud(CClEntManager& game);

/// What a level finds of the one before it: no marks, no texts, no power-up.
void ResetHudForLevel(const CClEntManager& game);

/// Not for a weapon that is not aimed, nor while the player looks through a sight.
bool IsCrosshairShown(const PlayerState& state);
