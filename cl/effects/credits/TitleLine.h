#pragma once

#include <optional>

#include "cl/core/BitmapFont.h"
#include "cl/effects/credits/FxMessageBook.h"

/// The two fonts of a title: one for the text and its glow, one for the copy behind it.
struct TitleFonts {
    void Load(const char* name) {
        front.Load(name);
        back.Load(name);
    }

    CBitmapFont front;
    CBitmapFont back;
};

/// One line of the opening credits or of a cut-scene message at one moment, drawn as several drifting copies.
class TitleLine {
public:
    /// None outside the cue's time.
    static std::optional<TitleLine> At(float time, const TitleCue& cue, const XStringW& text, TitleFonts& fonts);

    /// The characters grow in one after another, and at the end the line is pulled flat.
    void DrawPlain(float x) const;
    /// The characters cycle until they settle, against the right edge, under a flash of `flashTexture`.
    void DrawScrambled(TextureHandle flashTexture);

private:
    TitleLine(float time, const TitleCue& cue, const XStringW& text, TitleFonts& fonts);

    /// `place` has the x on the screen, and the y from the line's own.
    void Draw(CBitmapFont& font, XVec2 place, uint32_t color, XVec2 scale, const GlyphStyle& style = {}) const;
    void Scramble(float settled);
    void DrawGhosts(float x, float settled) const;
    void DrawFlash(TextureHandle texture) const;

    TitleFonts& m_Fonts;
    XStringW m_Text;
    float m_fY;
    float m_fTime;
    float m_fAge;
    float m_fProgress;
    float m_fDrift;
    float m_fGlow;
    float m_fWidth;
};
