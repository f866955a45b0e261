#pragma once

#include <cstdint>

#include "base/FixedString.h"
#include "base/XVec3.h"

/// One argument of an event or a command: a text, a vector, an integer, a float or nothing.
///
/// It can be read in any of these forms; each conversion is made once and cached. The text lives in a buffer that the
/// engine's string pool lends, so an argument may be made by the host and read or destroyed by the module.
class CEventVar {
public:
    enum class Type : uint16_t { String, Vector, Int, Float, None };

    constexpr CEventVar() = default;
    /// Null counts as the empty text.
    CEventVar(const char* text);
    CEventVar(const XString& text);
    CEventVar(const XVec3& value);
    CEventVar(int value);
    CEventVar(float value);
    CEventVar(const CEventVar& other);
    CEventVar& operator=(const CEventVar& other);
    ~CEventVar();

    /// Makes the argument a text.
    void SetText(const char* text);
    /// Makes the argument none and gives its buffer back to the string pool.
    void Clear();

    Type GetType() const { return m_eType; }
    /// Never null; valid until the argument changes.
    const char* GetString() const;
    /// Null for none.
    const char* GetStringOrNull() const;
    /// A text gives its leading integer, a float is truncated, anything else is 0.
    int GetInt() const;
    float GetFloat() const;
    /// A text gives up to three numbers with blanks between them, anything but a vector (0, 0, 0).
    XVec3 GetVector() const;

    /// True for the same type and value; floats and vectors need only be very close.
    bool Equals(const CEventVar& other) const;
    /// Looks for signs of overwritten memory and prints the first one.
    bool SelfCheck() const;

private:
    static constexpr uint16_t kAllStale = 0x1f;
    static constexpr int32_t kNoEntry = -1;

    void Become(Type type);
    bool TakeStale(Type form) const;
    void StoreText(const char* text) const;

    Type m_eType = Type::None;
    /// Bit n: the form of type n has to be computed before it is read.
    mutable uint16_t m_nStale = kAllStale;
    mutable const char* m_pText = nullptr;
    mutable XVec3 m_vVector{};
    mutable int32_t m_nInt = 0;
    mutable float m_fFloat = 0.0f;
    mutable int32_t m_hPooledText = kNoEntry;
};
