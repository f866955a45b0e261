#pragma once

#include "base/RingQueue.h"
#include "cl/hud/CHUDPool.h"
#include "cl/hud/menus/CHUDActionMenu.h"

/// The action menus that wait for an answer. The oldest is the one on the screen.
class ActionMenuQueue {
public:
    static constexpr int kCapacity = 8;

    explicit ActionMenuQueue(CHUD& hud) : m_hud(hud) {}

    bool IsOpen() const { return !m_queue.IsEmpty(); }
    /// False when the request is incomplete, an exclusive menu waits, or there is no room.
    bool Add(const ActionMenuRequest& request);
    /// An accepted answer makes way for the next menu.
    void Answer(int item);
    void ClearActionMenus();

private:
    void ReleaseActionMenu();

    CHUD& m_hud;
    CHUDPool<CHUDActionMenu> m_pool{kCapacity};
    RingQueue<CHUDActionMenu*, kCapacity> m_queue;
    bool m_busy = false;
    bool m_answering = false;
};
