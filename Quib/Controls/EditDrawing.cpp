#include "Quib/Controls/EditDrawing.h"

#include "Quib/Controls/TextLayoutWalk.h"
#include "Quib/GUIShared/Toolkit.h"
#include "Quib/RendererWrapper/RendererWrapper.h"
#include "Quib/RendererWrapper/TextInfo.h"
#include "base/Math.h"

namespace {

constexpr int kCaretWidth = 2;

bool Overlaps(TRect2D a, const TRect2D& b) {
    return a.Intersect(b).IsNotEmpty();
}

}  // namespace

DrawnText DrawEditText(CRendererWrapper& renderer, const TTextInfo& info, const TRect2D& view, TextRange selection,
                       const SelectionLook& look) {
    CQuibFont selectedFont = info.font;
    selectedFont.color = look.textColor.value_or(info.font.color);

    DrawnText drawn;
    TextLayoutWalk walk(info);
    bool startsLine = false;
    do {
        TRect2D cell = TRect2D::FromSize(walk.GetPen(), walk.GetCellSize());
        drawn.extent = {Max(drawn.extent.x, WrappingAdd(cell.left, kCaretWidth)), Max(drawn.extent.y, cell.bottom)};
        if (startsLine && cell.top > view.top && (walk.GetPen() + walk.GetSpaceSize()).y < view.bottom) {
            ++drawn.pageLines;
        }
        startsLine = walk.IsAtLineEnd();
        if (!walk.IsAtGlyph() || !Overlaps(cell, view)) continue;

        cell.SubPoint(view.GetTopLeft());
        const bool selected = selection.Contains(walk.GetIndex());
        if (selected && look.background) {
            renderer.FlushChars();
            renderer.FillRect(cell, *look.background);
        }
        renderer.QueueChar(cell.GetTopLeft(), walk.GetChar(), selected ? selectedFont : info.font);
    } while (walk.Advance());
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
