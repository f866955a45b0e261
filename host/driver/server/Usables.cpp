/*
 * Answers the player's use of doors and triggers. Using a door only flips the state it should
 * reach and starts the sound; SwingDoors then turns it there by the seconds it is given. A trigger
 * acts at once, through the game's event queue and the client. Either may also start a script on
 * the world's one debugger. Use doesn't ask IsUsable, so that test is left to the caller.
 */
#include "host/driver/server/Usables.h"

#include "base/Math.h"
#include "engine/CClEntManagerBase.h"
#include "host/services/Services.h"
#include "host/services/game/GameSide.h"

namespace host {
namespace {

constexpr float kDoorSwingTime = 0.9f;  // seconds from shut to open
constexpr int32_t kDoorSoundSlot = 2;
constexpr const char* kDefaultOpenSound = "waves/doors/open";
constexpr const char* kDefaultCloseSound = "waves/doors/close";
constexpr int32_t kPlaySound = 1;

void UseDoor(WorldEntity& door, Services& services, CClEntManagerBase& client) {
    // Flipped first, so that the sound is that of the way the door now goes. A door used in
    // mid-swing turns back from where it is.
    door.doorOpens = !door.doorOpens;
    const std::string& sound = door.doorOpens ? door.openSound : door.closeSound;
    const char* name = !sound.empty() ? sound.c_str() : door.doorOpens ? kDefaultOpenSound : kDefaultCloseSound;
    client.SetEntitySound(door.state.number, kDoorSoundSlot, services.sound.Obtain(name));
}

void UseTrigger(WorldEntity& trigger, GameSide& game, CClEntManagerBase& client) {
    const int32_t number = trigger.state.number;
    // Text, sound track and effect are independent: one use may bring all three. An empty string
    // or effect 0 means none.
    if (!trigger.text.empty()) {
        game.QueueEvent({.entity = number,
                         .code = EventCode::SlotMessage,
                         .flags = ServerEventFlag::HasText,
                         .text = trigger.text.c_str()});
    }
    if (!trigger.trigger.soundTrack.empty()) {
        game.QueueEvent({.entity = kPlaySound,
                         .code = EventCode::SoundCommand,
                         .flags = ServerEventFlag::HasText,
                         .text = trigger.trigger.soundTrack.c_str()});
    }
    if (trigger.trigger.effectId != 0) client.SetEntityEffect(number, EventCode{trigger.trigger.effectId}, 0);
}

/// A door or trigger that has a state machine runs it when it is used, unless a script runs already; the debugger
/// stops it at its breakpoints.
void RunStateMachine(const WorldEntity& entity, GameSide& game, Services& services) {
    ScriptDebugger& scripts = game.world.scripts;
    // A use that comes while a script runs doesn't wait for its turn: the state machine is simply
    // not started.
    if (entity.stateMachine.empty() || scripts.IsRunning()) return;
    if (!scripts.Start(entity.stateMachine, 0)) {
        services.log.Write(LogChannel::Print, "There is no script '" + entity.stateMachine + "'");
    }
}

/// The door's box where it stands, relative to its origin.
XBBox TurnedBox(Instance& instance, const XEuler& angles) {
    // Placed at the zero point, the instance has a world box that is relative to its origin. It
    // stays there, so the caller must put it back in its place.
    instance.Place({}, angles);
    return instance.GetWorldBox();
}

}  // namespace

bool IsUsable(const WorldEntity& entity) {
    const TriggerInfo& trigger = entity.trigger;
    // A state machine alone also makes a trigger usable.
    const bool doesSomething =
        !entity.text.empty() || !trigger.soundTrack.empty() || trigger.effectId != 0 || !entity.stateMachine.empty();
    return entity.type == EntityType::Door || (entity.type == EntityType::Trigger && doesSomething);
}

void Use(WorldEntity& entity, GameSide& game, Services& services, CClEntManagerBase& client) {
    if (entity.type == EntityType::Door) UseDoor(entity, services, client);
    if (entity.type == EntityType::Trigger) UseTrigger(entity, game, client);
    RunStateMachine(entity, game, services);
}

void SwingDoors(GameSide& game, float seconds) {
    for (auto& [number, door] : game.world.entities) {
        const float goal = door.doorOpens ? 1.0f : 0.0f;
        // The exact comparison holds because Clamp returns the goal itself once it lies within a
        // step, so a finished door is skipped from then on.
        if (door.type != EntityType::Door || door.doorOpened == goal) continue;

        // The shut angle isn't stored but worked back from the present one. With a pitch of 55, a
        // swing of 90 and half open, shut is 10; a step of 0.1 then opens it to 0.6 and a pitch of
        // 64. Changing doorSwing or doorOpened alone would shift the shut angle.
        const float shut = door.state.angles.pitch - door.doorSwing * door.doorOpened;
        const float step = seconds / kDoorSwingTime;
        door.doorOpened = Clamp(goal, door.doorOpened - step, door.doorOpened + step);
        door.state.angles.pitch = shut + door.doorSwing * door.doorOpened;
        // Without an instance the door still turns, but keeps its former box.
        if (Instance* instance = game.scene.GetInstance(door.state.instance)) {
            door.state.box = TurnedBox(*instance, door.state.angles);
            instance->Place(door.state.origin, door.state.angles);
        }
    }
}

}  // namespace host
