#pragma once

#include <memory>

#include "Quib/PropSystem/ClassInfo.h"
#include "Quib/PropSystem/EnumTypes.h"
#include "Quib/PropSystem/StructTypes.h"

/// Owns a new type until `Commit` hands it to the type list, after which the builder is spent.
class CTypeBuilder {
public:
    explicit CTypeBuilder(std::unique_ptr<CBaseVariableType> type) : m_type(std::move(type)) {}
    void Commit();

protected:
    std::unique_ptr<CBaseVariableType> m_type;
};

class CEnumTypeBuilder : public CTypeBuilder {
public:
    explicit CEnumTypeBuilder(std::unique_ptr<CNamedValuesVariableType> type) : CTypeBuilder(std::move(type)) {}
    void AddValue(const char* name, int32_t value);
};

/// The values of a set are its bit masks.
using CSetTypeBuilder = CEnumTypeBuilder;

class CClassTypeBuilder : public CTypeBuilder {
public:
    explicit CClassTypeBuilder(std::unique_ptr<CClassVariableType> type) : CTypeBuilder(std::move(type)) {}

    CPropInfo* AddProperty(const char* name, const char* typeText, int offset, uint32_t flags);
    CPropInfo* AddPropertyEx(const char* name, const char* typeText, PropertySetter setter, int offset,
                             PropertyReader reader, uint32_t flags);
    /// Only stores the name: nothing is inherited.
    CClassInfo* SetParentName(const char* parentName);
    InstanceCallbacks& GetInstanceCallbacks() { return m_type->GetClassInfo()->GetInstanceCallbacks(); }
};

/// Lets an application declare types at run time, from sizes and offsets. The names of classes and properties are
/// static.
class CTypeBuilderFactory {
public:
    CClassTypeBuilder CreateClassType(const char* name, int valueSize, const InstanceCallbacks* callbacks) const;
    CEnumTypeBuilder CreateEnumType(const char* name, int valueSize) const;
    CSetTypeBuilder CreateSetType(const char* name, int valueSize) const;
};

/// The factory that the toolkit's context offers unless the application brings its own.
extern CTypeBuilderFactory g_TypeBuilderFactory;
