#include "Quib/Controls/ScrolledControl.h"

#include "Quib/Controls/ScrollBar.h"
#include "Quib/PropSystem/Registration.h"

OBJ_WITH_PROPS_CPP_DECL(CScrolledControl);

namespace {

// Both leave the bars in, so that the decision to show one does not depend on those that are shown: content measured
// with the shown bars taken off, where it is less than a bar too large both ways, would show both bars in one frame and
// hide them in the next, and where it is less than a bar too wide beside a shown vertical bar, would hide what lies
// under that bar with no way to scroll to it.
constexpr ClientRectFlags kContentExtent =
    ClientRect::FromInsideBorder | ClientRect::IgnoreClientChild | ClientRect::IncludeScrollBars;
constexpr ClientRectFlags kViewExtent = kScrollView | ClientRect::BelowMenuBar;

void Place(CBaseControl& control, TPoint2D pos, TPoint2D size) {
    control.SetPos(pos.x, pos.y);
    control.SetSize(size.x, size.y);
}

/// Looks the bar up only when there is something to move: that costs more than the rest.
void ScrollHome(int32_t& offset, const WeakRef<CScrollBar>& bar) {
    if (offset == 0) return;
    offset = 0;
    if (CScrollBar* live = bar) live->value = 0;
}

}  // namespace

void CScrolledControl::Register() {
    REGISTER_CLASS_INTERNAL(CScrolledControl, CBaseControl, ECIF_GUI_DEFAULT)
        .Property("vert_sb", &CScrolledControl::vert_sb)
        .Property("horz_sb", &CScrolledControl::horz_sb)
        .Property("auto_bt", &CScrolledControl::auto_bt)
        .Event(EVENT_INFO(EV_THIS_CONTROL_TOP_LEFT_CHANGED, "OnTopLeftChanged", PFN_CONTROL_NOTIFICATION))
        .Handler(EV_THIS_CONTROL_TOP_LEFT_CHANGED, &CScrolledControl::OnTopLeftChanged)
        .Handler(EV_ANY_MOUSE_WHEEL, &CScrolledControl::ScrollByWheel);
}

CScrolledControl::CScrolledControl() {
    abilities.Set(kAllowsBothBars | Ability::virtual_scrolling);
}

int CScrolledControl::InitInstance() {
    if (const int error = CBaseControl::InitInstance()) return error;
    if (!(auto_bt = CreateChild<CImageButton>())) return -1;
    auto_bt->SetSize(CScrollBar::kThickness, CScrollBar::kThickness);
    AdoptPart(*auto_bt);
    return (vert_sb = CreateBar(TScrollBarKind::vert)) && (horz_sb = CreateBar(TScrollBarKind::horz)) ? 0 : -1;
}

void CScrolledControl::AdoptPart(CBaseControl& part) const {
    part.Show(false);
    part.draw_flags.Set(ControlDraw::include_scrollbars_area);
    part.abilities.Set(kUnscrolled | Ability::no_accept_focus);
    part.state_flags.Set(ControlState::internal_part);
    part.window_color = window_color;
}

CScrollBar* CScrolledControl::CreateBar(TScrollBarKind kind) {
    auto* bar = CreateChild<CScrollBar>();
    if (!bar) return nullptr;
    bar->SetKind(kind);
    bar->scrolled_ctrl = this;
    AdoptPart(*bar);
    for (CBaseControl* button : bar->children) button->abilities.Set(Ability::no_accept_focus);
    return bar;
}

bool CScrolledControl::IsInternalChild(const CBaseControl* child) const {
    // Asked of every child whenever the client area is measured, which for a long list is thousands of times a frame.
    return child && (auto_bt.Refers(child) || vert_sb.Refers(child) || horz_sb.Refers(child));
}

CScrollBar* CScrolledControl::GetBarInUse(const WeakRef<CScrollBar>& bar, Ability ability) const {
    if (!Can(ability)) return nullptr;
    CScrollBar* live = bar;
    return live && !live->Is(ControlState::hidden) ? live : nullptr;
}

TRect2D CScrolledControl::GetClientRect(ClientRectFlags flags) const {
    TRect2D rect = CBaseControl::GetClientRect(flags);
    if (flags.Has(ClientRect::IncludeScrollBars)) return rect;
    if (const CScrollBar* bar = GetBarInUse(vert_sb, kAllowsVertBar)) rect.right = WrappingSub(rect.right, bar->size.x);
    if (const CScrollBar* bar = GetBarInUse(horz_sb, kAllowsHorzBar)) {
        rect.bottom = WrappingSub(rect.bottom, bar->size.y);
    }
    return rect;
}

void CScrolledControl::Update() {
    if (!Is(ControlState::hidden)) {
        UpdateScrollBars();
        if (m_shownBars.Any() && auto_bt) PlaceBars();
    }
    CBaseControl::Update();
}

void CScrolledControl::UpdateScrollBars() {
    const TPoint2D content = GetClientRect(kContentExtent).GetSize();
    const TPoint2D view = GetClientRect(kViewExtent).GetSize();
    const bool isTooWide = content.x > view.x;
    const bool isTooTall = content.y > view.y;
    if (!isTooWide) ScrollHome(top_left.x, horz_sb);
    if (!isTooTall) ScrollHome(top_left.y, vert_sb);

    const ShownBars wanted{.horz = isTooWide && Can(kAllowsHorzBar), .vert = isTooTall && Can(kAllowsVertBar)};
    if (wanted == m_shownBars) return;
    m_shownBars = wanted;
    if (horz_sb) horz_sb->Show(wanted.horz);
    if (vert_sb) vert_sb->Show(wanted.vert);
    if (auto_bt) auto_bt->Show(wanted.Any());
}

void CScrolledControl::PlaceBars() {
    const TPoint2D corner = GetClientRect(kScrollView).GetSize() - auto_bt->size;
    if (m_shownBars.horz && horz_sb) Place(*horz_sb, {0, corner.y}, {corner.x, horz_sb->size.y});
    if (m_shownBars.vert && vert_sb) Place(*vert_sb, {corner.x, 0}, {vert_sb->size.x, corner.y});
    auto_bt->SetPos(corner.x, corner.y);
}

void CScrolledControl::SyncScrollBars() {
    if (horz_sb) horz_sb->value = top_left.x;
    if (vert_sb) vert_sb->value = top_left.y;
}

int CScrolledControl::OnTopLeftChanged() {
    CallExternalHandler(EV_THIS_CONTROL_TOP_LEFT_CHANGED, this);
    return 0;
}

int CScrolledControl::ScrollByWheel(CMouseEvent* event) {
    CScrollBar* bar = GetBarInUse(vert_sb, kAllowsVertBar);
    if (!bar) bar = GetBarInUse(horz_sb, kAllowsHorzBar);
    if (bar) bar->ScrollByWheel(event);
    return 0;
}

CBaseControl* CScrolledControl::FindControlAt(TPoint2D point, FindFlags flags) {
    if (CBaseControl* part = FindScrollPartAt(point, flags)) return part;
    if (CBaseControl* child = CBaseControl::FindControlAt(point, flags)) return child;
    return HitTest(point) != HitArea::Outside ? this : nullptr;
}

CBaseControl* CScrolledControl::FindScrollPartAt(TPoint2D point, FindFlags flags) const {
    // In a form that is minimized to its header, the clipped corner button lies over the close button.
    if (!GetClientRect(kScrollView).Contains(point)) return nullptr;

    for (CScrollBar* bar : {vert_sb.Get(), horz_sb.Get()}) {
        if (HitTestOther(point, bar, {}) == HitArea::Outside) continue;
        CBaseControl* button = FindControlThrough(point, flags, bar);
        return button ? button : bar;
    }
    return HitTestOther(point, auto_bt, {}) != HitArea::Outside ? auto_bt.Get() : nullptr;
}
