#include "Quib/GUIShared/NumberText.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <string_view>

#include "Quib/GUIShared/TextTools.h"
#include "base/SmartStr.h"
#include "platform/CodePage.h"

namespace {

constexpr int kBadText = -1;
constexpr std::string_view kDigits = "0123456789";

bool ConsistsOf(std::string_view text, std::string_view allowed) {
    return text.find_first_not_of(allowed) == std::string_view::npos;
}

std::string_view SkipAny(std::string_view text, std::string_view skipped) {
    return text.substr(std::min(text.find_first_not_of(skipped), text.size()));
}

/// Takes a leading sign off the text and tells whether it was a minus.
bool TakeSign(std::string_view& text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    return negative;
}

/// The leading digits of the text. A number beyond 64 bits wraps.
uint64_t ReadDecimal(std::string_view text, bool negative) {
    uint64_t value = 0;
    for (const char digit : text.substr(0, text.find_first_not_of(kDigits))) value = value * 10 + (digit - '0');
    return negative ? 0 - value : value;
}

uint64_t ReadSignedDecimal(std::string_view text) {
    text = SkipAny(text, " \t\r\n");
    const bool negative = TakeSign(text);
    return ReadDecimal(text, negative);
}

uint32_t ReadHexadecimal(std::string_view text) {
    uint32_t value = 0;
    const bool tooLarge = std::from_chars(text.begin(), text.end(), value, 16).ec == std::errc::result_out_of_range;
    return tooLarge ? std::numeric_limits<uint32_t>::max() : value;
}

/// The first digit is bit 0.
std::optional<uint64_t> ReadBinary(std::string_view text) {
    if (!ConsistsOf(text, "01")) return std::nullopt;
    uint64_t value = 0;
    for (auto digit = text.rbegin(); digit != text.rend(); ++digit) value = value << 1 | (*digit == '1');
    return value;
}

std::optional<uint64_t> ReadPrefixed(std::string_view text) {
    if (text.size() < 2 || text[0] != '0') return std::nullopt;
    const std::string_view digits = text.substr(2);
    switch (platform::ToUpper(text[1])) {
        case 'X':
            return ReadHexadecimal(digits);
        case 'D':
            return ReadSignedDecimal(digits);
        case 'B':
            return ReadBinary(digits);
        default:
            return std::nullopt;
    }
}

std::optional<uint64_t> ParseInteger(std::string_view text) {
    text = TrimSpaces(text);
    const bool negative = TakeSign(text);
    text = TrimSpaces(text);
    if (!text.empty() && ConsistsOf(text, kDigits)) return ReadDecimal(text, negative);
    return ReadPrefixed(text);  // the sign does not apply to these
}

bool HasAtMostOne(std::string_view text, std::string_view characters) {
    return text.find_first_of(characters) == text.find_last_of(characters);
}

std::optional<double> ParseReal(std::string_view text) {
    if (text.empty() || !ConsistsOf(text, "0123456789+-.,")) return std::nullopt;
    if (!HasAtMostOne(text, "+-") || !HasAtMostOne(text, ".,")) return std::nullopt;

    const bool negative = TakeSign(text);
    double value = 0.0;
    const std::errc problem = std::from_chars(text.begin(), text.end(), value).ec;
    if (problem == std::errc::invalid_argument) return 0.0;
    if (problem == std::errc::result_out_of_range && !SkipAny(text, "0").starts_with('.')) {
        value = std::numeric_limits<double>::infinity();
    }
    return negative ? -value : value;
}

template <class T>
T ValueOrZero(std::optional<T> value, int* error) {
    if (error) *error = value ? 0 : kBadText;
    return value.value_or(0);
}

template <class T>
int StoreLowBits(const TSmartStr& text, T* value) {
    int error = 0;
    *value = static_cast<T>(TextToInt64(text, &error));
    return error;
}

}  // namespace

int64_t TextToInt64(const TSmartStr& text, int* error) {
    return static_cast<int64_t>(ValueOrZero(ParseInteger(text), error));
}

double TextToDouble(const TSmartStr& text, int* error) {
    return ValueOrZero(ParseReal(text), error);
}

int TextToInt8(const TSmartStr& text, int8_t* value) {
    return StoreLowBits(text, value);
}

int TextToInt16(const TSmartStr& text, int16_t* value) {
    return StoreLowBits(text, value);
}

int TextToInt32(const TSmartStr& text, int32_t* value) {
    return StoreLowBits(text, value);
}

int TextToInt64(const TSmartStr& text, int64_t* value) {
    return StoreLowBits(text, value);
}

int Int64ToText(int64_t value, TSmartStr& text) {
    char digits[sizeof("-9223372036854775808")];
    text = std::string_view(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr);
    return 0;
}
