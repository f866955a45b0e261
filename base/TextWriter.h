#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "platform/CodePage.h"

/// Writes text into a buffer, converting between the ANSI code page and wide characters on the way. What does not fit
/// beside the terminator is counted and dropped.
template <class Char>
class TextWriter {
public:
    explicit TextWriter(std::span<Char> buffer) : m_buffer(buffer) {}

    void Put(Char character) {
        if (m_offered + 1 < m_buffer.size()) m_buffer[m_stored++] = character;
        ++m_offered;
    }

    void Write(std::string_view text) {
        for (const char character : text) Put(kIsWide ? platform::ToWideChar(character) : character);
    }

    void Write(std::u16string_view text) {
        for (const char16_t character : text) Put(kIsWide ? character : platform::ToAnsiChar(character));
    }

    void Repeat(Char character, int count) {
        while (count-- > 0) Put(character);
    }

    /// Terminates the text and returns it.
    Char* Finish() {
        if (!m_buffer.empty()) m_buffer[m_stored] = Char();
        return m_buffer.data();
    }

    size_t Stored() const { return m_stored; }
    /// The length that the text would have had in a buffer large enough.
    size_t Offered() const { return m_offered; }

private:
    static constexpr bool kIsWide = sizeof(Char) > 1;

    std::span<Char> m_buffer;
    size_t m_stored = 0;
    size_t m_offered = 0;
};
