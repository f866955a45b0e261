#pragma once

#include <cstddef>

#include "base/SmartStr.h"
#include "base/XBBox.h"
#include "base/XVec3.h"
#include "engine/Handles.h"

struct WorldEntity;

/// A sound entity's sample as the sample file-name editor finds it: the text that it edits, the engine's handle of a
/// newly chosen sample, which it writes, and the way to the entity that the sample belongs to.
struct SoundSampleField {
    TSmartStr name;
    SampleHandle handle = kNoHandle;
    WorldEntity* const* entity = nullptr;
};

static_assert(offsetof(SoundSampleField, name) == 0, "the editor is given the address of the text");

/// The field around the text whose address a value editor of "XSA_file_name" has been given.
inline SoundSampleField& SoundSampleFieldOf(void* nameValue) {
    return *reinterpret_cast<SoundSampleField*>(nameValue);
}

/// The editable fields of one entity, copied out of the world and back by the entity inspector. The property grid
/// edits it in place as a "CEntInfo", "CSoundInfo" or "CTriggerInfo": the common fields come first, those of sounds
/// next and those of triggers last. It points into itself, so it is never copied.
struct EntityInfoRecord {
    EntityInfoRecord() { sound.entity = &entity; }
    EntityInfoRecord(const EntityInfoRecord&) = delete;
    EntityInfoRecord& operator=(const EntityInfoRecord&) = delete;

    WorldEntity* entity = nullptr;  ///< the one the record belongs to; null for none
    float hit_points = 0.0f;
    TSmartStr sm;
    TSmartStr name;
    XBBox bbox;  ///< in world space
    XVec3 origin;
    bool active = false;

    SoundSampleField sound;

    int32_t trigger_type = 0;
    TSmartStr sound_track;
    float period = 0.0f;
    float damage = 0.0f;
    int32_t effect_id = 0;
    int32_t obj_mask = 0;
};

/// Registers "CEntInfo", "CSoundInfo" and "CTriggerInfo" and the types of their fields, once in the module's life.
void RegisterEntityInfoStructs();

/// "CSoundInfo" for the type name "sound", "CTriggerInfo" for "trigger", and "unknown" for every other name.
const char* EntityTypeToInfoClass(const char* typeName);

/// The struct that shows an entity of that type number; null without a registered "TEntityType" that knows it.
const char* GetInfoClassOfType(int32_t type);
