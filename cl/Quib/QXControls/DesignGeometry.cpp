/*
 * Works out, as pure calculations on rectangles, points and the mode number, what a drag in design
 * mode does. `EdgesAt` turns the pointer's place into edges, `PointerForEdges` turns those into a
 * pointer shape, and `DragRect` applies them to the starting rectangle. `PulseColor` stands apart
 * and only animates a colour from the time.
 */
#include "cl/Quib/QXControls/DesignGeometry.h"

#include <algorithm>

#include "base/Math.h"

namespace {

constexpr int32_t kEdgeMargin = 5;
constexpr int32_t kSmallestDragged = 3;

/// The margin around the edges inside which the pointer grabs them; none when the mode turns dragging off.
std::optional<int32_t> EdgeMargin(const ControlRect& rect, int32_t sizeMoveMode) {
    switch (static_cast<SizeMoveMode>(sizeMoveMode)) {
        case SizeMoveMode::Margin:
            return kEdgeMargin;
        case SizeMoveMode::HalfSize:
            // Opposite margins overlap along the shorter side, so each point inside grabs an edge.
            // For a control of 40 by 20 at (0, 0) the margin is 11, and the point (20, 10) gets
            // both Top and Bottom.
            return std::min(rect.Width(), rect.Height()) / 2 + 1;
        default:
            return std::nullopt;
    }
}

/// Up from 0 to 127 and down again.
uint32_t Triangle(uint32_t phase) {
    return phase <= 127 ? phase : 255 - phase;
}

// The phase is cut to 0..255, because a larger one would wrap below zero in `Triangle`. With a
// divisor of 127, a channel of 200 at phase 64 gives 200 * 64 / 127, cut to 100.
uint32_t Pulse(uint32_t channel, uint32_t phase, float divisor) {
    return static_cast<uint32_t>(Truncate(static_cast<float>(channel * Triangle(phase & 0xff)) * (1.0f / divisor)));
}

}  // namespace

std::optional<EdgeMask> EdgesAt(const ControlRect& rect, platform::Point point, int32_t sizeMoveMode) {
    if (sizeMoveMode == static_cast<int32_t>(SizeMoveMode::MoveOnly)) return Edge::Whole;
    const std::optional<int32_t> margin = EdgeMargin(rect, sizeMoveMode);
    if (!margin) return EdgeMask{};

    const int32_t m = *margin;
    if (point.x < rect.left - m || point.y < rect.top - m || point.x > rect.right + m || point.y > rect.bottom + m) {
        return std::nullopt;
    }
    EdgeMask edges;
    // With a margin of 5 and a control from x 100 to 200, x 95 to 104 takes the left edge, 196 to
    // 205 the right one, and 105 to 195 neither.
    edges.Set(Edge::Left, point.x < rect.left + m);
    edges.Set(Edge::Top, point.y < rect.top + m);
    edges.Set(Edge::Right, point.x > rect.right - m);
    edges.Set(Edge::Bottom, point.y > rect.bottom - m);
    if (edges.IsEmpty() || (sizeMoveMode == 0 && OnlyMoves(rect, sizeMoveMode))) return Edge::Whole;
    return edges;
}

EdgeMask EdgesOffControls(EdgeMask previous, int32_t sizeMoveMode) {
    if (sizeMoveMode == static_cast<int32_t>(SizeMoveMode::MoveOnly)) return Edge::Whole;
    // The empty rectangle only asks whether the mode has a margin; the margin's size is not used.
    return EdgeMargin({}, sizeMoveMode) ? previous : EdgeMask{};
}

bool OnlyMoves(const ControlRect& rect, int32_t sizeMoveMode) {
    if (sizeMoveMode == static_cast<int32_t>(SizeMoveMode::MoveOnly)) return true;
    if (sizeMoveMode == static_cast<int32_t>(SizeMoveMode::HalfSize)) return false;
    return rect.Width() < kSmallestSizable || rect.Height() < kSmallestSizable;
}

ControlRect DragRect(const ControlRect& start, EdgeMask edges, platform::Point pixels) {
    ControlRect moved = start.ToPixels();
    const bool whole = edges == Edge::Whole;
    if (whole || edges.Has(Edge::Left)) moved.left += pixels.x;
    if (whole || edges.Has(Edge::Top)) moved.top += pixels.y;
    if (whole || edges.Has(Edge::Right)) moved.right += pixels.x;
    if (whole || edges.Has(Edge::Bottom)) moved.bottom += pixels.y;

    ControlRect result = moved.ToFormUnits();
    if (!whole) {
        // A left edge dragged to 30, past a right edge at 20, pushes the right one to 33.
        result.right = std::max(result.right, result.left + kSmallestDragged);
        result.bottom = std::max(result.bottom, result.top + kSmallestDragged);
    }
    return result;
}

std::optional<TMousePointerID> PointerForEdges(EdgeMask edges) {
    using enum Edge;
    if (edges == Top || edges == Bottom) return TMousePointerID::vert_size;
    if (edges == Right || edges == Left) return TMousePointerID::hor_size;
    if (edges == (Top | Right) || edges == (Bottom | Left)) return TMousePointerID::tr_bl_size;
    if (edges == (Bottom | Right) || edges == (Top | Left)) return TMousePointerID::tl_br_size;
    if (edges == Whole) return TMousePointerID::move;
    return std::nullopt;
}

uint32_t PulseColor(uint32_t color, uint32_t milliseconds) {
    const uint32_t red = Pulse((color >> 16) & 0xff, milliseconds >> 3, 127.0f);
    const uint32_t green = Pulse((color >> 8) & 0xff, milliseconds >> 2, 127.0f);
    const uint32_t blue = Pulse(color & 0xff, milliseconds >> 1, 128.0f);
    return 0xff000000u | red << 16 | green << 8 | blue;
}
