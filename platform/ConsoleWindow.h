#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

/// The console that a console window works for.
class IConsoleOwner {
public:
    /// A typed character, or one of the editing codes of CharCode.h.
    virtual void KeyEvent(char16_t code) = 0;
    /// Whether a line entered now would be run. A terminal keeps its lines until then.
    virtual bool TakesLine() const = 0;
    /// The ANSI text of the line being edited, which a window shows.
    virtual std::string InputText() const = 0;
    /// The person closed the window.
    virtual void OnClose() = 0;

protected:
    ~IConsoleOwner() = default;
};

/// The console of a dedicated server: the terminal or, on Windows, the console dialog. Either hands what is typed to
/// its owner and shows what is printed.
class IConsoleWindow {
public:
    virtual ~IConsoleWindow() = default;

    virtual void Print(std::u16string_view line) = 0;
};

/// A window of the system's own, as the host hands it over: on Windows a window handle. Null for none.
using SystemWindowHandle = void*;

/// The system's console window, which belongs to `parent` where the system has windows; none when it cannot be made.
/// The owner outlives it.
std::unique_ptr<IConsoleWindow> CreateConsoleWindow(IConsoleOwner& owner, SystemWindowHandle parent);

using ConsoleWindowMaker =
    std::function<std::unique_ptr<IConsoleWindow>(IConsoleOwner& owner, SystemWindowHandle parent)>;

/// Hands on every message that waits for the thread's windows, and what waits in the console window, which may be
/// null. Never blocks.
void PumpMessages(IConsoleWindow* console);

}  // namespace platform
