/*
 * Implements a string whose text sits in an inline array until it outgrows it, then in a heap
 * buffer. Copying assignments and insertions first ask SetBufSize for room and give up if it
 * refuses; only then do they move characters and finish through SetLength, which writes the
 * terminator. Appending is insertion at the end.
 */
#include "base/SmartStr.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>
#include <new>
#include <utility>

#include "base/ErrorHook.h"
#include "base/FixedString.h"
#include "base/Format.h"
#include "base/Memory.h"
#include "base/Text.h"

namespace {

constexpr unsigned kMaxCapacity = 1u << 30;
constexpr int kMaxHexDigits = 16;

// The clamp keeps the sum of the current length and a new one within an int, as both stay below
// 2^30.
int LengthOf(std::string_view text) {
    return static_cast<int>(std::min<size_t>(text.size(), kMaxCapacity - 1));
}

/// A heap buffer under the default tag, or null when there is no memory for it.
char* NewBuffer(size_t capacity) {
    try {
        return new (MemoryTag::Default) char[capacity];
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace

TSmartStr::TSmartStr(TSmartStr&& other) noexcept : TSmartStr() {
    *this = std::move(other);
}

TSmartStr::~TSmartStr() {
    FreeHeapBuffer();
}

TSmartStr& TSmartStr::operator=(TSmartStr&& other) noexcept {
    if (this == &other) return *this;
    // Inline characters live inside `other` and must be copied; at most 252 of them fit either
    // kind of buffer, so this allocates nothing. A heap buffer changes hands instead.
    if (other.IsInline()) {
        Assign(other.View());
    } else {
        FreeHeapBuffer();
        m_data = std::exchange(other.m_data, other.m_inline);
        m_capacity = std::exchange(other.m_capacity, 0);
        m_length = other.m_length;
    }
    // By now `other` points at its own inline array if its buffer was taken, so this terminator
    // cannot land in the moved text.
    other.SetLength(0);
    return *this;
}

TSmartStr& TSmartStr::operator=(const char* text) {
    Assign(text);
    return *this;
}

TSmartStr& TSmartStr::operator=(std::string_view text) {
    Assign(text);
    return *this;
}

TSmartStr& TSmartStr::operator+=(std::string_view text) {
    Append(text);
    return *this;
}

TSmartStr& TSmartStr::operator+=(char character) {
    Append(character);
    return *this;
}

void TSmartStr::Assign(const char* text) {
    if (text) Assign(std::string_view(text));
}

void TSmartStr::Assign(std::string_view text) {
    // A part of this string already fits, so making room cannot free it.
    const int length = LengthOf(text);
    if (!SetBufSize(length)) return;
    std::char_traits<char>::move(m_data, text.data(), length);
    SetLength(length);
}

void TSmartStr::AppendHex(const void* bytes, int digits, bool prefix) {
    FixedString<kMaxHexDigits + sizeof("0x")> hex(prefix ? "0x" : "");
    // Goes from the highest digit down, two digits to a byte: for bytes 34 12 and four digits,
    // digit 3 is the high half of byte 1, and the result is "1234".
    for (int digit = std::clamp(digits, 0, kMaxHexDigits) - 1; digit >= 0; --digit) {
        const unsigned byte = static_cast<const unsigned char*>(bytes)[digit / 2];
        hex.Append("0123456789ABCDEF"[digit % 2 == 0 ? byte & 0xF : byte >> 4]);
    }
    Append(hex);
}

void TSmartStr::Insert(int pos, std::string_view text) {
    if (text.empty() || pos < 0 || pos > m_length) return;
    // Growing could free the source and shifting the tail could overwrite it, so a source inside
    // this string is inserted from a temporary copy.
    if (Overlaps(text)) {
        Insert(pos, TSmartStr(text));
        return;
    }
    const int count = LengthOf(text);
    if (!SetBufSize(m_length + count)) return;
    std::memmove(m_data + pos + count, m_data + pos, m_length - pos);
    std::memcpy(m_data + pos, text.data(), count);
    SetLength(m_length + count);
}

void TSmartStr::Insert(int pos, const char* text, int count) {
    if (text && count > 0) Insert(pos, std::string_view(text, count));
}

void TSmartStr::Erase(int pos, int count) {
    if (pos < 0 || pos >= m_length || count <= 0) return;
    count = std::min(count, m_length - pos);
    std::memmove(m_data + pos, m_data + pos + count, m_length - pos - count);
    SetLength(m_length - count);
}

int TSmartStr::Find(std::string_view pattern, int start, bool caseSensitive) const {
    if (start < -1 || IsEmpty()) return -1;
    // A pattern longer than the string makes this negative, and the loop never runs.
    const int last = m_length - LengthOf(pattern);
    for (int pos = std::max(start, 0); pos <= last; ++pos) {
        const std::string_view candidate(m_data + pos, pattern.size());
        if (caseSensitive ? candidate == pattern : EqualsNoCase(candidate, pattern)) return pos;
    }
    return -1;
}

bool TSmartStr::SetBufSize(int count) {
    if (IsInline() ? count <= kMaxInlineLength : count < m_capacity) return true;

    const uint64_t needed = static_cast<uint64_t>(count) + 1;
    // Rounds up to a power of two that leaves a byte beyond the terminator: 253 characters need
    // 254 bytes and get 256, while 255 characters get 512.
    const uint64_t capacity = std::bit_ceil(needed + 1);
    char* buffer = capacity > kMaxCapacity ? nullptr : NewBuffer(static_cast<size_t>(capacity));
    if (!buffer) {
        ReportRuntimeError(va("TSmartStr::SetBufSize(%d), no memory allocated", capacity));
        return false;
    }
    // The old text, terminator included, must be copied before its buffer is freed.
    std::memcpy(buffer, m_data, m_length + 1);
    FreeHeapBuffer();
    m_data = buffer;
    m_capacity = static_cast<int>(capacity);
    return true;
}

// Compares through std::less_equal because the pointers may belong to unrelated arrays, where the
// built-in operators promise no order.
bool TSmartStr::Overlaps(std::string_view text) const {
    return std::less_equal<const char*>()(begin(), text.data()) && std::less_equal<const char*>()(text.data(), end());
}

void TSmartStr::SetLength(int length) {
    m_length = length;
    m_data[length] = '\0';
}

void TSmartStr::FreeHeapBuffer() {
    if (!IsInline()) delete[] m_data;
}
