#pragma once

#include <cstdint>

enum class LogKind : int32_t { Plain = 0, Trace = 0x20 };

/// The engine's log.
class IEngineLog {
public:
    /// Writes one line. Traces are for developers.
    [[gnu::format(printf, 3, 4)]] virtual void Printf(LogKind kind, const char* format, ...) = 0;

protected:
    ~IEngineLog() = default;
};
