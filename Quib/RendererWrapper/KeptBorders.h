#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "Quib/GUIShared/Color32.h"
#include "Quib/GUIShared/Geometry.h"
#include "Quib/RendererWrapper/EdgeShading.h"
#include "base/XVec2.h"

/// A rectangle to fill, in the current coordinates, and its colour.
struct TFilledRect {
    TRect2D rect;
    TColor32 color;
};

/// A bar as a renderer of quads places it: its centre and size in floats, from the top left corner of the border that
/// it belongs to, and its colour.
struct TBarQuad {
    XVec2 centre;
    XVec2 size;
    TColor32 color;
};

/// The bars of a border whose frames are whole, each frame's four clockwise from the top and the outer frame's first,
/// laid out from the border's top left corner: as rectangles, and as quads. A bar's centre is its left and top edges
/// plus half its width and height, each rounded towards 0; a border is kept only where a float holds all of them and
/// its size exactly, so that the corner's floats plus a bar's are the very floats of that bar moved to the corner.
class KeptBorder {
public:
    static constexpr int kMaxFrames = RecentBorderShades::kFrames;
    static constexpr size_t kBarsPerFrame = 4;
    /// Below this a border's width and height are kept.
    static constexpr int32_t kMaxSide = 1 << 23;

    /// Whether a border of `thickness` frames inside `rect` has whole frames that are kept: each at least 2 pixels
    /// wide and high, and the whole no larger than `kMaxSide`.
    static bool Keeps(const TRect2D& rect, int thickness) {
        const int64_t least = 2 * int64_t{thickness};
        const int64_t width = int64_t{rect.right} - rect.left;
        const int64_t height = int64_t{rect.bottom} - rect.top;
        return thickness > 0 && thickness <= kMaxFrames && width >= least && height >= least && width < kMaxSide &&
               height < kMaxSide;
    }

    std::span<const TFilledRect> Rects() const { return std::span(m_rects).first(m_count); }
    std::span<const TBarQuad> Quads() const { return std::span(m_quads).first(m_count); }

private:
    friend class RecentBorders;

    /// In 64-bit halves, which compare at once.
    struct Key {
        static Key Of(TPoint2D size, int thickness, TColor32 color, TDrawBorderFlags shade) {
            return {.size = Pair(static_cast<uint32_t>(size.x), static_cast<uint32_t>(size.y)),
                    .colorAndShade = Pair(color, shade),
                    .thickness = thickness};
        }
        static constexpr uint64_t Pair(uint32_t low, uint32_t high) { return low | uint64_t{high} << 32; }

        bool operator==(const Key&) const = default;
        TPoint2D Size() const { return {static_cast<int32_t>(size), static_cast<int32_t>(size >> 32)}; }
        TColor32 Color() const { return static_cast<TColor32>(colorAndShade); }
        TDrawBorderFlags Shade() const { return static_cast<TDrawBorderFlags>(colorAndShade >> 32); }

        uint64_t size = 0;  ///< the width, and the height above it
        uint64_t colorAndShade = 0;
        int32_t thickness = 0;
    };

    /// The bars of a border of this key, in the edge colours of its frames.
    void Make(const Key& key, const RecentBorderShades::Frames& colors);

    Key m_key;
    size_t m_count = 0;
    std::array<TFilledRect, kBarsPerFrame * kMaxFrames> m_rects{};
    std::array<TBarQuad, kBarsPerFrame * kMaxFrames> m_quads{};
};

/// The bars of the last few borders' sizes, thicknesses, colours and shadings. A screen's borders share a handful of
/// them, and the bars follow from those four alone, which are the key: nothing makes an entry stale.
class RecentBorders {
public:
    /// The bars of a border that `KeptBorder::Keeps`, of `rect`'s size, from its corner.
    const KeptBorder& Get(const TRect2D& rect, int thickness, TColor32 color, TDrawBorderFlags shade) {
        const KeptBorder::Key key = KeptBorder::Key::Of(rect.GetSize(), thickness, color, shade);
        for (size_t index = 0; index < m_count; ++index) {
            if (m_entries[index].m_key == key) return m_entries[index];
        }
        return Remember(key);
    }

private:
    static constexpr size_t kEntries = 16;

    /// Replaces the entry that was made first, once all are taken.
    const KeptBorder& Remember(const KeptBorder::Key& key);

    RecentBorderShades m_shades;
    std::array<KeptBorder, kEntries> m_entries;
    size_t m_count = 0;
    size_t m_oldest = 0;
};
