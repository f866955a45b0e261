#include "cl/core/ScreenTextPrinter.h"

#include <cmath>
#include <utility>

#include "base/Format.h"
#include "base/Text.h"
#include "base/XMatrix.h"
#include "engine/Draw.h"
#include "engine/EngineInterface.h"

namespace {

constexpr QuadFlags kFontFlags = QuadFlag::Unfiltered | QuadFlag::Pixels;

std::u16string_view FormatWide(const char* format, va_list args) {
    char text[256];
    FormatV(text, format, args);
    return AnsiToWide(text);
}

}  // namespace

ScreenTextPrinter* g_pScreenText = nullptr;

ScreenTextPrinter::ScreenTextPrinter() : m_screen(GetScreenInfo()) {
    m_systemFont.Load("font/sys");
    m_proportionalFont.Load("font/sysprop");
    m_systemFont.renderFlags = kFontFlags;
    m_proportionalFont.renderFlags = kFontFlags;
}

uint32_t ScreenTextPrinter::SetColor(uint32_t color) {
    return std::exchange(m_color, color);
}

int ScreenTextPrinter::Printf(int x, int y, const char* format, ...) {
    va_list args;
    va_start(args, format);
    m_systemFont.DrawText(x, y, m_color, 1.0f, 1.0f, FormatWide(format, args));
    va_end(args);
    return 1;
}

int ScreenTextPrinter::PrintfProp(int x, int y, const char* format, ...) {
    va_list args;
    va_start(args, format);
    m_systemFont.renderFlags = kFontFlags.Without(QuadFlag::Pixels);
    m_systemFont.DrawText(x, y, m_color, 1.0f, 1.0f, FormatWide(format, args));
    m_systemFont.renderFlags = kFontFlags;
    va_end(args);
    return 1;
}

int ScreenTextPrinter::PrintfWorld(float x, float y, float z, const char* format, ...) {
    const XMatrix& toScreen = gm->pRenderer->GetMatrix(CameraMatrix::WorldToScreen);
    const float w = x * toScreen.At(0, 3) + y * toScreen.At(1, 3) + z * toScreen.At(2, 3) + toScreen.At(3, 3);
    // A point in the plane of the eye has no place on the screen: dividing by its w would hand the renderer glyphs at
    // an infinite position with infinite size factors.
    if (w == 0.0f) return 0;

    const float perspective = 1.0f / w;
    const XVec3 projected = toScreen.TransformPoint({x, y, z}) * perspective;
    const uint32_t halfWidth = m_screen.width / 2;
    const uint32_t halfHeight = m_screen.height / 2;
    float penX = static_cast<float>(halfWidth) * (projected.x + 1.0f);
    const float penY = static_cast<float>(halfHeight) * (1.0f - projected.y);
    if (!(projected.z < 1.0f) || !std::isfinite(penX) || !std::isfinite(penY)) return 0;

    va_list args;
    va_start(args, format);
    // The text is converted from the code page as the other printers do: its bytes widened alone, with their sign,
    // would draw every letter above 127 as a character that no font holds.
    for (const char16_t character : FormatWide(format, args)) {
        penX += static_cast<float>(m_proportionalFont.DrawCharScaled(Truncate(penX), Truncate(penY), m_color, character,
                                                                     projected.z, perspective));
    }
    va_end(args);
    return 0;
}
