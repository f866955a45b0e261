/*
 * Computes where a tab leaves the pen, four spaces on from wherever it stands, and the size of
 * scaled characters.
 */
#include "Quib/Controls/TextLayoutWalk.h"

namespace {

constexpr double kSpacesPerTab = 4.0;

}  // namespace

int TextLayoutWalk::PenAfterTab(int penX, const CQuibFont& font) {
    return Truncate(penX + kSpacesPerTab * font.GetCharSize(' ').width);
}

TPoint2D TextLayoutWalk::ScaledSizeOf(char c, const CQuibFont& font) {
    return font.GetCharPixels(c);
}
