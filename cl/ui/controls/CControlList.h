#pragma once

#include "cl/ui/base/CControl.h"

/// A small table of texts, of which a click selects a row. Forms fill it cell by cell, through control events.
class CControlList : public CControl {
public:
    static constexpr int32_t kMaxRows = 32;
    static constexpr int32_t kMaxColumns = 4;

    CControlList(CForm* owner, std::string_view controlName, ControlType kind = ControlType::List);

    bool OnEvent(const ControlEvent& event) override;
    void Draw() override;

    CPropertyColor& color_text = properties.Add<CPropertyColor>("color_text");
    CPropertyColor& color_selected = properties.Add<CPropertyColor>("color_selected");
    CPropertyFont& font = properties.Add<CPropertyFont>("font", u"default");
    CPropertyInt& rows = properties.Add<CPropertyInt>("rows", 10);            ///< They share the height evenly.
    CPropertyInt& rows_used = properties.Add<CPropertyInt>("rows_used", 10);  ///< Only these can be clicked.
    CPropertyInt& cols = properties.Add<CPropertyInt>("cols", 2);
    CPropertyInt& col_value = properties.Add<CPropertyInt>("col_value", 2);  ///< The source of `data_selected`.
    CPropertyInt& row_selected = properties.Add<CPropertyInt>("row_selected", -1);
    CPropertyText& data_selected = properties.Add<CPropertyText>("data_selected");
    /// A fraction of the width for each column, separated by blanks. Empty gives equal columns.
    CPropertyText& cols_width = properties.Add<CPropertyText>("cols_width");

protected:
    /// How much of the table the properties put to use.
    int32_t GetRowCount() const { return Min(rows.Get(), kMaxRows); }
    int32_t GetColumnCount() const { return Min(cols.Get(), kMaxColumns); }

    void SetCellText(int32_t row, int32_t column, std::u16string_view text);
    void SelectRow(int32_t row, int32_t column);

private:
    void OnClick(XVec2 pointer);

    XStringW m_Cells[kMaxRows][kMaxColumns];
};
