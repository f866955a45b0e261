/*
 * Describes a struct or class through the properties in its class information. Each member's type
 * is looked up by its text in the global type list at the moment of use, so a member may name a
 * type that is registered later, but `Validate` has to wait until then. Instances are made and
 * destroyed by the class information, not as raw bytes.
 */
#include "Quib/PropSystem/StructTypes.h"

#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/ClassInfo.h"
#include "Quib/PropSystem/TypesList.h"
#include "platform/AnsiLiteral.h"

namespace {

/// A type that is wider or narrower than its field would be read and written beside it.
bool FitsField(const CBaseVariableType& type, const CPropInfo& property) {
    // A size of 0 is not checked, nor is a pointer, whose type text names what it points to, nor a
    // nested struct or class. Otherwise the sizes must be equal: a 4-byte type on a 2-byte field
    // fails.
    if (property.field_size == 0 || property.IsPointer() || type.GetClassInfo()) return true;
    return type.GetValueSize() == property.field_size;
}

}  // namespace

// The base is initialised before `m_info`, so the name is read while `info` still owns the object.
CStructVariableType::CStructVariableType(std::unique_ptr<CClassInfo> info, int valueSize, TypeKind kind)
    : CBaseVariableType(info ? info->GetName() : "struct", kind, valueSize),
      m_info(info ? std::move(info) : MakeTagged<CClassInfo>(MemoryTag::Quib)) {}

CStructVariableType::~CStructVariableType() = default;

int CStructVariableType::GetMemoryUsage() const {
    return static_cast<int>(sizeof(*this)) + m_info->GetMemoryUsage();
}

int CStructVariableType::ValueToText(const void* value, TSmartStr& text) const {
    if (!value) return -1;
    text = "( ";
    const std::span<const CPropInfo> members = m_info->GetProperties();
    for (auto member = members.rbegin(); member != members.rend(); ++member) {
        text += va("%s %s = ", member->type_text, member->name);
        const CBaseVariableType* type = FindRegisteredType(member->type_text);
        if (!type) return -1;
        if (member->IsPointer()) {
            text = "void*";
            return 0;
        }
        TSmartStr memberText;
        text += type->ValueToText(member->FieldIn(value), memberText) == 0 ? memberText.View() : "???";
        text += ',';
    }
    text += ')';
    return 0;
}

int CStructVariableType::Validate() const {
    const std::span<const CPropInfo> members = m_info->GetProperties();
    for (auto member = members.rbegin(); member != members.rend(); ++member) {
        const CBaseVariableType* type = FindRegisteredType(member->type_text);
        if (!type) {
            ReportToolkitError(
                "В типе даттых '%s' отражденный от базового типа 'struct' зарегестрированное свойство '%s' "
                "имеет неопознанный тип данных '%s'."_ansi,
                GetName(), member->name, member->type_text);
            return -1;
        }
        if (!FitsField(*type, *member)) {
            ReportToolkitError("Property '%s' of Class '%s' has %d bytes, but its type '%s' has %d", member->name,
                               GetName(), member->field_size, type->GetName(), type->GetValueSize());
            return -1;
        }
    }
    return 0;
}

void CStructVariableType::AllocValue(void** holder) const {
    *holder = m_info->CreateInstance();
}

void CStructVariableType::FreeValue(void** holder) const {
    m_info->DestroyInstance(std::exchange(*holder, nullptr));
}

// `AssignValue` passes this -1 on, by which time it may have put a default instance into an empty
// holder.
int CStructVariableType::CopyValue(void*, const void*) const {
    return -1;
}

CClassVariableType::CClassVariableType(std::unique_ptr<CClassInfo> info, int instanceSize)
    : CStructVariableType(std::move(info), instanceSize, TypeKind::Class) {}
