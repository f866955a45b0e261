#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class CBaseEvent;

/// Owns the events that are posted for the desktop's next frame, which processes the queue and then empties it.
class CEventQueue {
public:
    CEventQueue();
    ~CEventQueue();

    void Add(std::unique_ptr<CBaseEvent> event);
    void RemoveAll();
    int GetCount() const { return static_cast<int>(m_entries.size()); }

    /// Dispatches what is in the queue now, the last posted first.
    void ProcessEvents();
    /// Checks and delivers an event, and then deletes it if it is in the queue and has no `dont_remove`.
    int DispatchEvent(CBaseEvent* event);

private:
    struct Entry {
        uint64_t number;  ///< handlers post and remove events, so an address may come to mean another one
        std::shared_ptr<CBaseEvent> event;  ///< shared with its dispatch, during which the queue may be emptied
    };

    std::vector<Entry> m_entries;  // by rising number
    uint64_t m_nextNumber = 0;
};

/// Creates `g_toolkit.pEventQueue` and `g_toolkit.pEventCodeList`, and registers the event classes.
void InitEventSystem();
void DoneEventSystem();
