#include "Quib/Controls/TrackBar.h"

#include <algorithm>
#include <cmath>

#include "Quib/PropSystem/Registration.h"
#include "Quib/RendererWrapper/RendererWrapper.h"
#include "base/Color.h"
#include "base/Math.h"

namespace {

constexpr TColor32 kThumbColor = 0x909090;
constexpr int kInitialThumbLength = 10;
constexpr int kMinThumbLength = 8;

constexpr TColor32 kScaleColor = 0x7fc0c0c0;
constexpr int kLineWidth = 2;
constexpr int kScaleMargin = 4;
constexpr int kGrooveRise = 4;  // above the middle
constexpr int kTickLength = 4;
constexpr int kUntickedWidth = 2 * kScaleMargin + kLineWidth;

void DrawLine(CRendererWrapper& renderer, TPoint2D from, TPoint2D to) {
    renderer.MoveTo(from);
    renderer.LineTo(to, kScaleColor, kLineWidth);
}

bool HasAxis(TScrollBarKind kind) {
    return kind == TScrollBarKind::horz || kind == TScrollBarKind::vert;
}

}  // namespace

OBJ_WITH_PROPS_CPP_DECL(CTrackBar);

void CTrackBar::Register() {
    REGISTER_CLASS_INTERNAL(CTrackBar, CScrollBar, ECIF_GUI_DEFAULT)
        .Palette("Additional")
        .Property("tracks_count", &CTrackBar::tracks_count);
}

int CTrackBar::InitInstance() {
    // Past the scroll bar, which would add its arrows.
    if (const int result = CBaseControl::InitInstance()) return result;
    auto* thumb = CreateChild<CScrollButton>();
    if (!thumb) return -1;
    scroller = thumb;

    thumb->window_color = WithAlphaByte(kThumbColor, AlphaOf(thumb->window_color));
    thumb->im_default->align = kCentered;
    thumb->RegisterExternalHandler(EV_THIS_CONTROL_MOUSE_MOVE, &CTrackBar::OnScrollerMove, this);
    thumb->draw_flags.Clear(ControlDraw::border | ControlDraw::do_fill_alpha);
    SetKind(TScrollBarKind::horz);
    return 0;
}

void CTrackBar::SetKind(TScrollBarKind newKind) {
    if (newKind == kind) return;
    if (HasAxis(newKind) && scroller) {
        const bool vertical = newKind == TScrollBarKind::vert;
        scroller->im_default->SetFileName(vertical ? "textures/GUI/track_bar_tracker_v"
                                                   : "textures/GUI/track_bar_tracker_h");
        Along(vertical ? Axis::Y : Axis::X, scroller->size) = kInitialThumbLength;
    }
    if (HasAxis(newKind) && HasAxis(kind)) SetSize(size.y, size.x);
    kind = newKind;
}

int CTrackBar::GetMinScrollerLength() const {
    return kMinThumbLength;
}

int CTrackBar::CountTracks() const {
    if (tracks_count != kTracksByRange) return tracks_count;
    return GetRange() > 0 ? Truncate(std::sqrt(static_cast<double>(GetRange()))) : 0;
}

void CTrackBar::DrawContent(TPoint2D /*origin*/, const TRect2D& clip, CRendererWrapper& renderer) {
    const std::optional<TRect2D> area = BeginContent(clip, renderer);
    if (!area) return;
    const TPoint2D shift = Can(Ability::can_click) && Is(ControlState::mouse_pressed) ? kPressedShift : TPoint2D();
    renderer.DrawTextBlock(*area, shift.x, shift.y, &GetContentText());
    DrawScale(area->GetSize(), renderer);
    if (Is(ControlState::selected)) renderer.FillRectDefault(*area);
}

// The scale lies along x even when the bar is vertical.
void CTrackBar::DrawScale(TPoint2D area, CRendererWrapper& renderer) const {
    const int middle = area.y / 2;
    const int grooveY = middle - kGrooveRise;
    DrawLine(renderer, {kScaleMargin, grooveY}, {WrappingSub(area.x, kScaleMargin), grooveY});

    const int tracks = CountTracks();
    if (tracks <= 0) return;
    const double spacing = 1.0 / tracks * WrappingSub(area.x, kUntickedWidth);
    const auto offset = [spacing](int64_t tick) { return Truncate(spacing * static_cast<double>(tick)); };
    // Ticks closer than a pixel share a column, which gets one line: a count far beyond the scale's width draws no
    // more lines than the scale has columns. The offset only grows (or only shrinks) with the tick, so the last tick
    // of a column is found by doubling the step and then halving it.
    for (int64_t tick = 0; tick <= tracks; ++tick) {
        const int column = offset(tick);
        const int x = WrappingAdd(column, kScaleMargin);
        DrawLine(renderer, {x, middle}, {x, middle + kTickLength});
        int64_t step = 1;
        while (tick + step <= tracks && offset(tick + step) == column) {
            tick += step;
            step *= 2;
        }
        for (int64_t beyond = std::min(tick + step, int64_t{tracks} + 1); beyond - tick > 1;) {
            const int64_t middleTick = tick + (beyond - tick) / 2;
            (offset(middleTick) == column ? tick : beyond) = middleTick;
        }
    }
}
