// The commands that animations carry on their timelines, and the events that the host posts to an entity.

#include <span>

#include "base/ParseNumber.h"
#include "cl/core/ClientGlobals.h"
#include "cl/entity/CClEnt.h"
#include "engine/EventPool.h"
#include "engine/IEngineSound.h"
#include "engine/IEventTypes.h"
#include "engine/ISceneInstance.h"
#include "engine/ProfileScope.h"

namespace {

/// The bit of an event's flags that says it comes from that animation channel.
constexpr int32_t kChannelMasks[CClEnt::kChannelCount] = {2, 1};
// A trail command takes effect only if its event carries the mask of this channel, which is 1;
// from channel 0, with mask 2, it is ignored.
constexpr int kTrailChannel = 1;

bool IsFromChannel(const CEvent& event, int channel) {
    return (event.flags & kChannelMasks[channel]) != 0;
}

void ExecuteTrailCommand(CClEnt& entity, const CEvent& event) {
    if (!g_pEntityEffects || !IsFromChannel(event, kTrailChannel)) return;
    const int32_t id = event.args[1].GetInt();
    if (event.eventType == kEventStopTrail) {
        g_pEntityEffects->StopTagTrail(&entity, id);
        return;
    }
    g_pEntityEffects->StartTagTrail(&entity, event.args[2].GetString(), event.args[3].GetString(),
                                    event.args[4].GetString(), event.args[5].GetFloat(), id,
                                    ParseUInt(event.args[6].GetString(), kAutoBase));
}

}  // namespace

void CClEnt::ExecuteAnimCommands() {
    const ProfileScope scope("ExecuteAnimCommands");
    if (!IsActive() || current.instance == kNoHandle) return;

    if (ISceneInstance* instance = GetInstance()) {
        for (int channel = 0; channel < GetUsedChannelCount(); ++channel) ExecuteChannelCommands(*instance, channel);
    }
    // Runs even if the scene has no instance for the handle, so a change of animation still lets
    // go of the attached models.
    for (int channel = 0; channel < GetUsedChannelCount(); ++channel) DetachModelsOnAnimChange(channel);
}

void CClEnt::ExecuteChannelCommands(ISceneInstance& instance, int channel) {
    const AnimChannelState& now = m_Channels[channel];
    const AnimChannelState& before = m_LastChannels[channel];
    // The times of two frames span an interval only within one animation, so the frame in which
    // the animation changes runs no commands.
    if (!instance.HasAnimCommands(kClientAnimCommands, now.anim) || before.anim != now.anim) return;

    AnimCommandList list;
    instance.GetAnimCommands(kClientAnimCommands, now.anim, before.time, now.time, list);
    // The clamp keeps the span inside the array, whatever count the instance reports.
    for (const char* command : std::span(list.commands, Clamp(list.count, 0, AnimCommandList::kCapacity))) {
        EventPtr event = g_EventPool.Take();
        // With no event to be had from the pool, this command is dropped and the next one still
        // tries.
        if (!event) continue;
        event->args.Parse(command);
        event->eventType = g_pEventTypes->FindType(event->args[0].GetString());
        // Tells the handlers which channel the command came from: they accept or refuse trails and
        // slots 0 and 1 by this bit.
        event->flags = kChannelMasks[channel];
        // Ownership passes to ExecuteEvent, so the event must not be touched here afterwards.
        ExecuteEvent(event.release());
    }
}

void CClEnt::DetachModelsOnAnimChange(int channel) {
    // Once the models are released, further changes of animation do nothing until
    // ExecuteAttachModel clears the flag.
    if (m_Channels[channel].anim == m_LastChannels[channel].anim || m_bAttachmentsReleased[channel]) return;
    if (g_pEntityEffects) g_pEntityEffects->DetachModel(this, channel);
    m_bAttachmentsReleased[channel] = true;
}

void CClEnt::ExecuteEvent(CEvent* event) {
    // Owning the event from the start releases it on each path, unknown types included. The
    // pointer must not be null, as the type is read at once.
    const EventPtr consumed(event);
    switch (event->eventType) {
        case kEventPlaySound:
            PlaySound(event->args[1].GetInt(), gm->pSound->FindSample(event->args[2].GetString()));
            break;
        case kEventStartTrail:
        case kEventStopTrail:
            ExecuteTrailCommand(*this, *event);
            break;
        case kEventAttachModel:
            ExecuteAttachModel(*event);
            break;
        default:
            break;
    }
}

/// Slots 0 and 1 belong to the channel of that number: only its commands fill them. Any other is open to both.
void CClEnt::ExecuteAttachModel(const CEvent& event) {
    const int32_t slot = event.args[5].GetInt();
    const bool ownedByChannel = slot >= 0 && slot < kChannelCount;
    if (!g_pEntityEffects || (ownedByChannel && !IsFromChannel(event, slot))) return;

    g_pEntityEffects->AttachModel(this, event.args[1].GetString(), event.args[2].GetString(), event.args[3].GetFloat(),
                                  event.args[4].GetFloat(), slot);
    // Arms the detaching again. Slot 1 clears only the flag of channel 1; slot 3 clears both, so
    // the next change of animation in either channel detaches.
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (!ownedByChannel || channel == slot) m_bAttachmentsReleased[channel] = false;
    }
}
