/*
 * Carries out the part of registration that needs no template: it adds type objects to the
 * toolkit's type list and fills in the class information they hold. A builder starts with
 * AddClass, AddStruct or AddPlainStruct and keeps pointers to the type, its class information and
 * the property added last, which the setter and reader steps then change. When the start fails
 * these pointers are null, and the steps chained after it fall through. A parent is looked up at
 * once, so it has to be registered before its descendants.
 */
#include "Quib/PropSystem/Registration.h"

#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/EnumTypes.h"
#include "Quib/PropSystem/ScalarTypes.h"
#include "Quib/PropSystem/StringTypes.h"
#include "Quib/PropSystem/StructTypes.h"
#include "Quib/PropSystem/TypesList.h"

namespace {

// The caller hands the result on to the new type object. `parent` is null for a root, and the
// publisher is null for structs that come from RegisterStruct.
std::unique_ptr<CClassInfo> MakeClassInfo(const ClassBuilderBase::Description& description, CClassInfo* parent) {
    auto info = MakeTagged<CClassInfo>(description.tag, description.name, description.flags, description.callbacks);
    info->SetParent(parent);
    info->Publish(description.publisher);
    return info;
}

// Null means that the reason has been reported, so AddStruct gives up without a further message.
CClassInfo* FindParentStructOrReport(const char* name, const char* parentName, std::source_location where) {
    const CBaseVariableType* parent = FindRegisteredType(parentName);
    if (!parent) {
        ReportRuntimeError(
            Format("Error Registring Struct \"%s\"\nReason : Parent Struct \"%s\" not registred", name, parentName)
                .c_str(),
            where);
        return nullptr;
    }
    // A registered name is not enough, because the same list also holds integers, strings and
    // enumerations, which have no properties to inherit.
    if (parent->GetKind() != TypeKind::Struct) {
        ReportRuntimeError(Format("Error Registring Struct \"%s\"\nReason : Parent Type \"%s\" not struct (%d, \"%s\")",
                                  name, parentName, parent->GetKind(), parent->GetKindName())
                               .c_str(),
                           where);
        return nullptr;
    }
    return parent->GetClassInfo();
}

}  // namespace

void* field_traits::LoadWeakRef(const void* field) {
    // A cast from `void*` adjusts nothing, so `field` must be the address of the WeakRefBase
    // itself.
    return static_cast<const WeakRefBase*>(field)->LiveAddress();
}

ClassBuilderBase::ClassBuilderBase(CBaseVariableType& type) : m_type(&type), m_info(type.GetClassInfo()) {}

ClassBuilderBase ClassBuilderBase::AddClass(const Description& description) {
    CTypesList* types = g_toolkit.pTypesList;
    if (!types) return {};

    // The default is evaluated here, so it names this function and not the code that asked for the
    // registration.
    const std::source_location where = description.where.value_or(std::source_location::current());
    CClassInfo* parent = description.parentName ? types->FindClassInfo(description.parentName) : nullptr;
    // A null parent is normal for a root; it is an error only when a parent was named.
    if (description.parentName && !parent) {
        ReportRuntimeError(Format("can not register class '%s' because parent class '%s' undefined", description.name,
                                  description.parentName)
                               .c_str(),
                           where);
        return {};
    }
    // This check follows the one for the parent, so a class with an unknown parent gets that
    // report alone.
    if (types->FindType(description.name)) {
        ReportRuntimeError(Format("can not register class '%s' this name is already in use", description.name).c_str(),
                           where);
        if (description.refuseTakenName) return {};
    }
    return ClassBuilderBase(
        types->Emplace<CClassVariableType>(MakeClassInfo(description, parent), description.valueSize));
}

ClassBuilderBase ClassBuilderBase::AddStruct(const Description& description) {
    CTypesList* types = g_toolkit.pTypesList;
    if (!types) return {};

    const std::source_location where = description.where.value_or(std::source_location::current());
    // For a struct a taken name is reported and registration goes on, whatever `refuseTakenName`
    // says. The parent is checked afterwards, so one call can report both.
    if (types->FindType(description.name)) {
        ReportRuntimeError(Format("can not register struct '%s' this name is already in use", description.name).c_str(),
                           where);
    }
    CClassInfo* parent = nullptr;
    if (description.parentName) {
        parent = FindParentStructOrReport(description.name, description.parentName, where);
        if (!parent) return {};
    }
    return ClassBuilderBase(
        types->Emplace<CStructVariableType>(MakeClassInfo(description, parent), description.valueSize));
}

// Does not look whether the name is in use, and sets no parent, publisher or instance callbacks.
ClassBuilderBase ClassBuilderBase::AddPlainStruct(const char* name, int valueSize) {
    if (!g_toolkit.pTypesList) return {};
    return ClassBuilderBase(
        g_toolkit.pTypesList->Emplace<CStructVariableType>(MakeTagged<CClassInfo>(MemoryTag::Quib, name), valueSize));
}

void ClassBuilderBase::AddProperty(const char* name, const FieldDescription& field, uint32_t flags) {
    if (!m_info) return;
    TSmartStr typeText(field.typeText);
    // A pointer member arrives as the bare name of its target: "CGauge" is registered as
    // "CGauge*". A type text given by the caller comes without `needsStar` and is kept as written.
    if (field.needsStar) typeText += '*';

    // Assigned even when the result is null. Otherwise a setter or reader chained after a failed
    // property would land on the property before it.
    m_lastProperty = m_info->RegisterProperty(name, typeText, field.offset, flags);
    if (!m_lastProperty) return;
    m_lastProperty->field_size = field.size;
    m_lastProperty->load_pointer = field.loader;
}

void ClassBuilderBase::SetMemberSetter(PropertySetter setter) {
    if (!m_lastProperty) return;
    // `setter` is a CallSetter of the ClassBuilder, which casts its owner argument to the class
    // being described.
    m_lastProperty->setter = setter;
    m_lastProperty->setter_is_member = true;
}

void ClassBuilderBase::SetReader(PropertyReader reader) {
    // Applies to the latest property, so the step has to follow directly after the property it is
    // meant for.
    if (m_lastProperty) m_lastProperty->reader = reader;
}

void ClassBuilderBase::SetPalette(const char* category) {
    if (m_info) m_info->SetPaletteCategory(category);
}

void ClassBuilderBase::SetValueSize(int size) {
    if (m_type) m_type->SetValueSize(size);
}

void ClassBuilderBase::AddEvent(const CEventInfo& event) {
    if (m_info) m_info->RegisterEvent(event);
}

void ClassBuilderBase::AddHandler(TEventCode code, const HandlerThunk& handler) {
    if (m_info) m_info->SetHandlerThunk(code, handler);
}

NamedValuesBuilder NamedValuesBuilder::AddEnum(const char* name, int valueSize) {
    CTypesList* types = g_toolkit.pTypesList;
    // The builder keeps a pointer to the name table inside the new type, so it must not be used
    // after that type is gone.
    return NamedValuesBuilder(types ? &types->Emplace<CEnumVariableType>(name, valueSize).GetValues() : nullptr);
}

NamedValuesBuilder NamedValuesBuilder::AddSet(const char* name, int valueSize) {
    CTypesList* types = g_toolkit.pTypesList;
    return NamedValuesBuilder(types ? &types->Emplace<CSetVariableType>(name, valueSize).GetValues() : nullptr);
}

void NamedValuesBuilder::Add(const char* name, int32_t value) {
    if (m_values) m_values->AddValue(name, value);
}

void RegisterIntType(const char* name, int valueSize, bool isSigned) {
    // The size is not checked here; one outside 1 to 8 is reported when Validate is called on the
    // type.
    if (g_toolkit.pTypesList) g_toolkit.pTypesList->Emplace<CIntVariableType>(name, valueSize, isSigned);
}

void RegisterStringType(const char* name) {
    // Such a type differs from "XStr" in its name alone, since the value size stays at its
    // default.
    if (g_toolkit.pTypesList) g_toolkit.pTypesList->Emplace<CXStrVariableType>(name);
}
