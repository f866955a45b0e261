#pragma once

#include "Quib/Controls/ScrollBar.h"

/// A slider: a scroll bar without arrows, whose small thumb runs over a groove with ticks.
class CTrackBar : public CScrollBar {
    OBJ_WITH_PROPS_DECL(CTrackBar);

    static constexpr int32_t kTracksByRange = -1;  ///< the square root of the range

    int InitInstance() override;

    void SetKind(TScrollBarKind newKind) override;
    int GetMinScrollerLength() const override;
    void DrawContent(TPoint2D origin, const TRect2D& clip, CRendererWrapper& renderer) override;

    int32_t tracks_count = kTracksByRange;  ///< the intervals between the ticks

private:
    int CountTracks() const;
    void DrawScale(TPoint2D area, CRendererWrapper& renderer) const;
};
