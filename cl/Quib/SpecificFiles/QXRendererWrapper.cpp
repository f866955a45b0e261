#include "cl/Quib/SpecificFiles/QXRendererWrapper.h"

#include <algorithm>
#include <span>

#include "Quib/GUIShared/Toolkit.h"
#include "Quib/RendererWrapper/GlyphQuads.h"
#include "Quib/RendererWrapper/SharedImageLib.h"
#include "base/Memory.h"
#include "cl/Quib/SpecificFiles/QXImage.h"
#include "cl/core/BitmapFont.h"
#include "engine/Draw.h"
#include "engine/EngineInterface.h"

namespace {

constexpr int kQuadsPerFlush = 129;
constexpr float kHalfPixelBack = -0.5f;
constexpr TColor32 kHalfToneColor = 0x7f000000;
constexpr QuadFlags kToolkitQuadFlags = QuadFlag::Unfiltered | QuadFlag::Pixels;

/// Counted for the whole program, across frames and renderers: a renderer made after a restart goes on where the last
/// one stopped.
constinit int g_quadsUntilFlush = kQuadsPerFlush;

void Flush() {
    gm->pRenderer->SetStage(RenderStage::World);
}

/// Hands the quad to the engine, and lets it draw what it has after every `kQuadsPerFlush` quads.
inline void Submit(IEngineRenderer& renderer, const Quad& quad, int& quadsUntilFlush) {
    DrawOverlay(renderer, quad);
    if (--quadsUntilFlush != 0) return;
    quadsUntilFlush = kQuadsPerFlush;
    Flush();
}

/// Hands the items to `submit` in runs up to the engine's next flush, each of which `submit` draws as that many quads;
/// the loop over a run then counts no quads of its own.
template <class Item, class SubmitRun>
inline void SubmitInRuns(std::span<const Item> items, int& quadsUntilFlush, const SubmitRun& submit) {
    while (!items.empty()) {
        const size_t run = std::min(items.size(), static_cast<size_t>(quadsUntilFlush));
        submit(items.first(run));
        items = items.subspan(run);
        quadsUntilFlush -= static_cast<int>(run);
        if (quadsUntilFlush == 0) {
            quadsUntilFlush = kQuadsPerFlush;
            Flush();
        }
    }
}

TColor32 HalfBrightness(TColor32 color) {
    return PackColor(0xff, RedOf(color) / 2, GreenOf(color) / 2, BlueOf(color) / 2);
}

TColor32 WithGamma(TColor32 color) {
    return g_bReduceGamma ? HalfBrightness(color) : color;
}

XVec2 ToFloats(TPoint2D point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

/// Whether clipping leaves the rectangle as it is, as it does nearly every glyph and bar.
bool IsWithin(const TRect2D& rect, const TRect2D& clip) {
    return clip.left <= rect.left && rect.left <= rect.right && rect.right <= clip.right && clip.top <= rect.top &&
           rect.top <= rect.bottom && rect.bottom <= clip.bottom;
}

bool Cut(TRect2D& rect, const TRect2D& clip) {
    rect.Intersect(clip);
    return rect.left <= rect.right && rect.top <= rect.bottom;
}

bool CutTextured(TRect2D& rect, TTexRect& source, const TRect2D& clip) {
    const TRect2D whole = rect;
    if (!Cut(rect, clip)) return false;

    const auto share = [](float span, int pixels, int of) {
        return pixels == 0 ? 0.0f : span * static_cast<float>(pixels) / static_cast<float>(of);
    };
    const XVec2 span{source.right - source.left, source.bottom - source.top};
    const TPoint2D before = rect.GetTopLeft() - whole.GetTopLeft();
    const TPoint2D after = whole.GetBottomRight() - rect.GetBottomRight();
    source.left += share(span.x, before.x, whole.Width());
    source.right -= share(span.x, after.x, whole.Width());
    source.top += share(span.y, before.y, whole.Height());
    source.bottom -= share(span.y, after.y, whole.Height());
    return true;
}

/// False when nothing is left; a rectangle without width or height still counts. The edges of the texture move in
/// proportion.
bool ClipTextured(TRect2D& rect, TTexRect& source, const TRect2D& clip) {
    return IsWithin(rect, clip) || CutTextured(rect, source, clip);
}

/// Half the width and height, rounded towards 0.
TPoint2D HalfSize(const TRect2D& rect) {
    return {rect.Width() / 2, rect.Height() / 2};
}

/// `HalfSize` of a rectangle that lies inside the clip where rectangles are only moved. Its width and height are
/// neither negative nor beyond that clip, which lies within a float's precision, so that halving them unsigned gives
/// the same.
TPoint2D HalfSizeWithin(const TRect2D& rect) {
    const auto half = [](int32_t length) { return static_cast<int32_t>(static_cast<uint32_t>(length) / 2); };
    return {half(rect.Width()), half(rect.Height())};
}

/// The quad that fills a rectangle of the screen, which is clipped already, with the whole of a texture.
Quad SolidQuad(TextureHandle texture, const TRect2D& rect, TPoint2D halfSize, TColor32 color) {
    return {.texture = texture,
            .centre = ToFloats(rect.GetTopLeft() + halfSize),
            .size = ToFloats(rect.GetSize()),
            .color = color,
            .flags = kToolkitQuadFlags};
}

/// A quad of the image, not yet placed.
Quad TexturedQuad(const CImage& image, TColor32 color) {
    return {.texture = static_cast<const CQXImage&>(image).GetTexture(),  // no other image is ever loaded
            .color = WithGamma(color),
            .rotation = image.angle,
            .flags = kToolkitQuadFlags};
}

/// Places the quad on a rectangle of the screen that is clipped already.
void PlaceTextured(Quad& quad, const TRect2D& destination, const TTexRect& source, float shift) {
    const XVec2 corner = ToFloats(destination.GetTopLeft());
    const XVec2 size = ToFloats(destination.GetSize());
    quad.centre = {corner.x + shift + size.x / 2, corner.y + shift + size.y / 2};
    quad.size = size;
    quad.window = {source.left, source.top, source.right, source.bottom};
}

/// `PlaceTextured` without a shift. A corner that comes from whole pixels is never -0, so adding a shift of 0 would
/// leave every bit of it as it is.
inline void PlaceGlyph(Quad& quad, const TRect2D& destination, const TTexRect& source) {
    const XVec2 corner = ToFloats(destination.GetTopLeft());
    const XVec2 size = ToFloats(destination.GetSize());
    quad.centre = {corner.x + size.x / 2, corner.y + size.y / 2};
    quad.size = size;
    quad.window = {source.left, source.top, source.right, source.bottom};
}

}  // namespace

CQXRendererWrapper::CQXRendererWrapper()
    : m_white("textures/GUI/system/white_blend"),
      m_halfTone("textures/GUI/system/50_perc_fill"),
      m_smallFont(MakeTagged<CNamedFont>(MemoryTag::Default)) {
    m_smallFont->Load("font/small");
    CreateSystemImages(this);
}

CQXRendererWrapper::~CQXRendererWrapper() {
    m_smallFont.reset();
    // The engine hears of both fill textures, the one that failed to load among them.
    for (Texture* fill : {&m_white, &m_halfTone}) {
        if (fill->IsLoaded()) {
            fill->Release();
        } else {
            gm->pRenderer->ReleaseTexture(fill->Handle());
        }
    }
    FreeSystemImages();
}

void CQXRendererWrapper::Shutdown() {
    Flush();
}

void CQXRendererWrapper::Reset() {
    Flush();
}

std::unique_ptr<CImage> CQXRendererWrapper::CreateImage(const char* fileName, int id) {
    auto image = MakeTagged<CQXImage>(MemoryTag::Default, id);
    image->SetFileName(fileName);
    return image;
}

inline bool CQXRendererWrapper::ToScreen(const TRect2D& rect, TRect2D& onScreen) const {
    onScreen = TRect2D(rect).AddPoint(GetOrigin());
    // Nearly every bar lies inside the clip, where it is only moved.
    if (IsWithin(onScreen, GetMoveOnlyClip())) return true;
    const std::optional<TRect2D> cut = CutOnScreen(rect);
    if (cut) onScreen = *cut;
    return cut.has_value();
}

void CQXRendererWrapper::FillRect(const TRect2D& rect, TColor32 color) {
    TRect2D onScreen;
    if (!ToScreen(rect, onScreen)) return;
    Submit(*gm->pRenderer, SolidQuad(m_white, onScreen, HalfSize(onScreen), WithGamma(color)), g_quadsUntilFlush);
}

void CQXRendererWrapper::FillRects(const TRect2D& bounds, std::span<const TFilledRect> rects) {
    // Where the bounds lie inside the clip where rectangles are only moved, so does every rectangle.
    const TPoint2D origin = GetOrigin();
    const bool onlyMoved = IsWithin(TRect2D(bounds).AddPoint(origin), GetMoveOnlyClip());
    const auto white = static_cast<TextureHandle>(m_white);
    if (!onlyMoved) {
        CRendererWrapper::FillRects(bounds, rects);
        return;
    }
    IEngineRenderer& renderer = *gm->pRenderer;
    // Read once: nothing that the loop calls moves this wrapper, draws with it or changes the gamma.
    const bool reducesGamma = g_bReduceGamma;
    int quadsUntilFlush = g_quadsUntilFlush;
    for (const TFilledRect& fill : rects) {
        const TColor32 color = reducesGamma ? HalfBrightness(fill.color) : fill.color;
        const TRect2D onScreen = TRect2D(fill.rect).AddPoint(origin);
        Submit(renderer, SolidQuad(white, onScreen, HalfSizeWithin(onScreen), color), quadsUntilFlush);
    }
    g_quadsUntilFlush = quadsUntilFlush;
}

void CQXRendererWrapper::FillKeptBorder(const TRect2D& rect, const KeptBorder& border) {
    // Where the border lies inside the clip where rectangles are only moved, so does every bar, and its centre on the
    // screen is its own plus the corner's, all of them whole pixels that a float holds exactly.
    const TRect2D onScreen = TRect2D(rect).AddPoint(GetOrigin());
    if (!IsWithin(onScreen, GetMoveOnlyClip())) {
        CRendererWrapper::FillKeptBorder(rect, border);
        return;
    }
    IEngineRenderer& renderer = *gm->pRenderer;
    // Read once: nothing that the loop calls moves this wrapper, draws with it or changes the gamma.
    const bool reducesGamma = g_bReduceGamma;
    const XVec2 corner = ToFloats(onScreen.GetTopLeft());
    Quad quad = SolidQuad(m_white, {}, {}, 0);
    int quadsUntilFlush = g_quadsUntilFlush;
    SubmitInRuns(border.Quads(), quadsUntilFlush, [&](std::span<const TBarQuad> run) {
        for (const TBarQuad& bar : run) {
            quad.centre = {corner.x + bar.centre.x, corner.y + bar.centre.y};
            quad.size = bar.size;
            quad.color = reducesGamma ? HalfBrightness(bar.color) : bar.color;
            DrawOverlay(renderer, quad);
        }
    });
    g_quadsUntilFlush = quadsUntilFlush;
}

void CQXRendererWrapper::FillRectHalfTone(const TRect2D& rect) {
    TRect2D onScreen;
    if (!ToScreen(rect, onScreen)) return;
    // Reduced gamma leaves this black as it is, and must not make it opaque.
    Quad quad = SolidQuad(m_halfTone, onScreen, HalfSize(onScreen), kHalfToneColor);
    quad.centre += {kHalfPixelBack, kHalfPixelBack};
    Submit(*gm->pRenderer, quad, g_quadsUntilFlush);
}

void CQXRendererWrapper::DrawImage(const CImage* image, const TRect2D& destination, TColor32 color,
                                   const TTexRect& source) {
    DrawTextured(image, destination, color, source, kHalfPixelBack);
}

void CQXRendererWrapper::DrawGlyphs(const CImage* image, TColor32 color, std::span<const TPlacedGlyph> glyphs) {
    if (!image || !image->IsLoaded()) return;
    IEngineRenderer& renderer = *gm->pRenderer;
    Quad quad = TexturedQuad(*image, color);
    // Kept in a register over the loop: nothing that it calls draws with this wrapper.
    int quadsUntilFlush = g_quadsUntilFlush;
    for (const TPlacedGlyph& glyph : glyphs) {
        const TRect2D destination = TRect2D(glyph.destination).AddPoint(GetOrigin());
        // Nearly every glyph is whole, and needs no more.
        if (!IsWithin(destination, GetMoveOnlyClip())) {
            quadsUntilFlush = DrawCutGlyph(renderer, *image, color, glyph, quadsUntilFlush);
            continue;
        }
        PlaceGlyph(quad, destination, *glyph.source);
        Submit(renderer, quad, quadsUntilFlush);
    }
    g_quadsUntilFlush = quadsUntilFlush;
}

void CQXRendererWrapper::DrawKeptGlyphs(const CImage* image, TColor32 color, std::span<const TPlacedGlyph> glyphs,
                                        const GlyphQuads& quads) {
    // Where every glyph lies inside the clip where it is only moved, each one's quad is the kept one moved by the
    // origin, which is exact in floats as well.
    const TPoint2D origin = GetOrigin();
    if (quads.Get().empty() || !IsExactInFloat(origin) ||
        !IsWithin(TRect2D(quads.Bounds()).AddPoint(origin), GetMoveOnlyClip())) {
        DrawGlyphs(image, color, glyphs);
        return;
    }
    if (!image || !image->IsLoaded()) return;
    IEngineRenderer& renderer = *gm->pRenderer;
    Quad quad = TexturedQuad(*image, color);
    const XVec2 corner = ToFloats(origin);
    int quadsUntilFlush = g_quadsUntilFlush;
    SubmitInRuns(quads.Get(), quadsUntilFlush, [&](std::span<const TGlyphQuad> run) {
        for (const TGlyphQuad& glyph : run) {
            const TTexRect& source = glyph.source;
            quad.centre = {corner.x + glyph.centre.x, corner.y + glyph.centre.y};
            quad.size = glyph.size;
            quad.window = {source.left, source.top, source.right, source.bottom};
            DrawOverlay(renderer, quad);
        }
    });
    g_quadsUntilFlush = quadsUntilFlush;
}

int CQXRendererWrapper::DrawCutGlyph(IEngineRenderer& renderer, const CImage& image, TColor32 color,
                                     const TPlacedGlyph& glyph, int quadsUntilFlush) const {
    const std::optional<TexturedRect> cut = CutOnScreen(glyph.destination, *glyph.source);
    if (!cut) return quadsUntilFlush;
    Quad quad = TexturedQuad(image, color);
    PlaceGlyph(quad, cut->destination, cut->source);
    Submit(renderer, quad, quadsUntilFlush);
    return quadsUntilFlush;
}

void CQXRendererWrapper::OnSlantedLine() {
    if (std::exchange(m_hasReportedSlantedLine, true)) return;
    ReportToolkitError("GUI Surface::lineto, this surface can draw only horizontal or vertical lines");
}

void CQXRendererWrapper::DrawTextured(const CImage* image, const TRect2D& destination, TColor32 color,
                                      const TTexRect& source, float shift) {
    if (!image || !image->IsLoaded()) return;
    TexturedRect onScreen{TRect2D(destination).AddPoint(GetOrigin()), source};
    if (!IsWithin(onScreen.destination, GetMoveOnlyClip())) {
        const std::optional<TexturedRect> cut = CutOnScreen(destination, source);
        if (!cut) return;
        onScreen = *cut;
    }
    Quad quad = TexturedQuad(*image, color);
    PlaceTextured(quad, onScreen.destination, onScreen.source, shift);
    Submit(*gm->pRenderer, quad, g_quadsUntilFlush);
}

std::optional<TRect2D> CQXRendererWrapper::CutOnScreen(const TRect2D& within) const {
    TRect2D rect = within;
    ApplyScaleToRect(rect);
    if (!Cut(rect, GetClipRect())) return std::nullopt;
    return rect;
}

std::optional<CQXRendererWrapper::TexturedRect> CQXRendererWrapper::CutOnScreen(const TRect2D& within,
                                                                                const TTexRect& part) const {
    TRect2D destination = within;
    TTexRect source = part;
    ApplyScaleToRect(destination);
    if (!ClipTextured(destination, source, GetClipRect())) return std::nullopt;
    return TexturedRect{destination, source};
}
