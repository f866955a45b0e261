/*
 * Stands in for real drawing: each call becomes a record with its rectangle in screen coordinates
 * and the clip of that moment, and nothing is rendered. The fonts give every character a texture
 * window whose left edge encodes its code, so the recorded glyphs can be turned back into text.
 * The queries work on the records in drawing order, from the last `ClearDraws` on.
 */
#include "tests/support/ToolkitRenderer.h"

#include <ostream>

#include "Quib/GUIShared/TextTools.h"
#include "base/Format.h"

namespace {

/// The glyphs lie in one row.
constexpr int kGlyphCount = 256;
// A power of two, so the codes survive the way through `float` exactly: 65 gives 0.25390625, and
// dividing gives 65 again.
constexpr float kGlyphSpan = 1.0f / kGlyphCount;

}  // namespace

int NamedImage::LoadFromFile() {
    // An image without a name also returns 0; only `IsLoaded` tells that it did not load.
    m_loaded = !file_name.IsEmpty();
    return 0;
}

int FixedWidthFace::Load() {
    m_name = FileStem(m_fileName);
    m_texture = std::make_unique<NamedImage>();
    m_texture->SetFileName(m_fileName.c_str());
    // 2048 by 12 pixels, of which each glyph's window spans 8.
    m_texture->size = {kWidth * kGlyphCount, kHeight};
    m_glyphs.clear();
    for (int code = 0; code < kGlyphCount; ++code) {
        const float left = static_cast<float>(code) * kGlyphSpan;
        m_glyphs.push_back({.left = left, .bottom = 1.0f, .right = left + kGlyphSpan});
    }
    return 0;
}

int StretchyFace::Load() {
    m_name = "stretchy";
    // Kept on a reload, so pointers to the image stay valid while its size changes.
    if (!m_texture) m_texture = std::make_unique<NamedImage>();
    m_texture->size = {width * kGlyphCount, FixedWidthFace::kHeight};
    m_glyphs.clear();
    for (int code = 0; code < kGlyphCount; ++code) {
        // Windows are fractions of the texture and do not depend on `width`; `CharacterOf`
        // therefore reads this face too.
        const float left = static_cast<float>(code) * kGlyphSpan;
        m_glyphs.push_back({.left = left, .bottom = 1.0f, .right = left + kGlyphSpan});
    }
    return 0;
}

char FixedWidthFace::CharacterOf(const TTexRect& glyph) {
    return static_cast<char>(static_cast<int>(glyph.left / kGlyphSpan));
}

RecordingWrapper::RecordingWrapper() {
    SetScreenSize({800, 600});
    ResetViewport();
}

std::vector<ToolkitDraw> RecordingWrapper::Draws(ToolkitDraw::Kind kind) const {
    std::vector<ToolkitDraw> draws = m_draws;
    std::erase_if(draws, [kind](const ToolkitDraw& draw) { return draw.kind != kind; });
    return draws;
}

std::vector<TRect2D> RecordingWrapper::FilledRects() const {
    std::vector<TRect2D> rects;
    for (const ToolkitDraw& fill : Draws(ToolkitDraw::Kind::Fill)) rects.push_back(fill.rect);
    return rects;
}

std::vector<ToolkitText> RecordingWrapper::Texts() const {
    std::vector<ToolkitText> texts;
    TPoint2D next;
    for (const ToolkitDraw& glyph : Draws(ToolkitDraw::Kind::Glyph)) {
        // A glyph joins the run only if it starts at the top right corner of the one before: after
        // (0, 0)-(8, 12), one at (8, 0) joins, and one at (9, 0) or (8, 12) starts a new run.
        // Colour and image play no part, nor do fills drawn in between. The first glyph starts a
        // run whatever `next` holds.
        if (texts.empty() || glyph.rect.GetTopLeft() != next) texts.push_back({.position = glyph.rect.GetTopLeft()});
        texts.back().text += FixedWidthFace::CharacterOf(glyph.source);
        next = {glyph.rect.right, glyph.rect.top};
    }
    return texts;
}

TColor32 RecordingWrapper::FillAt(TPoint2D pixel) const {
    TColor32 color = 0;
    for (const ToolkitDraw& fill : Draws(ToolkitDraw::Kind::Fill)) {
        // Each hit replaces the one before, without blending. Half tones and images are not looked
        // at, even if they cover the pixel.
        if (fill.Visible().Intersect(TRect2D::FromSize(pixel, {1, 1})).IsNotEmpty()) color = fill.color;
    }
    return color;
}

void RecordingWrapper::FillRect(const TRect2D& rect, TColor32 color) {
    Record({.kind = ToolkitDraw::Kind::Fill, .rect = rect, .color = color});
}

void RecordingWrapper::FillRectHalfTone(const TRect2D& rect) {
    Record({.kind = ToolkitDraw::Kind::HalfTone, .rect = rect});
}

void RecordingWrapper::DrawImage(const CImage* image, const TRect2D& destination, TColor32 color,
                                 const TTexRect& source) {
    // An image that is not loaded leaves no record, so a test can see that it was not drawn.
    if (!image || !image->IsLoaded()) return;
    Record({.kind = ToolkitDraw::Kind::Image,
            .rect = destination,
            .color = color,
            .image = image->file_name.c_str(),
            .source = source});
}

// Unlike `DrawImage`, this records glyphs even without an image, under an empty name, so that text
// is not lost.
void RecordingWrapper::DrawGlyphImage(const CImage* image, const TRect2D& destination, TColor32 color,
                                      const TTexRect& source) {
    Record({.kind = ToolkitDraw::Kind::Glyph,
            .rect = destination,
            .color = color,
            .image = image ? image->file_name.c_str() : "",
            .source = source});
}

std::unique_ptr<CImage> RecordingWrapper::CreateImage(const char* fileName, int id) {
    auto image = std::make_unique<NamedImage>(id);
    image->SetFileName(fileName);
    return image;
}

void RecordingWrapper::Record(ToolkitDraw draw) {
    ApplyScaleToRect(draw.rect);
    // The clip is stored beside the rectangle and not applied to it. `Texts` can thus read clipped
    // glyphs, and `Visible` still finds what shows.
    draw.clip = GetClipRect();
    m_draws.push_back(std::move(draw));
}

// GoogleTest finds these overloads by the argument's type and uses them in failure messages.
void PrintTo(TPoint2D point, std::ostream* out) {
    *out << Format("(%d, %d)", point.x, point.y);
}

void PrintTo(const TRect2D& rect, std::ostream* out) {
    *out << Format("(%d, %d)-(%d, %d)", rect.left, rect.top, rect.right, rect.bottom);
}

void PrintTo(const ToolkitText& text, std::ostream* out) {
    *out << Format("\"%s\" at (%d, %d)", text.text, text.position.x, text.position.y);
}

// The kind is printed as its place in the enum, from 0 for a fill to 3 for a glyph.
void PrintTo(const ToolkitDraw& draw, std::ostream* out) {
    *out << Format("kind %d at (%d, %d)-(%d, %d) in (%d, %d)-(%d, %d), colour %08x, image \"%s\", source %g %g %g %g",
                   static_cast<int>(draw.kind), draw.rect.left, draw.rect.top, draw.rect.right, draw.rect.bottom,
                   draw.clip.left, draw.clip.top, draw.clip.right, draw.clip.bottom, draw.color, draw.image,
                   draw.source.left, draw.source.top, draw.source.right, draw.source.bottom);
}
