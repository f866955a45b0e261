#pragma once

class CClEntManager;

/// Fades the level's picture in over the view, some seconds after the player's death or when the level is over.
void DrawScreenImage(const CClEntManager& game);
