#pragma once

#include "base/Color.h"
#include "cl/core/BitmapFont.h"
#include "engine/IScreenTextPrinter.h"

/// Prints debug text for the client and the host, in the system fonts and in pixels.
class ScreenTextPrinter final : public IScreenTextPrinter {
public:
    ScreenTextPrinter();

    uint32_t SetColor(uint32_t color) override;
    uint32_t GetColor() const override { return m_color; }
    [[gnu::format(printf, 4, 5)]] int Printf(int x, int y, const char* format, ...) override;
    [[gnu::format(printf, 4, 5)]] int PrintfProp(int x, int y, const char* format, ...) override;
    [[gnu::format(printf, 5, 6)]] int PrintfWorld(float x, float y, float z, const char* format, ...) override;

private:
    ScreenInfoRecord m_screen;
    uint32_t m_color = PackColor(192, 255, 255, 0);
    CBitmapFont m_systemFont;
    CBitmapFont m_proportionalFont;
};

/// The screen object's printer; null when there is no screen object.
extern ScreenTextPrinter* g_pScreenText;
