#pragma once

#include "platform/CodePage.h"
#include "platform/Utf8.h"

namespace platform {

/// The Windows-1251 form of a UTF-8 string literal, made while compiling.
template <size_t Size>
struct AnsiLiteral {
    consteval AnsiLiteral(const char (&utf8)[Size]) {
        std::string_view rest(utf8, Size - 1);
        for (size_t length = 0; !rest.empty(); ++length) {
            const char32_t character = TakeUtf8Character(rest);
            text[length] = ToAnsiChar(character);
            if (ToWideChar(text[length]) != character) CharacterIsNotInTheCodePage();
        }
    }

    /// Not a constant function, so reaching it stops the compilation with its name in the message.
    static void CharacterIsNotInTheCodePage();

    char text[Size] = {};
};

}  // namespace platform

/// Sources are UTF-8 and the module's 8-bit text is not: write "Отмена"_ansi. The text lives as long as a plain
/// literal.
template <platform::AnsiLiteral Literal>
consteval const char* operator""_ansi() {
    return Literal.text;
}
