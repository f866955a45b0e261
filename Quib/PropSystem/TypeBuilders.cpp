/*
 * Lets a caller define class, enum and set types step by step. The factory allocates a descriptor
 * and a builder that points to it, the caller adds properties or values through the builder, and
 * `Commit` hands the descriptor to the type list and deletes the builder. `Commit` therefore has
 * to be the last call on a builder, and one that is never committed leaves both objects allocated.
 */
#include "Quib/PropSystem/TypeBuilders.h"

#include <memory>

#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/ClassInfo.h"
#include "Quib/PropSystem/EnumTypes.h"
#include "Quib/PropSystem/StructTypes.h"
#include "Quib/PropSystem/TypesList.h"
#include "base/Memory.h"
#include "base/Text.h"

namespace {

/// What every builder's `Commit` does with its type, before the builder goes.
void CommitType(CBaseVariableType* type) {
    if (!g_toolkit.pTypesList) {
        // Nothing can take the type any longer, and its builder, the only way to it, is going.
        delete type;
    } else if (!g_toolkit.pTypesList->Holds(type)) {
        // The list owns its types through `unique_ptr`, so adding a descriptor that it already
        // holds would destroy it twice. `Holds` compares addresses, not names: another descriptor
        // of a known name is added and hides the older one.
        g_toolkit.pTypesList->Add(std::unique_ptr<CBaseVariableType>(type));
    }
}

template <class Interface, class Descriptor>
class NamedValuesTypeBuilder final : public Interface {
public:
    explicit NamedValuesTypeBuilder(Descriptor* type) : Interface(type) {}

    void AddValue(const char* name, int32_t value) override {
        // The base class depends on a template parameter, so `m_pType` is found only through
        // `this`.
        this->m_pType->GetValues().AddValue(ViewOf(name), value);
    }
    void Commit() override {
        CommitType(this->m_pType);
        delete this;
    }
};

class ClassTypeBuilder final : public CClassTypeBuilder {
public:
    explicit ClassTypeBuilder(CClassVariableType* type) : CClassTypeBuilder(type) {}

    CPropInfo* AddPropertyEx(const char* name, const char* typeText, PropertyGetter getter, PropertySetter setter,
                             int32_t offset, PropertyReader reader, uint32_t extra, uint32_t reservedA,
                             uint32_t reservedB, uint32_t flags) override {
        // `extra` comes before `flags` in this interface but after it in `RegisterPropertyEx`.
        // Both are plain 32-bit numbers here, so the compiler would not notice a swap.
        CPropInfo* property =
            Info().RegisterPropertyEx(name, ViewOf(typeText), getter, setter, offset, reader, flags, extra);
        if (property) {
            property->reserved[0] = reservedA;
            property->reserved[1] = reservedB;
        }
        return property;
    }
    CPropInfo* AddProperty(const char* name, const char* typeText, int32_t offset, uint32_t flags) override {
        return Info().RegisterProperty(name, ViewOf(typeText), offset, flags);
    }
    void Commit() override {
        CommitType(m_pType);
        delete this;
    }
    CClassInfo* SetParentName(const char* parentName) override {
        Info().SetParentName(parentName);
        return &Info();
    }
    InstanceCallbacks* GetInstanceCallbacks() override { return &Info().GetInstanceCallbacks(); }

private:
    // Not null for a class type: its constructor makes empty class information when it is given
    // none.
    CClassInfo& Info() const { return *m_pType->GetClassInfo(); }
};

// What an engine finds in a builder: its table, then the type.
template <class Builder>
constexpr bool kHoldsOnlyItsType = sizeof(Builder) == 2 * sizeof(void*);
// The layout is a table pointer and a type pointer, 16 bytes where pointers have 8. A data member
// added to a builder stops the build here.
static_assert(kHoldsOnlyItsType<NamedValuesTypeBuilder<CEnumTypeBuilder, CEnumVariableType>> &&
              kHoldsOnlyItsType<NamedValuesTypeBuilder<CSetTypeBuilder, CSetVariableType>> &&
              kHoldsOnlyItsType<ClassTypeBuilder>);

class BuiltInTypeBuilderFactory final : public CTypeBuilderFactory {
public:
    CClassTypeBuilder* CreateClassType(const char* name, int32_t valueSize,
                                       const InstanceCallbacks* callbacks) override {
        // Without callbacks the class information gets a default-constructed set, which can still
        // be changed through `GetInstanceCallbacks` before the commit.
        auto info =
            MakeTagged<CClassInfo>(MemoryTag::Quib, name, ECIF_NONE, callbacks ? *callbacks : InstanceCallbacks());
        return new (MemoryTag::Quib)
            ClassTypeBuilder(new (MemoryTag::Quib) CClassVariableType(std::move(info), valueSize));
    }
    CEnumTypeBuilder* CreateEnumType(const char* name, int32_t valueSize) override {
        return Create<CEnumTypeBuilder, CEnumVariableType>(name, valueSize);
    }
    CSetTypeBuilder* CreateSetType(const char* name, int32_t valueSize) override {
        return Create<CSetTypeBuilder, CSetVariableType>(name, valueSize);
    }

private:
    template <class Interface, class Descriptor>
    static Interface* Create(const char* name, int32_t valueSize) {
        return new (MemoryTag::Quib)
            NamedValuesTypeBuilder<Interface, Descriptor>(new (MemoryTag::Quib) Descriptor(ViewOf(name), valueSize));
    }
};

// Initialised at compile time, like the reference below, so static constructors in other source
// files can use the factory whatever order they run in.
constinit BuiltInTypeBuilderFactory s_builtInFactory;

}  // namespace

constinit CTypeBuilderFactory& g_TypeBuilderFactory = s_builtInFactory;
