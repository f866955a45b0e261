#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "Quib/PropSystem/VariableType.h"

/// The names of an enumeration's numbers or of a set's bit masks, in the order of adding. Neither need be unique: a
/// later entry hides an earlier one.
class CEnumValueList {
public:
    struct Entry {
        int32_t value;
        TSmartStr name;
    };

    void AddValue(std::string_view name, int32_t value);
    void Clear() { m_entries.clear(); }

    const Entry* FindByValue(int32_t value) const;
    const Entry* FindByName(std::string_view name) const;

    int GetCount() const { return static_cast<int>(m_entries.size()); }
    const Entry& operator[](int index) const { return m_entries[index]; }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    std::vector<Entry> m_entries;
};

/// What enumerations and sets share: values of up to 4 bytes, a table of names, and the form of their declaration,
///
///     [size] { name = number, name, ... }
///
/// in which the size and the numbers may be left out, and ";" may stand in place of the braces.
class CNamedValuesVariableType : public CBaseVariableType {
public:
    static constexpr int kMaxValueSize = 4;

    using CBaseVariableType::CBaseVariableType;

    CEnumValueList& GetValues() { return m_values; }
    const CEnumValueList& GetValues() const { return m_values; }

    int CompliteFromInterpriter(CInterpriter& script) override;

protected:
    /// How far a declaration has come.
    struct Declaration {
        int64_t counter = 0;  ///< the number of an element that states none
        int neededSize = 1;
    };

private:
    virtual int DeclareElement(CInterpriter& script, const TSmartStr& name, int32_t number, Declaration& state) = 0;
    /// Reads the token between two elements.
    virtual int ReadSeparator(CInterpriter& script) const = 0;

    int ReadDeclaredSize(CInterpriter& script);
    int ReadElements(CInterpriter& script);

    CEnumValueList m_values;
};

/// Its text is the name of its value; numbers are not accepted.
class CEnumVariableType : public CNamedValuesVariableType {
public:
    explicit CEnumVariableType(std::string_view name = "enum", int valueSize = 4)
        : CNamedValuesVariableType(name, TypeKind::Enum, valueSize) {}

    int ValueToText(const void* value, TSmartStr& text) const override;
    int TextToValue(const TSmartStr& text, void* value) const override;
    int Validate() const override;

private:
    int DeclareElement(CInterpriter& script, const TSmartStr& name, int32_t number, Declaration& state) override;
    int ReadSeparator(CInterpriter& script) const override;
};

/// Its text lists the bits that are on: "( a, b )". It also reads "+a" and "-a", which change the bits named, and a
/// number.
class CSetVariableType : public CNamedValuesVariableType {
public:
    enum class FlagMode { Toggle = -1, Off = 0, On = 1 };

    explicit CSetVariableType(std::string_view name = "set", int valueSize = 0)
        : CNamedValuesVariableType(name, TypeKind::Set, valueSize) {}

    int ValueToText(const void* value, TSmartStr& text) const override;
    int TextToValue(const TSmartStr& text, void* value) const override;
    int ReadFromScript(TSmartStr& text, CTextSource& source) const override;
    int Validate() const override;

    /// 1 or 0, and -1 for a name that the set lacks.
    int IsFlagSet(std::string_view name, const void* value) const;
    int SetFlag(std::string_view name, void* value, FlagMode mode) const;

private:
    int DeclareElement(CInterpriter& script, const TSmartStr& name, int32_t number, Declaration& state) override;
    int ReadSeparator(CInterpriter& script) const override;
    bool ParseNames(std::string_view list, uint32_t& mask) const;
    int ChangeBits(void* value, uint32_t mask, FlagMode mode) const;
};
