/*
 * Lets the host add enum and set types to the toolkit through one static object. Each request is
 * checked first, then built by the current factory, filled with its named values and committed.
 */
#include "cl/Quib/SpecificFiles/HostTypeBuilder.h"

#include <span>

#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/TypeBuilders.h"
#include "Quib/PropSystem/TypesList.h"

namespace {

class HostTypeBuilder final : public IToolkitTypes {
public:
    const CTypeBuilderFactory* factory = &g_TypeBuilderFactory;

    bool AddEnumType(const char* name, int32_t valueSize, const NamedNumber* values, int32_t count) override {
        return CanAdd(name, valueSize) && Commit(Factory().CreateEnumType(name, valueSize), values, count);
    }

    bool AddSetType(const char* name, int32_t valueSize, const NamedNumber* values, int32_t count) override {
        return CanAdd(name, valueSize) && Commit(Factory().CreateSetType(name, valueSize), values, count);
    }

private:
    const CTypeBuilderFactory& Factory() const { return *factory; }

    static bool CanAdd(const char* name, int32_t valueSize) {
        // The order matters: the name is known to be neither null nor empty before it is looked
        // up. A name that is already registered is refused.
        return g_toolkit.pTypesList && name && *name && valueSize > 0 &&
               valueSize <= CNamedValuesVariableType::kMaxValueSize && !FindRegisteredType(name);
    }

    static bool Commit(CEnumTypeBuilder builder, const NamedNumber* values, int32_t count) {
        // A null array or a count of 0 or less gives an empty span, and the type is still
        // committed, without values. Unchecked, a count of -1 would turn into a huge size.
        for (const NamedNumber& value : std::span(values, values && count > 0 ? static_cast<size_t>(count) : 0)) {
            if (value.name) builder.AddValue(value.name, value.value);
        }
        builder.Commit();
        return true;
    }
};

constinit HostTypeBuilder g_hostTypeBuilder;

}  // namespace

IToolkitTypes* PublishToolkitTypes(const CTypeBuilderFactory* factory) {
    // Null keeps the factory set before, at first the toolkit's own.
    if (factory) g_hostTypeBuilder.factory = factory;
    return &g_hostTypeBuilder;
}
