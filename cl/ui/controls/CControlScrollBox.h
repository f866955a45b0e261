#pragma once

#include <array>
#include <string>
#include <vector>

#include "cl/ui/controls/CControlList.h"

/// A list that is a window on a longer table, the permanent rows. A slider moves the window, and the wheel the slider.
class CControlScrollBox final : public CControlList {
public:
    static constexpr int32_t kMaxPermanentRows = 512;

    CControlScrollBox(CForm* owner, std::string_view controlName)
        : CControlList(owner, controlName, ControlType::ScrollBox) {}

    bool OnEvent(const ControlEvent& event) override;
    void Draw() override;

    CPropertyInt& permanent_rows = properties.Add<CPropertyInt>("permanent_rows", 10);
    /// The first that the window shows.
    CPropertyInt& permanent_row_position = properties.Add<CPropertyInt>("permanent_row_position");
    CPropertyInt& permanent_row_selected = properties.Add<CPropertyInt>("permanent_row_selected");
    CPropertyText& associated_slider = properties.Add<CPropertyText>("associated_slider");

private:
    /// Empty for a cell that has never been written.
    std::u16string_view GetPermanentCellText(int64_t row, int32_t column) const;
    void SetPermanentCellText(int32_t row, int32_t column, std::u16string_view text);
    void RebuildList();
    void SelectRow(int32_t row, int32_t column);
    void SelectPermanentRow(int32_t row, int32_t column);
    void ScrollBy(double distance);
    void SyncFromSlider();

    std::vector<std::array<std::u16string, kMaxColumns>> m_PermanentRows;  ///< Up to the last that was written.
};
