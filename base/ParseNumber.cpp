/*
 * Whole numbers pass through ReadWholeNumber, which gives a sign and a saturated 64-bit magnitude;
 * the public functions then apply the sign and their own limits. ParseDouble leaves the digits to
 * std::from_chars and settles an out-of-range result itself, as the largest double or zero. Both
 * paths strip white space and sign with SplitSign and report the length read through NoteUsed.
 */
#include "base/ParseNumber.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "base/Text.h"

namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

/// A text split at the end of its leading white space and sign.
struct SignedText {
    bool negative = false;
    std::string_view digits;
};

struct WholeNumber {
    bool negative = false;
    uint64_t magnitude = 0;
};

SignedText SplitSign(std::string_view text) {
    // For nothing but white space the search gives npos; the minimum turns that into the full
    // length and leaves an empty text.
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    return {negative, text};
}

bool HasHexPrefix(std::string_view digits) {
    // The prefix counts only with a hex digit behind it: "0xg" reads as the number 0, with one
    // character used.
    return digits.size() > 2 && (digits.starts_with("0x") || digits.starts_with("0X")) && IsHexDigit(digits[2]);
}

void NoteUsed(size_t* used, std::string_view text, std::from_chars_result result) {
    // `text` must be the view before SplitSign, so that white space and sign are counted too: "
    // -12z" gives 5.
    if (used) *used = result.ec == std::errc::invalid_argument ? 0 : static_cast<size_t>(result.ptr - text.data());
}

WholeNumber ReadWholeNumber(std::string_view text, int base, size_t* used) {
    auto [negative, digits] = SplitSign(text);
    if ((base == kAutoBase || base == 16) && HasHexPrefix(digits)) {
        digits.remove_prefix(2);
        base = 16;
    } else if (base == kAutoBase) {
        base = digits.starts_with('0') ? 8 : 10;
    }

    uint64_t magnitude = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, base);
    NoteUsed(used, text, result);
    // std::from_chars leaves the magnitude at 0 on overflow, so the limit is put in here.
    return {negative, result.ec == std::errc::result_out_of_range ? UINT64_MAX : magnitude};
}

/// Tells overflow from underflow for a decimal number that a double cannot hold.
bool IsHuge(std::string_view number) {
    const std::string_view mantissa = number.substr(0, number.find_first_of("eE"));
    const int64_t exponent = mantissa.size() < number.size() ? ParseInt(number.substr(mantissa.size() + 1)) : 0;
    const auto point = static_cast<int64_t>(std::min(mantissa.find('.'), mantissa.size()));
    const auto firstDigit = static_cast<int64_t>(mantissa.find_first_not_of("0."));
    // Positive when the first nonzero digit stands left of the point once the exponent is applied.
    // "0.001e400" gives 1 - 4 + 400 = 397, huge; "1e-400" gives 1 - 0 - 400 = -399, tiny.
    return point - firstDigit + exponent > 0;
}

}  // namespace

int32_t ParseInt(std::string_view text, int base, size_t* used) {
    return static_cast<int32_t>(std::clamp<int64_t>(ParseInt64(text, base, used), INT32_MIN, INT32_MAX));
}

int64_t ParseInt64(std::string_view text, int base, size_t* used) {
    const auto [negative, magnitude] = ReadWholeNumber(text, base, used);
    if (magnitude > INT64_MAX) return negative ? INT64_MIN : INT64_MAX;
    return negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
}

uint32_t ParseUInt(std::string_view text, int base, size_t* used) {
    const auto [negative, magnitude] = ReadWholeNumber(text, base, used);
    // The limit is tested before the sign, so a magnitude beyond 32 bits gives UINT32_MAX even
    // after a minus.
    if (magnitude > UINT32_MAX) return UINT32_MAX;
    return static_cast<uint32_t>(negative ? 0 - magnitude : magnitude);
}

double ParseDouble(std::string_view text, size_t* used) {
    auto [negative, digits] = SplitSign(text);
    // The library would also take "inf", "nan" and a second sign.
    if (!digits.empty() && !IsDigit(digits[0]) && digits[0] != '.') digits = digits.substr(0, 0);

    double value = 0.0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    NoteUsed(used, text, result);
    if (result.ec == std::errc::invalid_argument) return 0.0;
    if (result.ec == std::errc::result_out_of_range) {
        value = IsHuge({digits.data(), result.ptr}) ? std::numeric_limits<double>::max() : 0.0;
    }
    return negative ? -value : value;
}

float ParseFloat(std::string_view text, size_t* used) {
    constexpr double kLimit = std::numeric_limits<float>::max();
    // Clamped while still a double, because converting a value outside the range of float is
    // undefined.
    return static_cast<float>(std::clamp(ParseDouble(text, used), -kLimit, kLimit));
}
