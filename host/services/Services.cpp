/*
 * Builds the table of functions and objects through which the game module reaches the engine, and
 * moves its time on. The table's entries carry no object, so they find the services through one
 * global pointer, set for the life of a Services; there can be only one at a time. Calls meant for
 * the game go on to the attached game side, or get a neutral answer while there is none. Each
 * frame BeginFrame advances the clock, sound, video and game, then runs the queued commands.
 */
#include "host/services/Services.h"

#include <cstdarg>

#include "engine/EventPool.h"
#include "host/services/BuiltinCommands.h"
#include "host/services/Defaults.h"
#include "host/services/IGameSide.h"
#include "platform/Window.h"

namespace host {
namespace {

/// Where the table's functions find their object.
Services* g_pServices = nullptr;

// The channel is a template argument because the table's entry has no parameter for it: each
// channel gets a function of its own with the plain printf signature.
template <LogChannel kChannel>
void PrintTo(const char* format, ...) {
    va_list args;
    va_start(args, format);
    g_pServices->log.WriteV(kChannel, format, args);
    va_end(args);
}

void LevelPrintf(PrintLevel level, const char* format, ...) {
    // A level that is neither Info nor Warning is logged as an error.
    const LogChannel channel = level == PrintLevel::Info      ? LogChannel::Info
                               : level == PrintLevel::Warning ? LogChannel::Warning
                                                              : LogChannel::Error;
    va_list args;
    va_start(args, format);
    g_pServices->log.WriteV(channel, format, args);
    va_end(args);
}

void ErrorBox(BoxStyle /*style*/, const char* format, ...) {
    va_list args;
    va_start(args, format);
    g_pServices->log.WriteV(LogChannel::Box, format, args);
    va_end(args);
}

const char* GetConsoleLine(int32_t index) {
    const std::vector<std::string>& lines = g_pServices->statusLines;
    // The cast deals with negative indices as well: -1 becomes the largest size_t, fails the test
    // and gives null. The pointer is good until statusLines changes.
    return static_cast<size_t>(index) < lines.size() ? lines[static_cast<size_t>(index)].c_str() : nullptr;
}

/// Asked for by the module many times a frame, so it is looked up once.
CVar& PausedVariable() {
    return *g_pServices->pausedVariable;
}

CallTrace& Trace() {
    return g_pServices->trace;
}

// Null until SetGameSide has been given a game, and again after it was given null, so callers test
// it each time.
IGameSide* Game() {
    return g_pServices->GetGameSide();
}

// A lambda fits these slots only as long as it captures nothing, which is why each goes through
// g_pServices or the helpers above.
void FillEngineFunctions(EngineInterface& table) {
    table.Printf = PrintTo<LogChannel::Print>;
    table.DPrintf = PrintTo<LogChannel::Developer>;
    table.LevelPrintf = LevelPrintf;
    table.ErrorBox = ErrorBox;
    table.GetConsoleLine = GetConsoleLine;
    table.GetAppWindowInfo = [] { return &g_pServices->windowInfo; };
    table.LOC_GetBook = []() -> ILocBook* { return &g_pServices->book; };
    table.ProfileBegin = [](const char*) { ++g_pServices->profileDepth; };
    table.ProfileEnd = [] { --g_pServices->profileDepth; };
    table.IdleFrameHook = [] { Trace().Note("IdleFrameHook"); };
    table.IsPaused = [] { return PausedVariable().intValue != 0; };
    // Pausing sets only the variable "g_paused"; the timer runs on, and UpdateTime reads the state
    // from here.
    table.PauseGame = [] {
        Trace().Note("PauseGame");
        PausedVariable().SetInt(1);
    };
    table.ResumeGame = [] {
        Trace().Note("ResumeGame");
        PausedVariable().SetInt(0);
    };
}

// Without a game the queries answer null, NoGame or false, and the functions that fill a record
// leave it untouched.
void FillGameFunctions(EngineInterface& table) {
    table.GetGameInterface = [] { return Game() ? Game()->GetGameInterface() : nullptr; };
    table.GetObstacles = [] { return Game() ? Game()->GetObstacles() : nullptr; };
    table.GetGameRules = [] { return Game() ? Game()->GetGameRules() : nullptr; };
    table.GetConnectionState = [] { return Game() ? Game()->GetConnectionState() : ConnectionState::NoGame; };
    table.IsBriefingSuppressed = [] { return Game() && Game()->IsBriefingSuppressed(); };
    table.GetMapInfo = [](const char* path, XMapInfo& info) { return Game() && Game()->GetMapInfo(path, info); };
    table.ReadSaveInfo = [](const char* save, XString& map) { return Game() && Game()->ReadSaveInfo(save, map); };
    table.LoadGameRules = [](XGameRules& rules, const char* name) {
        return Game() && Game()->LoadGameRules(rules, name);
    };
    // The note is made before the test, so the trace shows the call even when no game is there to
    // receive it.
    table.pInitMain = [] {
        Trace().Note("InitMain");
        if (Game()) Game()->InitMain();
    };
    table.pShutdownMain = [] {
        Trace().Note("ShutdownMain");
        if (Game()) Game()->ShutdownMain();
    };
    table.QueueEvent = [](const ServerEventRecord& event) {
        Trace().Note("QueueEvent");
        if (Game()) Game()->QueueEvent(event);
    };
    table.RefreshServerList = [] {
        Trace().Note("RefreshServerList");
        if (Game()) Game()->RefreshServerList();
    };
}

}  // namespace

Services::Services(platform::IWindow& window) {
    // Comes first, since the table's functions go through this pointer and may be called as soon
    // as gm is set. Both globals hold addresses inside this object, so it must stay where it is.
    g_pServices = this;
    gm = &table;
    platform::AttachWindow(&window);
    windowInfo = {.window = &window, .active = true};
    // The timer was made before it had the window's clock.
    timer.Reset();

    FillObjectSlots();
    FillEngineFunctions(table);
    FillGameFunctions(table);
    RegisterEngineVariables(cvars);
    // Only after the variables have been registered can this one be found. The pause functions use
    // the pointer without a test.
    pausedVariable = cvars.Find("g_paused");
    log.developer = cvars.Find("g_developer");
    BindDefaultKeys(input.bindings);
    AddBuiltinCommands(*this);
    // A video has the keys to itself while it plays; the client leaves it to the engine to give them back.
    renderer.onVideoEnd = [this] { input.EndCapture(); };
}

// Runs while the members are still alive, which the event pool needs to give its texts back. The
// global pointers are cleared last, after the steps that might still use them.
Services::~Services() {
    // An event that was never consumed holds texts of the string pool.
    g_EventPool.Reset();
    // The variables go before the log.
    log.developer = nullptr;
    platform::AttachWindow(nullptr);
    gm = nullptr;
    g_pServices = nullptr;
}

void Services::FillObjectSlots() {
    table.pLog = &log;
    table.pCvars = &cvars;
    table.pFileSystem = &files;
    table.pInput = &input;
    table.pCommands = &commands;
    table.pSound = &sound;
    table.pAllocator = &allocator;
    table.pResources = &resources;
    table.pTimer = &timer;
    table.pStringPool = &stringPool;
    table.pRenderer = &renderer;
}

// The game is not owned: whoever attaches it must detach it with null before it goes. The scene is
// fetched once here, so a game that changes its scene has to be set again.
void Services::SetGameSide(IGameSide* game) {
    m_pGame = game;
    table.pScene = game ? game->GetScene() : nullptr;
}

// Time moves first, so the queued commands see the new frame's time.
void Services::BeginFrame() {
    UpdateTime();
    commands.RunQueued();
}

void Services::UpdateTime() {
    timer.Update();
    // A paused timer stops sound, video and game alike.
    const float seconds = timer.IsPaused() ? 0.0f : timer.GetFrameTime();
    sound.Advance(seconds);
    renderer.Advance(seconds);
    // "g_paused" holds back the game alone: with a frame time of 0.02 s the sound and video
    // advance by 0.02 and the game by 0. It is still called, with no time to pass.
    if (m_pGame) m_pGame->Advance(table.IsPaused() ? 0.0f : seconds);
}

}  // namespace host
