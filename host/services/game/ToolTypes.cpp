#include "host/services/game/ToolTypes.h"

#include <vector>

#include "engine/AppWindowInfo.h"
#include "engine/IToolkitTypes.h"
#include "host/services/game/World.h"

namespace host {
namespace {

using NamedNumber = IToolkitTypes::NamedNumber;

constexpr int32_t kValueSize = 4;

/// What sets a trigger off.
constexpr NamedNumber kTriggerTypes[] = {{"touch", 0}, {"use", 1}, {"timer", 2}};
/// The effects that a trigger can start; 0 starts none.
constexpr NamedNumber kTriggerEffects[] = {{"none", 0}, {"burning", 1}, {"sparks", 2}, {"smoke", 3}};

template <size_t N>
void AddEnum(IToolkitTypes& types, const char* name, const NamedNumber (&values)[N]) {
    types.AddEnumType(name, kValueSize, values, static_cast<int32_t>(N));
}

}  // namespace

void DeclareToolTypes(const AppWindowInfo& window) {
    auto* types = static_cast<IToolkitTypes*>(window.typeBuilder);
    if (!types) return;
    std::vector<NamedNumber> entityTypes;
    for (const auto& [type, name] : GetEntityTypeNames()) entityTypes.push_back({name, static_cast<int32_t>(type)});
    const auto count = static_cast<int32_t>(entityTypes.size());
    types->AddEnumType("TEntityType", kValueSize, entityTypes.data(), count);
    AddEnum(*types, "TTriggerType", kTriggerTypes);
    AddEnum(*types, "TEffMgrEffectID", kTriggerEffects);
    // A trigger reacts to the kinds of entities whose bits its mask has.
    types->AddSetType("TTriggerObjectsMask", kValueSize, entityTypes.data(), count);
}

}  // namespace host
