#pragma once

#include <cstdint>
#include <string_view>

#include "base/SmartStr.h"

class CClassInfo;
class CInterpriter;
class CTextSource;

enum class TypeKind : int32_t {
    Unknown = 0,
    Int = 1,
    Float = 2,
    Enum = 3,
    Set = 4,
    Pointer = 5,
    Struct = 6,
    Class = 7,
    String = 8,
    Array = 9,
    Operator = 31,
};

/// Describes one type that properties can have: how its values turn into text and back, and how they are compared, made
/// and copied. A value is passed as its address, and a holder is the address of a pointer to a value. Operations that
/// answer an int answer 0 for success, and -1 for a null value.
class CBaseVariableType {
public:
    explicit CBaseVariableType(std::string_view name = "uncknown", TypeKind kind = TypeKind::Unknown,
                               int valueSize = 0);
    CBaseVariableType(const CBaseVariableType&) = delete;
    CBaseVariableType& operator=(const CBaseVariableType&) = delete;
    virtual ~CBaseVariableType() = default;

    const TSmartStr& GetName() const { return m_name; }
    /// Only before the descriptor enters the type list.
    void SetName(std::string_view name);
    TypeKind GetKind() const { return m_kind; }
    const char* GetKindName() const;
    int GetValueSize() const { return m_valueSize; }
    void SetValueSize(int size) { m_valueSize = size; }
    /// The members of a struct or class; null for every other type.
    virtual CClassInfo* GetClassInfo() const { return nullptr; }
    virtual int GetMemoryUsage() const;

    virtual int ValueToText(const void* value, TSmartStr& text) const;
    virtual int TextToValue(const TSmartStr& text, void* value) const;
    /// Cuts the text of one value out of a script.
    virtual int ReadFromScript(TSmartStr& text, CTextSource& source) const;
    /// 1 for equal values, 0 for different ones, -1 when either is null.
    virtual int Compare(const void* a, const void* b) const;

    /// Reads what follows the base word of a script's type declaration.
    virtual int CompliteFromInterpriter(CInterpriter& script);
    /// Checks the definition once all types are registered, and reports what is wrong with it.
    virtual int Validate() const { return 0; }

    /// A new value is zero, empty or default-constructed.
    void NewValue(void** holder) const { AllocValue(holder); }
    void DeleteValue(void** holder) const;
    /// Makes the held value a copy of `source`, creating it when needed. A null source empties the holder.
    int AssignValue(void** holder, const void* source) const;

    virtual void AllocValue(void** holder) const;
    virtual void FreeValue(void** holder) const;
    virtual int CopyValue(void* destination, const void* source) const;

protected:
    /// A value of up to 8 bytes, widened with zeros, and the reverse.
    uint64_t LoadValueBits(const void* value) const;
    void StoreValueBits(void* value, uint64_t bits) const;

private:
    TSmartStr m_name;
    TypeKind m_kind;
    int m_valueSize;
};
