#pragma once

#include <string>

#include "bench/HostScene.h"
#include "engine/ClientTable.h"
#include "host/driver/Screen.h"
#include "host/driver/WindowlessFrontEnd.h"
#include "host/driver/server/Server.h"
#include "host/services/ManualWindow.h"
#include "host/services/Services.h"
#include "host/services/game/GameSide.h"

namespace bench {

/// The program's build folder, which holds bin/, data/ and the benchmarks' working folder.
std::string BuildPath(const char* name);

/// Makes a working folder of the sample game, and enters it. Each process does this once.
void EnterGameFolder();

/// The stand-in engine with the module linked in and started, as kavlo-host runs it but without a window: frames are
/// composed nor shown, the log is dropped and no call is traced. The clock moves 20 ms a frame.
///
/// The module can be started once in a process, so there is one host, made on first use; each benchmark leaves it
/// without a level and with the variables it found.
class BenchHost final : public host::WindowlessFrontEnd, public host::IDisplay {
public:
    static BenchHost& Get();
    static bool Exists();

    /// Runs a console line at once, or, for what changes the level, at the next frame.
    void Command(const std::string& line);
    /// The engine's and the server's share of a frame, which come before the module's.
    void BeginFrame(uint32_t milliseconds = kFrameTime);
    void RunFrames(int count);

    bool Save(const host::Frame&, const std::string&, host::PictureFormat) override { return false; }

    // The display, in place of the screen, which would compose a picture of each frame.
    void Present(const host::DrawList&) override {}
    void SetMode(uint32_t width, uint32_t height) override { services.renderer.SetScreenSize(width, height); }
    void SetGamma(float) override {}
    void TakeScreenshot() override {}
    void KeepPicture(const std::string&) override {}

    static constexpr uint32_t kFrameTime = 20;  // milliseconds

    host::ManualWindow window;
    host::Services services{window};
    host::GameSide game{services};
    host::Screen screen;
    HostScene scene{game.scene};
    ClientTable client{};

private:
    BenchHost();
    ~BenchHost() override = default;

    host::Server m_Server{services, game, screen, client};
};

}  // namespace bench
