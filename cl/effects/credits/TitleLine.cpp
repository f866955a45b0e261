/*
 * Draws a title line from values fixed when it is made: its age in seconds, its progress from 0 to
 * 1, a drift from 0 to -30 and a glow that swells and fades. At gives a line only within its cue;
 * the caller then picks DrawPlain or DrawScrambled. Both put faint, enlarged copies down before
 * the text itself. DrawScrambled alters the line's own copy of the text, so a line serves for one
 * drawing.
 */
#include "cl/effects/credits/TitleLine.h"

#include <cmath>

#include "engine/Draw.h"

namespace {

constexpr uint32_t kHalfWhite = 0x80ffffff;
constexpr int kGlowAlpha = 0x13;
constexpr XVec2 kFullSize{1.0f, 1.0f};
constexpr XVec2 kPlainSize{0.8f, 0.8f};
constexpr float kPlainEnding = 0.97f;
constexpr float kScrambleTime = 2.5f;
// Of a scrambled line's progress.
constexpr float kSnappedIn = 0.05f;
constexpr float kLeaving = 0.95f;
constexpr float kFlashTime = 0.3f;

/// Rises from 0 to 1 and falls again, as the fraction runs from 0 to 1.
float Swell(float fraction) {
    // 3.14 is just short of pi, so the result does not dip below 0 at the end: a fraction of 1
    // gives about 0.0016.
    return std::sin(3.14f * fraction);
}

/// How far a scrambled line is pulled into a wide, flat line: it snaps in from one in its first twentieth and leaves
/// as one in its last.
float Flatness(float progress) {
    if (progress < kSnappedIn) return 1.0f - 20.0f * progress;
    if (progress > kLeaving) return 20.0f * (progress - kLeaving);
    return 0.0f;
}

uint32_t WarmLight(int alpha, float intensity) {
    return PackColor(alpha, ColorByte(intensity), ColorByte(0.9f * intensity), ColorByte(0.7f * intensity));
}

}  // namespace

std::optional<TitleLine> TitleLine::At(float time, const TitleCue& cue, const XStringW& text, TitleFonts& fonts) {
    // A line without a duration would be live for an instant, with a progress of 0 / 0 in every place and colour.
    const bool isLive = cue.m_fDuration > 0.0f && time >= cue.m_fStart && time <= cue.m_fStart + cue.m_fDuration;
    if (!isLive) return std::nullopt;
    return TitleLine(time, cue, text, fonts);
}

// Members are initialised in the order of their declaration: progress needs the age, and drift and
// glow need the progress, so the header must keep that order. The fonts are held by reference and
// have to outlive the line.
TitleLine::TitleLine(float time, const TitleCue& cue, const XStringW& text, TitleFonts& fonts)
    : m_Fonts(fonts),
      m_Text(text),
      m_fY(cue.m_fY),
      m_fTime(time),
      m_fAge(time - cue.m_fStart),
      m_fProgress(m_fAge / cue.m_fDuration),
      m_fDrift(-30.0f * m_fProgress),
      m_fGlow(Swell(m_fProgress)),
      m_fWidth(static_cast<float>(fonts.front.GetTextExtent(1.0f, text).width)) {}

void TitleLine::Draw(CBitmapFont& font, XVec2 place, uint32_t color, XVec2 scale, const GlyphStyle& style) const {
    font.DrawTextF({place.x, m_fY + place.y}, color, scale, m_Text, style);
}

void TitleLine::DrawPlain(float x) const {
    // Wide lines slide less: at the end of the cue a width of 299 gives -30 and one of 599 gives
    // -15. The added 1 keeps an empty text from dividing by 0. Subtracting the slide moves the
    // text to the right.
    const float slide = m_fDrift * 300.0f / (m_fWidth + 1.0f);
    const uint32_t glow = WarmLight(kGlowAlpha, m_fGlow);
    Draw(m_Fonts.front, {x - 50.0f - 2.0f * slide, -2.0f}, glow, {1.2f, 0.5f});
    Draw(m_Fonts.front, {x + 30.0f + 1.8f * slide, 2.0f}, glow, {1.1f, 0.6f});

    const auto drawText = [&](const GlyphStyle& style) {
        Draw(m_Fonts.back, {x - 1.0f - slide, 1.0f}, kColorWhite, kPlainSize, style);
        Draw(m_Fonts.front, {x - slide, 0.0f}, kHalfWhite, kPlainSize, style);
    };
    if (m_fProgress <= kPlainEnding) {
        // All characters are in after 0.4 of the duration, 2 seconds of a cue of 5. From then on
        // the progress is held at 1.01.
        const float grown = 2.5f * m_fProgress;
        return drawText({.mode = TextMode::GrowIn, .progress = grown > 1.0f ? 1.01f : grown});
    }

    // Stretches the last 0.03 of the progress to a run from 0 to about 1: at 0.985 it is 0.5, so
    // the text is 11 times as wide and half as high.
    const float gone = (m_fProgress - kPlainEnding) * 33.333366f;
    drawText({.stretch = {1.0f + 20.0f * gone, 1.0f - gone}});
    Draw(m_Fonts.front, {x - slide, 0.0f}, PackGrey(0x09, ColorByte(1.0f - gone)), kPlainSize,
         {.stretch = {1.0f - gone, 1.0f + 40.0f * gone}});
}

void TitleLine::DrawScrambled(TextureHandle flashTexture) {
    const float x = 590.0f - m_fWidth;
    if (m_fAge < kScrambleTime) {
        // Reaches 1 at 2.5 seconds, which is kScrambleTime; the two have to change together.
        // Scramble comes before the drawing because every copy below shows m_Text.
        const float settled = 0.4f * m_fAge;
        Scramble(settled);
        DrawGhosts(x + m_fDrift, settled);
    }

    const uint32_t glow = WarmLight(kGlowAlpha, m_fGlow);
    const uint32_t faint = WithAlpha(kColorWhite, 48.0f * m_fGlow / 256.0f);
    Draw(m_Fonts.front, {x - 70.0f + 2.5f * m_fDrift, -5.0f}, glow, kFullSize * 1.3f);
    Draw(m_Fonts.front, {x - 60.0f + m_fDrift, 1.0f}, glow, kFullSize * 1.2f);
    Draw(m_Fonts.back, {x - 40.0f - 2.0f * m_fDrift, -5.0f}, faint, kFullSize * 1.2f);
    Draw(m_Fonts.back, {x - 90.0f - 3.0f * m_fDrift, 1.0f}, faint, kFullSize * 1.4f);

    const float flat = Flatness(m_fProgress);
    const GlyphStyle style{.stretch = {1.0f + 30.0f * flat, 1.0f - flat}};
    Draw(m_Fonts.back, {x + 1.0f + m_fDrift, 1.0f}, WithAlpha(kColorWhite, 1.0f - flat), kFullSize, style);
    Draw(m_Fonts.front, {x + m_fDrift, 0.0f}, WithAlpha(kColorWhite, 0.5f * (1.0f - flat)), kFullSize, style);

    if (m_fAge < kFlashTime) DrawFlash(flashTexture);
}

void TitleLine::Scramble(float settled) {
    constexpr int kAlphabetSize = 90;
    const int steps = Truncate(100.0f * m_fAge);
    // Characters before this index have settled; the rest step through 90 codes from the space on,
    // 100 steps a second. With 20 characters at 1.25 seconds, index 10 is the first to change, and
    // an 'A' there becomes (33 + 125 + 90) % 90 + 32 = 100, a 'd'.
    for (int index = Truncate(static_cast<float>(m_Text.Length()) * settled); index < m_Text.Length(); ++index) {
        char16_t& character = m_Text.text[index];
        character = static_cast<char16_t>((character - u' ' + steps + kAlphabetSize) % kAlphabetSize + u' ');
    }
}

// The ghosts sweep up and down, and close in on the line as it settles.
void TitleLine::DrawGhosts(float x, float settled) const {
    constexpr float kGhosts = 8.0f;
    const float spread = 200.0f * (1.0f - settled);
    for (float ghost = 0.0f; ghost < kGhosts; ++ghost) {
        const float sweeps = std::sin(m_fTime + ghost) + 2.0f * m_fTime + ghost / kGhosts;
        // The phase carries a ghost from -spread through the line at 0.5 to +spread. Its light is
        // near 0 at both ends, which hides the jump when the phase wraps from 1 to 0. Halfway to
        // settling the spread is 100, and a phase of 0.25 lies 50 above the line's own y.
        const float phase = sweeps - std::floor(sweeps);
        const uint32_t color = WarmLight(255, 2.0f * Swell(phase) * Swell(settled));
        Draw(m_Fonts.front, {x, (2.0f * phase - 1.0f) * spread}, color, kFullSize);
    }
}

// A pale sheet that shrinks onto the line.
void TitleLine::DrawFlash(TextureHandle texture) const {
    const float shrunk = m_fAge / kFlashTime;
    DrawQuad({.texture = texture,
              .centre = {Lerp(320.0f, 480.0f, shrunk), Lerp(240.0f, m_fY + 10.0f, shrunk)},
              .size = {Lerp(640.0f, 160.0f, shrunk), Lerp(400.0f, 24.0f, shrunk)},
              .color = PackGrey(255, ColorByte(0.2f * (1.0f - shrunk)))});
}
