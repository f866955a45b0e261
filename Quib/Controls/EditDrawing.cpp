#include "Quib/Controls/EditDrawing.h"

#include "Quib/Controls/KeptEditText.h"
#include "Quib/Controls/TextLayoutWalk.h"
#include "Quib/GUIShared/Toolkit.h"
#include "Quib/RendererWrapper/RendererWrapper.h"
#include "Quib/RendererWrapper/TextInfo.h"
#include "base/Math.h"

namespace {

constexpr int kCaretWidth = 2;

// Whether their intersection is not empty, told edge by edge, so that what depends only on the view and on the top
// that the glyphs of a line share is compared once for the line.
bool Overlaps(const TRect2D& a, const TRect2D& b) {
    const int left = Max(a.left, b.left);
    const int top = Max(a.top, b.top);
    return a.right > left && b.right > left && a.bottom > top && b.bottom > top;
}

/// The walk of `DrawEditText`. It tells `draw(destination, c, index)` of each glyph whose cell shows in the view, where
/// `destination` is the cell from the view's corner.
template <class Draw>
DrawnText LayOutVisible(const TTextInfo& info, const TRect2D& visible, Draw&& draw) {
    const TRect2D view = visible;  // a copy, which the renderer's calls cannot change
    // The extent reaches the bottom of each cell and past the caret after it: taken to the cells' top corners only, a
    // multi-line edit's scroll range would stop a line short of the last one.
    TPoint2D extent;
    const auto extendOver = [&](const TRect2D& cell) {
        extent = {Max(extent.x, WrappingAdd(cell.left, kCaretWidth)), Max(extent.y, cell.bottom)};
    };
    const auto passGlyph = [&](TPoint2D pen, char c, TPoint2D size, int index) {
        const TRect2D cell = TRect2D::FromSize(pen, size);
        extendOver(cell);
        if (Overlaps(cell, view)) draw(TRect2D::FromSize(pen - view.GetTopLeft(), size), c, index);
    };

    int pageLines = 0;
    TextLayoutWalk walk(info);
    bool startsLine = false;
    do {
        const TPoint2D pen = walk.GetPen();
        if (startsLine && pen.y > view.top && (pen + walk.GetSpaceSize()).y < view.bottom) ++pageLines;
        // A run of glyphs ends at a stop that follows no line end, where no page line can start.
        if (walk.IsAtGlyph()) walk.PassGlyphs(passGlyph);
        startsLine = walk.IsAtLineEnd();
        extendOver(TRect2D::FromSize(walk.GetPen(), walk.GetCellSize()));
    } while (walk.Advance());
    return {.extent = extent, .pageLines = pageLines};
}

/// Lays the text out again into the kept glyphs, as `QueueChar` would queue them.
void Remake(KeptEditText& kept, const TTextInfo& info, const TRect2D& view) {
    kept.glyphs.clear();
    const CBaseFont* face = info.font.GetFace();
    const DrawnText drawn = LayOutVisible(info, view, [&](const TRect2D& destination, char c, int /*index*/) {
        if (face) kept.glyphs.push_back({destination, &face->GetCharGlyph(c).source});
    });
    kept.quads.MakeFrom(kept.glyphs);
    kept.extent = drawn.extent;
    kept.pageLines = drawn.pageLines;
    kept.MadeFrom(info, view);
}

DrawnText DrawWithSelection(CRendererWrapper& renderer, const TTextInfo& info, const TRect2D& view, TextRange selection,
                            const SelectionLook& look) {
    // A font is costly to copy, and only a selection needs another.
    CQuibFont selectedFont = info.font;
    selectedFont.color = look.textColor.value_or(info.font.color);
    return LayOutVisible(info, view, [&](const TRect2D& destination, char c, int index) {
        if (!selection.Contains(index)) return renderer.QueueChar(destination.GetTopLeft(), c, info.font);
        if (look.background) {
            renderer.FlushChars();
            renderer.FillRect(destination, *look.background);
        }
        renderer.QueueChar(destination.GetTopLeft(), c, selectedFont);
    });
}

}  // namespace

DrawnText DrawEditText(CRendererWrapper& renderer, const TTextInfo& info, const TRect2D& view, TextRange selection,
                       const SelectionLook& look, KeptEditText& kept) {
    DrawnText drawn;
    if (selection.IsEmpty()) {
        if (!kept.Holds(info, view)) Remake(kept, info, view);
        renderer.DrawPlacedGlyphs(info.font, kept.glyphs, kept.quads);
        drawn = {.extent = kept.extent, .pageLines = kept.pageLines};
    } else {
        drawn = DrawWithSelection(renderer, info, view, selection, look);
    }
    renderer.FlushChars();
    return drawn;
}

std::optional<TRect2D> FindCaretRect(const TTextInfo& info, int caret, bool rewriting) {
    TextLayoutWalk walk(info);
    std::optional<int> lastGlyphHeight;
    while (walk.GetIndex() < caret) {
        if (walk.IsAtGlyph()) lastGlyphHeight = walk.GetCellSize().y;
        if (!walk.Advance()) return std::nullopt;
    }
    const TPoint2D cell = walk.GetCellSize();
    return TRect2D::FromSize(walk.GetPen(), {rewriting ? cell.x : kCaretWidth, lastGlyphHeight.value_or(cell.y)});
}

int MeasureCaretOffset(const TTextInfo& info, int caret) {
    CRendererWrapper* renderer = GetRendererWrapper();
    return renderer ? renderer->MeasureText(&info, nullptr, 0, caret).x : 0;
}

// Where the view is too small for the rectangle, its top and left edges win.
TPoint2D ScrollToShow(const TRect2D& view, const TRect2D& rect) {
    const TPoint2D least = rect.GetBottomRight() - view.GetSize();
    return {Min(Max(view.left, least.x), rect.left), Min(Max(view.top, least.y), rect.top)};
}

void HideRendererCaret() {
    if (CRendererWrapper* renderer = GetRendererWrapper()) renderer->GetCaret().Hide();
}
