// A control's life and its place in the tree.

#include "Quib/Controls/BaseControl.h"

#include "Quib/Controls/IDeskTop.h"
#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/ClassInfo.h"
#include "Quib/PropSystem/ObjectManager.h"
#include "platform/AnsiLiteral.h"

namespace {

// `block` is a pointer to member that picks `caption` or `text`, so that both public searches
// share this one test.
CBaseControl* FindByText(const ControlList& controls, TTextInfo CBaseControl::*block, const char* wanted,
                         const char* className) {
    return controls.FindIf([&](const CBaseControl& control) {
        return (!className || control.IsClass(className)) && (!wanted || (control.*block).text == wanted);
    });
}

}  // namespace

// `DescribeClass` stores the answer once per class; `InitInstance` reads it to decide whether a
// new control counts as a listener.
void NoteHearsScreenPos(CClassInfo& info, bool hears) {
    info.hears_screen_pos = hears;
}

CBaseControl::~CBaseControl() {
    // The flag is set only where `InitInstance` raised the counter, so a control whose
    // initialization failed before that lowers nothing.
    if (m_hearsScreenPos) --s_screenPosListeners;
    if (IsAlive()) Dismantle();
    // A handler that was still running may have given the dead control new children.
    DestroyOwnedChildren();
}

int CBaseControl::InitInstance() {
    if (const int result = CObjWithProps::InitInstance()) return result;
    // Without the last test, a second call would count the control twice, while the destructor
    // takes off only one.
    if (const CClassInfo* info = GetClassInfo(); info && info->hears_screen_pos && !m_hearsScreenPos) {
        m_hearsScreenPos = true;
        ++s_screenPosListeners;
    }
    caption.font.SetDefaultName();
    text.font.SetDefaultName();
    return 0;
}

// `parent` stays set, so that the news of each child's end still travels up to the desktop.
void CBaseControl::Dismantle() {
    // Comes first: from here on `SetParent` leaves the control where it is, and `ChangedChildren`
    // no longer reaches for the parent.
    m_life = Life::Gone;
    if (parent && parent->IsAlive()) {
        parent->RemoveChild(this);
    } else if (parent) {
        // A parent that has itself ended gets only the list work, so no override of `RemoveChild`
        // runs for it.
        parent->TakeOutChild(this);
        parent->ChangedChildren();
    }
    DestroyOwnedChildren();
    if (g_toolkit.pObjectManager) g_toolkit.pObjectManager->Remove(this);
}

void CBaseControl::DestroyOwnedChildren() {
    // Copied before the list is emptied, because the end of each child runs code that may change
    // `children`.
    const LiveChildren owned(*this);
    for (CBaseControl* child : children) {
        // One step for each entry, so that a child listed twice here also gets down to 0 and
        // `TakeOutChild` need not search for it.
        if (child) --child->m_listings;
    }
    children.RemoveAll();
    ChangedChildren();
    focused_child = nullptr;
    for (CBaseControl* child : owned) DestroyControl(child);
}

CBaseControl* CBaseControl::CreateChild(CBaseControl* parent, TPoint2D size, TAlign align, TPoint2D pos) {
    auto* control = CreateControl<CBaseControl>(nullptr);
    if (!control) return nullptr;
    control->SetSize(size.x, size.y);
    control->SetAlign(align);
    control->SetPos(pos.x, pos.y);
    // The parent comes last, so that its `AddChild` gets a control with its size and position set.
    // With a null `parent` this does nothing, and the caller holds the control.
    control->SetParent(parent);
    return control;
}

bool CBaseControl::HasStateInChain(TControlStateFlags flags) const {
    return Is(flags) || (parent && parent->HasStateInChain(flags));
}

bool CBaseControl::IsShownInTree() const {
    // The desktop ends the walk whatever its own flags say. A chain that never reaches it counts
    // as shown when each control in it is visible.
    return this == GetDeskTopControl() || (IsVisible() && (!parent || parent->IsShownInTree()));
}

void CBaseControl::Show(bool show) {
    // Equal sides mean that there is something to change: showing (true) what is hidden (true), or
    // the reverse. A control that is minimized but not hidden thus gets neither the hook nor the
    // move to the front.
    if (show != Is(ControlState::hidden)) return;
    const DispatchScope scope;
    state_flags.Set(ControlState::hidden, !show);
    OnShowChanged(show);
    if (show) BringToFront();
}

void CBaseControl::SetParent(CBaseControl* newParent) {
    if (newParent == parent || !IsAlive()) return;
    // A control placed below itself would close the `parent` chain into a ring, and walks such as
    // `IsChildOf` would not end.
    if (newParent && (newParent == this || newParent->IsChildOf(this))) {
        ReportToolkitError("Illegal Parent");
        return;
    }
    if (parent) parent->RemoveChild(this);
    parent = newParent;
    if (!parent) {
        SetRoot(nullptr);
        return;
    }
    parent->AddChild(this);
    if (g_toolkit.pEventQueue) SendEvent(this, EV_PARENT_CHANGED, ProcessEventFlag::send_to_childs);
}

void CBaseControl::AddChild(CBaseControl* child) {
    if (!child) return;
    // This is only reported; the child is added all the same.
    if (!child->GetClassInfo()) {
        ReportToolkitError("Попытка добывить контроль, не имеющий классовую информацию. Caption '%s'."_ansi,
                           child->caption.text);
    }
    children.Add(child);
    ++child->m_listings;
    ChangedChildren();
}

void CBaseControl::RemoveChild(CBaseControl* child) {
    if (child == focused_child) focused_child = nullptr;
    TakeOutChild(child);
    ChangedChildren();
}

bool CBaseControl::TakeOutChild(CBaseControl* child) {
    // The count covers the entries in all lists: 0 proves that there is nothing to find, but more
    // does not prove that an entry is here, so it falls only after a removal.
    if (child && child->m_listings == 0) return false;
    const bool removed = children.Remove(child);
    if (removed && child) --child->m_listings;
    return removed;
}

void CBaseControl::BringToFront(CBaseControl* child) {
    if (!child) {
        if (parent) parent->BringToFront(this);
    } else if (const int index = children.IndexOf(child); index >= 0) {
        // The last child is drawn last, over its siblings: bringing B forward turns A B C D into A
        // C D B.
        MoveChild(index, children.Count() - 1);
    }
}

void CBaseControl::MoveChild(int from, int to) {
    children.MoveItem(from, to);
    ChangedChildren();
}

void CBaseControl::DestroyChildren(const char* className) {
    for (CBaseControl* child : ChildrenOf(ChildOrder::LastToFirst)) {
        if (className && !child->IsClass(className)) continue;
        // This leaves `focused_child` alone; `RemoveChild` clears it when the child is dismantled.
        TakeOutChild(child);
        ChangedChildren();
        DestroyControl(child);
    }
}

int CBaseControl::ForEachChild(const HandlerThunk& visit) {
    int count = 0;
    for (CBaseControl* child : ChildrenOf()) {
        ++count;
        visit.Call({.object = child});
        // The nested count is dropped: children A and B, with three controls under A, give five
        // visits and a result of 2.
        child->ForEachChild(visit);
    }
    return count;
}

CBaseControl* CBaseControl::GetRoot(bool search) const {
    return m_root || !search || !parent ? m_root : parent->GetRoot(true);
}

void CBaseControl::SetRoot(CBaseControl* root) {
    // An unchanged root also ends the walk, which relies on descendants sharing the root of the
    // control above them.
    if (root == m_root) return;
    m_root = root;
    for (CBaseControl* child : children.Reversed()) child->SetRoot(root);
}

bool CBaseControl::IsChildOf(const CBaseControl* ancestor) const {
    for (const CBaseControl* control = parent; control; control = control->parent) {
        if (control == ancestor) return true;
    }
    return false;
}

bool CBaseControl::CheckAncestorFlag(const CBaseControl* stop) const {
    // The loop stops at a `desktop_root` before it looks for `system_control`, so a control that
    // is both has to be answered here.
    if (abilities.Has(Ability::desktop_root | Ability::system_control)) return true;
    for (const CBaseControl* control = this; control && control != stop; control = control->parent) {
        if (control->Can(Ability::desktop_root) || (control != this && control == GetDeskTopControl())) break;
        if (control->Can(Ability::system_control)) return true;
    }
    return false;
}

CBaseControl* CBaseControl::GetParentForm() {
    if (IsForm()) return this;
    return parent ? parent->GetParentForm() : nullptr;
}

CBaseControl* CBaseControl::FindChild(const char* childCaption, const char* className) const {
    return FindByText(children, &CBaseControl::caption, childCaption, className);
}

CBaseControl* CBaseControl::FindChildByText(const char* childText, const char* className) const {
    return FindByText(children, &CBaseControl::text, childText, className);
}

CBaseControl* CBaseControl::FindControlById(const char* name) const {
    if (!name) return nullptr;
    for (CBaseControl* child : children) {
        if (child->GetName() == name) return child;
        // A whole subtree is searched before the next sibling, so a match inside the first child
        // wins over the second child itself.
        if (CBaseControl* found = child->FindControlById(name)) return found;
    }
    return nullptr;
}
