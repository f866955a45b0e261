#include "cl/hud/menus/ActionMenuQueue.h"

bool ActionMenuQueue::Add(const ActionMenuRequest& request) {
    if (m_busy || request.texts.empty() || !request.onAnswer) return false;

    CHUDActionMenu* menu = m_pool.Allocate(m_hud);
    if (!menu) return false;
    // A menu that could not be built is refused, not queued: it would count as shown with nothing on the screen and no
    // key to answer it.
    if (!menu->Build(request)) {
        m_pool.Release(*menu);
        return false;
    }
    m_busy = request.exclusive;
    m_queue.Push(menu);
    if (m_queue.Count() == 1) menu->Show();
    return true;
}

void ActionMenuQueue::Answer(int item) {
    // The requester may run a command that answers again, which would release the same menu twice.
    if (!IsOpen() || m_answering) return;

    // It may also queue the next menu, so nothing counts as exclusive meanwhile.
    const bool wasBusy = std::exchange(m_busy, false);
    m_answering = true;
    if (m_queue.Oldest()->Answer(item)) {
        ReleaseActionMenu();
        if (IsOpen()) m_queue.Oldest()->Show();
    } else {
        m_busy = wasBusy;
    }
    m_answering = false;
}

void ActionMenuQueue::ReleaseActionMenu() {
    // The menu leaves the queue last, so that one which its requester adds now waits until these keys are unbound.
    CHUDActionMenu& menu = *m_queue.Oldest();
    menu.Release();
    m_queue.Pop();
    m_pool.Release(menu);
}

void ActionMenuQueue::ClearActionMenus() {
    // Meanwhile a new menu is refused as though an exclusive one waited: a requester that asks again as its menu goes
    // would keep the queue from ever emptying.
    m_busy = true;
    while (IsOpen()) ReleaseActionMenu();
    m_busy = false;
}
