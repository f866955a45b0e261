#pragma once

#include <cstddef>
#include <string_view>

/// The growable 8-bit string of the menus and the toolkit. Up to 252 characters live inside the object; a longer text
/// moves to the heap and stays there. Every operation accepts a source that lies inside the string itself.
///
/// It points into itself, so it must never be copied as bytes.
class TSmartStr {
public:
    TSmartStr() { m_inline[0] = '\0'; }
    TSmartStr(const char* text) : TSmartStr() { Assign(text); }
    explicit TSmartStr(std::string_view text) : TSmartStr() { Assign(text); }
    TSmartStr(const TSmartStr& other) : TSmartStr(other.View()) {}
    TSmartStr(TSmartStr&& other) noexcept;
    ~TSmartStr();

    TSmartStr& operator=(const TSmartStr& other) { return *this = other.View(); }
    TSmartStr& operator=(TSmartStr&& other) noexcept;
    TSmartStr& operator=(const char* text);
    TSmartStr& operator=(std::string_view text);

    int Length() const { return m_length; }
    bool IsEmpty() const { return m_length == 0; }
    /// The size of the heap buffer in bytes; 0 while the text is inline.
    int Capacity() const { return m_capacity; }
    const char* c_str() const { return m_data; }
    std::string_view View() const { return {m_data, static_cast<size_t>(m_length)}; }
    operator std::string_view() const { return View(); }

    char operator[](int index) const { return m_data[index]; }
    char& operator[](int index) { return m_data[index]; }
    const char* begin() const { return m_data; }
    const char* end() const { return m_data + m_length; }
    char* begin() { return m_data; }
    char* end() { return m_data + m_length; }

    /// A null text leaves the string as it is.
    void Assign(const char* text);
    void Assign(std::string_view text);
    void Clear() { Erase(0, m_length); }

    void Append(std::string_view text) { Insert(m_length, text); }
    void Append(char character) { Append({&character, 1}); }
    TSmartStr& operator+=(std::string_view text);
    TSmartStr& operator+=(char character);

    /// Appends the low `digits` (at most 16) upper-case hexadecimal digits of the little-endian number at `bytes`.
    void AppendHex(const void* bytes, int digits, bool prefix);

    /// Inserts before `pos`. Nothing happens unless `pos` is in 0..Length().
    void Insert(int pos, std::string_view text);
    void Insert(int pos, const char* text, int count);

    /// Removes `count` characters from `pos`, or as many as there are.
    void Erase(int pos, int count);

    /// The index of the first `pattern` at or after `start`, or -1. A start of -1 means 0.
    int Find(std::string_view pattern, int start = 0, bool caseSensitive = true) const;

    /// Makes room for `count` characters and the terminator. A failure is reported and leaves the string unchanged.
    bool SetBufSize(int count);

    bool operator==(const TSmartStr& other) const { return View() == other.View(); }
    bool operator==(std::string_view other) const { return View() == other; }
    bool operator==(const char* other) const { return View() == other; }

private:
    static constexpr int kInlineBytes = 256;
    static constexpr int kMaxInlineLength = 252;

    bool IsInline() const { return m_data == m_inline; }
    bool Overlaps(std::string_view text) const;
    void SetLength(int length);
    void FreeHeapBuffer();

    char* m_data = m_inline;
    int m_capacity = 0;
    int m_length = 0;
    char m_inline[kInlineBytes];
};
