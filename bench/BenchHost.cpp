/*
 * Builds the one benchmark host on first use, starts the client module inside it and steps its
 * frames. The constructor wires the services, enters the working folder, starts the module and
 * runs two frames, so a caller of Get receives a host that is already running.
 */
#include "bench/BenchHost.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/IConsole.h"
#include "host/driver/WorkingFolder.h"
#include "host/services/game/ToolTypes.h"

namespace bench {
namespace {

/// Where kavlo-host puts its window's size for scripts.
constexpr host::ScreenSize kScreenSize = {1024, 768};

BenchHost* g_pHost = nullptr;

}  // namespace

std::string BuildPath(const char* name) {
    namespace fs = std::filesystem;
    // A program at build/bin/x gives build/name: the first parent_path drops the file name, the
    // second the bin folder.
    return (fs::read_symlink("/proc/self/exe").parent_path().parent_path() / name).string();
}

// Has to come before the first UseUserFolder call, which keeps its answer for the rest of the
// process.
void EnterGameFolder() {
    static bool entered = false;
    if (entered) return;
    // Keeps saves, log and configuration out of the Documents folder of whoever runs the benchmarks.
    setenv("tovanquelis2_dev_vers", "1", 1);
    const std::string folder = BuildPath("bench-game");
    host::FillWorkingFolder(folder, BuildPath("data"));
    host::EnterWorkingFolder(folder);
    entered = true;
}

BenchHost& BenchHost::Get() {
    // The pointer is set only once the constructor has returned, so Exists is still false while
    // the module starts, and nothing called from the constructor may use Get.
    if (!g_pHost) g_pHost = new BenchHost;
    return *g_pHost;
}

bool BenchHost::Exists() {
    return g_pHost != nullptr;
}

BenchHost::BenchHost() : screen(services.renderer, game.scene, services.log, *this, kScreenSize) {
    services.renderer.display = this;
    // Neither the renderer nor the scene keeps what a frame draws.
    services.renderer.recording = false;
    services.table.pScene = &scene;
    EnterGameFolder();
    services.renderer.textures.requireFiles = true;
    services.book.LoadBook("text/interface.book", BookScope::Interface);
    services.log.listener = [](const host::LogLine& line) {
        if (line.channel == host::LogChannel::Box) std::fprintf(stderr, "kavlo-bench: %s\n", line.text.c_str());
    };
    services.input.isInterfaceActive = [this] { return client.Client_IsUIActive(); };

    // Fills the table through which Client_Init is called, so it has to come first; pConsole is
    // read from the same table afterwards.
    GetKavloClientAPI(&services.table, &client);
    client.Client_Init();
    services.log.console = client.pConsole;
    host::DeclareToolTypes(services.windowInfo);
    RunFrames(2);
}

void BenchHost::Command(const std::string& line) {
    services.commands.ExecuteText(line.c_str(), ExecMode::Now);
}

// Kept apart from Client_GameFrame so that a benchmark can run this share as the setup of an
// iteration and pass the module's frame separately.
void BenchHost::BeginFrame(uint32_t milliseconds) {
    window.AdvanceClock(milliseconds);
    client.pConsole->PumpMessages();
    services.BeginFrame();
    m_Server.RunFrame();
}

void BenchHost::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        BeginFrame();
        client.Client_GameFrame(0);
    }
}

}  // namespace bench
