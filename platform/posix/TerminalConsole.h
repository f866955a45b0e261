#pragma once

#include "platform/ConsoleWindow.h"
#include "platform/posix/Terminal.h"

namespace platform {

/// A console window of the given terminal.
std::unique_ptr<IConsoleWindow> CreateTerminalConsole(IConsoleOwner& owner, Terminal terminal);

}  // namespace platform
