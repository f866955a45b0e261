#pragma once

#include <cstdarg>
#include <functional>
#include <string>

#include "engine/IEngineLog.h"

class IConsole;

namespace host {

/// The way a line came in.
enum class LogChannel {
    Print,      ///< Printf
    Developer,  ///< DPrintf
    Info,       ///< LevelPrintf, by level
    Warning,
    Error,
    Box,     ///< ErrorBox
    File,    ///< IEngineLog::Printf
    Trace,   ///< IEngineLog::Printf, for developers
    Memory,  ///< The allocator's checkpoints: how many bytes are in use at each
};

struct LogLine {
    /// False for what goes to the log alone.
    bool IsForConsole() const {
        return channel != LogChannel::File && channel != LogChannel::Trace && channel != LogChannel::Memory;
    }

    LogChannel channel = LogChannel::Print;
    std::string text;  ///< ANSI, without a closing line feed.
};

/// Where every line that the engine or the module prints ends up.
class Log final : public IEngineLog {
public:
    void Printf(LogKind kind, const char* format, ...) override;

    void Write(LogChannel channel, std::string text);
    void WriteV(LogChannel channel, const char* format, va_list args);

    /// Hears every line.
    std::function<void(const LogLine&)> listener;
    /// The module's console while it has one.
    IConsole* console = nullptr;
};

}  // namespace host
