#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/Handles.h"

class CClEntManagerBase;
class CHUDBase;
class CMedia;
class IConsole;
class IScreenTextPrinter;
class ISurfaceManager;
struct EngineInterface;
struct XMapInfo;

/// Everything the module offers to the host: 28 pointer-sized slots in a fixed order, owned by the host and filled by
/// the client.
struct ClientTable {
    void* reserved0;

    // Published by Client_Init. The host stops using them before it calls Client_Shutdown.
    CClEntManagerBase* pEntities;
    IConsole* pConsole;
    CHUDBase* pHUD;  ///< Client_ResetHUD replaces it.
    IScreenTextPrinter* pScreenText;

    void (*Client_Init)();
    void (*Client_Shutdown)();
    /// One frame with a game.
    void (*Client_GameFrame)(int32_t unused);
    /// Opens the script debugger at a line of a source file.
    void (*Client_LuaBreak)(int32_t line, const char* source);
    /// One frame of forms, toolkit and console only.
    void (*Client_IdleFrame)(int32_t unused);
    ISurfaceManager* (*Client_AcquireSurfaceManager)();
    int32_t (*Client_ConfigString)(int32_t index, const char* text);
    ModelHandle (*Client_PrecacheModel)(const char* name, int32_t serverId);
    SampleHandle (*Client_PrecacheSound)(const char* name, int32_t serverId);
    int32_t (*Client_ValidateAll)();
    void (*Client_RemoveModel)(InstanceHandle handle);
    void (*Client_RemoveSound)(SampleHandle handle);
    /// True while the console, a form or the toolkit takes the input.
    bool (*Client_IsUIActive)();
    /// One typed byte of 8-bit text, or one of the editing codes of CharCode.
    void (*Client_CharInput)(int32_t character);
    /// Posts a value to the current form: an XServerInfo for the network browser.
    void (*Client_FormKey)(const void* value);
    int32_t (*Client_Reserved50)(int32_t unused);
    void (*Client_BeginLoading)(const XMapInfo* info);
    /// Loading is complete at exactly 1.
    void (*Client_LoadingProgress)(float fraction);
    /// Saves or restores the client's state, whichever the archive was opened for.
    void (*Client_Archive)(CMedia* archive);
    void (*Client_ResetHUD)();

    void* reserved25[3];
};
static_assert(offsetof(ClientTable, Client_Init) == 5 * sizeof(void*));
static_assert(offsetof(ClientTable, Client_ResetHUD) == 24 * sizeof(void*));
static_assert(sizeof(ClientTable) == 28 * sizeof(void*));

// The module's two exports.
extern "C" {

/// Describes the module's version. May be called at any time; the text is valid until the next call.
[[gnu::visibility("default")]] const char* GetKavloClientVersion(const char* moduleName);

/// Hands the module the host's services and fills the table. Called once, before any entry of the table.
[[gnu::visibility("default")]] void GetKavloClientAPI(EngineInterface* engine, ClientTable* table);
}
