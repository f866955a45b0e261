#pragma once

#include <cstddef>
#include <cstdint>

#include "base/Flags.h"
#include "base/XBBox.h"
#include "base/XEuler.h"
#include "base/XVec3.h"
#include "engine/AnimChannelState.h"
#include "engine/EventCode.h"
#include "engine/Handles.h"
#include "engine/RenderFlags.h"
#include "engine/WorldLimits.h"

enum class EntityFlag : uint32_t {
    WeaponMask = 0x1F,     ///< The index of the weapon in the entity's hand plus one; 0 for none.
    FireCodeMask = 0x7E0,  ///< The EventCode of the effect that goes with the entity.
    NotSolid = 1u << 11,   ///< To the client, only the colour of the debug box.
    NoAnimCommands = 1u << 12,
    SecondChannel = 1u << 13,  ///< channel1 and the two extra rotations are in use.
    Ally = 1u << 15,
    NoLoopFade = 1u << 18,  ///< The looping sound starts and stops without a fade.
    HelpFrame = 1u << 19,   ///< The HUD frames the entity.
    Moving = 1u << 21,      ///< A static world instance follows the entity's position and angles.
    Attached = 1u << 23,    ///< Drawn with RenderFlag::Attached.
    Hidden = 1u << 24,
    LocalPlayer = 1u << 25,  ///< The first-person view: placed at the player, and drawn only for an outside camera.
    RawData = 1u << 26,      ///< The state comes with raw data.
    NoLerp = 1u << 27,       ///< The entity snaps to its current state.
    ServerOnly = 1u << 29,   ///< This bit and the next mark entities that must never reach the client.
    NoTransmit = 1u << 30,
};
KAVLO_FLAGS(EntityFlag);
using EntityFlags = Flags<EntityFlag>;

/// Set in the handle of an instance that is part of the level, and so is in the scene without being added each frame.
inline constexpr int32_t kStaticInstanceBit = 1 << 28;

/// One network state of an entity, written by the host. Fields named "host" are only copied by the client.
struct EntityState {
    static constexpr int kFireCodeShift = 5;

    bool HasStaticInstance() const { return instance != kNoHandle && (instance & kStaticInstanceBit) != 0; }
    /// The index of the weapon in the entity's hand, from 0 to 30, or -1.
    int32_t GetWeaponIndex() const { return static_cast<int32_t>((flags & EntityFlag::WeaponMask).Bits()) - 1; }
    EventCode GetFireCode() const {
        return static_cast<EventCode>((flags & EntityFlag::FireCodeMask).Bits() >> kFireCodeShift);
    }
    bool HasItemInSlot(int32_t slot) const { return (itemMask >> slot & 1) != 0; }

    int32_t number = 0;
    int32_t hostWord = 0;
    int32_t master = 0;  ///< The entity whose model link this one follows: its own number, another, or kNoEntity.
    InstanceHandle instance = 0;  ///< Or kNoHandle.
    SampleHandle loopSound = 0;   ///< Or kNoHandle.
    EntityFlags flags{};
    RenderFlags renderFlags{};
    int32_t room = 0;
    XVec3 origin{};
    XEuler angles{};
    int32_t hostInts[2] = {};
    XEuler rotations[2] = {};
    AnimChannelState channel0;  ///< The body's animation.
    AnimChannelState channel1;
    XBBox box{};            ///< Relative to the origin.
    uint32_t itemMask = 0;  ///< Bit i: an item hangs in slot i.
};

static_assert(sizeof(EntityState) == 316);
static_assert(offsetof(EntityState, flags) == 20 && offsetof(EntityState, origin) == 32);
static_assert(offsetof(EntityState, rotations) == 64 && offsetof(EntityState, channel0) == 88);
static_assert(offsetof(EntityState, box) == 288 && offsetof(EntityState, itemMask) == 312);
