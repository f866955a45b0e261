// The walks by which the designers select, copy and save controls.

#include "Quib/Controls/BaseControl.h"

namespace {

constexpr TControlAbilities kNeverDesigned = Ability::part_of_another | Ability::system_control;

void AddOnce(ControlList& list, CBaseControl* control) {
    if (!list.Contains(control)) list.Add(control);
}

/// Touching counts.
bool Overlap(const TRect2D& a, const TRect2D& b) {
    return a.top <= b.bottom && a.left <= b.right && a.bottom >= b.top && a.right >= b.left;
}

bool HasCornerIn(const TRect2D& rect, const TRect2D& frame) {
    return frame.Contains(rect.GetTopLeft()) || frame.Contains(rect.GetBottomRight()) ||
           frame.Contains({rect.right, rect.top}) || frame.Contains({rect.left, rect.bottom});
}

}  // namespace

void CBaseControl::CollectTree(ControlList& list) {
    AddOnce(list, this);
    for (CBaseControl* child : children) {
        if (!child->Can(Ability::part_of_another)) child->CollectTree(list);
    }
}

void CBaseControl::ForEachInTree(ControlList* out, const CBaseControl* control, int* directCount) {
    ControlList found;
    for (CBaseControl* child : control->children) {
        if (!child->Can(kNeverDesigned)) child->CollectTree(found);
    }
    if (directCount) {
        // A child listed twice among the children is collected once, and counts once.
        *directCount = 0;
        for (const CBaseControl* collected : found) *directCount += collected->parent == control ? 1 : 0;
    }
    if (out) *out = std::move(found);
}

CBaseControl* CBaseControl::ReduceToTopmost(const ControlList& in, ControlList* out) {
    ControlList topmost;
    for (CBaseControl* control : in) {
        const auto isAncestor = [control](const CBaseControl& other) { return control->IsChildOf(&other); };
        if (!in.FindIf(isAncestor)) topmost.Add(control);
    }
    CBaseControl* first = topmost.First();
    if (out) *out = std::move(topmost);
    return first;
}

void CBaseControl::CollectInRect(const CBaseControl* parent, ControlList& list, const TRect2D& rect,
                                 CollectFlags flags) {
    if (flags.Has(CollectFlag::ClearFirst)) list.RemoveAll();
    if (!parent) return;
    for (CBaseControl* child : parent->children) {
        if (child->Can(kNeverDesigned) || (flags.Has(CollectFlag::SkipHidden) && !child->IsVisible())) continue;
        // Where the child is drawn: counted from the parent's client corner and its scrolling. Its position put on the
        // parent's outer corner would lie a border and a header away, and a band would take what it does not cover.
        const TRect2D onScreen = child->ClientRectToScreen(child->GetOuterRect());
        if (!(flags.Has(CollectFlag::ByCorners) ? HasCornerIn(onScreen, rect) : Overlap(onScreen, rect))) continue;
        AddOnce(list, child);
        if (flags.Has(CollectFlag::Descend)) CollectInRect(child, list, rect, flags.Without(CollectFlag::ClearFirst));
    }
}
