#pragma once

#include <cstdint>

class TSmartStr;

/// Reads a signed decimal number, or one with a prefix: "0x" hexadecimal (32 bits, unsigned), "0d" decimal, "0b" binary
/// with the least significant digit first. `error` may be null; it receives 0, or -1 for a bad text, whose value is 0.
int64_t TextToInt64(const TSmartStr& text, int* error);

/// Reads digits with at most one sign and one separator; no blanks, no exponent. A comma ends the number.
double TextToDouble(const TSmartStr& text, int* error);

/// These store the low bits of the number and return the error code.
int TextToInt8(const TSmartStr& text, int8_t* value);
int TextToInt16(const TSmartStr& text, int16_t* value);
int TextToInt32(const TSmartStr& text, int32_t* value);
int TextToInt64(const TSmartStr& text, int64_t* value);

/// Always returns 0.
int Int64ToText(int64_t value, TSmartStr& text);
