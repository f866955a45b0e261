#pragma once

#include "cl/core/BitmapFont.h"

enum class FontSlot : int32_t { Game = 0, Console = 1 };

/// Where and how a text is drawn with a font slot, on the virtual screen.
struct SlotText {
    FontSlot slot = FontSlot::Game;
    XVec2 position;
    uint32_t color = 0;
    float scale = 1.0f;
    bool centred = false;  ///< On the screen, whatever `position.x` says.
    bool shadow = false;
};

/// The fonts that need no script: those of the console, the overlays and the message box. Each slot has a front font
/// and a back font for the shadow.
class FontSlots {
public:
    FontSlots();

    /// Returns the text's width.
    float DrawFontText(const SlotText& style, std::u16string_view text);
    XVec2 MeasureFontText(FontSlot slot, float scale, std::u16string_view text) const;
    const CBitmapFont& GetFont(FontSlot slot) const { return m_slots[static_cast<int>(slot)].front; }

private:
    struct Pair {
        CBitmapFont front;
        CBitmapFont back;
    };

    Pair m_slots[2];
};

/// Lives as long as the game object.
extern FontSlots* g_pFontSlots;
