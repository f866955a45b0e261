/*
 * Describes the entity record to the property system and moves its values between the record and
 * the world. One C++ struct is registered under three names, so that the grid shows just the
 * fields that suit an entity. A type number leads to a name in the enumeration and from there to
 * one of these structs; loading and storing branch on the same result to pick the extra fields.
 * Both work on the record they are given, or on the form's own for null, and do nothing without a
 * world or an entity.
 */
#include "cl/Quib/GameEditor/EntityInfo.h"

#include <ranges>
#include <source_location>
#include <string_view>

#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/EnumTypes.h"
#include "Quib/PropSystem/Registration.h"
#include "Quib/PropSystem/TypesList.h"
#include "cl/Quib/GameEditor/EntityInspectorForm.h"
#include "cl/Quib/GameEditor/GameWorld.h"
#include "cl/game/audio/CRoomInfo.h"

namespace {

constexpr const char kEntityTypeName[] = "TEntityType";
constexpr const char kEntityInfo[] = "CEntInfo";
constexpr const char kSoundInfo[] = "CSoundInfo";
constexpr const char kTriggerInfo[] = "CTriggerInfo";

void RegisterStructs() {
    // Their registration errors name the game editor's file, not the registry's.
    const std::source_location here = std::source_location::current();
    RegisterStruct<EntityInfoRecord>(kEntityInfo, nullptr, here)
        .Property("sm", &EntityInfoRecord::sm, "SM_file_name")
        .Property("name", &EntityInfoRecord::name)
        .Property("origin", &EntityInfoRecord::origin, "XVec3")
        .Property("bbox", &EntityInfoRecord::bbox, "XBBox")
        .Property("hit_points", &EntityInfoRecord::hit_points)
        .Property("active", &EntityInfoRecord::active);
    // Bound to the text inside the sound field. As the text lies at offset 0, its address is also
    // that of the field, from which the editor reaches the handle and the entity.
    RegisterStruct<EntityInfoRecord>(kSoundInfo, kEntityInfo, here)
        .Property("sound", &EntityInfoRecord::sound, &SoundSampleField::name, "XSA_file_name");
    RegisterStruct<EntityInfoRecord>(kTriggerInfo, kEntityInfo, here)
        .Property("trigger_type", &EntityInfoRecord::trigger_type, "TTriggerType")
        .Property("damage", &EntityInfoRecord::damage)
        .Property("period", &EntityInfoRecord::period)
        .Property("effect_id", &EntityInfoRecord::effect_id, "TEffMgrEffectID")
        .Property("sound_track", &EntityInfoRecord::sound_track, "OGG_file_name")
        .Property("obj_mask", &EntityInfoRecord::obj_mask, "TTriggerObjectsMask");
}

}  // namespace

// Does nothing while there is no type list, so a later call can still register. "CEntInfo" stands
// for the whole set when checking whether that has been done.
void RegisterEntityInfoStructs() {
    // Once for each type list, which only tests make more than once.
    if (!g_toolkit.pTypesList || FindRegisteredType(kEntityInfo)) return;
    CRoomInfo::Register();
    // The properties of the structs name these string types, so they are registered before them.
    RegisterStringType("XSA_file_name");
    RegisterStringType("SM_file_name");
    RegisterStructs();
}

// FillEntityTypes leaves out the types that give "unknown", so a type can be offered for creation
// once it has a struct here.
const char* EntityTypeToInfoClass(const char* typeName) {
    const std::string_view name = WorldText(typeName);
    return name == "sound" ? kSoundInfo : name == "trigger" ? kTriggerInfo : "unknown";
}

// Null means that the number has no name; a number that has a name but no struct of its own gives
// "unknown" instead.
const char* GetInfoClassOfType(int32_t type) {
    const auto* types = dynamic_cast<const CEnumVariableType*>(FindRegisteredType(kEntityTypeName));
    if (!types) return nullptr;
    // Of several names for one number, the last one counts.
    for (const CEnumValueList::Entry& entry : std::views::reverse(types->GetValues())) {
        if (entry.value == type) return EntityTypeToInfoClass(entry.name.c_str());
    }
    return nullptr;
}

void CEntityInspectorForm::LoadEntityInfo(EntityInfoRecord* given) {
    EntityInfoRecord& record = given ? *given : m_Info;
    IGameWorld* world = CurrentWorld();
    if (!world || !record.entity) return;
    WorldEntity* entity = record.entity;
    // The record serves one entity after another, so a text that the world does not give is emptied: kept, it would
    // show the entity selected before and, for the name and the sound track, be stored into this one.
    record.name = WorldText(world->GetEntityName(entity));
    world->GetEntityBox(entity, &record.bbox);
    world->GetEntityPlacement(entity, &record.origin, nullptr, nullptr);
    record.active = world->IsEntityActive(entity);
    record.sm = WorldText(world->GetEntitySmFile(entity));
    record.hit_points = world->GetEntityHitPoints(entity);

    // Only the fields of the entity's own class are read. Those of the other class may still hold
    // an earlier entity's values, which StoreEntityInfo does not write, as it makes the same
    // choice.
    const std::string_view infoClass = WorldText(GetInfoClassName(entity));
    if (infoClass == kSoundInfo) {
        world->GetEntitySound(entity, &record.sound.handle);
        record.sound.name = WorldText(world->GetSoundName(record.sound.handle));
    } else if (infoClass == kTriggerInfo) {
        // Starts as null, so that it is defined even if the call does not set it.
        const char* soundTrack = nullptr;
        world->GetTriggerInfo(entity, &record.trigger_type, &soundTrack, &record.effect_id, &record.damage,
                              &record.period, &record.obj_mask);
        record.sound_track = WorldText(soundTrack);
    }
}

void CEntityInspectorForm::StoreEntityInfo(EntityInfoRecord* given) {
    EntityInfoRecord& record = given ? *given : m_Info;
    IGameWorld* world = CurrentWorld();
    if (!world || !record.entity) return;
    WorldEntity* entity = record.entity;
    // Keeps the size of the box but centres it on the origin. A box from (0, 0, 0) to (4, 2, 2)
    // with origin (10, 0, 0) has half (2, 1, 1) and becomes (8, -1, -1) to (12, 1, 1). The record
    // is changed too, not just the world.
    const XVec3 half = (record.bbox.max - record.bbox.min) * 0.5f;
    record.bbox = {record.origin - half, record.origin + half};

    world->SetEntityOrigin(entity, record.origin, nullptr, nullptr);
    world->SetEntityBox(entity, &record.bbox);
    world->SetEntityName(entity, record.name.c_str());
    world->SetEntitySmFile(entity, record.sm.c_str());
    world->SetEntityHitPoints(entity, record.hit_points);

    const std::string_view infoClass = WorldText(GetInfoClassName(entity));
    if (infoClass == kSoundInfo) {
        // A new sample reaches the engine through the handle that its editor has stored, not through the name.
        world->SetEntitySound(entity, &record.sound.handle);
    } else if (infoClass == kTriggerInfo) {
        // Points into the record's own text, which must not change until the call returns.
        const char* soundTrack = record.sound_track.c_str();
        world->SetTriggerInfo(entity, &record.trigger_type, &soundTrack, &record.effect_id, &record.damage,
                              &record.period, &record.obj_mask);
    }
    // Comes last, so that an entity switched on here already has its other new values.
    world->SetEntityActive(entity, record.active);
}
