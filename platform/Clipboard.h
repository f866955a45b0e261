#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The clipboard holds one block of bytes for each format. On the system's own desktop it is the system's clipboard.
// With a host's window the process holds the blocks, and shares the text with the window's clipboard where there is
// one: when another program copies something, that replaces all the formats.

namespace platform::clipboard {

using Format = uint32_t;

/// ANSI text with its terminating zero.
inline constexpr Format kText = 1;

/// The number of a private format; the same name, in any case, gives the same number.
Format RegisterFormat(std::string_view name);

void Empty();
int CountFormats();
bool HasFormat(Format format);

/// Replaces one format and keeps the others.
void SetData(Format format, std::string_view bytes);
std::optional<std::string> GetData(Format format);

/// Makes an ANSI text the clipboard's only content.
void SetText(std::string_view text);
/// The text up to its first zero.
std::optional<std::string> GetText();

/// Frees what the process holds; the window's clipboard keeps its text.
void Release();

}  // namespace platform::clipboard
