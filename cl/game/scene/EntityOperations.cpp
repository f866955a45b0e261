// How the host keeps the client's entities in step with the server's.

#include "cl/core/Variables.h"
#include "cl/game/CClEntManager.h"
#include "engine/CEvent.h"
#include "engine/EngineInterface.h"
#include "engine/GameInterface.h"
#include "engine/ICollision.h"

namespace {

/// The state stamp of an entity that has been created and has had no state yet.
constexpr int32_t kCreatedStateStamp = 0x3FFFFFF;

/// kNoEntity passes, and is then simply not found.
bool IsEntityNumber(int32_t number) {
    return number >= 0 && number <= kNoEntity;
}

/// Negative numbers are the host's way to say "none", and are dropped without a word.
template <class T, class... Source>
T* Store(RecordStore<T>& store, int32_t number, const Source&... source) {
    T* record = store.Emplace(number, source...);
    if (!record && number >= 0) gm->Printf("Can't store record %d, the number is too large", number);
    return record;
}

}  // namespace

CClEnt* CClEntManager::CreateEntity(int32_t number) {
    if (EntityExists(number)) {
        gm->Printf("Can't create %d, entity already exists", number);
        return nullptr;
    }
    CClEnt* entity = m_bResourcesAllocated ? Store(m_Entities, number) : nullptr;
    if (!entity) return nullptr;

    entity->stateStamp = kCreatedStateStamp;
    if (g_developer->intValue != 0) gm->Printf("Creating new client entity %d", number);
    return entity;
}

void CClEntManager::SetEntityFromState(int32_t number, const CClEntBase* record) {
    // Copied first, because the host may pass the very record that is being replaced.
    if (record && m_bResourcesAllocated) Store(m_Entities, number, CClEntBase(*record));
}

bool CClEntManager::AdvanceEntityState(int32_t number) {
    if (CClEnt* entity = GetEntity(number)) entity->AdvanceState();
    return true;
}

void CClEntManager::RemoveEntity(int32_t number) {
    CClEnt* entity = GetEntity(number);
    if (!entity) return;
    entity->OnRemoved();
    m_Entities.Remove(number);
}

void CClEntManager::SetEntityAuxRecord(int32_t player, const AuxRecord* record) {
    if (!m_bActive) return;
    if (!record) {
        m_AuxRecords.Remove(player);
        return;
    }
    // The names are the network's: assigning their texts terminates them.
    AuxRecord copy = *record;
    copy.name = record->name.View();
    copy.gender = record->gender.View();
    Store(m_AuxRecords, player, copy);
}

void CClEntManager::SetEntityEffect(int32_t number, EventCode event, int32_t param) {
    if (!m_bActive) return;
    if (!IsEntityNumber(number)) {
        gm->DPrintf("SetEntityEffect(): invalid entity number %d", number);
    } else if (CClEnt* entity = GetEntity(number); entity && g_pEntityEffects) {
        g_pEntityEffects->OnEntityEvent(entity, event, param, EntityLife::Active);
    }
}

void CClEntManager::SetEntitySound(int32_t number, int32_t slot, SampleHandle sample) {
    if (!m_bActive) return;
    if (!IsEntityNumber(number)) {
        gm->DPrintf("SetEntitySound(): invalid entity number");
    } else if (CClEnt* entity = GetEntity(number)) {
        entity->PlaySound(slot, sample);
    }
}

void CClEntManager::PlayPlayerSound(SampleHandle sample, int32_t flag) {
    if (CClEnt* player = GetPlayerEntity()) player->PlaySound(flag != 0 ? kSpeechSoundSlot : kPatientSoundSlot, sample);
}

void CClEntManager::PostEvent(int32_t number, CEvent* event) {
    EventPtr consumed(event);
    if (!IsEntityNumber(number)) {
        gm->DPrintf("PostEvent(): invalid entity number");
    } else if (!EntityExists(number)) {
        gm->DPrintf("PostEvent(): entity doesn't exist");
    } else if (event) {
        GetEntity(number)->ExecuteEvent(consumed.release());
    }
}

TraceResult* CClEntManager::Trace(TraceResult* result, const int32_t* ignoredEntity, XVec3 start, XVec3 end, XBBox box,
                                  TraceMask mask) {
    gm->GetGameInterface()->pCollision->Trace(result, ignoredEntity, start, end, box, mask, true, true);
    const bool hasRun = result->startSolid || result->fraction != 0.0f;
    if (hasRun && !EntityExists(result->entity)) result->entity = kNoEntity;
    return result;
}
