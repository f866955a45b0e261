#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "Quib/GUIShared/Color32.h"
#include "Quib/GUIShared/Geometry.h"
#include "Quib/RendererWrapper/Caret.h"
#include "Quib/RendererWrapper/EdgeShading.h"
#include "Quib/RendererWrapper/KeptBorders.h"
#include "Quib/RendererWrapper/PlacedGlyph.h"
#include "Quib/RendererWrapper/QuibFont.h"
#include "Quib/RendererWrapper/TexRect.h"
#include "base/Flags.h"

class CImage;
class CMousePointerEx;
class GlyphQuads;
class LaidOutText;
struct TTextInfo;

enum class TextLineFlag : uint32_t {
    MeasureOnly = 1,
    ReportNoWidth = 2,
};
KAVLO_FLAGS(TextLineFlag);

/// The toolkit's only way to the screen. The application's subclass fills rectangles and draws images; lines, frames
/// and text are built on those here. It owns the caret and the mouse pointers.
class CRendererWrapper {
public:
    static constexpr int kDefaultWidth = -1;  ///< as a line's width
    static constexpr int kWholeText = -1;     ///< as a count of characters
    /// What the design tools hand on with the animated frames of controls and of the rubber band.
    static constexpr int kDesignFrameExtra = 30;
    static constexpr TColor32 kBlinkColor = 0;  ///< as the colour of an animated line or frame

    CRendererWrapper();
    CRendererWrapper(const CRendererWrapper&) = delete;
    CRendererWrapper& operator=(const CRendererWrapper&) = delete;
    virtual ~CRendererWrapper();

    // What the subclass supplies. It converts each rectangle with `ApplyScaleToRect` and clips it.
    virtual void Shutdown() {}
    virtual void Reset() {}
    virtual void FillRect(const TRect2D& /*rect*/, TColor32 /*color*/) {}
    virtual void FillRectHalfTone(const TRect2D& /*rect*/) {}
    virtual void DrawImage(const CImage* /*image*/, const TRect2D& /*destination*/, TColor32 /*color*/,
                           const TTexRect& /*source*/) {}
    virtual std::unique_ptr<CImage> CreateImage(const char* fileName, int id);

    /// Gives `image` another file, as a new object with the old id. Does nothing for an empty slot or the same name.
    void ReplaceImage(const char* fileName, std::unique_ptr<CImage>& image);

    TPoint2D GetOrigin() const { return m_origin; }
    void SetOrigin(TPoint2D origin) { m_origin = origin; }
    void SetScale(TScale2D scale) {
        m_scale = scale;
        m_isUnscaled = scale == TScale2D();
        UpdateMoveOnlyClip();
    }
    /// In screen coordinates.
    const TRect2D& GetClipRect() const { return m_clipRect; }
    /// With `scale`, the rectangle is in the current coordinates; without, in the screen's. Inline, as every control
    /// sets the clip for each part that it draws.
    void SetClipRect(const TRect2D& rect, bool scale) {
        m_clipRect = rect;
        if (scale) ApplyScaleToRect(m_clipRect);
        UpdateMoveOnlyClip();
    }
    TPoint2D GetScreenSize() const { return m_screenSize; }
    void SetScreenSize(TPoint2D size) { m_screenSize = size; }
    /// Makes the whole screen drawable, in its own coordinates.
    void ResetViewport();
    /// From the current coordinates to the screen's: moved by the origin, then scaled.
    void ApplyScaleToRect(TRect2D& rect) const {
        rect.AddPoint(m_origin);
        // Every quad passes here, and nearly always at a scale of 1, where only the origin moves it.
        if (!m_isUnscaled || !IsExactInFloat(rect)) ScaleRect(rect);
    }
    void ApplyScaleToPoint(TPoint2D& point) const;

    /// Fills with half-transparent grey.
    void FillRectDefault(const TRect2D& rect);
    TPoint2D GetPenPosition() const { return m_pen; }
    void MoveTo(TPoint2D point) { m_pen = point; }
    /// Only horizontal and vertical lines: a slanted one is not drawn and leaves the pen where it is.
    void LineTo(TPoint2D to, TColor32 color, int width = kDefaultWidth);
    /// `thickness` nested frames inside the rectangle. Frames leave the pen where it was.
    void FrameRect(const TRect2D& rect, int thickness, TColor32 color, TDrawBorderFlags shade);

    /// Runs from black to green, over and over, while it is being asked for.
    TColor32 GetBlinkColor();
    /// `extra` is a caller's value for a renderer of its own; these lines draw nothing different for it.
    void AnimatedLineTo(TPoint2D to, int extra, TColor32 color);
    /// Hands `extra` on with each of its lines.
    void DrawAnimatedFrame(const TRect2D& rect, int extra, TColor32 color);

    // In these three a null `text` means the info's, and a null `info` the default font. The range is cut to the text.
    /// Draws the text aligned in `rect` as the info says; (x, y) shifts it, or places it where it is not aligned.
    void DrawTextBlock(const TRect2D& rect, int x, int y, const TTextInfo* info, const char* text = nullptr,
                       int start = 0, int count = kWholeText);
    /// The same for a text that is not the info's own, such as a list's cell, whose style its row shares: `kept` keeps
    /// its layout as an info keeps that of its own text.
    void DrawTextBlock(const TRect2D& rect, int x, int y, const TTextInfo& info, const char* text, LaidOutText& kept);
    /// The width of the last line and the height of all.
    TPoint2D MeasureText(const TTextInfo* info, const char* text = nullptr, int start = 0, int count = kWholeText);
    /// Draws from (x, y) and returns what `MeasureText` would.
    TPoint2D DrawTextLine(int x, int y, const TTextInfo* info, const char* text = nullptr, int start = 0,
                          int count = kWholeText, Flags<TextLineFlag> flags = {});
    /// Draws one character from its top left corner and returns its size.
    TPoint2D DrawChar(TPoint2D position, char c, const CQuibFont* font);
    /// `DrawChar` for many characters: they wait, and are drawn together in their order by `FlushChars`, which must
    /// come before anything else is drawn.
    void QueueChar(TPoint2D position, char c, const CQuibFont& font);
    void FlushChars();
    /// Draws glyphs of the font that are placed already, each as `QueueChar` places it, after those in the queue: what
    /// `QueueChar` for each and `FlushChars` would draw.
    void DrawPlacedGlyphs(const CQuibFont& font, std::span<const TPlacedGlyph> glyphs);
    /// The same with the quads made of the glyphs, for glyphs that are kept.
    void DrawPlacedGlyphs(const CQuibFont& font, std::span<const TPlacedGlyph> glyphs, const GlyphQuads& quads);
    CQuibFont& GetDefaultFont() { return m_defaultFont; }

    CCaret& GetCaret() { return m_caret; }
    /// Creates the pointer set with the standard pointers, the arrow selected.
    void InitMousePointers();
    /// Null before `InitMousePointers`.
    CMousePointerEx* GetMousePointer() const { return m_mousePointer.get(); }

protected:
    virtual std::unique_ptr<CMousePointerEx> CreateMousePointer();
    /// `DrawImage`, unless the subclass places glyphs on its pixels in another way.
    virtual void DrawGlyphImage(const CImage* image, const TRect2D& destination, TColor32 color,
                                const TTexRect& source);
    /// Glyphs of one image and colour, in their order: by default each with `DrawGlyphImage`.
    virtual void DrawGlyphs(const CImage* image, TColor32 color, std::span<const TPlacedGlyph> glyphs);
    /// `DrawGlyphs` of glyphs that are kept, which a subclass may draw from the quads made of them instead.
    virtual void DrawKeptGlyphs(const CImage* image, TColor32 color, std::span<const TPlacedGlyph> glyphs,
                                const GlyphQuads& quads);
    /// `FillRect` of each rectangle in their order. Each lies inside `bounds`, no edge beyond its opposite one, so
    /// that a subclass may clip them all at once. By default each goes to `FillRect`.
    virtual void FillRects(const TRect2D& bounds, std::span<const TFilledRect> rects);
    /// `FillRects` of a border's bars inside `rect`, which are kept from its corner.
    virtual void FillKeptBorder(const TRect2D& rect, const KeptBorder& border);
    /// Told of each line that `LineTo` refuses.
    virtual void OnSlantedLine() {}
    /// The clip where `ApplyScaleToRect` only moves a rectangle that lies inside it, as it does at a scale of 1;
    /// elsewhere a rectangle that nothing lies inside. In screen coordinates.
    const TRect2D& GetMoveOnlyClip() const { return m_moveOnlyClip; }

    /// Below this, an integer survives the way through a float unchanged.
    static constexpr int32_t kExactInFloat = 1 << 24;

    static constexpr bool IsExactInFloat(int32_t coordinate) {
        return coordinate > -kExactInFloat && coordinate < kExactInFloat;
    }
    static constexpr bool IsExactInFloat(TPoint2D point) { return IsExactInFloat(point.x) && IsExactInFloat(point.y); }

private:
    /// Inverted as far as it goes.
    static constexpr TRect2D kNothingInside{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    static constexpr bool IsExactInFloat(const TRect2D& rect) {
        return IsExactInFloat(rect.left) && IsExactInFloat(rect.top) && IsExactInFloat(rect.right) &&
               IsExactInFloat(rect.bottom);
    }
    static int32_t Scale(int32_t coordinate, float scale);
    /// Whatever sets the clip or the scale calls this.
    void UpdateMoveOnlyClip() {
        const bool onlyMoves = m_isUnscaled && IsExactInFloat(m_clipRect);
        m_moveOnlyClip = onlyMoves ? m_clipRect : kNothingInside;
    }
    void ScaleRect(TRect2D& rect) const;

    /// Measures the text from `pen`, and queues its glyphs if it `draws`. The extent is what `MeasureText` says.
    TPoint2D LayOutText(TPoint2D pen, const CQuibFont& font, std::string_view range, bool draws);
    /// `DrawTextBlock` of a text that is laid out as it is drawn.
    void LayOutTextBlock(const TRect2D& rect, int x, int y, const TTextInfo* info, const char* text, int start,
                         int count);
    /// Whether `DrawTextBlock` keeps the layout of an info's text in this font: in whole pixels at a scale of 1.
    static bool KeepsLayout(const CQuibFont& font, std::string_view range);
    /// `DrawTextBlock` of a text that `KeepsLayout` in the info's font, from the layout that `laidOut` keeps, laid out
    /// anew only when it no longer holds.
    void DrawLaidOutText(const TRect2D& rect, TPoint2D shift, const TTextInfo& info, std::string_view range,
                         LaidOutText& laidOut);
    /// `LayOutText` of a text that is drawn where the face `AddsUpInWholePixels` at a scale of 1, as integers.
    TPoint2D QueuePixels(TPoint2D pen, const CBaseFont& face, std::string_view range);
    /// `LayOutText` in the floats of any scale, each sum cut to whole pixels.
    TPoint2D LayOutScaled(TPoint2D pen, const CQuibFont& font, std::string_view range, bool queues);
    /// Makes the queue take glyphs of this image and colour, drawing those of others first; false without an image.
    bool QueueFrom(const CImage* image, TColor32 color);
    /// Queues a glyph of the queue's image and colour, drawing the queue first when it is full.
    void PushGlyph(const TRect2D& destination, const TTexRect& source);
    /// `QueueChar` that starts or draws the queue as it must; false where the font has no image to draw from.
    bool QueueGlyph(TPoint2D position, char c, const CQuibFont& font);
    void DrawFrame(const TRect2D& rect, TColor32 top, TColor32 right, TColor32 bottom, TColor32 left);

    TPoint2D m_pen;
    TPoint2D m_origin;
    TRect2D m_clipRect;
    TScale2D m_scale;
    bool m_isUnscaled = true;  ///< whether `m_scale` is 1 on both axes, which every clip and quad asks
    TRect2D m_moveOnlyClip;
    TPoint2D m_screenSize{2048, 2048};
    uint32_t m_lastBlinkMs = 0;
    uint8_t m_blinkGreen = 0;
    CQuibFont m_defaultFont;
    CCaret m_caret;
    RecentBorders m_borders;
    std::unique_ptr<CMousePointerEx> m_mousePointer;

    /// A text's glyphs are drawn together, which spares the subclass a call and its preparations for each.
    static constexpr size_t kQueuedGlyphs = 64;
    std::array<TPlacedGlyph, kQueuedGlyphs> m_glyphQueue;
    size_t m_queuedGlyphs = 0;
    const CImage* m_queuedImage = nullptr;
    TColor32 m_queuedColor = 0;
};
