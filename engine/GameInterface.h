#pragma once

#include <cstddef>

class ICollision;
class IEventTypes;
class IGameWorld;
class IItemsTable;
class IPlayerList;
class ISurfaceManager;
class ItemDatabase;

/// What the engine's game module offers to the client: a table of pointer-sized slots in a fixed order, which the host
/// owns.
struct GameInterface {
    void* reserved0;
    ICollision* pCollision;
    IEventTypes* pEventTypes;
    void* reserved3[10];
    /// An in-game video has ended.
    void (*OnVideoEnd)();
    /// Called in each frame in which no form covers the view. May be null.
    void (*pMenuFrame)();
    void* reserved15;
    ItemDatabase* pItemDatabase;
    /// May be null.
    IPlayerList* pPlayerList;
    /// May answer null.
    ISurfaceManager* (*GetSurfaceManager)();
    /// May be null.
    IItemsTable* pItemsTable;
    IGameWorld* pWorld;
};
static_assert(offsetof(GameInterface, OnVideoEnd) == 13 * sizeof(void*));
static_assert(offsetof(GameInterface, pWorld) == 20 * sizeof(void*));
