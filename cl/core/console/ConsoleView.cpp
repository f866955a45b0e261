/*
 * Draws the console in its two forms, from lines that a Scrollback holds. The open panel is laid
 * out anew on each call from the scrollback and the input line, and keeps nothing between calls.
 * The mini console keeps a line count and a start time: OnPrint raises the count and restarts the
 * drift, and Draw takes lines away again as time passes. Both forms place their lines through
 * DrawLines.
 */
#include "cl/core/console/ConsoleView.h"

#include <cmath>

#include "base/Text.h"
#include "cl/core/ClientGlobals.h"
#include "cl/core/FontSlots.h"
#include "cl/core/Variables.h"
#include "cl/core/console/InputLine.h"
#include "cl/core/console/Scrollback.h"
#include "engine/Draw.h"
#include "engine/EngineInterface.h"

namespace {

constexpr float kLineHeight = 12.0f;
constexpr float kMargin = 10.0f;
constexpr float kTextScale = 0.75f;

constexpr float kStatusBottom = 460.0f;
constexpr float kStatusLineHeight = 9.0f;
constexpr float kStatusScale = 0.5f;

constexpr float kCursorPulseRate = 20.0f;  // radians per second
constexpr float kCursorOverlap = 2.0f;     // with the text on either side

constexpr uint32_t kPanelColor = PackColor(192, 32, 32, 32);
constexpr uint32_t kInputBarColor = PackColor(192, 32, 64, 128);
constexpr uint32_t kScrollMarkColor = PackColor(240, 32, 64, 128);
constexpr uint32_t kMiniTextColor = PackColor(255, 192, 192, 192);
constexpr uint32_t kOutputColor = PackColor(255, 32, 96, 255);
constexpr uint32_t kStatusColor = PackColor(255, 255, 32, 48);
constexpr uint32_t kInputColor = PackColor(255, 255, 128, 64);

float ScreenWidth() {
    return static_cast<float>(GetScreenInfo().virtualWidth);
}

/// How far a wide display reaches beyond each side of the virtual screen.
float Overhang() {
    // Subtracted from a left position or added to a right one, this keeps the text at the same
    // distance from the real edge of the display.
    return (ScreenWidth() - kVirtualScreenWidth) / 2.0f;
}

float HeightOf(int lines) {
    return kLineHeight * static_cast<float>(lines);
}

SlotText ConsoleText(XVec2 position, uint32_t color) {
    return {.slot = FontSlot::Console, .position = position, .color = color, .scale = kTextScale, .shadow = true};
}

/// Returns the text's width.
float DrawText(XVec2 position, uint32_t color, std::u16string_view text) {
    return g_pFontSlots->DrawFontText(ConsoleText(position, color), text);
}

/// Draws upwards from line `last` at `y`.
void DrawLines(const Scrollback& output, int last, int count, float y, uint32_t color) {
    const float x = kMargin - Overhang();
    for (int line = last; line > last - count && line >= output.TopLine(); --line) {
        DrawText({x, y - HeightOf(last - line)}, color, output.Line(line));
    }
}

void DrawEngineStatus() {
    SlotText style = ConsoleText({0.0f, kStatusBottom}, kStatusColor);
    style.scale = kStatusScale;
    style.centred = true;
    // The first null line ends the list. Index 0 is the lowest line, at 460, and each further one
    // stands 9 higher.
    for (int index = 0; const char* line = gm->GetConsoleLine(index); ++index) {
        g_pFontSlots->DrawFontText(style, AnsiToWide(line));
        style.position.y -= kStatusLineHeight;
    }
}

void DrawScrollMark(std::u16string_view label, float y, TextureHandle white) {
    const float x = 600.0f + Overhang();
    DrawOverlay({.texture = white, .centre = {x + 15.0f, y + 8.0f}, .size = {36.0f, 17.0f}, .color = kScrollMarkColor});
    DrawText({x, y}, kColorWhite, label);
}

void DrawInputLine(const InputLine& input, float y) {
    float x = kMargin - Overhang();
    const auto draw = [&x, y](std::u16string_view text, uint32_t color) { x += DrawText({x, y}, color, text); };
    // Swings between 1 and 255, about three times a second.
    const int pulse = Truncate(std::cos(kCursorPulseRate * g_pTimer->GetTime()) * 127.0f + 128.0f);

    draw(input.Part(0, input.SelectionStart()), kInputColor);
    // The cursor is always one end of the selection, so this part or the one behind the cursor is
    // empty. With "abcdef", anchor 1 and cursor 4, the pieces are "a", "bcd", the cursor, nothing
    // and "ef".
    draw(input.Part(input.SelectionStart(), input.Cursor()), kColorWhite);
    x -= kCursorOverlap;
    draw(u"|", PackGrey(255, pulse));
    x -= kCursorOverlap;
    draw(input.Part(input.Cursor(), input.SelectionEnd()), kColorWhite);
    draw(input.Text().substr(static_cast<size_t>(input.SelectionEnd())), kInputColor);
}

}  // namespace

void DrawConsolePanel(const Scrollback& output, const InputLine& input, TextureHandle white) {
    const float width = ScreenWidth();
    DrawOverlay({.texture = white, .centre = {320.0f, 120.0f}, .size = {width, 243.0f}, .color = kPanelColor});
    DrawOverlay({.texture = white, .centre = {326.0f, 234.0f}, .size = {width, 16.0f}, .color = kInputBarColor});

    const int lines = output.VisibleLines();
    // With 17 lines in view the bottom one is at 204 - 7 = 197 and the top one at 197 - 16 * 12 =
    // 5. The input line follows at 226.
    DrawLines(output, output.BottomLine(), lines, HeightOf(lines) - 7.0f, kOutputColor);
    DrawEngineStatus();
    if (output.PageUpStep() > 0) DrawScrollMark(u"PgUp", 10.0f, white);
    if (output.PageDownStep() > 0) DrawScrollMark(u"PgDn", 200.0f, white);
    DrawInputLine(input, HeightOf(lines) + 22.0f);
}

void MiniConsole::OnPrint() {
    // Lines can be printed before the client timer exists.
    m_stepStart = g_pTimer ? g_pTimer->GetTime() : 0.0f;
    // Taking the minimum also shrinks the block when the player has lowered the limit.
    m_lineCount = Min(m_lineCount + 1, cl_maxminiconsolelines->intValue);
}

void MiniConsole::Draw(const Scrollback& output) {
    if (m_lineCount <= 0) return;

    const float now = g_pTimer->GetTime();
    // Loading a saved game can set the clock back, and the block would then sink down the screen and stay there
    // until the clock caught up.
    m_stepStart = Min(m_stepStart, now);
    const float stepTime = cl_miniconsoletime->floatValue;
    float stillToDrift = kLineHeight;  // a step has just begun
    // A step time of 0 ends up here as well, so the division below never sees it. One call removes
    // at most one line, however long ago the step began.
    if (now - m_stepStart >= stepTime) {
        --m_lineCount;
        m_stepStart = now;
    } else {
        stillToDrift *= 1.0f - (now - m_stepStart) / stepTime;
    }
    // With 3 lines the newest starts at 12 + 12 = 24 and the top one at 0. At the end of the step
    // they have reached 12 and -12. The count then falls to 2, which puts the newest at 0 + 12 =
    // 12, so nothing jumps.
    DrawLines(output, output.NewestLine(), m_lineCount, HeightOf(m_lineCount - 2) + stillToDrift, kMiniTextColor);
}
