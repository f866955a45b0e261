/*
 * Holds posted events until they are processed, and checks each target before handing the event to
 * its class information for delivery. Handlers may post, remove or dispatch events while the queue
 * is being worked through, so entries are found by number and not by position. An event is dropped
 * after its dispatch unless it carries dont_remove, in which case each later round delivers it
 * again. InitEventSystem has to run first, since without the code list nothing is delivered.
 */
#include "Quib/EventSystem/EventQueue.h"

#include <algorithm>
#include <utility>

#include "Quib/Controls/DispatchScope.h"
#include "Quib/EventSystem/EventCodeList.h"
#include "Quib/EventSystem/Events.h"
#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/ClassInfo.h"
#include "Quib/PropSystem/ObjWithProps.h"
#include "Quib/PropSystem/ObjectManager.h"
#include "base/Memory.h"

namespace {

int CheckAndDeliver(CBaseEvent& event) {
    const CEventCodeList* codes = g_toolkit.pEventCodeList;
    const char* name = codes ? codes->FindName(event.event_code) : nullptr;
    if (!codes || !g_toolkit.pObjectManager) return kNotHandled;
    if (!event.target) {
        ReportToolkitError("Event code %d, name '%s' Target is NULL, ", event.event_code, name ? name : "unknown!");
        return kNotHandled;
    }
    // The target is a raw pointer and may have died while the event waited, so this comes before
    // any call on it. Such an event is dropped without a report.
    if (!IsLiveObject(event.target)) return kNotHandled;

    const CClassInfo* info = event.target->GetClassInfo();
    if (!info) {
        ReportToolkitError("Event ( '%s', %d ) was posted to some object %p, that has no class information",
                           name ? name : "unknown", event.event_code, event.target);
        return kNotHandled;
    }
    if (event.send_event_flags.Has(ProcessEventFlag::send_to_parent | ProcessEventFlag::send_to_childs)) {
        ReportToolkitError("Event ( '%s', %d ) was posted with invalid flags combination %s. message skipped.",
                           name ? name : "unknown", event.event_code, "send_to_parent | send_to_childs");
        return kNotHandled;
    }
    const DispatchScope scope;
    return info->DeliverEvent(event.target, &event);
}

bool Stays(const CBaseEvent& event) {
    return event.send_event_flags.Has(ProcessEventFlag::dont_remove);
}

}  // namespace

CEventQueue::CEventQueue() = default;
CEventQueue::~CEventQueue() = default;

// Numbers only rise, and RemoveAll does not reset them, so the entries stay sorted for the binary
// search in ProcessEvents.
void CEventQueue::Add(std::unique_ptr<CBaseEvent> event) {
    if (event) m_entries.push_back({m_nextNumber++, std::move(event)});
}

void CEventQueue::RemoveAll() {
    m_entries.clear();
}

void CEventQueue::ProcessEvents() {
    const uint64_t firstNew = m_nextNumber;
    for (uint64_t done = firstNew;;) {
        // Finds the newest entry older than the last one done. With 5, 6 and 7 queued the round
        // starts below 8 and takes 7; if its handler posts 8 and removes 6, the next is 5, and 8
        // waits for the next round.
        const auto next = std::ranges::lower_bound(m_entries, done, {}, &Entry::number);
        if (next == m_entries.begin()) break;
        // Noted before the dispatch, which may change the vector and make the iterator invalid.
        done = std::prev(next)->number;
        DispatchEvent(std::prev(next)->event.get());
    }
    // DispatchEvent has already dropped the ordinary events; this takes older ones that lost
    // dont_remove after their own dispatch.
    std::erase_if(m_entries,
                  [firstNew](const Entry& entry) { return entry.number < firstNew && !Stays(*entry.event); });
}

int CEventQueue::DispatchEvent(CBaseEvent* event) {
    if (!event) return kNotHandled;
    const auto isIt = [event](const Entry& entry) { return entry.event.get() == event; };
    const auto queued = std::ranges::find_if(m_entries, isIt);
    // Keeps a queued event alive if its handler empties the queue, as its flags are read again
    // after delivery. An event that is not queued remains the caller's to keep alive.
    const std::shared_ptr<CBaseEvent> held = queued != m_entries.end() ? queued->event : nullptr;

    const int result = CheckAndDeliver(*event);
    if (!Stays(*event)) std::erase_if(m_entries, isIt);
    return result;
}

void InitEventSystem() {
    g_toolkit.pEventQueue = new (MemoryTag::Quib) CEventQueue;
    g_toolkit.pEventCodeList = new (MemoryTag::Quib) CEventCodeList;
    CBaseEvent::Register();
    CMouseEvent::Register();
    CKeyboardEvent::Register();
}

void DoneEventSystem() {
    // The global pointer is null before the deletion starts. Events still waiting are destroyed
    // undelivered.
    delete std::exchange(g_toolkit.pEventQueue, nullptr);
    delete std::exchange(g_toolkit.pEventCodeList, nullptr);
}
