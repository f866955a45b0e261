/*
 * Turns a border's colour and shading flags into a colour for each edge of its nested frames. The
 * flags yield one signed factor per edge, which grows with the frame's index before it is added to
 * the channels. Finished sets for the outer frames go into a small ring that overwrites its oldest
 * entry.
 */
#include "Quib/RendererWrapper/EdgeShading.h"

#include "Quib/GUIShared/Toolkit.h"
#include "base/Color.h"

namespace {

constexpr uint32_t kIndexMask = 0xFFFF;

struct EdgeRule {
    FrameEdge edge;
    BorderShade lighter;
    BorderShade darker;
    BorderShade swap;
    size_t opposite;  ///< row of the table
};

constexpr EdgeRule kEdgeRules[] = {
    {kEdgeTop, kShadeTopLighter, kShadeTopDarker, kShadeSwapTopAndBottom, 1},
    {kEdgeBottom, kShadeBottomLighter, kShadeBottomDarker, kShadeSwapTopAndBottom, 0},
    {kEdgeLeft, kShadeLeftLighter, kShadeLeftDarker, kShadeSwapLeftAndRight, 3},
    {kEdgeRight, kShadeRightLighter, kShadeRightDarker, kShadeSwapLeftAndRight, 2},
};

/// How much each nested frame adds to the channels of this edge.
int ShadeFactor(uint32_t edge, TDrawBorderFlags flags) {
    const auto step = static_cast<int>(flags >> kShadeStepShift);
    for (const EdgeRule& own : kEdgeRules) {
        if (own.edge != edge) continue;
        // A swap bit makes an edge obey its opposite's bits: with kSunkenBorder the top is darker
        // and gets -24, but with kShadePressed added it follows the bottom, which is lighter, and
        // gets 24.
        const EdgeRule& rule = flags & own.swap ? kEdgeRules[own.opposite] : own;
        // Darker wins where both bits are set; with neither, the step is ignored and each frame
        // adds 1.
        if (flags & rule.darker) return -step;
        return flags & rule.lighter ? step : 1;
    }
    ReportToolkitError("Invalid Arg");
    return 1;
}

}  // namespace

EdgeShades::EdgeShades(TColor32 color, FrameEdge edge, TDrawBorderFlags flags)
    : m_swapped(PackColor(AlphaOf(color), BlueOf(color), GreenOf(color), RedOf(color))),
      m_factor(ShadeFactor(edge, flags)) {}

TColor32 ShadeEdgeColor(TColor32 color, uint32_t edgeAndIndex, TDrawBorderFlags flags) {
    const auto edge = static_cast<FrameEdge>(edgeAndIndex & ~kIndexMask);
    return EdgeShades(color, edge, flags).At(static_cast<int>(edgeAndIndex & kIndexMask));
}

RecentBorderShades::RecentBorderShades() {
    // Colour 0 with flags 0 matches an unused entry, so that entry must hold real shades:
    // 0x00010101 for the outermost frame, not 0.
    m_entries.fill(Make(0, 0));
}

const RecentBorderShades::Frames& RecentBorderShades::Remember(TColor32 color, TDrawBorderFlags flags) {
    Entry& entry = m_entries[m_oldest];
    m_oldest = (m_oldest + 1) % kEntries;
    entry = Make(color, flags);
    return entry.frames;
}

RecentBorderShades::Entry RecentBorderShades::Make(TColor32 color, TDrawBorderFlags flags) {
    const EdgeShades top(color, kEdgeTop, flags);
    const EdgeShades right(color, kEdgeRight, flags);
    const EdgeShades bottom(color, kEdgeBottom, flags);
    const EdgeShades left(color, kEdgeLeft, flags);
    Entry entry{.color = color, .flags = flags};
    for (int index = 0; index < kFrames; ++index) {
        entry.frames[index] = {top.At(index), right.At(index), bottom.At(index), left.At(index)};
    }
    return entry;
}
