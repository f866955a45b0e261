#pragma once

#include <optional>

#include "Quib/Controls/TextEditModel.h"
#include "Quib/GUIShared/Color32.h"

class CRendererWrapper;
class KeptEditText;
struct TTextInfo;

// What the two edits share of their drawing. Places are in the laid-out text, before it is scrolled.

/// A selection shows by its background, by the colour of its characters, or both.
struct SelectionLook {
    std::optional<TColor32> background;
    std::optional<TColor32> textColor;
};

struct DrawnText {
    TPoint2D extent;    ///< of the whole text, with room for the caret after any line
    int pageLines = 0;  ///< the lines after the first one in view that show whole
};

/// Draws the characters that lie in `view`, whose corner goes to the renderer's origin. `kept` is the edit's own.
DrawnText DrawEditText(CRendererWrapper& renderer, const TTextInfo& info, const TRect2D& view, TextRange selection,
                       const SelectionLook& look, KeptEditText& kept);

/// A thin bar, or when rewriting as wide as the character. Nothing for a caret beyond the text.
std::optional<TRect2D> FindCaretRect(const TTextInfo& info, int caret, bool rewriting);
/// The width of the text before the caret, or of that text's last line.
int MeasureCaretOffset(const TTextInfo& info, int caret);
/// The corner of the view after the least scrolling that shows `rect`.
TPoint2D ScrollToShow(const TRect2D& view, const TRect2D& rect);
void HideRendererCaret();
