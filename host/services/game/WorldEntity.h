#pragma once

#include <string>
#include <vector>

#include "engine/EntityState.h"
#include "engine/Surface.h"

namespace host {

/// The values of the enumeration "TEntityType", one bit each.
enum class EntityType : int32_t { Player = 0x1, Actor = 0x2, Prop = 0x4, Sound = 0x8, Trigger = 0x10, Door = 0x20 };

struct TriggerInfo {
    int32_t type = 0;
    std::string soundTrack;
    int32_t effectId = 0;
    float damage = 0.0f;
    float period = 0.0f;
    int32_t objectMask = 0;
    /// The objective that the player accomplishes by walking in, or -1.
    int32_t objective = -1;
};

}  // namespace host

/// An entity as the server has it.
struct WorldEntity {
    XBBox GetWorldBox() const { return state.box.Translated(state.origin); }
    bool IsSolid() const { return !state.flags.Has(EntityFlag::NotSolid); }

    /// What the client is sent.
    EntityState state{
        .instance = kNoHandle, .loopSound = kNoHandle, .renderFlags = RenderFlag::Visible | RenderFlag::Active};
    /// Unlike the number, never used twice.
    int32_t uid = 0;
    host::EntityType type = host::EntityType::Prop;
    std::string name;
    std::string model;
    Surface surface = Surface::Wood;
    bool active = true;

    /// It walks to and fro between these two, in units a second.
    XVec3 walkFrom;
    XVec3 walkTo;
    float speed = 0.0f;

    /// Where the level, a command or the game editor put it, which its walk leaves as it was: what the editor saves.
    struct Placement {
        XVec3 origin;
        XEuler angles;
        XVec3 walkFrom;
        XVec3 walkTo;
    };
    Placement placed;
    /// Takes the place where it stands now as the one where it was put.
    void KeepPlacement() { placed = {state.origin, state.angles, walkFrom, walkTo}; }

    // What only the development tools look at.
    bool madeByEditor = false;
    float hitPoints = 100.0f;
    std::string stateMachine;
    std::string text;
    /// Of a door: how far it turns about its origin to open, in degrees, how far it is open, from 0 to 1, and where it
    /// is on its way to.
    float doorSwing = 90.0f;
    float doorOpened = 0.0f;
    bool doorOpens = false;
    std::string openSound;
    std::string closeSound;
    std::vector<int32_t> viewedFrom;
    std::vector<int32_t> locatedIn;
    host::TriggerInfo trigger;
    std::string animation;
    std::string effect;
    /// The effect that is being tried on it; empty for none.
    std::string triedEffect;
};
