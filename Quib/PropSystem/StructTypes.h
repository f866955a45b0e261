#pragma once

#include <memory>

#include "Quib/PropSystem/VariableType.h"

/// A struct, whose members are the properties of the class information that this descriptor owns. They are set one by
/// one: a whole value can be shown as text, but neither read from it nor copied.
class CStructVariableType : public CBaseVariableType {
public:
    /// Takes the name of the class information. Without one it makes an empty one and is named "struct".
    explicit CStructVariableType(std::unique_ptr<CClassInfo> info, int valueSize = 0, TypeKind kind = TypeKind::Struct);
    ~CStructVariableType() override;

    CClassInfo* GetClassInfo() const override { return m_info.get(); }
    int GetMemoryUsage() const override;
    int ValueToText(const void* value, TSmartStr& text) const override;
    /// Every member has a registered type, and a field of that type's size.
    int Validate() const override;

    void AllocValue(void** holder) const override;
    void FreeValue(void** holder) const override;
    int CopyValue(void* destination, const void* source) const override;

private:
    std::unique_ptr<CClassInfo> m_info;
};

class CClassVariableType : public CStructVariableType {
public:
    CClassVariableType(std::unique_ptr<CClassInfo> info, int instanceSize);
};
