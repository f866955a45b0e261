/*
 * Brings the engine's and the module's output together in Write, which hands each line to the
 * listener and then, if its channel allows, to the console. Printf and WriteV only format the text
 * and choose the channel.
 */
#include "host/services/Log.h"

#include <utility>

#include "base/Format.h"
#include "engine/CVar.h"
#include "engine/IConsole.h"

namespace host {
namespace {

// Size of the buffer that WriteV formats into; text given straight to Write does not pass through
// it.
constexpr size_t kMaxLineSize = 4096;

}  // namespace

void Log::Printf(LogKind kind, const char* format, ...) {
    va_list args;
    va_start(args, format);
    WriteV(kind == LogKind::Trace ? LogChannel::Trace : LogChannel::File, format, args);
    va_end(args);
}

void Log::WriteV(LogChannel channel, const char* format, va_list args) {
    char text[kMaxLineSize];
    FormatV(text, format, args);
    Write(channel, text);
}

void Log::Write(LogChannel channel, std::string text) {
    while (text.ends_with('\n')) text.pop_back();
    const LogLine line{channel, std::move(text)};
    if (listener) listener(line);
    if (console && IsForConsole(line)) console->Print(Format(u"%s", line.text).c_str());
}

bool Log::IsForConsole(const LogLine& line) const {
    switch (line.channel) {
        case LogChannel::File:
        case LogChannel::Trace:
        case LogChannel::Memory:
            return false;
        case LogChannel::Developer:
            // The variable is looked at for each line, so a change takes effect at once.
            return developer && developer->intValue != 0;
        default:
            return true;
    }
}

}  // namespace host
