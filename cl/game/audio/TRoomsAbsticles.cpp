#include "cl/game/audio/TRoomsAbsticles.h"

#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/EnumTypes.h"
#include "Quib/PropSystem/TypesList.h"
#include "base/Text.h"
#include "engine/EngineInterface.h"
#include "engine/IObstacleList.h"

namespace {

constexpr const char* kTypeName = "TRoomsAbsticles";

CEnumValueList* FindKinds() {
    CBaseVariableType* type = FindRegisteredType(kTypeName);
    return type && type->GetKind() == TypeKind::Enum ? &static_cast<CEnumVariableType*>(type)->GetValues() : nullptr;
}

}  // namespace

void TRoomsAbsticles::Register() {
    g_toolkit.pTypesList->Emplace<CEnumVariableType>(kTypeName);
    Refill();
}

void TRoomsAbsticles::Refill() {
    CEnumValueList* kinds = FindKinds();
    if (!kinds) return;
    kinds->Clear();
    IObstacleList* list = gm->GetObstacles();
    for (int32_t entry = list->First(); entry != list->End(); entry = list->Next(entry)) {
        kinds->AddValue(ViewOf(list->GetName(entry)), entry);
    }
}

int TRoomsAbsticles::GetKindCount() {
    const CEnumValueList* kinds = FindKinds();
    return kinds ? kinds->GetCount() : 0;
}

const char* TRoomsAbsticles::GetKindNameAt(int index) {
    return index >= 0 && index < GetKindCount() ? (*FindKinds())[index].name.c_str() : nullptr;
}

const char* TRoomsAbsticles::GetKindName(int32_t value) {
    const CEnumValueList* kinds = FindKinds();
    const CEnumValueList::Entry* kind = kinds ? kinds->FindByValue(value) : nullptr;
    return kind ? kind->name.c_str() : nullptr;
}

int32_t TRoomsAbsticles::GetKindValue(std::string_view name) {
    const CEnumValueList* kinds = FindKinds();
    const CEnumValueList::Entry* kind = kinds ? kinds->FindByName(name) : nullptr;
    return kind ? kind->value : kNoObstacle;
}
