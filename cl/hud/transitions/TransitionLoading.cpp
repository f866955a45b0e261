// From the descriptions of the script to transitions. Whatever is wrong is reported, and the script loads on.

#include <algorithm>

#include "base/Text.h"
#include "cl/hud/transitions/CHUDTransition.h"
#include "cl/hud/transitions/TransitionDesc.h"
#include "cl/hud/transitions/TransitionList.h"
#include "engine/EngineInterface.h"

namespace {

// Fails both when the text does not parse and when no block is free to keep a parsed text; the
// report is the same for the two.
bool LoadValue(StoredValue& stored, const ValueCodeInfo& info, std::string_view text, const char* keyword) {
    const std::optional<HudValue> value = info.parse(text);
    if (value && stored.Set(*value)) return true;
    gm->DPrintf("HUD loading error: transition action %s load fail", keyword);
    return false;
}

/// The lasting copy of an event's name; empty when there is no such event.
std::string_view FindEventName(std::string_view name) {
    using Event = CHUDTransitionEvent;
    // The view that is returned points at the constants or at the table's literals, never at
    // `name`, so an event can keep it after the description is gone.
    for (const std::string_view known : {Event::kNone, Event::kBeginTransition, Event::kEndTransition}) {
        if (name == known) return known;
    }
    // Where two rows share an event name the first one answers, which does no harm as only the
    // text is returned.
    for (const ValueCodeInfo& info : GetValueCodes()) {
        if (name == info.beforeEvent) return info.beforeEvent;
        if (name == info.afterEvent) return info.afterEvent;
    }
    return {};
}

// Entries beyond the limit are dropped with a warning, and the first ones still load: with a limit
// of 4, a count of 6 gives 4.
size_t LimitCount(size_t count, size_t limit, const char* keyword) {
    if (count > limit) gm->DPrintf("HUD loading warning: transition %s count is exceed", keyword);
    return std::min(count, limit);
}

}  // namespace

// The type word selects the table row, and that row's parser then reads both values, so start and
// end are of the same kind.
bool CHUDTransitionAction::Load(const TransitionActionDesc& desc) {
    const std::span<const ValueCodeInfo> codes = GetValueCodes();
    const auto info = std::ranges::find(codes, desc.type.View(), &ValueCodeInfo::actionName);
    if (info == codes.end()) {
        gm->DPrintf("HUD loading error: transition action type name '%s' is bad", desc.type.c_str());
        return false;
    }
    code = info->code;
    fromCurrent = desc.fromCurrent;
    // The end value is always needed. The start is read only when it is not taken from the
    // element, and not at all once the end has failed.
    return LoadValue(to, *info, desc.value2, "value2") &&
           (fromCurrent || LoadValue(from, *info, desc.value1, "value1"));
}

bool CHUDTransitionEvent::Load(const TransitionEventDesc& desc, const TransitionList& siblings) {
    const std::string_view known = FindEventName(desc.event);
    if (known.empty()) {
        gm->DPrintf("HUD loading error: transition event name '%s' is incorrect ", desc.event.c_str());
        return false;
    }
    name = known;

    // These two events concern another transition, so its name must resolve. Siblings are
    // registered before any event is loaded, and the transition itself is among them.
    if (name == kBeginTransition || name == kEndTransition) {
        activator = siblings.Find(desc.activator);
        if (activator) return true;
        gm->DPrintf("HUD loading error: transition activator '%s' is unknown", desc.activator.c_str());
        return false;
    }
    if (desc.activator.IsEmpty()) return true;
    gm->DPrintf("HUD loading error: transition activator '%s' is superfluous", desc.activator.c_str());
    return false;
}

bool CHUDTransition::Load(const TransitionDesc& desc) {
    // A duration of zero is accepted.
    if (desc.duration < 0.0f) {
        gm->DPrintf("HUD loading error: transition duration is incorrect");
        return false;
    }
    // With a start of 0 the end equals the duration, so the difference of the two is the length.
    m_startTime = 0.0f;
    m_endTime = desc.duration;
    m_options = desc.options;
    // Only a transition that is being debugged spends a block of the pool on its name.
    if (m_options.debugging) m_debugName = CHUDBlockPool::Allocate(Utf8ToWide(desc.name));

    m_actionCount = LimitCount(desc.actions.size(), kMaxActions, "actions");
    for (size_t i = 0; i < m_actionCount; ++i) {
        // One bad action rejects the whole transition. The caller then returns the record to the
        // pool, so the actions left unread do not matter.
        if (m_actions[i].Load(desc.actions[i])) continue;
        gm->DPrintf("HUD loading error: transition action %d is bad", static_cast<int>(i));
        return false;
    }
    return true;
}

// Call this only after every sibling is in the list, or activators would not be found. Unlike a
// bad action, a bad event costs only a warning, and the loop goes on with the next one.
void CHUDTransition::LoadEvents(const TransitionDesc& desc, const TransitionList& siblings) {
    const size_t count = LimitCount(desc.events.size(), kMaxEvents, "events");
    for (size_t i = 0; i < count; ++i) {
        if (m_events[i].Load(desc.events[i], siblings)) continue;
        gm->DPrintf("HUD loading warning: loading transition event %d for transition %s", static_cast<int>(i),
                    desc.name.c_str());
    }
}
