#include "Quib/Controls/CheckBox.h"

#include "Quib/PropSystem/Registration.h"
#include "Quib/RendererWrapper/RendererWrapper.h"
#include "base/Color.h"

namespace {

constexpr TPoint2D kPictureSize{16, 16};
constexpr TColor32 kPictureColor = 0xf77f7ff7;
constexpr int kCaptionGap = 2;
constexpr int kOpaque = 0xff;

/// Shared by all check boxes, so that boxes which set each other cannot go on for ever.
constinit bool g_isReportingChange = false;

}  // namespace

OBJ_WITH_PROPS_CPP_DECL(CCheckBox);

void CCheckBox::Register() {
    RegisterEnum<TCheckBoxState>("TCheckBoxState", {
                                                       {"unchecked", TCheckBoxState::unchecked},
                                                       {"checked", TCheckBoxState::checked},
                                                       {"grayed", TCheckBoxState::grayed},
                                                   });
    RegisterSet<CheckBoxFlag>("TCheckBoxFlags", {{"allow_grayed", CheckBoxFlag::allow_grayed}});
    REGISTER_CLASS_INTERNAL(CCheckBox, CBaseControl, ECIF_GUI_DEFAULT)
        .Palette("Standart")
        .Property("im_checked", &CCheckBox::im_checked)
        .Property("im_unchecked", &CCheckBox::im_unchecked)
        .Property("im_grayed", &CCheckBox::im_grayed)
        .Property("check_box_flags", &CCheckBox::check_box_flags, "TCheckBoxFlags")
        .Property("check_box_state", &CCheckBox::check_box_state)
        .Event(EVENT_INFO(EV_THIS_CONTROL_CHECK_STATE_CHANGED, "OnCheckChanged", PFN_CONTROL_NOTIFICATION));
}

CCheckBox::CCheckBox() {
    size = {190, 20};
    draw_flags.Clear(ControlDraw::border | ControlDraw::header);
    draw_flags.Set(ControlDraw::swap_caption_and_text);
    abilities.Set(Ability::up_down | Ability::up_next_click);
    abilities.Clear(Ability::allow_dbl_click);
    mouse_pointer = TMousePointerID::def_hand;
}

int CCheckBox::InitInstance() {
    if (const int result = CBaseControl::InitInstance()) return result;
    im_checked = MakeControlImage("textures/GUI/chb_im_checked_1", kPictureSize, kPictureColor);
    im_unchecked = MakeControlImage("textures/GUI/chb_im_unchecked_1", kPictureSize, kPictureColor);
    im_grayed = MakeControlImage("textures/GUI/chb_im_grayed_3", kPictureSize, kPictureColor);
    return 0;
}

int CCheckBox::OnRecreateImages(CBaseEvent* event) {
    for (ImageSlot* slot : {&im_checked, &im_unchecked, &im_grayed}) RecreateImage(*slot);
    CBaseControl::OnRecreateImages(event);
    return 0;
}

void CCheckBox::SetCheckState(TCheckBoxState state) {
    if (SignificantPart(state) == GetCheckState()) return;
    const DispatchScope scope;
    check_box_state = WithSignificantPart(check_box_state, state);
    OnCheckChanged();
}

void CCheckBox::OnCheckChanged() {
    if (g_isReportingChange) return;
    g_isReportingChange = true;
    CallExternalHandler(EV_THIS_CONTROL_CHECK_STATE_CHANGED, this);
    g_isReportingChange = false;
}

int CCheckBox::OnMouseClick(CMouseEvent* event) {
    CBaseControl::OnMouseClick(event);
    if (IsAlive() && IsLeftButtonAlone(event->butons)) {
        SetCheckState(NextCheckState(check_box_state, check_box_flags.Has(CheckBoxFlag::allow_grayed)));
    }
    return 0;
}

const CImage* CCheckBox::GetStateImage() const {
    switch (GetCheckState()) {
        case TCheckBoxState::unchecked:
            return im_unchecked.get();
        case TCheckBoxState::checked:
            return im_checked.get();
        case TCheckBoxState::grayed:
            return HasPicture(im_grayed) ? im_grayed.get() : im_checked.get();
    }
    return nullptr;
}

void CCheckBox::DrawContent(TPoint2D /*origin*/, const TRect2D& clip, CRendererWrapper& renderer) {
    const TRect2D area = GetClientRect(kClientArea);
    if (!Draws(ControlDraw::window_content) || !BeginArea(area, clip, renderer)) return;
    // Unlike other controls, it takes no notice of `do_fill_alpha`.
    if (AlphaOf(window_color) == kOpaque) renderer.FillRect(area, window_color);

    TPoint2D textShift(kCaptionGap, 0);
    if (const CImage* image = GetStateImage()) {
        const TPoint2D corner = area.GetTopLeft() + TPoint2D(0, (area.GetSize() - image->size).y / 2);
        renderer.DrawImage(image, TRect2D::FromSize(corner, image->size), image->color, kWholeImage);
        textShift.AddPoint({image->size.x, 0});
    }
    if (Can(Ability::can_click) && Is(ControlState::mouse_pressed)) textShift.AddPoint(kPressedShift);
    renderer.DrawTextBlock(area, textShift.x, textShift.y, &GetContentText());

    if (Is(ControlState::disabled)) renderer.FillRectHalfTone(GetOuterRect());
}

OBJ_WITH_PROPS_CPP_DECL(CRadioButton);

void CRadioButton::Register() {
    REGISTER_CLASS_INTERNAL(CRadioButton, CCheckBox, ECIF_GUI_DEFAULT)
        .Palette("Standart")
        .Property("group_index", &CRadioButton::group_index);
}

void CRadioButton::SetChecked(bool checked) {
    if (checked) UncheckGroup();
    SetCheckState(checked ? TCheckBoxState::checked : TCheckBoxState::unchecked);
}

void CRadioButton::OnCheckChanged() {
    // A button that has just been unchecked clears nothing: it would clear the one whose checking unchecked it.
    if (IsChecked()) UncheckGroup();
}

int CRadioButton::OnMouseClick(CMouseEvent* event) {
    CBaseControl::OnMouseClick(event);  // past the check box, which would step the state
    if (IsAlive() && IsLeftButtonAlone(event->butons) && GetCheckState() == TCheckBoxState::unchecked) SetChecked(true);
    return 0;
}

void CRadioButton::UncheckGroup() {
    if (!parent || group_index == kNoGroup) return;
    for (CRadioButton* other : parent->ChildrenOf<CRadioButton>(ChildOrder::LastToFirst)) {
        if (other != this && other->group_index == group_index && other->IsChecked()) other->SetChecked(false);
    }
}
