#include "host/services/game/ToolTypes.h"

#include <span>
#include <vector>

#include "base/TypeBuilders.h"
#include "engine/AppWindowInfo.h"
#include "host/services/game/World.h"

namespace host {
namespace {

struct NamedNumber {
    const char* name;
    int32_t value;
};

constexpr int32_t kValueSize = 4;

/// What sets a trigger off.
constexpr NamedNumber kTriggerTypes[] = {{"touch", 0}, {"use", 1}, {"timer", 2}};
/// The effects that a trigger can start; 0 starts none.
constexpr NamedNumber kTriggerEffects[] = {{"none", 0}, {"burning", 1}, {"sparks", 2}, {"smoke", 3}};

/// Hands the values to a new type's builder, and the type to the toolkit.
template <class Builder>
void Declare(Builder* builder, std::span<const NamedNumber> values) {
    if (!builder) return;
    for (const NamedNumber& value : values) builder->AddValue(value.name, value.value);
    builder->Commit();
}

}  // namespace

void DeclareToolTypes(const AppWindowInfo& window) {
    CTypeBuilderFactory* factory = window.typeBuilder;
    if (!factory) return;
    std::vector<NamedNumber> entityTypes;
    for (const auto& [type, name] : GetEntityTypeNames()) entityTypes.push_back({name, static_cast<int32_t>(type)});
    Declare(factory->CreateEnumType("TEntityType", kValueSize), entityTypes);
    Declare(factory->CreateEnumType("TTriggerType", kValueSize), kTriggerTypes);
    Declare(factory->CreateEnumType("TEffMgrEffectID", kValueSize), kTriggerEffects);
    // A trigger reacts to the kinds of entities whose bits its mask has.
    Declare(factory->CreateSetType("TTriggerObjectsMask", kValueSize), entityTypes);
}

}  // namespace host
