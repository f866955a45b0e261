#include "Quib/Controls/Label.h"

#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/Registration.h"
#include "base/Math.h"

namespace {

constexpr int kTextMargin = 10;
constexpr int kMinWidth = 20;

}  // namespace

OBJ_WITH_PROPS_CPP_DECL(CLabel);

void CLabel::Register() {
    REGISTER_CLASS_INTERNAL(CLabel, CBaseControl, ECIF_GUI_DEFAULT).Palette("Standart");
}

CLabel::CLabel() {
    size = {60, 14};
    draw_flags.Clear(ControlDraw::border | ControlDraw::header | ControlDraw::do_fill_alpha);
    draw_flags.Set(ControlDraw::swap_caption_and_text);
    abilities.Set(Ability::no_accept_focus);
    state_flags.Set(ControlState::auto_size);
}

void CLabel::Update() {
    CRendererWrapper* renderer = GetRendererWrapper();
    if (renderer && IsVisible() && Is(ControlState::auto_size)) {
        const TPoint2D needed = m_contentMeasure.Of(GetContentText(), *renderer) + kTextMargin;
        const int width = Max(needed.x, kMinWidth);
        if (width != size.x) SetSize(width, size.y);
    }
    CBaseControl::Update();
}
