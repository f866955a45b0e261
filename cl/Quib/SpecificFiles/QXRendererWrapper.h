#pragma once

#include <memory>
#include <optional>

#include "Quib/RendererWrapper/RendererWrapper.h"
#include "engine/Texture.h"

class CNamedFont;
class IEngineRenderer;
struct Quad;

/// The toolkit is drawn opaque and at half its brightness, which keeps it readable over a bright view.
inline constinit bool g_bReduceGamma = false;

/// Draws the toolkit with the engine's renderer: each fill, image and glyph is one quad, placed in pixels.
class CQXRendererWrapper : public CRendererWrapper {
public:
    CQXRendererWrapper();
    ~CQXRendererWrapper() override;

    void Shutdown() override;
    void Reset() override;
    void FillRect(const TRect2D& rect, TColor32 color) override;
    void FillRectHalfTone(const TRect2D& rect) override;
    void DrawImage(const CImage* image, const TRect2D& destination, TColor32 color, const TTexRect& source) override;
    std::unique_ptr<CImage> CreateImage(const char* fileName, int id) override;

protected:
    void DrawGlyphs(const CImage* image, TColor32 color, std::span<const TPlacedGlyph> glyphs) override;
    void DrawKeptGlyphs(const CImage* image, TColor32 color, std::span<const TPlacedGlyph> glyphs,
                        const GlyphQuads& quads) override;
    void FillRects(const TRect2D& bounds, std::span<const TFilledRect> rects) override;
    void FillKeptBorder(const TRect2D& rect, const KeptBorder& border) override;
    void OnSlantedLine() override;

private:
    void DrawTextured(const CImage* image, const TRect2D& destination, TColor32 color, const TTexRect& source,
                      float shift);

    /// A rectangle on the screen and the part of a texture that it shows.
    struct TexturedRect {
        TRect2D destination;
        TTexRect source;
    };
    /// From the current coordinates to the screen's, clipped, into `onScreen`. False when the clip leaves nothing; a
    /// rectangle without width or height still counts.
    bool ToScreen(const TRect2D& rect, TRect2D& onScreen) const;
    /// The way of `ToScreen` for a rectangle that does not lie inside the clip where it is only moved.
    std::optional<TRect2D> CutOnScreen(const TRect2D& rect) const;
    /// The same with a part of a texture, whose edges move in proportion.
    std::optional<TexturedRect> CutOnScreen(const TRect2D& destination, const TTexRect& source) const;
    /// A glyph of `DrawGlyphs` that the clip cuts, or that is scaled; gives the count of quads until the next flush.
    int DrawCutGlyph(IEngineRenderer& renderer, const CImage& image, TColor32 color, const TPlacedGlyph& glyph,
                     int quadsUntilFlush) const;

    Texture m_white;
    Texture m_halfTone;
    std::unique_ptr<CNamedFont> m_smallFont;
    bool m_hasReportedSlantedLine = false;
};
