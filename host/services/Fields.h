#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/XEuler.h"
#include "base/XVec3.h"

namespace host {

/// A line of plain words and named values, as level files and the host's commands have them:
///
///     block wall min=0,0,0 max=300,4000,9000 color=0xffc8c0b0 name="north wall"
///
/// Quotes or parentheses hold a value with blanks together. A vector is three numbers between commas or blanks.
class Fields {
public:
    explicit Fields(std::string_view line);

    /// The plain words in their order; empty past the last.
    std::string_view Word(size_t index) const;
    bool Has(std::string_view name) const;

    /// Each leaves the variable alone when the line has no such value, or when a number is not one whole number, or
    /// three for a vector, that its type can hold; that value is then the line's bad value. An integer may be
    /// written as its 32 bits, as 0xffffffff for -1.
    void Read(std::string_view name, std::string& value);
    void Read(std::string_view name, int32_t& value);
    void Read(std::string_view name, uint32_t& value);
    void Read(std::string_view name, bool& value);
    void Read(std::string_view name, float& value);
    void Read(std::string_view name, XVec3& value);
    void Read(std::string_view name, XEuler& value);

    template <class Value>
    Value Get(std::string_view name, Value value = {}) {
        Read(name, value);
        return value;
    }

    /// A name that nobody has asked for, and so probably a misspelt one; empty when there is none.
    std::string_view FindUnread() const;

    /// The first value that was asked for and was no number of its type, or that the reader refused with
    /// `RefuseValue`; empty when there is none.
    std::string_view FindBadValue() const { return m_BadValue; }
    void RefuseValue(std::string_view name);

    /// Takes the named value out of the line, as if it had never been given.
    void Forget(std::string_view name);

private:
    struct Field {
        std::string name;
        std::string value;
        bool wasRead = false;
    };

    const std::string* Take(std::string_view name);
    /// The integer that the named value holds in 32 bits, signed or not; null when it is not one.
    std::optional<int64_t> TakeInteger(std::string_view name);
    /// Fills `numbers` from the front with the named value's numbers, and leaves the rest as they are.
    bool ReadFloats(std::string_view name, std::span<float> numbers);

    std::vector<std::string> m_Words;
    std::vector<Field> m_Fields;
    std::string m_BadValue;
};

}  // namespace host
