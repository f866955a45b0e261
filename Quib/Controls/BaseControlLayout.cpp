// Coordinates, the client rectangle, docking, and changes of size and position.

#include <algorithm>
#include <utility>

#include "Quib/Controls/BaseControl.h"

namespace {

constexpr ClientRectFlags kDockingArea = kClientArea | ClientRect::FromInsideBorder | ClientRect::IncludeHeader;

bool IsSide(TAlign align) {
    return align >= TAlign::top && align <= TAlign::right;
}

/// Cuts a strip as thick as `size` off one side of `area`, and returns it.
TRect2D TakeStrip(TRect2D& area, TAlign side, TPoint2D size) {
    TRect2D strip = area;
    switch (side) {
        case TAlign::top:
            area.top = strip.bottom = WrappingAdd(area.top, size.y);
            break;
        case TAlign::left:
            area.left = strip.right = WrappingAdd(area.left, size.x);
            break;
        case TAlign::bottom:
            area.bottom = strip.top = WrappingSub(area.bottom, size.y);
            break;
        case TAlign::right:
            area.right = strip.left = WrappingSub(area.right, size.x);
            break;
        default:
            break;
    }
    return strip;
}

void WidenToHold(TRect2D& area, const TRect2D& other) {
    area = {std::min(area.left, other.left), std::min(area.top, other.top), std::max(area.right, other.right),
            std::max(area.bottom, other.bottom)};
}

/// Whether a measure with these flags looks at the child at all, which is cheaper to ask than whether it takes room.
bool IsMeasured(const CBaseControl& child, ClientRectFlags flags) {
    if (child.align != TAlign::none) return !flags.Has(ClientRect::IgnoreDockedChildren);
    return !flags.Has(ClientRect::IgnoreFreeChildren) && !child.Draws(ControlDraw::include_header_area);
}

/// Whether `WidenToHold` would leave `area` as it is.
bool Encloses(const TRect2D& area, const TRect2D& other) {
    return other.left >= area.left && other.top >= area.top && other.right <= area.right && other.bottom <= area.bottom;
}

/// Widens `area` to hold the unaligned children from `first` up to `end` that `takesRoom(child)`. Widening is the same
/// in any order, so they are taken from the last back: nearly every row of a long list then lies inside what the rows
/// below it have widened the area to, which is cheaper to ask than whether the row takes room. With `kPassesRows`, the
/// rows of a stack among them, which all take room, widen it by what they cover, and the other children among those
/// rows, which are unaligned, one by one.
template <bool kPassesRows, class TakesRoom>
void WidenToHoldRun(TRect2D& area, const CBaseControl& parent, int first, int end, ChildSpan rows,
                    const TakesRoom& takesRoom) {
    const ControlList& children = parent.children;
    for (int index = end - 1; index >= first; --index) {
        if (kPassesRows && index == rows.end - 1) {
            const RowStack& stack = *parent.GetRowStack();
            TRect2D extent;
            if (stack.GetExtent(parent, extent)) WidenToHold(area, extent);
            for (const int stranger : stack.Strangers()) {
                const CBaseControl& child = *children[stranger];
                if (takesRoom(child)) WidenToHold(area, TRect2D::FromSize(child.pos, child.size));
            }
            index = rows.first;
            continue;
        }
        const CBaseControl& child = *children[index];
        const TRect2D rect = TRect2D::FromSize(child.pos, child.size);
        if (!Encloses(area, rect) && takesRoom(child)) WidenToHold(area, rect);
    }
}

/// The index of the first aligned child from `index` on, or the count; with `kPassesRows` the rows of a stack, which
/// dock none, are passed over.
template <bool kPassesRows>
int FindAligned(const ControlList& children, int index, ChildSpan rows) {
    const int count = children.Count();
    for (; index < count; ++index) {
        if (kPassesRows && index == rows.first) index = rows.end;
        if (index < count && children[index]->align != TAlign::none) break;
    }
    return std::min(index, count);
}

/// For an aligned child that takes room.
void CutStripOf(const CBaseControl& child, TRect2D& area, ClientRectFlags flags) {
    TakeStrip(area, child.align, child.size);
    if (child.align == TAlign::client && !flags.Has(ClientRect::IgnoreClientChild)) area = {};
}

bool IsClient(TAlign align) {
    return align == TAlign::client;
}

bool IsDocked(TAlign align) {
    return IsSide(align) || IsClient(align);
}

/// The rows of a stack that holds, which the walks may pass over.
ChildSpan PassedRows(const CBaseControl& parent) {
    const RowStack* stack = parent.GetRowStack();
    return stack ? stack->Passed() : ChildSpan{};
}

/// Whether a docking loop over the children would dock any: cheaper than a copy of the list for a loop that would pass
/// over every child. The rows of a stack dock none.
bool HasShownChildAligned(const CBaseControl& parent, bool (*matches)(TAlign)) {
    const auto docks = [matches](const CBaseControl& child) { return matches(child.align) && child.IsVisible(); };
    const ControlList& children = parent.children;
    const ChildSpan rows = PassedRows(parent);
    if (rows.IsEmpty()) {
        for (const CBaseControl* child : children) {
            if (docks(*child)) return true;
        }
        return false;
    }
    for (int index = 0; index < children.Count(); ++index) {
        if (index == rows.first) index = rows.end;
        if (index < children.Count() && docks(*children[index])) return true;
    }
    return false;
}

/// The runs of unaligned children between the aligned ones, each of which cuts the area as it stands.
template <bool kPassesRows>
TRect2D MeasureRuns(const CBaseControl& parent, TRect2D area, ClientRectFlags flags, ChildSpan rows) {
    const auto takesRoom = [&parent, flags](const CBaseControl& child) {
        return IsMeasured(child, flags) && child.IsVisible() && !child.Draws(ControlDraw::screen_positioned) &&
               !child.Is(ControlState::internal_part) && !parent.IsInternalChild(&child);
    };
    const ControlList& children = parent.children;
    for (int runStart = 0;;) {
        const int aligned = FindAligned<kPassesRows>(children, runStart, rows);
        if (!flags.Has(ClientRect::IgnoreFreeChildren)) {
            WidenToHoldRun<kPassesRows>(area, parent, runStart, aligned, rows, takesRoom);
        }
        if (aligned == children.Count()) return area;
        if (takesRoom(*children[aligned])) CutStripOf(*children[aligned], area, flags);
        runStart = aligned + 1;
    }
}

/// Widens `area` by the children that lie outside it, and cuts the strips of the docked ones off it, as `flags` say.
/// Apart from the client area's own measure, which is asked for far more often and should not pay for this loop's
/// registers.
[[gnu::noinline]] TRect2D MeasureChildren(const CBaseControl& parent, TRect2D area, ClientRectFlags flags) {
    // An edit's and a check box's drawing measure theirs, which have none.
    if (parent.children.IsEmpty()) return area;
    const ChildSpan rows = PassedRows(parent);
    return rows.IsEmpty() ? MeasureRuns<false>(parent, area, flags, rows)
                          : MeasureRuns<true>(parent, area, flags, rows);
}

/// `amount` on those axes on which the child has the ability.
TPoint2D Followed(const CBaseControl& child, Ability horizontal, Ability vertical, TPoint2D amount) {
    return {child.Can(horizontal) ? amount.x : 0, child.Can(vertical) ? amount.y : 0};
}

}  // namespace

TPoint2D CBaseControl::GetScreenPos(const CBaseControl* stop) const {
    if (!parent || Draws(ControlDraw::screen_positioned)) return pos;
    if (this == stop) return GetCornerInParent();
    return GetCornerInParent() + parent->GetClientOrigin() + parent->GetScreenPos(stop);
}

TPoint2D CBaseControl::FindDrawingScreenPos() const {
    if (!parent || !parent->m_drawingScreenPos || Draws(ControlDraw::screen_positioned)) return GetScreenPos();
    return GetCornerInParent() + parent->GetClientOrigin() + *parent->m_drawingScreenPos;
}

TRect2D CBaseControl::GetClientRect(ClientRectFlags flags) const {
    TRect2D area = flags.Has(ClientRect::Insets) ? TRect2D() : GetOuterRect();
    if (Draws(ControlDraw::border)) {
        area.Deflate(border_size);
        if (flags.Has(ClientRect::FromInsideBorder)) area.SubScalar(border_size);
    }
    if (flags.Has(ClientRect::Header)) return TakeStrip(area, TAlign::top, {0, header_height});
    if (Draws(ControlDraw::header) && !flags.Has(ClientRect::IncludeHeader)) {
        TakeStrip(area, TAlign::top, {0, header_height});
    }
    if (flags.Has(kClientArea)) return area;

    if (!flags.HasAny(kClientArea)) area.MoveToOrigin();
    return MeasureChildren(*this, area, flags);
}

void CBaseControl::SetPos(int x, int y) {
    const DispatchScope scope;
    OnPosChanging(x, y);
    const TPoint2D old = std::exchange(pos, {x, y});
    OnPosChanged(old.x, old.y);
    // Also when nothing moved: docking sets the same place again in every frame, and the descendants are told each
    // time, when any control hears of it.
    if (s_screenPosListeners > 0) NotifyScreenPosChanged(0);
}

void CBaseControl::NotifyScreenPosChanged(int value) {
    OnScreenPosChanged(value);
    for (CBaseControl* child : children.Reversed()) child->NotifyScreenPosChanged(0);
}

void CBaseControl::SetSize(int width, int height) {
    const TPoint2D wanted(std::max(width, kMinSize), std::max(height, kMinSize));
    if (wanted == size) return;
    const DispatchScope scope;
    OnSizeChanged(wanted.x, wanted.y);
    const TPoint2D old = std::exchange(size, wanted);
    ResizeChildren(old.x, old.y);
}

void CBaseControl::ResizeChildren(int oldWidth, int oldHeight) {
    const TPoint2D growth = size - TPoint2D(oldWidth, oldHeight);
    for (CBaseControl* child : ChildrenOf(ChildOrder::LastToFirst)) {
        if (child->Can(Ability::rel_x | Ability::rel_y)) {
            const TPoint2D moved = child->pos + Followed(*child, Ability::rel_x, Ability::rel_y, growth);
            child->SetPos(moved.x, moved.y);
        }
        if (child->Can(Ability::rel_width | Ability::rel_height)) {
            const TPoint2D grown = child->size + Followed(*child, Ability::rel_width, Ability::rel_height, growth);
            child->SetSize(grown.x, grown.y);
        }
    }
}

TPoint2D CBaseControl::ApplySizeLimits(TPoint2D wanted) const {
    const auto& [min, max, flags] = size_limits;
    if (flags.Has(SizeLimit::min_width)) wanted.x = std::max(wanted.x, min.x);
    if (flags.Has(SizeLimit::min_height)) wanted.y = std::max(wanted.y, min.y);
    if (flags.Has(SizeLimit::max_width)) wanted.x = std::min(wanted.x, max.x);
    if (flags.Has(SizeLimit::max_height)) wanted.y = std::min(wanted.y, max.y);
    return wanted;
}

void CBaseControl::SetAlign(TAlign side) {
    align = side;
    ChangedKind();
    if (parent) parent->AlignChildren();
}

void CBaseControl::AlignChildren() {
    // Most controls dock nothing, and the rows of a list number thousands.
    if (!IsVisible() || !HasShownChildAligned(*this, IsDocked)) return;
    const DispatchScope scope;
    TRect2D area = GetClientRect(kDockingArea);
    if (Draws(ControlDraw::header)) TakeStrip(area, TAlign::bottom, {0, header_height});

    const ChildOrder order = Can(Ability::back_align_direction) ? ChildOrder::LastToFirst : ChildOrder::FirstToLast;
    if (HasShownChildAligned(*this, IsSide)) {
        for (CBaseControl* child : ChildrenOf(order)) {
            if (!child->IsVisible() || !IsSide(child->align)) continue;
            const TRect2D strip = TakeStrip(area, child->align, child->size);
            child->SetPos(strip.left, strip.top);
            child->SetSize(strip.Width(), strip.Height());
        }
    }
    // Docking the sides may have run handlers that changed the children.
    if (!HasShownChildAligned(*this, IsClient)) return;
    for (CBaseControl* child : ChildrenOf()) {
        if (!child->IsVisible() || !IsClient(child->align)) continue;
        child->SetSize(area.Width(), area.Height());
        child->SetPos(area.left, area.top);
        area = TRect2D::FromSize(area.GetTopLeft(), {-1, -1});  // nothing is left for a second one
    }
}

CBaseControl* CBaseControl::FindChildByAlign(const CBaseControl* child, TAlign side) const {
    if (!IsSide(side) || !child || child->align != side) return nullptr;
    for (int index = children.IndexOf(child) - 1; index >= 0; --index) {
        if (children[index]->align == side) return children[index];
    }
    return nullptr;
}
