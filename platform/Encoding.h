#pragma once

#include <string>
#include <string_view>

// Between the module's texts and the UTF-8 that the system speaks. Bad input is replaced, never refused.

namespace platform {

std::string AnsiToUtf8(std::string_view ansi);
std::string Utf8ToAnsi(std::string_view utf8);

std::string Utf16ToUtf8(std::u16string_view wide);
std::u16string Utf8ToUtf16(std::string_view utf8);

}  // namespace platform
