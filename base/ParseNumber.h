#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Numbers from text, the same in every locale and on every word size. Each function skips leading white space, takes a
// sign, and reads up to the first character that does not belong to the number. No number at all reads as 0, and one
// that is out of range as the nearest limit. `used` receives the count of characters read, 0 when there was no number.

/// As a base: hexadecimal after "0x", octal after "0", otherwise decimal.
inline constexpr int kAutoBase = 0;

int32_t ParseInt(std::string_view text, int base = 10, size_t* used = nullptr);
int64_t ParseInt64(std::string_view text, int base = 10, size_t* used = nullptr);

/// A minus sign wraps in 32 bits, so "-1" is 0xFFFFFFFF.
uint32_t ParseUInt(std::string_view text, int base = 10, size_t* used = nullptr);

/// Decimal digits with an optional point and exponent. The result is always finite.
double ParseDouble(std::string_view text, size_t* used = nullptr);
float ParseFloat(std::string_view text, size_t* used = nullptr);
