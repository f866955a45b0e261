#include "host/driver/Session.h"

#include <chrono>
#include <cstdio>
#include <thread>
#include <utility>

#include "base/Text.h"
#include "engine/CVarsContainer.h"
#include "engine/IConsole.h"
#include "host/services/game/ToolTypes.h"
#include "platform/Encoding.h"

namespace host {
namespace {

/// Keeps the frame rate within bounds where nothing waits for a monitor.
constexpr std::chrono::milliseconds kShortestFrame{6};

}  // namespace

Session::Session(platform::IWindow& window, IFrontEnd& frontEnd, Settings settings)
    : services(window),
      screen(services.renderer, game.scene, services.log, frontEnd, settings.size),
      m_Window(window),
      m_FrontEnd(frontEnd),
      m_Settings(std::move(settings)) {
    services.renderer.textures.requireFiles = true;
    services.book.LoadBook("text/interface.book", BookScope::Interface);
    services.log.listener = [this](const LogLine& line) { Echo(line); };
    services.input.isInterfaceActive = [this] { return m_Client.Client_IsUIActive(); };
    services.input.takesEscape = [this] { return TakeEscape(); };
    for (const char* name : {"exit", "quit"}) services.commands.Add(name, [this](CVarsContainer&) { OnClose(); });
}

void Session::Start() {
    m_Module.emplace(m_Settings.library);
    services.log.Write(LogChannel::Print, m_Module->Version());
    m_Module->Connect(services.table, m_Client);

    for (const std::string& line : std::exchange(m_Settings.commands, {})) {
        services.commands.ExecuteText(line.c_str(), SetsVariable(line) ? ExecMode::Now : ExecMode::Append);
    }
    m_Client.Client_Init();
    services.log.console = m_Client.pConsole;
    DeclareToolTypes(services.windowInfo);
}

void Session::Stop() {
    if (!IsRunning()) return;
    m_Server.Stop();
    // The client destroys the objects that it has published while it still prints.
    const ClientTable client = std::exchange(m_Client, {});
    services.log.console = nullptr;
    client.Client_Shutdown();

    services.commands.RemoveModuleCommands();
    m_Module.reset();
    m_Typed.clear();
    m_bExitWanted = false;
}

void Session::RunFrame() {
    if (!IsRunning()) return;
    m_FrontEnd.PollInput(*this);
    services.windowInfo.active = m_Window.IsForeground();
    m_Client.pConsole->PumpMessages();

    services.BeginFrame();
    m_Server.RunFrame();
    // Also without a level: only this frame runs the console's lines and brings up the main menu.
    m_Client.Client_GameFrame(0);
    DeliverTyping();

    m_FrontEnd.GrabMouse(services.cvars.GetInt("cl_exclusive_mouse") != 0 && !m_Client.Client_IsUIActive());
    if (m_bExitWanted) Stop();
}

void Session::Run() {
    while (IsRunning()) {
        const auto earliestEnd = std::chrono::steady_clock::now() + kShortestFrame;
        RunFrame();
        std::this_thread::sleep_until(earliestEnd);
    }
}

void Session::OnKey(Key key, bool down) {
    if (key == Key::None) return;
    m_Keyboard.Set(key, down);
    if (!down) return services.input.Release(key);

    services.input.Press(key);
    if (const auto code = m_Keyboard.EditingCode(key)) OnCharacter(*code);
}

void Session::OnCharacter(char character) {
    m_Typed += character;
}

void Session::OnMouseMove(platform::Point movement) {
    services.input.MoveMouse(movement.x, movement.y);
}

void Session::OnWheel(int notches) {
    services.input.TurnWheel(notches);
}

/// The window has that size already, so it can only be taken as it is.
void Session::OnResize(ScreenSize size) {
    if (size.IsUsable()) services.renderer.SetScreenSize(size.width, size.height);
}

void Session::Echo(const LogLine& line) {
    // The console exists from the middle of Client_Init on, and should get the lines of the rest.
    services.log.console = m_Client.pConsole;

    if (line.channel == LogChannel::Memory && !m_Settings.printsMemory) return;
    const bool consoleEchoes =
        services.log.IsForConsole(line) && m_Client.pConsole && services.cvars.GetInt("sv_dedicated") != 0;
    if (consoleEchoes) return;
    std::printf("%s\n", platform::AnsiToUtf8(line.text).c_str());
    std::fflush(stdout);
}

bool Session::SetsVariable(const std::string& line) {
    const std::string name = line.substr(0, line.find(' '));
    return EqualsNoCase(name, "set") || services.cvars.Find(name.c_str());
}

/// Escape closes the open console, and is otherwise the menu key. The tools' desktop never takes it: the client hands
/// the desktop typed characters alone, and none of them is the toolkit's Escape; so with the tools shown it stays the
/// menu key, with which design mode brings up the menu to work on.
bool Session::TakeEscape() {
    IConsole* const console = m_Client.pConsole;
    if (!console || !console->IsActive()) return false;
    console->SetActive(false);
    return true;
}

/// After the client's frame, because only that takes in the keys: Shift and Ctrl must be down for their characters.
void Session::DeliverTyping() {
    for (const char character : std::exchange(m_Typed, {})) {
        m_Client.Client_CharInput(static_cast<unsigned char>(character));
    }
}

}  // namespace host
