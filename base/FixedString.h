#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

/// A text of at most `N - 1` characters, held in place; whatever is longer is cut without a message. It is a plain
/// value that records, files and the host copy byte for byte, so the two fields are its whole layout.
template <int N, class Char = char>
struct FixedString {
    using TextView = std::basic_string_view<Char>;
    static constexpr int kMaxLength = N - 1;

    int32_t length = 0;
    Char text[N] = {};

    constexpr FixedString() = default;
    constexpr FixedString(const Char* source) { Assign(source); }
    template <class Text>
    requires std::is_convertible_v<const Text&, TextView> && std::is_class_v<Text>
    constexpr FixedString(const Text& source) { Assign(TextView(source)); }

    /// A null text counts as an empty one.
    constexpr void Assign(const Char* source) { Assign(source ? TextView(source) : TextView()); }
    constexpr void Assign(TextView source) { WriteAt(0, source); }
    constexpr void Append(TextView source) { WriteAt(Length(), source); }
    constexpr void Append(Char character) { Append(TextView(&character, 1)); }
    constexpr void Clear() { WriteAt(0, {}); }

    /// Stays inside the buffer even when `length` came from outside and is nonsense.
    constexpr int Length() const { return length < 0 ? 0 : length > kMaxLength ? kMaxLength : length; }
    constexpr bool IsEmpty() const { return Length() == 0; }
    constexpr const Char* c_str() const { return text; }
    constexpr TextView View() const { return {text, static_cast<size_t>(Length())}; }
    constexpr operator TextView() const { return View(); }

    template <class Text>
    requires std::is_convertible_v<const Text&, TextView>
    constexpr bool operator==(const Text& other) const { return View() == TextView(other); }

private:
    constexpr void WriteAt(int position, TextView source) {
        // Copying forwards is safe for a source inside this string, which never lies before the place it overwrites.
        for (const Char character : source.substr(0, static_cast<size_t>(kMaxLength - position))) {
            text[position++] = character;
        }
        text[position] = Char();
        length = position;
    }
};

using XString = FixedString<128>;             ///< A name.
using XStringW = FixedString<128, char16_t>;  ///< A short wide text.
using XPathString = FixedString<260>;         ///< A file's path.

static_assert(sizeof(XString) == 132 && std::is_trivially_copyable_v<XString>);
static_assert(sizeof(XPathString) == 264 && std::is_trivially_copyable_v<XPathString>);
