#pragma once

#include "engine/EngineInterface.h"
#include "engine/GameInterface.h"
#include "engine/IGameWorld.h"

/// The engine's world, fetched at each use, since a level change may replace it; null when there is none.
inline IGameWorld* CurrentWorld() {
    GameInterface* game = gm ? gm->GetGameInterface() : nullptr;
    return game ? game->pWorld : nullptr;
}

/// A text of the world, where null means empty.
inline const char* WorldText(const char* text) {
    return text ? text : "";
}
