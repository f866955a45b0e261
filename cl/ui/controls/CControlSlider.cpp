/*
 * Turns the pointer, the step buttons and the wheel into one number, position, which partner
 * controls look up by name and read. There is no drag event: while the slider is held, each draw
 * takes the pointer's place again. A separate step button is remembered by name in Notify and
 * followed in the same way by FollowStepControl, until it is released. Both run before anything is
 * drawn, so that the thumb shows the new position.
 */
#include "cl/ui/controls/CControlSlider.h"

#include <cmath>

#include "cl/ui/CFormManager.h"
#include "cl/ui/base/CForm.h"

void MoveSliderPosition(CProperty& position, double distance) {
    position.SetFloat(static_cast<float>(Clamp(position.GetFloat() + distance, 0.0, 1.0)));
}

CControl* FindPartner(const CControl& control, const CPropertyText& partnerName) {
    return partnerName.Get().empty() ? nullptr : control.form->FindControl(Lookup::Reported, partnerName.GetAnsi());
}

CProperty* FindPartnerPosition(const CControl& control, const CPropertyText& sliderName) {
    CControl* slider = FindPartner(control, sliderName);
    return slider ? slider->properties.FindProperty("position") : nullptr;
}

bool CControlSlider::OnEvent(const ControlEvent& event) {
    switch (event.id) {
        case ControlEventId::Click:
            SetFromPointer(event.pointer);
            return true;
        case ControlEventId::UpdateData:
            UpdateData();
            return true;
        default:
            return CControl::OnEvent(event);
    }
}

bool CControlSlider::Notify(CControl& sender, const ControlEvent& event) {
    if (event.id == ControlEventId::LeftDown) m_sStepControl = sender.name;
    if (event.id == ControlEventId::LeftUp) m_sStepControl.Clear();
    return true;
}

void CControlSlider::UpdateData() {
    // Restoring the script's properties would also reset the position, so the player's value is
    // carried across.
    const float kept = position.Get();
    RestoreScriptProperties();
    position.Set(kept);
}

CControlSlider::Track CControlSlider::GetTrack() const {
    const double button = button_size.Get();
    // At x 100 with width 200 and buttons of 16, the track starts at 116 and is 168 long.
    return {(horizontal.Get() ? x : y).Get() + button, (horizontal.Get() ? width : height).Get() - 2 * button};
}

XVec2 CControlSlider::PointAt(double along) const {
    XVec2 point = GetRect().Centre();
    (horizontal.Get() ? point.x : point.y) = static_cast<float>(along);
    return point;
}

void CControlSlider::MoveBy(double distance) {
    MoveSliderPosition(position, distance);
}

void CControlSlider::SetFromPointer(XVec2 pointer) {
    const Track track = GetTrack();
    const double along = (horizontal.Get() ? UIToFormX(pointer.x) : pointer.y) - track.start;
    // With buttons, a place beyond the track is a step toward that end. Without them it falls to
    // the other branch, where the clamp sends the thumb to the end itself.
    if (button_size.Get() != 0 && (along < 0 || along > track.length)) {
        if (along < 0) MoveBy(-kStep);
        if (along > track.length) MoveBy(kStep);
    } else {
        // A track with no length between its ends has no place to point at: the value is only kept within 0 to 1.
        const double fraction = track.length > 0 ? along / track.length : position.Get();
        position.Set(static_cast<float>(Clamp(fraction, 0.0, 1.0)));
    }
}

void CControlSlider::FollowStepControl() {
    if (m_sStepControl.IsEmpty()) return;

    const CControl* button = form->FindControl(Lookup::Quiet, m_sStepControl.c_str());
    // Looked up afresh on each draw, so a button that is gone, or was let go without a LeftUp
    // arriving here, stops the stepping.
    if (!button || !button->state.Has(FormControlState::LeftHeld)) return m_sStepControl.Clear();
    if (m_sStepControl.Find("up", 0, false) >= 0) MoveBy(-kStep);
    if (m_sStepControl.Find("down", 0, false) >= 0) MoveBy(kStep);
}

void CControlSlider::Draw() {
    FollowStepControl();
    if (state.Has(FormControlState::LeftHeld)) SetFromPointer(g_pFormManager->GetPointer());

    DrawFormQuad(image.Get(), GetRect().Centre(), {width_ticks.GetFloat(), height_ticks.GetFloat()}, color_image.Get());

    const Track track = GetTrack();
    const int32_t thumb = (horizontal.Get() ? width_slider : height_slider).Get();
    // The thumb's centre travels the track less one thumb, so its edges stay within the ends. For
    // a thumb of 10 on a track from 116 to 284, position 0 puts the centre at 121 and position 1
    // at 279.
    DrawFormQuad(image_slider.Get(), PointAt(track.start + (thumb >> 1) + (track.length - thumb) * position.Get()),
                 {width_slider.GetFloat(), height_slider.GetFloat()}, color_slider.Get());
    if (button_size.Get() != 0) DrawButtons();
}

void CControlSlider::DrawButtons() const {
    const Track track = GetTrack();
    const float length = button_size.GetFloat();
    const XVec2 size = horizontal.Get() ? XVec2{length, height.GetFloat()} : XVec2{width.GetFloat(), length};
    // Unlike the thumb, the buttons take the middle across the track rounded toward zero, not down.
    const auto across =
        static_cast<float>(std::trunc(horizontal.Get() ? y.Get() + 0.5 * height.Get() : x.Get() + 0.5 * width.Get()));
    // Each button is centred half its length outside the track: at 108 and 292 for a track from
    // 116 to 284 and buttons of 16.
    for (const double centre : {track.start - 0.5 * length, track.start + track.length + 0.5 * length}) {
        const float along = static_cast<float>(std::trunc(centre));
        DrawFormQuad(image_button.Get(), horizontal.Get() ? XVec2{along, across} : XVec2{across, along}, size,
                     color_button.Get());
    }
}
