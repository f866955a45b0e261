#pragma once

#include "base/SmartStr.h"
#include "cl/ui/base/CControl.h"

/// A thumb on a track, with an optional step button at each end. It acts on nothing: others read its `position`.
///
/// A separate button steps it too, for as long as that is held, when it redirects the mouse here and has "up" or "down"
/// in its name.
class CControlSlider final : public CControl {
public:
    /// Of the whole track, for a button and for a notch of the wheel.
    static constexpr double kStep = 0.05;

    CControlSlider(CForm* owner, std::string_view controlName) : CControl(owner, controlName, ControlType::Slider) {}

    bool OnEvent(const ControlEvent& event) override;
    bool Notify(CControl& sender, const ControlEvent& event) override;
    void Draw() override;

    // The pictures are nothing until the script gives them: a slider that is only a value draws nothing.
    CPropertyImage& image = properties.Add<CPropertyImage>("image");
    CPropertyColor& color_image = properties.Add<CPropertyColor>("color_image", kColorWhite);
    CPropertyImage& image_slider = properties.Add<CPropertyImage>("image_slider");
    CPropertyColor& color_slider = properties.Add<CPropertyColor>("color_slider", kColorWhite);
    CPropertyInt& width_ticks = properties.Add<CPropertyInt>("width_ticks", 5);  ///< The size of the track's picture.
    CPropertyInt& height_ticks = properties.Add<CPropertyInt>("height_ticks", 5);
    CPropertyInt& width_slider = properties.Add<CPropertyInt>("width_slider", 10);  ///< The size of the thumb.
    CPropertyInt& height_slider = properties.Add<CPropertyInt>("height_slider", 10);
    CPropertyBool& horizontal = properties.Add<CPropertyBool>("horizontal", true);
    CPropertyFloat& position = properties.Add<CPropertyFloat>("position");  ///< From 0, left or top, to 1.
    CPropertyInt& button_size = properties.Add<CPropertyInt>("button_size");
    CPropertyImage& image_button = properties.Add<CPropertyImage>("image_button");
    CPropertyColor& color_button = properties.Add<CPropertyColor>("color_button", kColorWhite);

private:
    /// The track between the two buttons, along the slider's axis.
    struct Track {
        double start;
        double length;
    };

    Track GetTrack() const;
    /// The point on the slider's centre line at a place along its axis.
    XVec2 PointAt(double along) const;
    void MoveBy(double distance);
    void SetFromPointer(XVec2 pointer);
    void FollowStepControl();
    void UpdateData();
    void DrawButtons() const;

    TSmartStr m_sStepControl;  ///< The separate button that is held.
};

/// Moves a slider's position, and keeps it between 0 and 1.
void MoveSliderPosition(CProperty& position, double distance);

/// The control of the same form whose name a property holds. Null when it holds none, and with a report when the form
/// has no such control.
CControl* FindPartner(const CControl& control, const CPropertyText& partnerName);
/// The `position` of that control.
CProperty* FindPartnerPosition(const CControl& control, const CPropertyText& sliderName);
