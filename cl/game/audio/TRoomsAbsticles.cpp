/*
 * Offers the engine's obstacles as an enumeration, with list entries as values; Register adds the
 * type before it calls Refill, which does nothing while the obstacle table has no kind type.
 */
#include "cl/game/audio/TRoomsAbsticles.h"

#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/EnumTypes.h"
#include "Quib/PropSystem/TypesList.h"
#include "base/Text.h"
#include "cl/game/audio/RoomObstacleTable.h"
#include "engine/EngineInterface.h"
#include "engine/IObstacleList.h"

void TRoomsAbsticles::Register() {
    g_toolkit.pTypesList->Emplace<CEnumVariableType>("TRoomsAbsticles");
    Refill();
}

void TRoomsAbsticles::Refill() {
    CEnumVariableType* type = RoomObstacleTable::GetKindType();
    if (!type) return;
    CEnumValueList& kinds = type->GetValues();
    // Without this, a second Refill would add the kinds again.
    kinds.Clear();
    IObstacleList* list = gm->GetObstacles();
    for (int32_t entry = list->First(); entry != list->End(); entry = list->Next(entry)) {
        kinds.AddValue(ViewOf(list->GetName(entry)), entry);
    }
}
