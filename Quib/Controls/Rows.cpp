/*
 * Shares row handling between controls that show lists of rows. The row area is a scrolled child
 * of its owner, and bringing a row into view changes only that child's `top_left.y`. For drawing,
 * the clip step stores the visible part of a row, and the cell drawing paints within such a screen
 * rectangle, taking cell places from the header where there is one.
 */
#include "Quib/Controls/Rows.h"

#include <algorithm>

#include "Quib/Controls/ScrolledControl.h"
#include "Quib/RendererWrapper/RendererWrapper.h"

namespace {

/// Nothing for a hidden column.
std::optional<TRect2D> CellOf(const ColumnCells& cells, int column) {
    const CHeaderItem* item = cells.header ? cells.header->GetItem(column) : nullptr;
    if (!item) return cells.whole;
    if (!item->IsVisible()) return std::nullopt;
    // The visibility test comes first, so hiding column 0 hides its text even when `firstCell` is
    // set.
    if (column == 0 && cells.firstCell) return cells.firstCell;
    return TRect2D::FromSize({WrappingAdd(item->pos.x, cells.columnShift), cells.whole.top},
                             {item->size.x, cells.whole.Height()});
}

}  // namespace

CScrolledControl* CreateRowArea(CBaseControl& owner, int rowHeight) {
    auto* area = owner.CreateChild<CScrolledControl>();
    if (!area) return nullptr;
    area->draw_flags.Clear(ControlDraw::border | ControlDraw::header);
    area->abilities.Set(Ability::skip_hit_test);
    area->scroll_step.y = rowHeight;
    area->SetAlign(TAlign::client);
    return area;
}

void ScrollIntoView(CScrolledControl& client, const CBaseControl& row) {
    const TPoint2D unscrolled = client.ScreenToClient(row.GetScreenPos()) + client.top_left;
    const int overhang = WrappingSub((unscrolled + row.size).y, client.GetClientRect(kClientArea).Height());
    // In a view 100 high, a row 20 high at 240 has an overhang of 160 and scrolls to 160. A row at
    // 40 has none: an offset of 70 drops to 40, one of 10 stays. For a row taller than the view
    // the outer minimum picks its top.
    client.top_left.y = std::min(overhang > 0 ? overhang : client.top_left.y, unscrolled.y);
}

bool ClipRow(CBaseControl& row, const TRect2D& clip) {
    row.visible_rect = row.ClientRectToScreen(row.GetOuterRect()).Intersect(clip);
    return row.visible_rect.IsNotEmpty();
}

void DrawColumnCells(const CBaseControl& row, TPoint2D screenPos, const ColumnCells& cells, const TRect2D& visible,
                     CRendererWrapper& renderer) {
    for (int column = 0; column <= cells.further.Count(); ++column) {
        const TSmartStr& text = column == 0 ? cells.first : *cells.further[column - 1];
        const std::optional<TRect2D> cell = text.IsEmpty() ? std::nullopt : CellOf(cells, column);
        if (!cell) continue;
        TRect2D onScreen = TRect2D(*cell).AddPoint(screenPos);
        const TRect2D shown = TRect2D(onScreen).Intersect(visible);
        if (!shown.IsNotEmpty()) continue;
        // The origin is the corner of the whole cell, not of the part that shows, so a
        // half-clipped text keeps its place.
        renderer.SetOrigin(onScreen.GetTopLeft());
        renderer.SetClipRect(shown, false);
        const TRect2D place = onScreen.MoveToOrigin();
        if (column == 0 && cells.firstKept) {
            renderer.DrawTextBlock(place, cells.textShift.x, cells.textShift.y, cells.style, text.c_str(),
                                   *cells.firstKept);
        } else {
            renderer.DrawTextBlock(place, cells.textShift.x, cells.textShift.y, &cells.style, text.c_str());
        }
    }
    if (!row.Is(ControlState::selected)) return;
    // `visible` is a screen rectangle, so the origin left by the last cell must be reset before
    // the fill.
    renderer.SetOrigin({});
    renderer.SetClipRect(visible, false);
    renderer.FillRectDefault(visible);
}
