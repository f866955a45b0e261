#pragma once

#include <memory>

#include "Quib/RendererWrapper/RendererWrapper.h"
#include "engine/Texture.h"

class CNamedFont;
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
    void OnSlantedLine() override;

private:
    /// `shift` moves the quad along both axes.
    void Fill(TextureHandle texture, TRect2D rect, TColor32 color, float shift);
    void DrawTextured(const CImage* image, TRect2D destination, TColor32 color, TTexRect source, float shift);
    void SubmitQuad(const Quad& quad);

    Texture m_white;
    Texture m_halfTone;
    std::unique_ptr<CNamedFont> m_smallFont;
    int m_quadsSinceFlush = 0;
    bool m_hasReportedSlantedLine = false;
};
