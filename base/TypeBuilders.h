#pragma once

#include <cstdint>

#include "base/SmartStr.h"

class CInterpriter;
struct CPropInfo;

// The toolkit implements these and an engine calls them, from code of its own, so they stand here, below both.

/// Stores a property's text in place of its type's `TextToValue`.
using PropertySetter = int (*)(void* owner, const CPropInfo& property, const TSmartStr& text);
/// Reads a property's value from object text in place of its type. `place` is the object or struct that holds it.
using PropertyReader = int (*)(void* object, const CPropInfo& property, CInterpriter& script, void* place);
/// An application's own callback, kept with the property for it: nothing in the toolkit calls it, so it has no
/// fixed signature.
using PropertyGetter = void (*)();

class CClassInfo;
class CClassVariableType;
class CEnumVariableType;
class CSetVariableType;
struct InstanceCallbacks;

// The type builders are how an application declares types at run time, from names, sizes and offsets. An engine that
// hosts the toolkit calls them from code of its own compiler and does not link the toolkit, so these are interfaces of
// virtual operations alone, in a fixed order of slots, whose implementations the toolkit keeps to itself. They have no
// virtual destructor, whose slots compilers lay out differently: `Commit` is the one way a builder goes. Every builder
// holds nothing but the type that it builds, its one field, after its table; the type belongs to the builder's user
// until `Commit` hands it to the type list. The names of classes and properties are static texts; those of types and
// values are copied.

/// The values of an enumeration, in the order of adding.
class CEnumTypeBuilder {
public:
    virtual void AddValue(const char* name, int32_t value) = 0;
    /// Appends the type to the type list unless the list holds it already, and destroys this builder in either case;
    /// the type stays.
    virtual void Commit() = 0;

protected:
    explicit CEnumTypeBuilder(CEnumVariableType* type) : m_pType(type) {}
    ~CEnumTypeBuilder() = default;

    CEnumVariableType* const m_pType;
};

/// The values of a set are its bit masks.
class CSetTypeBuilder {
public:
    virtual void AddValue(const char* name, int32_t value) = 0;
    /// As the enumeration's.
    virtual void Commit() = 0;

protected:
    explicit CSetTypeBuilder(CSetVariableType* type) : m_pType(type) {}
    ~CSetTypeBuilder() = default;

    CSetVariableType* const m_pType;
};

class CClassTypeBuilder {
public:
    /// `CClassInfo::RegisterPropertyEx`, and then the two reserved words of the new property, which nothing reads.
    virtual CPropInfo* AddPropertyEx(const char* name, const char* typeText, PropertyGetter getter,
                                     PropertySetter setter, int32_t offset, PropertyReader reader, uint32_t extra,
                                     uint32_t reservedA, uint32_t reservedB, uint32_t flags) = 0;
    virtual CPropInfo* AddProperty(const char* name, const char* typeText, int32_t offset, uint32_t flags) = 0;
    /// As the enumeration's.
    virtual void Commit() = 0;
    /// Only stores the name: the parent's class information is not looked up here.
    virtual CClassInfo* SetParentName(const char* parentName) = 0;
    /// The class's create, init and destroy functions, which the caller may set.
    virtual InstanceCallbacks* GetInstanceCallbacks() = 0;

protected:
    explicit CClassTypeBuilder(CClassVariableType* type) : m_pType(type) {}
    ~CClassTypeBuilder() = default;

    CClassVariableType* const m_pType;
};

/// Creates each type empty and outside the type list, with a builder for it.
class CTypeBuilderFactory {
public:
    /// The class gets copies of the three functions when they are given.
    virtual CClassTypeBuilder* CreateClassType(const char* name, int32_t valueSize,
                                               const InstanceCallbacks* callbacks) = 0;
    virtual CEnumTypeBuilder* CreateEnumType(const char* name, int32_t valueSize) = 0;
    virtual CSetTypeBuilder* CreateSetType(const char* name, int32_t valueSize) = 0;

protected:
    ~CTypeBuilderFactory() = default;
};
