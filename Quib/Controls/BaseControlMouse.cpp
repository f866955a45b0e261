// Hit testing, moving and sizing with the mouse, and the shape of the pointer.

#include "Quib/Controls/BaseControl.h"
#include "Quib/GUIShared/Toolkit.h"
#include "Quib/RendererWrapper/MousePointer.h"
#include "Quib/RendererWrapper/RendererWrapper.h"

namespace {

/// On both sides of an edge.
constexpr int kEdgeMargin = 3;
constexpr int kCornerLengthInMargins = 3;

enum Side : unsigned { kLeft = 1, kTop = 2, kRight = 4, kBottom = 8 };

/// An area by which a control can be dragged.
struct Grip {
    HitArea area;
    unsigned sides;  ///< that follow the mouse
    TControlAbilities needsAnyOf;
    TAlign freeWhenDocked;  ///< the side at which a control may dock and keep this edge
    TMousePointerID pointer;
};

using enum Ability;

constexpr Grip kGrips[] = {
    {HitArea::Header, kLeft | kTop | kRight | kBottom, kMovable, TAlign::none, TMousePointerID::move},
    {HitArea::TopLeft, kTop | kLeft, kMovable | kSizable, TAlign::none, TMousePointerID::tl_br_size},
    {HitArea::Top, kTop, vert_move | vert_size, TAlign::bottom, TMousePointerID::vert_size},
    {HitArea::TopRight, kTop | kRight, kSizable | vert_move, TAlign::none, TMousePointerID::tr_bl_size},
    {HitArea::Right, kRight, horz_size, TAlign::left, TMousePointerID::hor_size},
    {HitArea::BottomRight, kBottom | kRight, kSizable, TAlign::none, TMousePointerID::tl_br_size},
    {HitArea::Bottom, kBottom, vert_size, TAlign::top, TMousePointerID::vert_size},
    {HitArea::BottomLeft, kBottom | kLeft, kSizable | hor_move, TAlign::none, TMousePointerID::tr_bl_size},
    {HitArea::Left, kLeft, hor_move | horz_size, TAlign::right, TMousePointerID::hor_size},
};

const Grip* FindGrip(HitArea area) {
    for (const Grip& grip : kGrips) {
        if (grip.area == area) return &grip;
    }
    return nullptr;
}

bool IsFreeToDrag(const Grip& grip, TAlign align) {
    if (grip.area == HitArea::Header || align == TAlign::none) return true;
    const bool isCorner = grip.freeWhenDocked == TAlign::none;
    return !isCorner && (align == grip.freeWhenDocked || align == TAlign::center || align == TAlign::absolute_center);
}

std::optional<HitArea> FindEdge(TPoint2D point, const TRect2D& outer, int margin) {
    const TRect2D inner = TRect2D(outer).Deflate(margin);
    const TRect2D betweenCorners = TRect2D(outer).Deflate(margin * kCornerLengthInMargins);
    if (point.x < inner.left && point.y < betweenCorners.top) return HitArea::TopLeft;
    if (point.x < inner.left && point.y > betweenCorners.bottom) return HitArea::BottomLeft;
    if (point.x > inner.right && point.y < betweenCorners.top) return HitArea::TopRight;
    // This corner alone is no longer than it is wide.
    if (point.x > inner.right && point.y > inner.bottom) return HitArea::BottomRight;
    if (point.x < inner.left) return HitArea::Left;
    if (point.y < inner.top) return HitArea::Top;
    if (point.x > inner.right) return HitArea::Right;
    if (point.y > inner.bottom) return HitArea::Bottom;
    return std::nullopt;
}

/// The lowest is hit first. Unlike in drawing, `order_change` outweighs `stay_on_top`.
int HitLayerOf(const CBaseControl& child) {
    constexpr int kTopLayer = LiveChildren::kLayerCount - 1;
    return kTopLayer - (child.Can(system_control) << 3 | child.Can(order_change) << 2 | child.Can(stay_on_top) << 1 |
                        int{child.align != TAlign::none});
}

bool IsSearched(const CBaseControl& control, TPoint2D point, FindFlags flags) {
    if (flags.Has(FindFlag::SystemOnly) && !control.Can(system_control)) return false;
    if (flags.Has(FindFlag::ShownOnly) && !(control.Draws(ControlDraw::child_windows) && control.IsVisible())) {
        return false;
    }
    return flags.Has(FindFlag::Unbounded) || control.GetOuterRect().Contains(point);
}

bool CanBeFound(const CBaseControl& child, FindFlags flags) {
    return child.IsVisible() && !(flags.Has(FindFlag::SkipDisabled) && child.Is(ControlState::disabled)) &&
           !(flags.Has(FindFlag::SkipParts) && child.Can(part_of_another));
}

void ShowPointer(TMousePointerID id) {
    CMousePointerEx* pointers = g_toolkit.pRenderer ? g_toolkit.pRenderer->GetMousePointer() : nullptr;
    if (pointers) pointers->SetPointer(id, false);
}

}  // namespace

CBaseControl* CBaseControl::FindControlAt(TPoint2D point, FindFlags flags) {
    if (!IsSearched(*this, point, flags)) return nullptr;
    const bool onHeader = Draws(ControlDraw::header) && point.y < header_height;
    const TPoint2D onScreen = ClientToScreen(point);

    const ChildOrder order = Can(back_find_direction) ? ChildOrder::FirstToLast : ChildOrder::LastToFirst;
    for (CBaseControl* child : LiveChildren(*this, order, HitLayerOf)) {
        if (!CanBeFound(*child, flags) || (onHeader && !child->Draws(ControlDraw::include_header_area))) continue;
        const TPoint2D inChild = child->ScreenToClient(onScreen);
        if (child->HitTest(inChild, HitFlag::InsideOnly) == HitArea::Outside) continue;

        CBaseControl* deeper = flags.Has(FindFlag::Descend) ? child->FindControlAt(inChild, flags) : nullptr;
        return deeper && (!flags.Has(FindFlag::SystemOnly) || deeper->Can(system_control)) ? deeper : child;
    }
    return nullptr;
}

HitArea CBaseControl::HitTest(TPoint2D point, HitFlags flags) const {
    const TRect2D outer = GetOuterRect();
    const int margin = flags.Has(HitFlag::NoEdges) ? 0 : kEdgeMargin;
    if (!flags.Has(HitFlag::InsideOnly) && TRect2D(outer).Inflate(margin).Contains(point)) {
        const bool hasEdges = Draws(ControlDraw::border) || g_GUIModeFlags.Has(GUIMode::design_mode);
        if (const std::optional<HitArea> edge = FindEdge(point, outer, margin); edge && hasEdges) return *edge;
        const int headerBottom = WrappingAdd(header_height, hasEdges ? border_size : 0);
        if (Draws(ControlDraw::header) && point.y < headerBottom) return HitArea::Header;
    }
    return outer.Contains(point) ? HitArea::Inside : HitArea::Outside;
}

HitArea CBaseControl::HitTestOther(TPoint2D point, const CBaseControl* other, HitFlags flags) const {
    if (!other || !other->IsVisible()) return HitArea::Outside;
    return other->HitTest(other->ScreenToClient(ClientToScreen(point)), flags);
}

CBaseControl* CBaseControl::FindControlThrough(TPoint2D point, FindFlags flags, CBaseControl* other) const {
    if (!other || HitTest(point) == HitArea::Outside) return nullptr;
    return other->FindControlAt(other->ScreenToClient(ClientToScreen(point)), flags);
}

HitArea CBaseControl::FilterSizingArea(HitArea area) const {
    if (align == TAlign::client) return HitArea::Outside;
    const Grip* grip = FindGrip(area);
    return !grip || (Can(grip->needsAnyOf) && IsFreeToDrag(*grip, align)) ? area : HitArea::Outside;
}

HitArea CBaseControl::FilterDesignArea(HitArea area) const {
    if (align == TAlign::client) return HitArea::Outside;
    return !FindGrip(area) || design_mode_flags.HasAny(IsEdge(area) ? kDesignSize : kDesignMove) ? area
                                                                                                 : HitArea::Outside;
}

void CBaseControl::ResizeByHitArea(HitArea area, TPoint2D delta, std::optional<TPoint2D> basePos,
                                   std::optional<TPoint2D> baseSize) {
    const Grip* grip = FindGrip(area);
    const auto shiftOf = [sides = grip ? grip->sides : 0, delta](Side horizontal, Side vertical) {
        return TPoint2D(sides & horizontal ? delta.x : 0, sides & vertical ? delta.y : 0);
    };
    const TPoint2D newPos = basePos.value_or(pos) + shiftOf(kLeft, kTop);
    const TPoint2D newSize = ApplySizeLimits(baseSize.value_or(size) + shiftOf(kRight, kBottom) - shiftOf(kLeft, kTop));

    const DispatchScope scope;
    if (newPos != pos) SetPos(newPos.x, newPos.y);
    if (newSize != size) SetSize(newSize.x, newSize.y);
}

void CBaseControl::SetPointerForArea(HitArea area) {
    const Grip* grip = FindGrip(area == HitArea::Inside ? HitArea::Header : area);
    ShowPointer(grip ? grip->pointer : TMousePointerID::def_arrow);
}

void CBaseControl::SetMousePointer(TMousePointerID id) {
    if (id == mouse_pointer) return;
    mouse_pointer = id;
    if (Is(ControlState::mouse_entered)) ShowPointer(id);
}

void CBaseControl::SetMouseEntered(TPoint2D point, bool entered) {
    state_flags.Set(ControlState::mouse_entered, entered);
    if (entered) {
        if (mouse_pointer != TMousePointerID::none) ShowPointer(mouse_pointer);
    } else {
        if (!m_root) m_root = GetRoot(true);
        if (!m_root) return;
        const CBaseControl* next = m_root->FindControlAt(ClientToScreen(point), FindFlag::Descend);
        const bool hasPointer = next && next->mouse_pointer != TMousePointerID::none;
        ShowPointer(hasPointer ? next->mouse_pointer : TMousePointerID::def_arrow);
    }
}
