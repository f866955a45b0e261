#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "Quib/GUIShared/Color32.h"

/// How a frame's edges are shaded: the bits of `BorderShade`, and the step of brightness in the top byte.
using TDrawBorderFlags = uint32_t;

enum BorderShade : TDrawBorderFlags {
    kShadeTopLighter = 0x1,
    kShadeTopDarker = 0x2,
    kShadeRightLighter = 0x4,
    kShadeRightDarker = 0x8,
    kShadeBottomLighter = 0x10,
    kShadeBottomDarker = 0x20,
    kShadeLeftLighter = 0x40,
    kShadeLeftDarker = 0x80,
    kShadeSwapTopAndBottom = 0x100,
    kShadeSwapLeftAndRight = 0x200,

    kShadePressed = kShadeSwapTopAndBottom | kShadeSwapLeftAndRight,
};

inline constexpr int kShadeStepShift = 24;

constexpr TDrawBorderFlags ShadeStep(uint8_t step) {
    return TDrawBorderFlags{step} << kShadeStepShift;
}

/// The two borders of the standard look. Their bits 0x181c00 mean nothing, but form files hold them.
inline constexpr TDrawBorderFlags kSunkenBorder = 0x18181c96;
inline constexpr TDrawBorderFlags kRaisedBorder = 0x18181c69;

/// An edge of a frame. The low 16 bits are free for the frame's index, 0 being the outermost.
enum FrameEdge : uint32_t {
    kEdgeTop = 0x10000,
    kEdgeLeft = 0x20000,
    kEdgeBottom = 0x40000,
    kEdgeRight = 0x80000,
};

/// The colours of one edge of a set of nested frames. Channels wrap, and red and blue change places, which the border
/// colours stored in form files rely on.
class EdgeShades {
public:
    EdgeShades(TColor32 color, FrameEdge edge, TDrawBorderFlags flags);

    /// Of the frame with this index, 0 being the outermost. The shade is added to the three bytes of colour at once,
    /// each wrapping on its own.
    TColor32 At(int index) const {
        const uint32_t shade = static_cast<uint8_t>((index + 1) * m_factor);
        const uint32_t redAndBlue = (m_swapped & kRedAndBlue) + shade * kLowBytesOfRedAndBlue;
        const uint32_t green = (m_swapped & kGreen) + (shade << kGreenShift);
        return (m_swapped & kAlpha) | (redAndBlue & kRedAndBlue) | (green & kGreen);
    }

private:
    static constexpr uint32_t kAlpha = 0xff000000;
    static constexpr uint32_t kRedAndBlue = 0x00ff00ff;
    static constexpr uint32_t kLowBytesOfRedAndBlue = 0x00010001;
    static constexpr uint32_t kGreen = 0x0000ff00;
    static constexpr int kGreenShift = 8;

    TColor32 m_swapped;  ///< the colour with red and blue exchanged
    int m_factor;        ///< how much each nested frame adds to the channels
};

/// The colour of one edge of one of a set of nested frames.
TColor32 ShadeEdgeColor(TColor32 color, uint32_t edgeAndIndex, TDrawBorderFlags flags);

/// The colours of one frame's edges.
struct FrameColors {
    TColor32 top;
    TColor32 right;
    TColor32 bottom;
    TColor32 left;
};

/// The colours of the outer frames of the last few borders' colours and shadings. A screen's borders share a handful
/// of them, so nearly every border finds its colours here. They follow from the colour and the flags alone, which are
/// the key: nothing makes an entry stale.
class RecentBorderShades {
public:
    static constexpr int kFrames = 2;  ///< as thick as the standard border
    using Frames = std::array<FrameColors, kFrames>;

    RecentBorderShades();

    /// What `ShadeEdgeColor` gives for each edge of the frames with indices 0 to `kFrames` - 1.
    const Frames& Get(TColor32 color, TDrawBorderFlags flags) {
        for (const Entry& entry : m_entries) {
            if (entry.color == color && entry.flags == flags) return entry.frames;
        }
        return Remember(color, flags);
    }

private:
    struct Entry {
        TColor32 color = 0;
        TDrawBorderFlags flags = 0;
        Frames frames{};
    };
    static constexpr size_t kEntries = 4;

    /// Replaces the entry that was made first.
    const Frames& Remember(TColor32 color, TDrawBorderFlags flags);
    static Entry Make(TColor32 color, TDrawBorderFlags flags);

    std::array<Entry, kEntries> m_entries;
    size_t m_oldest = 0;
};
