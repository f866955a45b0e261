#pragma once

#include <string>
#include <type_traits>

#include "base/Flags.h"
#include "base/XBBox.h"
#include "host/services/Fields.h"

namespace host {

/// How a line is given its numbers.
enum class Numbers {
    /// Each reads back as the very same value: for what the host reads again as it was, such as a saved game.
    Exact,
    /// Within a few steps of the float's precision a number becomes the shortest decimal there: 8500 for 8499.9998,
    /// and 0 for an angle of 2.5e-06 degrees, as for what a person reads and edits.
    Rounded,
};

/// Reads named values from a line, or writes them to one. So one list of a record's fields serves level files,
/// commands and saved games.
class FieldIo {
public:
    explicit FieldIo(Fields& line) : m_pInput(&line) {}
    explicit FieldIo(std::string& line, Numbers numbers = Numbers::Exact) : m_pOutput(&line), m_Numbers(numbers) {}

    bool IsReading() const { return m_pInput != nullptr; }
    /// A value that was read but that the record cannot take.
    void Refuse(const char* name) {
        if (m_pInput) m_pInput->RefuseValue(name);
    }

    template <class Value>
    void operator()(const char* name, Value& value) {
        if constexpr (std::is_enum_v<Value>) {
            auto number = static_cast<int32_t>(value);
            (*this)(name, number);
            value = static_cast<Value>(number);
        } else if (m_pInput) {
            m_pInput->Read(name, value);
        } else {
            *m_pOutput += ' ' + std::string(name) + '=' + ToText(value);
        }
    }

    /// A box's two corners, each to the precision of the box's largest part: a turn spreads the noise of its longest
    /// side over the others.
    void operator()(const char* minName, const char* maxName, XBBox& box);

    template <class Enum>
    void operator()(const char* name, Flags<Enum>& flags) {
        uint32_t bits = flags.Bits();
        (*this)(name, bits);
        flags = Flags<Enum>::FromBits(static_cast<typename Flags<Enum>::Integer>(bits));
    }

private:
    std::string ToText(int32_t value) const { return std::to_string(value); }
    std::string ToText(uint32_t value) const { return std::to_string(value); }
    std::string ToText(float value) const { return NumberText(value, value); }
    std::string ToText(const std::string& value) const { return '"' + value + '"'; }
    /// The precision of a vector is that of its largest part, or of scale where that is larger.
    std::string ToText(const XVec3& value, float scale = 0.0f) const;
    /// The precision of an angle is that of a full turn.
    std::string ToText(const XEuler& value) const;
    /// With Numbers::Rounded, to the precision that a float of the size of scale has.
    std::string NumberText(float value, float scale) const;

    Fields* m_pInput = nullptr;
    std::string* m_pOutput = nullptr;
    Numbers m_Numbers = Numbers::Exact;
};

}  // namespace host
