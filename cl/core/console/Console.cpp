#include "cl/core/console/Console.h"

#include "base/Format.h"
#include "base/Text.h"
#include "base/UserPath.h"
#include "cl/core/Variables.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineCommands.h"
#include "engine/IEngineInput.h"
#include "platform/Clipboard.h"
#include "platform/LastError.h"

namespace {

constexpr int kPanelLines = 17;
constexpr char16_t kConsoleKey = u'`';

/// Empty at each start. The user folder is not made for it: where it is missing, nothing is logged.
platform::File CreateLog() {
    return platform::File::Create(MakeUserPath("kavlo.log"));
}

}  // namespace

Console* g_pConsole = nullptr;

Console::Console() : m_log(CreateLog()) {}

int Console::Create(uint32_t /*reserved*/, platform::SystemWindowHandle parent,
                    const platform::ConsoleWindowMaker& makeWindow) {
    m_parent = parent;
    if (sv_dedicated->intValue != 0) {
        m_inGame = false;
        m_window = makeWindow(*this, m_parent);
        if (!m_window) gm->LevelPrintf(PrintLevel::Error, "Can't create console window");
    } else {
        m_output.SetVisibleLines(kPanelLines);
        m_white.Load("textures/system/white");
    }
    return 1;
}

void Console::SetMiniConsole(bool shown) {
    cl_miniconsole->intValue = shown;
}

void Console::Print(const char16_t* text) {
    // A caller may print between a failed system call and its look at the error.
    const platform::KeepLastError callersError;
    m_miniConsole.OnPrint();
    // The window shows the line as the log holds it: in the code page, and as long as a conversion holds.
    const std::string_view ansi = WideToAnsi(ViewOf(text));
    if (!m_inGame) {
        if (m_window) m_window->Print(AnsiToWide(ansi));
    } else {
        m_output.Add(ViewOf(text));
    }
    m_log.Write(ansi);
    m_log.Write("\n");
}

void Console::PrintHistory() {
    int count = 0;
    for (const ConsoleLine& entry : m_history.GetEntries()) Print(vaW(u"%d: '%s'", count++, entry));
    Print(vaW(u"Total entries in history: %d", count));
}

void Console::Frame() {
    while (const auto line = m_queuedCommands.Pop()) gm->pCommands->ExecuteText(WideToAnsi(*line));
}

void Console::PumpMessages() {
    platform::PumpMessages(m_window.get());
}

void Console::Draw(bool formOpen) {
    if (!m_inGame) return;
    if (m_active) {
        DrawConsolePanel(m_output, m_input, m_white);
    } else if (cl_miniconsole->intValue != 0 && (!formOpen || g_developer->intValue != 0)) {
        m_miniConsole.Draw(m_output);
    }
}

std::string Console::InputText() const {
    return WideToAnsi(m_input.Text());
}

void Console::OnClose() {
    gm->pCommands->ExecuteText("exit");
}

void Console::Type(char16_t code) {
    if (code != CharCode::Tab) m_completedPrefix.reset();
    if (code == CharCode::Copy) CopySelection();
    if (code == CharCode::Paste) Paste();
    if (Erase(code)) return;

    m_input.SetSelecting(gm->pInput->IsShiftDown());
    Edit(code);
}

bool Console::Erase(char16_t code) {
    const bool cut = code == CharCode::Cut && gm->pInput->IsCtrlDown() && m_input.HasSelection();
    if (cut) CopySelection();

    if (cut || code == CharCode::Delete) {
        m_input.Delete();
    } else if (code == CharCode::Backspace) {
        m_input.Backspace();
    } else {
        return false;
    }
    return true;
}

void Console::Edit(char16_t code) {
    switch (code) {
        case CharCode::Enter:
            return EnterLine();
        case CharCode::Tab:
            return Complete();
        case CharCode::Up:
            return m_history.ShowPrevious(m_input);
        case CharCode::Down:
            return m_history.ShowNext(m_input);
        case CharCode::PageUp:
            return m_output.PageUp();
        case CharCode::PageDown:
            return m_output.PageDown();
        case CharCode::Left:
            return m_input.MoveCursorTo(m_input.Cursor() - 1);
        case CharCode::Right:
            return m_input.MoveCursorTo(m_input.Cursor() + 1);
        case CharCode::Home:
            return m_input.MoveCursorTo(0);
        case CharCode::End:
            return m_input.MoveCursorTo(InputLine::kMaxLength);
        default:
            if (code >= CharCode::FirstPrintable && code != kConsoleKey) m_input.Insert(code);
    }
}

// The clipboard's text is in the code page, as typed text comes. Cutting each character to its low byte would turn
// every letter outside ASCII into another: 'Ж' into the paste code, and a copied 'Ж' would then paste without end.
void Console::CopySelection() const {
    if (!m_input.Selection().empty()) platform::clipboard::SetText(WideToAnsi(m_input.Selection()));
}

void Console::Paste() {
    for (const char byte : platform::clipboard::GetText().value_or("")) {
        // A byte widened as a signed character would be no letter of the code page; and a paste code among the
        // clipboard's bytes would read the clipboard again, and again, until the stack ran out.
        const char16_t character = platform::ToWideChar(byte);
        if (character != CharCode::Paste) Type(character);
    }
}

void Console::EnterLine() {
    m_history.Add(m_input.Text());
    m_queuedCommands.Push(m_input.Text());
    Clear();
}

void Console::Complete() {
    const ConsoleLine prefix = m_completedPrefix.value_or(m_input.Text());
    if (const char* completion = gm->pCommands->CompleteCommand(WideToAnsi(prefix), !m_completedPrefix)) {
        m_completedPrefix = prefix;
        m_input.Assign(vaW(u"%S ", completion));
    } else if (m_completedPrefix) {
        m_completedPrefix.reset();
        m_input.Assign(prefix);
    }
}
