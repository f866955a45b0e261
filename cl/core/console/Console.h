#pragma once

#include <optional>

#include "cl/core/console/ConsoleView.h"
#include "cl/core/console/InputHistory.h"
#include "cl/core/console/InputLine.h"
#include "cl/core/console/Scrollback.h"
#include "engine/IConsole.h"
#include "engine/Texture.h"
#include "platform/ConsoleWindow.h"
#include "platform/File.h"

/// The text console, which the host prints every message into. It is drawn over the game or, on a dedicated server,
/// lives in the system's console window. Either way each printed line also goes to the log file, and the lines entered
/// run as commands at the next frame.
class Console final : public IConsole, private platform::IConsoleOwner {
public:
    /// Starts an empty log.
    Console();

    /// Chooses the console's face by "sv_dedicated". A dedicated server's window belongs to `parent`. Always 1.
    int Create(uint32_t reserved, platform::SystemWindowHandle parent,
               const platform::ConsoleWindowMaker& makeWindow = platform::CreateConsoleWindow);

    void SetMiniConsole(bool shown) override;
    void SetActive(bool active) override { m_active = active; }
    bool IsActive() const override { return m_active; }
    void Print(const char16_t* text) override;
    void KeyEvent(const char16_t* character) override { Type(*character); }
    void Frame() override;
    void PumpMessages() override;
    void Clear() override { m_input.Assign({}); }

    /// Only developers see the mini console over a form.
    void Draw(bool formOpen);
    void PrintHistory();

private:
    void KeyEvent(char16_t code) override { Type(code); }
    bool TakesLine() const override { return !m_queuedCommands.IsFull(); }
    std::string InputText() const override;
    void OnClose() override;

    void Type(char16_t code);
    /// Handles the keys that leave the selection to themselves; false for all others.
    bool Erase(char16_t code);
    void Edit(char16_t code);
    void CopySelection() const;
    void Paste();
    void EnterLine();
    void Complete();

    platform::File m_log;
    platform::SystemWindowHandle m_parent = nullptr;     ///< The one that Create was given.
    bool m_inGame = true;                                ///< Else a dedicated server's, which draws nothing.
    std::unique_ptr<platform::IConsoleWindow> m_window;  ///< A dedicated server's, when the system could make it.
    Texture m_white;
    bool m_active = false;

    Scrollback m_output;
    MiniConsole m_miniConsole;

    InputLine m_input;
    InputHistory m_history;
    RingQueue<ConsoleLine, 4> m_queuedCommands;
    std::optional<ConsoleLine> m_completedPrefix;  ///< What was typed, while Tab steps through its completions.
};

/// Exists from start-up to shutdown.
extern Console* g_pConsole;
