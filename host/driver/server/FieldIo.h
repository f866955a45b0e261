#pragma once

#include <string>
#include <type_traits>

#include "base/Flags.h"
#include "host/services/Fields.h"

namespace host {

/// Reads named values from a line, or writes them to one. So one list of a record's fields serves level files,
/// commands and saved games.
class FieldIo {
public:
    explicit FieldIo(Fields& line) : m_pInput(&line) {}
    explicit FieldIo(std::string& line) : m_pOutput(&line) {}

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

    template <class Enum>
    void operator()(const char* name, Flags<Enum>& flags) {
        uint32_t bits = flags.Bits();
        (*this)(name, bits);
        flags = Flags<Enum>::FromBits(static_cast<typename Flags<Enum>::Integer>(bits));
    }

private:
    static std::string ToText(int32_t value) { return std::to_string(value); }
    static std::string ToText(uint32_t value) { return std::to_string(value); }
    static std::string ToText(float value);
    static std::string ToText(const std::string& value) { return '"' + value + '"'; }
    static std::string ToText(const XVec3& value) {
        return ToText(value.x) + ',' + ToText(value.y) + ',' + ToText(value.z);
    }
    static std::string ToText(const XEuler& value) { return ToText(value.AsVec3()); }

    Fields* m_pInput = nullptr;
    std::string* m_pOutput = nullptr;
};

}  // namespace host
