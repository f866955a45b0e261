/*
 * Loads a fixed set of fonts, and measures and draws text with them by slot. Widths come from the
 * front font alone, so a shadow does not affect centring.
 */
#include "cl/core/FontSlots.h"

namespace {

constexpr float kShadowOffset = 1.0f;

}  // namespace

FontSlots* g_pFontSlots = nullptr;

FontSlots::FontSlots() {
    // The order must match the values of FontSlot, which index this array.
    auto& [game, console] = m_slots;
    game.front.Load("font/jbfsmf");
    game.back.Load("font/jbfsmf");
    console.front.Load("font/consolea");
    console.back.Load("font/consoleb");
}

float FontSlots::DrawFontText(const SlotText& style, std::u16string_view text) {
    Pair& fonts = m_slots[static_cast<int>(style.slot)];
    const float width = MeasureFontText(style.slot, style.scale, text).x;
    const float x = style.centred ? (kVirtualScreenWidth - width) * 0.5f : style.position.x;
    const float y = style.position.y;
    const XVec2 scale{style.scale, style.scale};

    // The shadow is drawn first, so that the front text covers it.
    if (style.shadow) fonts.back.DrawTextF({x + kShadowOffset, y + kShadowOffset}, style.color, scale, text);
    fonts.front.DrawTextF({x, y}, style.color, scale, text);
    return width;
}

XVec2 FontSlots::MeasureFontText(FontSlot slot, float scale, std::u16string_view text) const {
    return GetFont(slot).GetTextExtentF({scale, scale}, text);
}
