#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

// Formatting in the manner of printf, narrow and wide, that never follows the process locale.
//
// Every argument carries its type, so a format is checked against what was really passed and may safely come from the
// text book: a conversion that is unknown, has no argument left or does not suit the next one is copied as text.
// Any string class can be passed as it is, and "%s" and "%S" each take narrow and wide text. "%I64d" is "%lld".

/// One argument of a format. It refers to a text, and does not copy it.
struct FormatArg {
    enum class Kind : uint8_t { Int32, Int64, UInt64, Real, Pointer, Text, WideText };

    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T> FormatArg(T value)
        : kind(sizeof(T) <= sizeof(int32_t) ? Kind::Int32
               : std::is_unsigned_v<T>      ? Kind::UInt64
                                            : Kind::Int64),
          integer(static_cast<int64_t>(value)) {}
    FormatArg(double value) : kind(Kind::Real), real(value) {}
    FormatArg(const void* value) : kind(Kind::Pointer), address(value) {}
    FormatArg(const char* text) : kind(Kind::Text), address(text) {}
    FormatArg(const char16_t* text) : kind(Kind::WideText), address(text) {}

    template <class T>
    requires std::is_class_v<T> && std::is_convertible_v<const T&, std::string_view> FormatArg(const T& text)
        : FormatArg(Kind::Text, std::string_view(text)) {}

    template <class T>
    requires std::is_class_v<T> && std::is_convertible_v<const T&, std::u16string_view> FormatArg(const T& text)
        : FormatArg(Kind::WideText, std::u16string_view(text)) {}

    static constexpr size_t kTerminated = SIZE_MAX;

    Kind kind;
    union {
        int64_t integer;
        double real;
        const void* address;
    };
    size_t length = kTerminated;  ///< Of a text.

private:
    template <class View>
    FormatArg(Kind textKind, View text) : kind(textKind), address(text.data()), length(text.size()) {}
};

using FormatArgs = std::initializer_list<FormatArg>;

// The templates below gather their arguments and call these.
std::string FormatList(std::string_view format, FormatArgs args);
std::u16string FormatList(std::u16string_view format, FormatArgs args);
int FormatListTo(std::span<char> buffer, std::string_view format, FormatArgs args);
int FormatListTo(std::span<char16_t> buffer, std::u16string_view format, FormatArgs args);
char* FormatListRotating(std::string_view format, FormatArgs args);
char16_t* FormatListRotating(std::u16string_view format, FormatArgs args);

/// Formats into the next of 16 static buffers, cutting at 1023 characters. For a result that is used at once.
template <class... Args>
char* va(std::string_view format, const Args&... args) {
    return FormatListRotating(format, {args...});
}

template <class... Args>
char16_t* vaW(std::u16string_view format, const Args&... args) {
    return FormatListRotating(format, {args...});
}

/// Formats into a new string of whatever length it takes.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatList(format, {args...});
}

template <class... Args>
std::u16string Format(std::u16string_view format, const Args&... args) {
    return FormatList(format, {args...});
}

/// Formats into `buffer`, cut to fit and terminated. Returns the number of characters stored.
template <class... Args>
int FormatTo(std::span<char> buffer, std::string_view format, const Args&... args) {
    return FormatListTo(buffer, format, {args...});
}

template <class... Args>
int FormatTo(std::span<char16_t> buffer, std::u16string_view format, const Args&... args) {
    return FormatListTo(buffer, format, {args...});
}

/// `FormatTo` for the variadic functions of the host interface. Nothing can be checked here, so the format must be the
/// program's own. "%s" and "%c" are as wide as the format, and "%S" and "%C" have the other width.
int FormatV(std::span<char> buffer, std::string_view format, va_list args);
int FormatV(std::span<char16_t> buffer, std::u16string_view format, va_list args);
