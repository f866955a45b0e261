/*
 * Keeps a fixed table of texts and draws the part that `rows` and `cols` put to use. SetCell
 * events fill the cells. A click is turned into a row number and sent through the virtual OnEvent
 * as a SelectRow event, so a derived list can step in there, and scripts find the outcome in
 * `row_selected` and `data_selected`.
 */
#include "cl/ui/controls/CControlList.h"

#include <cmath>

#include "base/Format.h"
#include "base/ParseNumber.h"
#include "cl/ui/base/CForm.h"

namespace {

/// Keeps a shortened text clear of the next column.
constexpr int32_t kColumnGap = 9;

/// Reads the number at the start of `text`, 0 when there is none, and moves on to the next.
double TakeNumber(std::string_view& text) {
    // "0.5 0.25" gives 0.5 and leaves "0.25". After the last number the view is empty, so further
    // calls give 0.
    const double number = ParseDouble(text);
    text.remove_prefix(Min(text.find_first_not_of(' ', text.find(' ')), text.size()));
    return number;
}

}  // namespace

CControlList::CControlList(CForm* owner, std::string_view controlName, ControlType kind)
    : CControl(owner, controlName, kind) {
    // Until a form fills it, a cell shows its own place, such as "3:1".
    for (int32_t row = 0; row < kMaxRows; ++row) {
        for (int32_t column = 0; column < kMaxColumns; ++column) m_Cells[row][column] = vaW(u"%d:%d", row, column);
    }
}

bool CControlList::OnEvent(const ControlEvent& event) {
    switch (event.id) {
        case ControlEventId::Click:
            OnClick(event.pointer);
            return true;
        case ControlEventId::SetCell:
            SetCellText(event.arg1, event.arg2, event.text);
            return true;
        case ControlEventId::SelectRow:
            SelectRow(event.arg1, event.arg2);
            return true;
        // Taken without effect, so they do not reach CControl's handling.
        case ControlEventId::FocusGained:
        case ControlEventId::FocusLost:
        case ControlEventId::Character:
            return true;
        default:
            return CControl::OnEvent(event);
    }
}

void CControlList::Draw() {
    // Both counts are divisors below.
    if (rows.Get() <= 0 || cols.Get() <= 0) return;
    const int32_t evenWidth = width.Get() / cols.Get();
    const int32_t offsetX = centered.Get() ? evenWidth >> 1 : 0;
    const int32_t offsetY = centered.Get() ? (height.Get() / rows.Get()) >> 1 : 0;
    const XString fontName = font.GetAnsi();
    const XString fractions = cols_width.GetAnsi();

    for (int32_t row = 0; row < GetRowCount(); ++row) {
        // Computed in 64 bits: a tall list's height times the row would overflow 32 and put the row anywhere.
        const int64_t top = y.Get() + int64_t{height.Get()} * row / rows.Get();
        const uint32_t color = (row == row_selected.Get() ? color_selected : color_text).Get();
        // TakeNumber uses the view up, so each row starts again from the whole string.
        std::string_view unread = fractions;
        double left = x.Get();
        for (int32_t column = 0; column < GetColumnCount(); ++column) {
            // With a width of 200, "0.75 0.25" gives columns of 150 and 50. A column without a
            // number of its own gets 0.
            const double columnWidth = fractions.IsEmpty() ? evenWidth : TakeNumber(unread) * width.Get();
            form->DrawText(
                {.font = fontName.c_str(),
                 .position = {Truncate(std::trunc(left) + offsetX), Truncate(static_cast<double>(top + offsetY))},
                 .color = color,
                 .centred = centered.Get(),
                 .maxWidth = Truncate(std::trunc(columnWidth) - kColumnGap)},
                m_Cells[row][column]);
            // The sum stays unrounded, so that lost fractions do not add up from column to column.
            left += columnWidth;
        }
    }
}

void CControlList::OnClick(XVec2 pointer) {
    const int32_t rowHeight = rows.Get() > 0 ? height.Get() / rows.Get() : 0;
    if (rowHeight <= 0 || cols.Get() <= 0) return;

    // With y 50, height 200 and 10 rows, a click at 95 gives 45 / 20, which is row 2.
    const int64_t row = (int64_t{Truncate(pointer.y)} - y.Get()) / rowHeight;
    if (row < 0 || row >= rows_used.Get()) {
        state.Set(FormControlState::ClickMissed);
        return;
    }
    // A `col_value` outside the columns falls back to column 0. The defaults do so: 2 is not below
    // 2.
    const bool hasColumn = col_value.Get() >= 0 && col_value.Get() < cols.Get();
    OnEvent(
        {.id = ControlEventId::SelectRow, .arg1 = static_cast<int32_t>(row), .arg2 = hasColumn ? col_value.Get() : 0});
}

void CControlList::SetCellText(int32_t row, int32_t column, std::u16string_view text) {
    // A cell outside the part in use is ignored.
    if (row >= 0 && row < GetRowCount() && column >= 0 && column < GetColumnCount()) m_Cells[row][column] = text;
}

void CControlList::SelectRow(int32_t row, int32_t column) {
    // Checked against the array's size, not the properties. A row outside it, such as -1, is still
    // stored as selected, but with an empty text.
    const bool isInTable = row >= 0 && row < kMaxRows && column >= 0 && column < kMaxColumns;
    row_selected.Set(row);
    data_selected.Set(isInTable ? m_Cells[row][column].View() : u"");
}
