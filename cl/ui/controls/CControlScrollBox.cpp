/*
 * Shows part of a longer table by copying the visible rows of m_PermanentRows into the cells of
 * the base list. Events write the table, rebuild the cells or select a row, and a written text
 * reaches the shown cells only through RebuildList. On each draw the wheel first moves the partner
 * slider, then SyncFromSlider turns the slider's position into the first visible row and rebuilds
 * if that row has changed. The selection is kept twice, as a row of the window and as a row of the
 * table, with permanent_row_position as the difference.
 */
#include "cl/ui/controls/CControlScrollBox.h"

#include "cl/ui/CFormManager.h"
#include "cl/ui/controls/CControlSlider.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineInput.h"
#include "engine/Print.h"

namespace {

/// Row numbers come from scripts, so their sums and differences are worked out wide.
int32_t ToRow(int64_t row) {
    return static_cast<int32_t>(Clamp<int64_t>(row, INT32_MIN, INT32_MAX));
}

}  // namespace

bool CControlScrollBox::OnEvent(const ControlEvent& event) {
    switch (event.id) {
        case ControlEventId::SetCell:
            SetPermanentCellText(event.arg1, event.arg2, event.text);
            return true;
        case ControlEventId::RebuildRows:
            RebuildList();
            return true;
        case ControlEventId::SelectRow:
            SelectRow(event.arg1, event.arg2);
            return true;
        case ControlEventId::SelectPermanentRow:
            SelectPermanentRow(event.arg1, event.arg2);
            return true;
        default:
            return CControlList::OnEvent(event);
    }
}

void CControlScrollBox::Draw() {
    if (HitTest(g_pFormManager->GetPointer())) {
        if (gm->pInput->IsKeyDown(Key::WheelDown)) ScrollBy(CControlSlider::kStep);
        if (gm->pInput->IsKeyDown(Key::WheelUp)) ScrollBy(-CControlSlider::kStep);
    }
    // Comes after the wheel and before the base class draws, so that a notch shows in the same
    // frame.
    SyncFromSlider();
    CControlList::Draw();
}

std::u16string_view CControlScrollBox::GetPermanentCellText(int64_t row, int32_t column) const {
    if (row < 0 || row >= std::ssize(m_PermanentRows)) return {};
    return m_PermanentRows[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

void CControlScrollBox::SetPermanentCellText(int32_t row, int32_t column, std::u16string_view text) {
    if (row < 0 || row >= Min(permanent_rows.Get(), kMaxPermanentRows)) return;
    if (column < 0 || column >= GetColumnCount()) return;

    // The table grows just far enough for this row and never shrinks: writing row 7 first makes
    // eight rows, of which 0 to 6 are empty.
    m_PermanentRows.resize(Max(m_PermanentRows.size(), static_cast<size_t>(row) + 1));
    m_PermanentRows[static_cast<size_t>(row)][static_cast<size_t>(column)] = text;
}

void CControlScrollBox::RebuildList() {
    if (permanent_rows.Get() > kMaxPermanentRows) {
        return PrintInfo("CControlScrollBox::RebuildList : overflow : %d rows ( limit = %d )", permanent_rows.Get(),
                         kMaxPermanentRows);
    }

    const int64_t first = permanent_row_position.Get();
    // Negative when the window starts past the end of the table; the loop below then blanks all
    // the cells.
    rows_used.Set(Min(ToRow(permanent_rows.Get() - first), rows.Get()));
    row_selected.Set(ToRow(permanent_row_selected.Get() - first));
    for (int32_t row = 0; row < GetRowCount(); ++row) {
        for (int32_t column = 0; column < GetColumnCount(); ++column) {
            SetCellText(row, column, row < rows_used.Get() ? GetPermanentCellText(first + row, column) : u"");
        }
    }
}

void CControlScrollBox::SelectRow(int32_t row, int32_t column) {
    CControlList::SelectRow(row, column);
    permanent_row_selected.Set(ToRow(int64_t{row} + permanent_row_position.Get()));
}

void CControlScrollBox::SelectPermanentRow(int32_t row, int32_t column) {
    const int64_t shown = rows_used.Get();
    int64_t first = permanent_row_position.Get();
    if (row < first || row >= first + shown) {
        // A row outside the window becomes its first row, except near the end: with 100 rows and
        // 10 shown, row 95 gives 90 and is then row 5 of the window.
        first = Clamp<int64_t>(row, 0, permanent_rows.Get() - shown);
        permanent_row_position.Set(ToRow(first));
    }
    SelectRow(ToRow(row - first), column);
}

void CControlScrollBox::ScrollBy(double distance) {
    if (CProperty* position = FindPartnerPosition(*this, associated_slider)) MoveSliderPosition(*position, distance);
}

void CControlScrollBox::SyncFromSlider() {
    const CProperty* position = FindPartnerPosition(*this, associated_slider);
    if (!position) return;

    const int32_t range = ToRow(int64_t{permanent_rows.Get()} - rows.Get());
    // With 50 rows and a window of 10 the range is 40, so position 0.5 gives row 20. A table
    // shorter than the window makes the range negative, and the check below then leaves the window
    // alone.
    const int32_t first = Min(Truncate(static_cast<double>(position->GetFloat()) * range), range);
    if (first < 0 || first == permanent_row_position.Get()) return;
    permanent_row_position.Set(first);
    RebuildList();
}
