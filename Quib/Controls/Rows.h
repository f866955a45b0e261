#pragma once

#include "Quib/Controls/Header.h"
#include "Quib/GUIShared/StringList.h"

// What the list box and the tree view do alike with their rows.

class CScrolledControl;

/// Makes the frameless child that fills `owner` and scrolls its rows.
CScrolledControl* CreateRowArea(CBaseControl& owner, int rowHeight);

/// A row below the first screenful always ends on the bottom line, even if it was visible before.
void ScrollIntoView(CScrolledControl& client, const CBaseControl& row);

/// Sets the row's `visible_rect`, and tells whether there is anything of it to draw.
bool ClipRow(CBaseControl& row, const TRect2D& clip);

enum class Step { Previous = -1, Next = 1 };

/// The nearest child of class `T` before or after `from`; without `from`, the last or the first of all.
template <class T>
T* FindChildFrom(const CBaseControl& parent, const CBaseControl* from, Step step) {
    const ControlList& children = parent.children;
    const int start = from ? children.IndexOf(from) : step == Step::Next ? -1 : children.Count();
    if (from && start < 0) return nullptr;
    const int by = static_cast<int>(step);
    for (int index = start + by; children.IsValidIndex(index); index += by) {
        if (auto* child = dynamic_cast<T*>(children[index])) return child;
    }
    return nullptr;
}

/// The texts of one row and the places where they go. Rectangles are in the row's coordinates.
struct ColumnCells {
    const TSmartStr& first;
    const CStringList& further;
    const TTextInfo& style;
    TPoint2D textShift;
    TRect2D whole;                          ///< the cell of a column that has no header item
    const CHeader* header = nullptr;        ///< a hidden item hides its column
    int columnShift = 0;                    ///< from a header item's place to its cell
    std::optional<TRect2D> firstCell = {};  ///< replaces the span of the first header item
    LaidOutText* firstKept = nullptr;       ///< keeps the layout of the first text, which the row owns
};

/// Draws the texts, and over them the highlight of a selected row. `visible` is what shows of the row's client area,
/// on the screen, and the point (0, 0) of the cells lies at `screenPos`.
void DrawColumnCells(const CBaseControl& row, TPoint2D screenPos, const ColumnCells& cells, const TRect2D& visible,
                     CRendererWrapper& renderer);
