// The module's two exports.

#include "base/Format.h"
#include "cl/Entries.h"
#include "cl/core/ClientGlobals.h"
#include "cl/core/Variables.h"
#include "engine/ClientTable.h"
#include "engine/EngineInterface.h"

namespace {

// Gives the host a version text and fills its table with the client's functions. The engine
// interface and the table are kept in globals that the entries work through, so GetKavloClientAPI
// has to run before any entry is called. It registers the client's variables last.
constexpr int kVersionMajor = 3;
constexpr int kVersionMinor = 0;
constexpr int kVersionBuild = 136;
constexpr int kCompilerNumber = 700;

}  // namespace

// The host may ask before it has handed over its allocator, so this must not allocate.
const char* GetKavloClientVersion(const char* moduleName) {
    // Static, so the returned pointer stays valid after the call; the next call overwrites the
    // text.
    static char version[260];
    FormatTo(version, "client module '%s' version %d.%d.%d timestamp (%s %s) [Intel Compiler #%d]", moduleName,
             kVersionMajor, kVersionMinor, kVersionBuild, __DATE__, __TIME__, kCompilerNumber);
    return version;
}

// The assignment replaces the whole table, so fields not named in it return to their defaults.
// That includes pHUD, which Client_ResetHUD fills in later.
void GetKavloClientAPI(EngineInterface* engine, ClientTable* table) {
    gm = engine;
    // Kept because Client_ResetHUD writes to the host's table long after this call, so the table
    // must stay alive.
    g_pClientTable = table;
    *table = {
        .Client_Init = Client_Init,
        .Client_Shutdown = Client_Shutdown,
        .Client_GameFrame = Client_GameFrame,
        .Client_LuaBreak = Client_LuaBreak,
        .Client_IdleFrame = Client_IdleFrame,
        .Client_AcquireSurfaceManager = Client_AcquireSurfaceManager,
        .Client_ConfigString = Client_ConfigString,
        .Client_PrecacheModel = Client_PrecacheModel,
        .Client_PrecacheSound = Client_PrecacheSound,
        .Client_ValidateAll = Client_ValidateAll,
        .Client_RemoveModel = Client_RemoveModel,
        .Client_RemoveSound = Client_RemoveSound,
        .Client_IsUIActive = Client_IsUIActive,
        .Client_CharInput = Client_CharInput,
        .Client_FormKey = Client_FormKey,
        .Client_Reserved50 = [](int32_t) { return 0; },
        .Client_BeginLoading = Client_BeginLoading,
        .Client_LoadingProgress = Client_LoadingProgress,
        .Client_Archive = Client_Archive,
        .Client_ResetHUD = Client_ResetHUD,
    };
    RegisterClientVariables();
}
