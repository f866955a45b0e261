#pragma once

#include <cstdarg>
#include <functional>
#include <string>

#include "engine/IEngineLog.h"

class IConsole;
struct CVar;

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
    LogChannel channel = LogChannel::Print;
    std::string text;  ///< ANSI, without a closing line feed.
};

/// Where every line that the engine or the module prints ends up.
class Log final : public IEngineLog {
public:
    void Printf(LogKind kind, const char* format, ...) override;

    void Write(LogChannel channel, std::string text);
    void WriteV(LogChannel channel, const char* format, va_list args);

    /// False for what goes to the log alone: the engine log's lines, and developer lines while "g_developer" is 0.
    bool IsForConsole(const LogLine& line) const;

    /// Hears every line.
    std::function<void(const LogLine&)> listener;
    /// The module's console while it has one.
    IConsole* console = nullptr;
    /// "g_developer"; without it developer lines stay in the log.
    const CVar* developer = nullptr;
};

}  // namespace host
