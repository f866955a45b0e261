#pragma once

#include <cstddef>
#include <cstdint>

#include "base/FixedString.h"

class CSysTimer;
class IEngineAllocator;
class IEngineCommands;
class IEngineCvars;
class IEngineFileSystem;
class IEngineInput;
class IEngineLog;
class IEngineRenderer;
class IEngineResources;
class IEngineScene;
class IEngineSound;
class IEngineStringPool;
class ILocBook;
class IObstacleList;
struct AppWindowInfo;
struct GameInterface;
struct ServerEventRecord;
struct XGameRules;
struct XMapInfo;

enum class PrintLevel : int32_t { Info = 0, Warning = 1, Error = 2 };

/// The look of an error box.
enum class BoxStyle : int32_t { Plain = 0, Error = 16 };

enum class ConnectionState : int32_t { Loading = 1, ConnectedLoading = 2, NoGame = 3, InGame = 4 };

/// Everything the host offers to the module: a table of pointer-sized slots in a fixed order, which the host owns and
/// which outlives the module. All calls happen on the host's thread.
struct EngineInterface {
    void* reserved0;
    IEngineLog* pLog;
    IEngineCvars* pCvars;
    IEngineFileSystem* pFileSystem;
    IEngineInput* pInput;
    IEngineCommands* pCommands;
    IEngineSound* pSound;
    IEngineAllocator* pAllocator;
    IEngineResources* pResources;
    void* reserved9;
    /// The game timer, which the client timer follows. PauseGame does not stop it.
    CSysTimer* pTimer;
    IEngineStringPool* pStringPool;
    void* reserved12;
    IEngineRenderer* pRenderer;
    IEngineScene* pScene;

    AppWindowInfo* (*GetAppWindowInfo)();
    GameInterface* (*GetGameInterface)();
    /// The engine's own status lines, shown under the open console; null past the last.
    const char* (*GetConsoleLine)(int32_t index);
    void* reserved18;
    /// A line for developers.
    [[gnu::format(printf, 1, 2)]] void (*DPrintf)(const char* format, ...);
    void* reserved20;
    /// A line on the console.
    [[gnu::format(printf, 1, 2)]] void (*Printf)(const char* format, ...);
    /// Shows an error to the user. The caller carries on.
    [[gnu::format(printf, 2, 3)]] void (*ErrorBox)(BoxStyle style, const char* format, ...);
    /// Profiler scopes nest; see ProfileScope.
    void (*ProfileEnd)();
    void (*ProfileBegin)(const char* name);
    /// Called in each frame in which no form covers the view. May be null.
    void (*pMenuOverlayHook)();
    /// A line on the console with a level; see Print.h.
    [[gnu::format(printf, 2, 3)]] void (*LevelPrintf)(PrintLevel level, const char* format, ...);
    /// Start and stop the engine's game module.
    void (*pInitMain)();
    void (*pShutdownMain)();
    /// Reads the description of a map ("areas/NAME"). Fields that it does not give keep what the caller put there.
    bool (*GetMapInfo)(const char* mapPath, XMapInfo& info);
    /// Finds the map that a save (named without folder or extension) was made on. False when it cannot be read.
    bool (*ReadSaveInfo)(const char* saveName, XString& mapName);
    void* reserved31[20];
    /// Queues an event, which comes back to the client as if the server had sent it.
    void (*QueueEvent)(const ServerEventRecord& event);
    void* reserved52[2];
    ConnectionState (*GetConnectionState)();
    /// Starts a search for servers. They arrive one by one through ClientTable::Client_FormKey.
    void (*RefreshServerList)();
    bool (*IsPaused)();
    void (*PauseGame)();
    void (*ResumeGame)();
    /// True when a local single-player game is to load without the loading form.
    bool (*IsBriefingSuppressed)();
    void* reserved60[5];
    /// The rules of the running game, or null.
    const XGameRules* (*GetGameRules)();
    bool (*LoadGameRules)(XGameRules& rules, const char* name);
    /// The current localisation book, never null. Ask for it at each use.
    ILocBook* (*LOC_GetBook)();
    IObstacleList* (*GetObstacles)();
    void* reserved69[5];
    /// Called at the start of each frame without a game.
    void (*IdleFrameHook)();
};
static_assert(offsetof(EngineInterface, pTimer) == 10 * sizeof(void*));
static_assert(offsetof(EngineInterface, GetAppWindowInfo) == 15 * sizeof(void*));
static_assert(offsetof(EngineInterface, ReadSaveInfo) == 30 * sizeof(void*));
static_assert(offsetof(EngineInterface, QueueEvent) == 51 * sizeof(void*));
static_assert(offsetof(EngineInterface, GetConnectionState) == 54 * sizeof(void*));
static_assert(offsetof(EngineInterface, GetGameRules) == 65 * sizeof(void*));
static_assert(offsetof(EngineInterface, IdleFrameHook) == 74 * sizeof(void*));

/// The host's services. Set by GetKavloClientAPI and valid until the module is unloaded.
extern EngineInterface* gm;
