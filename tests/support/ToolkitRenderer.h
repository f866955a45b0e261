#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "Quib/RendererWrapper/BaseFont.h"
#include "Quib/RendererWrapper/Image.h"
#include "Quib/RendererWrapper/RendererWrapper.h"

/// An image that loads whatever it is named, without a file.
class NamedImage : public CImage {
public:
    using CImage::CImage;

    int LoadFromFile() override;
    void Release() override { m_loaded = false; }
    bool IsLoaded() const override { return m_loaded; }
    int CanLoad(const char* name) override { return name && *name ? 0 : -1; }

private:
    bool m_loaded = false;
};

/// A face whose 256 characters all have one size. It is named after its file, which it does not read.
class FixedWidthFace : public CBaseFont {
public:
    static constexpr int kWidth = 8;
    static constexpr int kHeight = 12;

    static char CharacterOf(const TTexRect& glyph);

private:
    int Load() override;
};

/// A face of 10 by 12 pixels a character until it is given another width, which it takes when it is loaded again.
/// It is named "stretchy", and keeps its image object from load to load.
class StretchyFace : public CBaseFont {
public:
    int width = 10;

private:
    int Load() override;
    int Unload() override { return -1; }
};

/// One thing that was drawn. Rectangles are in screen coordinates.
struct ToolkitDraw {
    enum class Kind { Fill, HalfTone, Image, Glyph };

    bool operator==(const ToolkitDraw&) const = default;

    /// The part of it that the clip rectangle lets through.
    TRect2D Visible() const { return TRect2D(rect).Intersect(clip); }

    Kind kind;
    TRect2D rect;
    TRect2D clip;
    TColor32 color = 0;
    std::string image;  ///< its file name
    TTexRect source;
};

/// Characters that were drawn side by side.
struct ToolkitText {
    bool operator==(const ToolkitText&) const = default;

    std::string text;
    TPoint2D position;
};

/// The renderer of all toolkit tests: it writes down what it is asked to draw on its screen of 800 by 600.
class RecordingWrapper : public CRendererWrapper {
public:
    RecordingWrapper();

    const std::vector<ToolkitDraw>& Draws() const { return m_draws; }
    std::vector<ToolkitDraw> Draws(ToolkitDraw::Kind kind) const;
    std::vector<TRect2D> FilledRects() const;
    /// What was written in a `FixedWidthFace`, clipped or not.
    std::vector<ToolkitText> Texts() const;
    /// The colour of the last fill that shows at a pixel; 0 when there is none.
    TColor32 FillAt(TPoint2D pixel) const;
    void ClearDraws() { m_draws.clear(); }

    void FillRect(const TRect2D& rect, TColor32 color) override;
    void FillRectHalfTone(const TRect2D& rect) override;
    void DrawImage(const CImage* image, const TRect2D& destination, TColor32 color, const TTexRect& source) override;
    std::unique_ptr<CImage> CreateImage(const char* fileName, int id) override;

private:
    void DrawGlyphImage(const CImage* image, const TRect2D& destination, TColor32 color,
                        const TTexRect& source) override;
    void Record(ToolkitDraw draw);

    std::vector<ToolkitDraw> m_draws;
};

void PrintTo(TPoint2D point, std::ostream* out);
void PrintTo(const TRect2D& rect, std::ostream* out);
void PrintTo(const ToolkitText& text, std::ostream* out);
void PrintTo(const ToolkitDraw& draw, std::ostream* out);
