#pragma once

struct PlayerState;

/// Tints the scene's effect sphere, if it is on, by how much of the player's shield is left.
void UpdateShieldColor(const PlayerState& player);
