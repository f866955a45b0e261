#pragma once

#include <cstdint>
#include <optional>

#include "Quib/RendererWrapper/MousePointerID.h"
#include "base/Flags.h"
#include "cl/ui/base/ControlRect.h"

/// The edges of a control that a drag in design mode takes along; `Whole` moves it.
enum class Edge : uint32_t { Top = 0x1, Right = 0x2, Bottom = 0x4, Left = 0x8, Whole = 0x10 };
KAVLO_FLAGS(Edge);
using EdgeMask = Flags<Edge>;

/// The state of a drag in design mode.
enum class DragFlag : uint32_t { Armed = 0x1 };
KAVLO_FLAGS(DragFlag);

/// `cl_ui_editor_sizemovemode`: how the pointer's place over a selected control chooses the edges. Other values turn
/// sizing and moving off.
enum class SizeMoveMode : int32_t { Margin = 0, HalfSize = 1, MoveOnly = 2 };

/// Controls narrower or lower than this only move, in form units.
inline constexpr int32_t kSmallestSizable = 15;

/// What a point in form units over a control would drag: nothing when the mode turns dragging off, and nullopt when
/// the point lies outside the control's margin, so that the next control may be asked.
std::optional<EdgeMask> EdgesAt(const ControlRect& rect, platform::Point point, int32_t sizeMoveMode);
/// What a drag starting on no control keeps: the mode's fixed answer, or else `previous`.
EdgeMask EdgesOffControls(EdgeMask previous, int32_t sizeMoveMode);
/// Whether a press on this control moves it whatever edge the pointer is on.
bool OnlyMoves(const ControlRect& rect, int32_t sizeMoveMode);

/// The rectangle, in form units, of a control whose rectangle was `start` when the pointer had moved by `pixels`.
/// Resizing leaves at least 3 units, and the moved edge keeps its place.
ControlRect DragRect(const ControlRect& start, EdgeMask edges, platform::Point pixels);

/// The pointer that shows what a drag would do; nullopt keeps the pointer that there is.
std::optional<TMousePointerID> PointerForEdges(EdgeMask edges);

/// A frame colour whose channels each swing between black and their value: red every 2048 ms, green every 1024 ms,
/// blue every 512 ms.
uint32_t PulseColor(uint32_t color, uint32_t milliseconds);
