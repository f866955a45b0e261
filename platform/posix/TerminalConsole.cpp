#include "platform/posix/TerminalConsole.h"

#include "platform/CharCode.h"

namespace platform {
namespace {

/// The terminal does the echo and the line editing, so the owner gets whole lines.
class TerminalConsole final : public IConsoleWindow {
public:
    TerminalConsole(IConsoleOwner& owner, Terminal terminal) : m_owner(owner), m_terminal(std::move(terminal)) {}

    void Print(std::u16string_view line) override { m_terminal.PrintLine(line); }

    void Pump() {
        // Lines beyond what the console takes wait in the terminal, so that piped input loses none.
        while (m_owner.TakesLine()) {
            const std::optional<std::u16string> line = m_terminal.ReadLine();
            if (!line) return;
            for (const char16_t character : *line) m_owner.KeyEvent(character);
            m_owner.KeyEvent(CharCode::Enter);
        }
    }

private:
    IConsoleOwner& m_owner;
    Terminal m_terminal;
};

}  // namespace

std::unique_ptr<IConsoleWindow> CreateTerminalConsole(IConsoleOwner& owner, Terminal terminal) {
    return std::make_unique<TerminalConsole>(owner, std::move(terminal));
}

// A terminal has no parent window.
std::unique_ptr<IConsoleWindow> CreateConsoleWindow(IConsoleOwner& owner, SystemWindowHandle /*parent*/) {
    return CreateTerminalConsole(owner, Terminal());
}

void PumpMessages(IConsoleWindow* console) {
    // The only console window of this system is the terminal's.
    if (console) static_cast<TerminalConsole*>(console)->Pump();
}

}  // namespace platform
