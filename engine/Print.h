#pragma once

#include <string_view>

#include "base/Format.h"
#include "engine/EngineInterface.h"

// Console lines by level. They take the formats of base/Format.h, so any string class can be an argument as it is.

void PrintList(PrintLevel level, std::string_view format, FormatArgs args);

template <class... Args>
void PrintInfo(std::string_view format, const Args&... args) {
    PrintList(PrintLevel::Info, format, {args...});
}

template <class... Args>
void PrintWarning(std::string_view format, const Args&... args) {
    PrintList(PrintLevel::Warning, format, {args...});
}

template <class... Args>
void PrintError(std::string_view format, const Args&... args) {
    PrintList(PrintLevel::Error, format, {args...});
}

/// A warning that names a file that could not be written, for the writers whose own message does not.
void PrintUnwrittenFile(std::string_view path);

/// Prints how long `name` took, as a developer line and as a plain one.
void PrintTiming(double seconds, std::string_view name);
