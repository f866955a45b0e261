// What a control does in every frame: its update and its drawing.

#include <algorithm>
#include <utility>

#include "Quib/Controls/BaseControl.h"
#include "Quib/RendererWrapper/RendererWrapper.h"
#include "base/Color.h"

namespace {

constexpr int kCaptionIndent = 4;
constexpr int kOpaque = 0xff;

constexpr TControlAbilities kLayerAbilities = Ability::system_control | Ability::stay_on_top | Ability::order_change;

/// Each trait outweighs all that stand after it.
int DrawLayerOf(const CBaseControl& child) {
    // Asked of every row of a list in every frame, and the rows have none of them.
    if (!child.Can(kLayerAbilities)) return int{child.align != TAlign::none};
    return child.Can(Ability::system_control) << 3 | child.Can(Ability::stay_on_top) << 2 |
           child.Can(Ability::order_change) << 1 | int{child.align != TAlign::none};
}

/// `DrawLayerOf` where the copy of the children sees it.
constexpr auto kDrawLayers = [](const CBaseControl& child) { return DrawLayerOf(child); };

/// What lets a child draw outside its parent's client area.
constexpr TControlDrawFlags kOutsideClientArea =
    ControlDraw::include_header_area | ControlDraw::include_scrollbars_area;

/// The part of its parent that a child may draw on.
ClientRectFlags AreaOpenTo(const CBaseControl& child) {
    ClientRectFlags flags = kClientArea;
    flags.Set(ClientRect::IncludeHeader, child.Draws(ControlDraw::include_header_area));
    flags.Set(ClientRect::IncludeScrollBars, child.Draws(ControlDraw::include_scrollbars_area));
    return flags;
}

/// The rows of a stack that are scrolled away would do nothing in their `UpdateTree`, and are passed over. The children
/// before them come first, since a scroll bar among them may scroll the rows; the rows in view are found after that.
void UpdateChildrenAndRows(CBaseControl& control, RowStack& rows) {
    rows.Check(control);
    if (!rows.Holds()) {
        for (CBaseControl* child : control.ChildrenOf()) child->UpdateTree();
        return;
    }
    const int first = rows.Passed().first;
    const ChildSpan before[] = {{0, first}};
    for (CBaseControl* child : LiveChildren(control, before)) child->UpdateTree();
    // A handler of those may have changed the children.
    RowStack::Visits visits{.spans = {ChildSpan{first, control.children.Count()}}, .count = 1};
    if (rows.Holds()) visits = rows.FindVisits(control);
    std::span<const ChildSpan> rest = visits.Spans();
    if (!rest.empty() && rest.front().end <= first) rest = rest.subspan(1);
    for (CBaseControl* child : LiveChildren(control, rest)) child->UpdateTree();
}

/// `UpdateTree` in a scope of its own, apart from the update of a control without children inside the walk, which is
/// most of them and should pay neither for the copy of a list nor for the registers of this loop.
[[gnu::noinline]] void UpdateChildrenThenSelf(CBaseControl& control) {
    const DispatchScope scope;
    if (RowStack* rows = control.GetRowStack()) {
        UpdateChildrenAndRows(control, *rows);
    } else {
        for (CBaseControl* child : control.ChildrenOf()) child->UpdateTree();
    }
    if (control.IsAlive()) control.Update();
}

}  // namespace

// Out of line: inlined into the loop above behind a guess at the child's class, it would cost the rows of a long list,
// which have an `UpdateTree` of their own.
[[gnu::noinline]] void CBaseControl::UpdateTree() {
    // A scope inside another changes nothing, and in the walk the parent's loop holds one.
    if (children.IsEmpty() && DispatchScope::IsOpen()) {
        if (IsAlive()) Update();
        return;
    }
    UpdateChildrenThenSelf(*this);
}

void CBaseControl::Update() {
    if (!children.IsEmpty()) AlignChildren();
    const bool wasHidden = std::exchange(m_previousState, state_flags).Has(ControlState::hidden);
    if (wasHidden != Is(ControlState::hidden)) {
        SendEvent(this, wasHidden ? EV_SHOWN : EV_HIDDEN, ProcessEventFlag::send_to_childs);
    }
}

inline bool CBaseControl::ClipToArea(const TRect2D& area, TPoint2D screenPos, const TRect2D& clip,
                                     CRendererWrapper& renderer) {
    const TRect2D visible = TRect2D(area).AddPoint(screenPos).Intersect(clip);
    if (IsEmptyOnBothAxes(visible)) return false;
    renderer.SetClipRect(visible, false);
    return true;
}

bool CBaseControl::BeginArea(const TRect2D& area, const TRect2D& clip, CRendererWrapper& renderer) const {
    const TPoint2D screenPos = GetDrawingScreenPos();
    if (!ClipToArea(area, screenPos, clip, renderer)) return false;
    renderer.SetOrigin(screenPos);
    return true;
}

std::optional<TRect2D> CBaseControl::BeginContent(const TRect2D& clip, CRendererWrapper& renderer) const {
    TRect2D area = GetClientRect(kClientArea);
    if (!Draws(ControlDraw::window_content)) return std::nullopt;
    const TPoint2D screenPos = GetDrawingScreenPos();
    if (!ClipToArea(area, screenPos, clip, renderer)) return std::nullopt;
    renderer.SetOrigin(GetClientOrigin() + screenPos);
    FillBackground(area.MoveToOrigin(), renderer);
    return area;
}

void CBaseControl::FillBackground(const TRect2D& area, CRendererWrapper& renderer) const {
    if (Draws(ControlDraw::do_fill_alpha) || AlphaOf(window_color) == kOpaque) renderer.FillRect(area, window_color);
}

void CBaseControl::Draw(TPoint2D origin, const TRect2D& clip, CRendererWrapper& renderer) {
    if (!IsVisible()) return;
    // Placed by the parent's walk over its children, or by a `Draw` of this control that is still running.
    const bool isPlaced = m_drawingScreenPos.has_value();
    const TPoint2D screenPos = isPlaced ? *m_drawingScreenPos : FindDrawingScreenPos();
    visible_rect = GetOuterRect().AddPoint(screenPos).Intersect(clip);
    if (IsEmptyOnBothAxes(visible_rect) || !clip.IsNotEmpty()) return;

    const DispatchScope scope;
    m_drawingScreenPos = screenPos;
    if (Draws(ControlDraw::border)) DrawBorder(origin, clip, renderer);
    if (Draws(ControlDraw::header)) DrawHeader(origin, clip, renderer);
    if (Draws(ControlDraw::window_content)) DrawContent(origin, clip, renderer);
    if (Draws(ControlDraw::child_windows)) DrawChildren(origin, clip, renderer);
    // The half-tone lies at the control's own screen position, clipped to the control, and not at `origin`: a caller
    // may hand down a corner counted from the grandparent's client area, or none, which would set it off the control,
    // and the clip of the part drawn last would cut it.
    if (Is(ControlState::disabled) && BeginArea(GetOuterRect(), clip, renderer)) {
        renderer.FillRectHalfTone(GetClientRect(kClientArea));
    }
    if (!isPlaced) m_drawingScreenPos.reset();
}

void CBaseControl::DrawBorder(TPoint2D /*origin*/, const TRect2D& clip, CRendererWrapper& renderer) {
    const TRect2D outer = GetOuterRect();
    if (!Draws(ControlDraw::border) || !BeginArea(outer, clip, renderer)) return;
    // While the mouse holds a button, the button has turned its border over itself.
    const bool staysDown = Is(ControlState::down) && !Is(ControlState::mouse_pressed);
    const TDrawBorderFlags shade = staysDown ? border_draw_flags ^ kShadePressed : border_draw_flags;
    // The clip is the control's own rectangle, and the frames from its larger side inwards lie wholly outside it: a
    // border of a million pixels draws what one of that side does, and in as little time.
    const int visibleFrames = std::max(outer.right, outer.bottom);
    renderer.FrameRect(outer, std::min(border_size, visibleFrames), border_color, shade);
}

void CBaseControl::DrawHeader(TPoint2D /*origin*/, const TRect2D& clip, CRendererWrapper& renderer) {
    if (!Draws(ControlDraw::header) || !GetOuterRect().IsNotEmpty()) return;
    const TRect2D header = GetClientRect(kHeaderArea);
    if (!BeginArea(header, clip, renderer)) return;

    renderer.FillRect(header, Is(ControlState::active) ? active_caption_color : inactive_caption_color);
    if (GetHeaderText().text.IsEmpty()) return;
    const TRect2D textArea = GetClientRect(kHeaderArea | ClientRect::HeaderText);
    renderer.DrawTextBlock(textArea, WrappingAdd(textArea.left, kCaptionIndent), 0, &GetHeaderText());
}

void CBaseControl::DrawContent(TPoint2D /*origin*/, const TRect2D& clip, CRendererWrapper& renderer) {
    const std::optional<TRect2D> area = BeginContent(clip, renderer);
    if (area) DrawTextAndSelection(*area, renderer);
}

void CBaseControl::DrawTextAndSelection(const TRect2D& area, CRendererWrapper& renderer) const {
    const bool pressed = Can(Ability::can_click) && Is(ControlState::down | ControlState::mouse_pressed);
    const TPoint2D shift = pressed ? kPressedShift : TPoint2D();
    renderer.DrawTextBlock(area, shift.x, shift.y, &GetContentText());
    if (Is(ControlState::selected)) renderer.FillRectDefault(area);
}

void CBaseControl::DrawChildren(TPoint2D /*origin*/, const TRect2D& clip, CRendererWrapper& renderer) {
    if (Draws(ControlDraw::child_windows) && !children.IsEmpty()) DrawEachChild(clip, renderer);
}

void CBaseControl::DrawEachChild(const TRect2D& clip, CRendererWrapper& renderer) {
    const TPoint2D screenPos = GetDrawingScreenPos();
    const auto clipTo = [&](ClientRectFlags area) { return GetClientRect(area).AddPoint(screenPos).Intersect(clip); };
    // Both once for the thousands of rows of a list.
    const TRect2D clientClip = clipTo(kClientArea);
    const TPoint2D clientCorner = GetClientOrigin() + screenPos;
    const auto drawEach = [&](const LiveChildren& copy) {
        for (CBaseControl* child : copy) {
            if (!child->IsVisible() || child->Draws(ControlDraw::draw_by_desktop)) continue;
            if (child->Draws(kOutsideClientArea)) {
                DrawChild(*child, clientCorner, clipTo(AreaOpenTo(*child)), renderer);
            } else {
                DrawChild(*child, clientCorner, clientClip, renderer);
            }
        }
    };
    if (!m_rowStack || !m_rowStack->Holds()) {
        drawEach(LiveChildren(*this, kDrawLayers));
        if (m_rowStack) m_rowStack->DrawnWithout();
        return;
    }
    // The rows of a stack share the lowest layer, so the rows in view keep their place among the other children.
    ChildSpan inView;
    const RowStack::Visits visits = m_rowStack->FindVisits(*this, &inView);
    m_rowStack->DrawingRows(*this, inView);
    drawEach(LiveChildren(*this, visits.Spans(), kDrawLayers));
    m_rowStack->EndFrame();
}

bool CBaseControl::PrepareAreaDrawing(CRendererWrapper& renderer, const TRect2D& clip, DrawArea area, TRect2D* out) {
    const bool insideBorder = (area == DrawArea::Header || area == DrawArea::Client) && Draws(ControlDraw::border);
    const int border = insideBorder ? border_size : 0;
    const bool hasHeader = Draws(ControlDraw::header);

    TRect2D rect = GetOuterRect().Deflate(border);
    if (area == DrawArea::Header) rect.bottom = WrappingAdd(rect.top, hasHeader ? header_height : -1);
    if (area == DrawArea::Client && hasHeader) rect.top = WrappingAdd(rect.top, header_height);
    const TPoint2D screenPos = GetDrawingScreenPos();
    rect.AddPoint(screenPos).Intersect(clip);
    if (!rect.IsNotEmpty()) return false;

    if (area != DrawArea::TestOnly) {
        renderer.SetOrigin(screenPos + border);
        renderer.SetClipRect(rect.SubPoint(renderer.GetOrigin()), true);
    }
    if (out) *out = rect;
    return true;
}
