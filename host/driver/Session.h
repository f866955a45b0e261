#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/driver/ClientModule.h"
#include "host/driver/Keyboard.h"
#include "host/driver/Screen.h"
#include "host/driver/server/Server.h"
#include "host/services/Services.h"
#include "host/services/game/GameSide.h"

namespace host {

/// One run of the engine: the services, the screen, and the client that is loaded, driven frame by frame and unloaded.
class Session final : public IInputSink {
public:
    struct Settings {
        std::string library;  ///< A native path.
        ScreenSize size;
        /// ANSI console lines for the first start. Those that set variables run before Client_Init, the rest after it.
        std::vector<std::string> commands;
        bool printsMemory = false;  ///< Whether the allocator's checkpoints reach the output.
    };

    /// The window and the front end must outlive the session.
    Session(platform::IWindow& window, IFrontEnd& frontEnd, Settings settings);
    ~Session() { Stop(); }

    /// Loads and initialises the client. Throws HostError.
    void Start();
    /// Shuts the client down and unloads it. The variables and bindings stay.
    void Stop();
    bool IsRunning() const { return m_Module.has_value(); }

    /// One frame, if the client runs; it is stopped at the end of the frame in which "exit" ran or the window closed.
    void RunFrame();
    /// Frames in real time, until the client stops.
    void Run();

    void OnKey(Key key, bool down) override;
    void OnCharacter(char character) override;
    void OnMouseMove(platform::Point movement) override;
    void OnWheel(int notches) override;
    void OnResize(ScreenSize size) override;
    void OnClose() override { m_bExitWanted = true; }

    const Keyboard& GetKeyboard() const { return m_Keyboard; }

    Services services;
    GameSide game{services};
    Screen screen;

private:
    void Echo(const LogLine& line);
    bool SetsVariable(const std::string& line);
    bool TakeEscape();
    void DeliverTyping();

    platform::IWindow& m_Window;
    IFrontEnd& m_FrontEnd;
    Settings m_Settings;
    std::optional<ClientModule> m_Module;
    ClientTable m_Client{};
    Server m_Server{services, game, screen, m_Client};
    Keyboard m_Keyboard;
    std::string m_Typed;  ///< Since the last frame.
    bool m_bExitWanted = false;
};

}  // namespace host
