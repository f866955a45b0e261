#include "Quib/Controls/Splitter.h"

#include "Quib/GUIShared/Axis.h"
#include "Quib/PropSystem/Registration.h"

namespace {

constexpr int kThickness = 5;
constexpr TColor32 kClearColor = 0x000000ff;

/// The way in which a splitter that docks to `side` moves.
std::optional<Axis> DragAxisOf(TAlign side) {
    if (side == TAlign::left || side == TAlign::right) return Axis::X;
    if (side == TAlign::top || side == TAlign::bottom) return Axis::Y;
    return std::nullopt;
}

}  // namespace

OBJ_WITH_PROPS_CPP_DECL(CSplitter);

void CSplitter::Register() {
    REGISTER_CLASS_INTERNAL(CSplitter, CBaseControl, ECIF_GUI_DEFAULT).Palette("Additional");
}

CSplitter::CSplitter() {
    draw_flags.Clear(ControlDraw::header);
    align = TAlign::bottom;
}

void CSplitter::Update() {
    CBaseControl::Update();
    window_color = kClearColor;
    TakeShape();
}

// Docking, which comes after the splitter's own update, would leave it `kMinSize` thick and over its neighbour.
void CSplitter::SetSize(int width, int height) {
    CBaseControl::SetSize(width, height);
    TakeShape();
}

void CSplitter::TakeShape() {
    const std::optional<Axis> axis = DragAxisOf(align);
    if (Is(ControlState::hidden) || !axis || Along(*axis, size) >= Along(Crosswise(*axis), size)) return;
    Along(*axis, size) = kThickness;
    SetMousePointer(axis == Axis::X ? TMousePointerID::vert_split : TMousePointerID::horz_split);
}

int CSplitter::OnMouseMove(CMouseEvent* event) {
    CBaseControl::OnMouseMove(event);
    if (IsAlive() && press_point != kNoPressPoint) ResizeNeighbour(event->coords - press_point);
    return 0;
}

void CSplitter::ResizeNeighbour(TPoint2D delta) {
    const std::optional<Axis> axis = DragAxisOf(align);
    CBaseControl* neighbour = parent ? parent->FindChildByAlign(this, align) : nullptr;
    if (!axis || !neighbour) return;

    const TPoint2D movement = PointOn(*axis, Along(*axis, delta), 0);
    const bool growsWithMovement = align == TAlign::left || align == TAlign::top;
    const TPoint2D wanted = growsWithMovement ? neighbour->size + movement : neighbour->size - movement;
    neighbour->SetSize(wanted.x, wanted.y);
}
