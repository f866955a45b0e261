#include "Quib/RendererWrapper/KeptBorders.h"

namespace {

constexpr int kLineWidth = 1;

}  // namespace

// Each bar is a frame, or the inside of it, cut down to one line. The inner frame is made for a border of one frame
// too, which costs less than asking, but only the bars of the border's frames are kept.
void KeptBorder::Make(const Key& key, const RecentBorderShades::Frames& colors) {
    static_assert(kMaxFrames == 2);
    const TRect2D outer = TRect2D::FromSize({}, key.Size());
    const TRect2D inner = TRect2D(outer).Deflate(kLineWidth);
    const TRect2D inside = TRect2D(inner).Deflate(kLineWidth);
    m_key = key;
    m_rects = {{{{outer.left, outer.top, outer.right, inner.top}, colors[0].top},
                {{inner.right, inner.top, outer.right, outer.bottom}, colors[0].right},
                {{outer.left, inner.bottom, inner.right, outer.bottom}, colors[0].bottom},
                {{outer.left, inner.top, inner.left, inner.bottom}, colors[0].left},
                {{inner.left, inner.top, inner.right, inside.top}, colors[1].top},
                {{inside.right, inside.top, inner.right, inner.bottom}, colors[1].right},
                {{inner.left, inside.bottom, inside.right, inner.bottom}, colors[1].bottom},
                {{inner.left, inside.top, inside.left, inside.bottom}, colors[1].left}}};
    m_count = kBarsPerFrame * static_cast<size_t>(key.thickness);
    for (size_t index = 0; index < m_count; ++index) {
        const TFilledRect& bar = m_rects[index];
        const TPoint2D size = bar.rect.GetSize();
        const TPoint2D centre = bar.rect.GetTopLeft() + TPoint2D(size.x / 2, size.y / 2);
        m_quads[index] = {.centre = {static_cast<float>(centre.x), static_cast<float>(centre.y)},
                          .size = {static_cast<float>(size.x), static_cast<float>(size.y)},
                          .color = bar.color};
    }
}

const KeptBorder& RecentBorders::Remember(const KeptBorder::Key& key) {
    KeptBorder* entry = nullptr;
    if (m_count < kEntries) {
        entry = &m_entries[m_count++];
    } else {
        entry = &m_entries[m_oldest];
        m_oldest = (m_oldest + 1) % kEntries;
    }
    entry->Make(key, m_shades.Get(key.Color(), key.Shade()));
    return *entry;
}
