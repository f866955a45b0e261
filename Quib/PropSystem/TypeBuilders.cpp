#include "Quib/PropSystem/TypeBuilders.h"

#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/TypesList.h"

constinit CTypeBuilderFactory g_TypeBuilderFactory;

void CTypeBuilder::Commit() {
    if (m_type && g_toolkit.pTypesList) g_toolkit.pTypesList->Add(std::move(m_type));
}

void CEnumTypeBuilder::AddValue(const char* name, int32_t value) {
    static_cast<CNamedValuesVariableType&>(*m_type).GetValues().AddValue(name, value);
}

CPropInfo* CClassTypeBuilder::AddProperty(const char* name, const char* typeText, int offset, uint32_t flags) {
    return m_type->GetClassInfo()->RegisterProperty(name, typeText, offset, flags);
}

CPropInfo* CClassTypeBuilder::AddPropertyEx(const char* name, const char* typeText, PropertySetter setter, int offset,
                                            PropertyReader reader, uint32_t flags) {
    return m_type->GetClassInfo()->RegisterPropertyEx(name, typeText, setter, offset, reader, flags);
}

CClassInfo* CClassTypeBuilder::SetParentName(const char* parentName) {
    CClassInfo* info = m_type->GetClassInfo();
    info->SetParentName(parentName);
    return info;
}

CClassTypeBuilder CTypeBuilderFactory::CreateClassType(const char* name, int valueSize,
                                                       const InstanceCallbacks* callbacks) const {
    auto info = MakeTagged<CClassInfo>(MemoryTag::Quib, name, ECIF_NONE, callbacks ? *callbacks : InstanceCallbacks());
    return CClassTypeBuilder(MakeTagged<CClassVariableType>(MemoryTag::Quib, std::move(info), valueSize));
}

CEnumTypeBuilder CTypeBuilderFactory::CreateEnumType(const char* name, int valueSize) const {
    return CEnumTypeBuilder(MakeTagged<CEnumVariableType>(MemoryTag::Quib, name, valueSize));
}

CSetTypeBuilder CTypeBuilderFactory::CreateSetType(const char* name, int valueSize) const {
    return CSetTypeBuilder(MakeTagged<CSetVariableType>(MemoryTag::Quib, name, valueSize));
}
