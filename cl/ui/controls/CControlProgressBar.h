#pragma once

#include "cl/ui/base/CControl.h"

/// A value as a row of segments: the rectangle has room for `max_value`, `cur_value` of them are drawn, and of those
/// the first `stop_value` in a second colour.
class CControlProgressBar : public CControl {
public:
    /// In `cur_value_rel` and `stop_value_rel`: no fraction is waiting.
    static constexpr float kNoFraction = -1.0f;

    CControlProgressBar(CForm* owner, std::string_view controlName)
        : CControl(owner, controlName, ControlType::ProgressBar) {}

    void Draw() override;

    CPropertyImage& bar_shader = properties.Add<CPropertyImage>("bar_shader", u"");
    CPropertyFloat& bar_step = properties.Add<CPropertyFloat>("bar_step", 2.0f);  ///< The gap between segments.
    CPropertyFloat& max_value = properties.Add<CPropertyFloat>("max_value", 100.0f);
    CPropertyFloat& cur_value = properties.Add<CPropertyFloat>("cur_value", 50.0f);
    CPropertyFloat& stop_value = properties.Add<CPropertyFloat>("stop_value", 25.0f);
    // A fraction of the maximum, which the next drawing turns into the value.
    CPropertyFloat& cur_value_rel = properties.Add<CPropertyFloat>("cur_value_rel", kNoFraction);
    CPropertyFloat& stop_value_rel = properties.Add<CPropertyFloat>("stop_value_rel", kNoFraction);
    CPropertyColor& bar_color = properties.Add<CPropertyColor>("bar_color", kColorWhite);
    CPropertyColor& bar_stop_color = properties.Add<CPropertyColor>("bar_stop_color", 0xff808080);

private:
    void ApplyFraction(CPropertyFloat& fraction, CPropertyFloat& value) const;
};
