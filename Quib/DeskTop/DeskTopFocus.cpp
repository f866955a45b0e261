// Who gets the keys, and who is kept from them and from the mouse by a modal window.

#include <algorithm>

#include "Quib/DeskTop/DeskTop.h"
#include "Quib/GUIShared/Toolkit.h"

namespace {

using Chain = std::vector<CBaseControl*>;

/// The control and then its ancestors.
Chain ChainOf(CBaseControl* control) {
    Chain chain;
    for (; control; control = control->parent) chain.push_back(control);
    return chain;
}

bool Holds(const Chain& chain, const CBaseControl* control) {
    return std::ranges::find(chain, control) != chain.end();
}

bool IsOnFocusChain(const CBaseControl& control) {
    return !control.parent || (control.parent->focused_child == &control && IsOnFocusChain(*control.parent));
}

bool IsSystemMainForm(const CBaseControl* control) {
    return dynamic_cast<const CMainForm*>(control) && control->IsVisible() && control->Can(Ability::system_control);
}

}  // namespace

void CDeskTop::SetFocusedControl(CBaseControl* control) {
    // A handler of lost focus does not get to say where the focus goes: the request that it interrupts wins.
    if (m_isTakingFocusAway) return;
    if (control && (!control->IsAlive() || control->HasStateInChain(kInvisibleStates | ControlState::disabled))) return;

    m_focusedControl = control;
    if (control && g_GUIModeFlags.Has(GUIMode::design_mode) && !control->CheckAncestorFlag(nullptr)) return;
    if (const TModalWindowRecord* modal = GetBlockingModal(control)) return modal->window->BringToFront();
    MoveActiveChain(control);
}

void CDeskTop::MoveActiveChain(CBaseControl* control) {
    const DispatchScope scope;
    const Chain oldChain = ChainOf(GetFocusedLeafOrSelf());
    const Chain newChain = ChainOf(control);
    if (oldChain == newChain) return;

    m_isTakingFocusAway = true;
    for (auto link = oldChain.rbegin(); link != oldChain.rend(); ++link) {
        if ((*link)->IsAlive() && !Holds(newChain, *link)) (*link)->SetActive(false);
    }
    m_isTakingFocusAway = false;
    m_focusedControl = control;

    for (CBaseControl* link : newChain) {
        if (link->IsAlive() && link->parent) link->parent->focused_child = link;
    }
    // A handler of gained focus may pass it on, and then part of this chain is out of date.
    for (CBaseControl* link : newChain) {
        if (link->IsAlive() && !Holds(oldChain, link) && IsOnFocusChain(*link)) link->SetActive(true);
    }
}

CBaseControl* CDeskTop::GetFocusedLeafOrSelf() {
    CBaseControl* leaf = GetFocusedLeaf();
    return leaf ? leaf : this;
}

CBaseControl* CDeskTop::GetTopForm(CBaseControl* control) {
    while (IsSystemMainForm(control->focused_child)) control = control->focused_child;
    return control;
}

void CDeskTop::ShowModal(CBaseControl* window, CBaseControl* owner) {
    if (!window) return;
    if (!owner) owner = this;
    if (window == owner) return ReportToolkitError("Can not show modal window of self");
    if (FindModalByWindow(window)) return ReportToolkitError("Can not show modal window twhice. use close window");

    const DispatchScope scope;
    m_modalWindows.Add(window, owner);
    window->draw_flags.Set(ControlDraw::draw_by_desktop);
    window->Show(true);
    window->state_flags.Set(ControlState::modal);
    m_focusedControl = window;  // also when a hidden ancestor keeps it from becoming active
    window->SetFocus(true);
}

const TModalWindowRecord* CDeskTop::FindModalByOwner(const CBaseControl* owner, int* slot) const {
    return m_modalWindows.FindByOwner(owner, slot);
}

const TModalWindowRecord* CDeskTop::FindModalByWindow(const CBaseControl* window, int* slot) const {
    return m_modalWindows.FindByWindow(window, slot);
}

const TModalWindowRecord* CDeskTop::FindOwnerModal(const CBaseControl* control) const {
    for (; control; control = control->parent) {
        const TModalWindowRecord* modal = FindModalByOwner(control);
        if (modal && control->IsForm()) return modal;
    }
    return nullptr;
}

const TModalWindowRecord* CDeskTop::GetBlockingModal(const CBaseControl* control) const {
    const TModalWindowRecord* modal = FindOwnerModal(control);
    return modal && control != modal->window && !control->IsChildOf(modal->window) ? modal : nullptr;
}
