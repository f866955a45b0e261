#include "Quib/Controls/EditDrawing.h"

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

/// The walk of `DrawEditText`, with the font of the selected characters made already. Without a selection, which is
/// nearly always, no character is tested for being in it.
template <bool kHasSelection>
DrawnText DrawCharacters(CRendererWrapper& renderer, const TTextInfo& info, const TRect2D& visible, TextRange selection,
                         const CQuibFont& selectedFont, std::optional<TColor32> selectedBackground) {
    const TRect2D view = visible;  // a copy, which the renderer's calls cannot change
    TPoint2D extent;
    const auto extendOver = [&](const TRect2D& cell) {
        extent = {Max(extent.x, WrappingAdd(cell.left, kCaretWidth)), Max(extent.y, cell.bottom)};
    };
    const auto drawGlyph = [&](TPoint2D pen, char c, TPoint2D size, int index) {
        const TRect2D cell = TRect2D::FromSize(pen, size);
        extendOver(cell);
        if (!Overlaps(cell, view)) return;

        const TPoint2D corner = pen - view.GetTopLeft();
        if constexpr (kHasSelection) {
            if (selection.Contains(index)) {
                if (selectedBackground) {
                    renderer.FlushChars();
                    renderer.FillRect(TRect2D(cell).SubPoint(view.GetTopLeft()), *selectedBackground);
                }
                return renderer.QueueChar(corner, c, selectedFont);
            }
        }
        renderer.QueueChar(corner, c, info.font);
    };

    int pageLines = 0;
    TextLayoutWalk walk(info);
    bool startsLine = false;
    do {
        const TPoint2D pen = walk.GetPen();
        if (startsLine && pen.y > view.top && (pen + walk.GetSpaceSize()).y < view.bottom) ++pageLines;
        // A run of glyphs ends at a stop that follows no line end, where no page line can start.
        if (walk.IsAtGlyph()) walk.PassGlyphs(drawGlyph);
        startsLine = walk.IsAtLineEnd();
        extendOver(TRect2D::FromSize(walk.GetPen(), walk.GetCellSize()));
    } while (walk.Advance());
    renderer.FlushChars();
    return {.extent = extent, .pageLines = pageLines};
}

}  // namespace

DrawnText DrawEditText(CRendererWrapper& renderer, const TTextInfo& info, const TRect2D& view, TextRange selection,
                       const SelectionLook& look) {
    // A font is costly to copy, and only a selection needs another.
    if (selection.IsEmpty()) return DrawCharacters<false>(renderer, info, view, {}, info.font, {});
    CQuibFont selectedFont = info.font;
    selectedFont.color = look.textColor.value_or(info.font.color);
    return DrawCharacters<true>(renderer, info, view, selection, selectedFont, look.background);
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
