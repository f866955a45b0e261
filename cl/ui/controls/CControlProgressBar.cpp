/*
 * Draws a row of equal segments, `cur_value` of them, with those before `stop_value` in a colour
 * of their own. Fractions set by scripts are first turned into absolute values.
 */
#include "cl/ui/controls/CControlProgressBar.h"

void CControlProgressBar::ApplyFraction(CPropertyFloat& fraction, CPropertyFloat& value) const {
    // A negative fraction means that none is waiting. With a maximum of 20, 0.5 sets the value to
    // 10 and is then used up.
    if (fraction.Get() < 0.0f) return;
    value.Set(static_cast<float>(max_value.GetInt()) * fraction.Get());
    fraction.Set(kNoFraction);
}

void CControlProgressBar::Draw() {
    if (!bar_shader.HasTexture()) return;
    ApplyFraction(cur_value_rel, cur_value);
    ApplyFraction(stop_value_rel, stop_value);

    const auto segments = static_cast<float>(max_value.GetInt());
    if (segments < 1.0f) return;

    const float gap = bar_step.Get();
    // A width of 100 with 5 segments and gaps of 5 leaves (100 - 20) / 5 = 16 for each.
    const XVec2 size{(width.GetFloat() - (segments - 1.0f) * gap) / segments, height.GetFloat()};
    XVec2 centre = GetRect().Corner() + size / 2;
    for (int i = 0; i < cur_value.GetInt(); ++i) {
        DrawFormQuad(bar_shader.Get(), centre, size, (i < stop_value.GetInt() ? bar_stop_color : bar_color).Get());
        centre.x += size.x + gap;
    }
}
