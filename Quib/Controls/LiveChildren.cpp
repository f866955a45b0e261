#include "Quib/Controls/LiveChildren.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <utility>

#include "Quib/Controls/BaseControl.h"

constinit std::vector<LiveChildren::Entry> LiveChildren::s_stack;
constinit size_t LiveChildren::s_used = 0;

LiveChildren::LiveChildren(const CBaseControl& parent, ChildOrder order, LayerFunction layerOf)
    : m_base(s_used), m_first(s_used), m_end(s_used + static_cast<size_t>(parent.children.Count())) {
    // Taken for every control in every frame, and for the thousands of rows of a list.
    Reserve(m_end);
    s_used = m_end;
    Entry* entry = s_stack.data() + m_first;
    if (order == ChildOrder::FirstToLast) {
        for (CBaseControl* child : parent.children) (entry++)->control = child;
    } else {
        for (CBaseControl* child : parent.children.Reversed()) (entry++)->control = child;
    }
    if (layerOf) SortByLayer(layerOf);
}

LiveChildren::LiveChildren(const CBaseControl& parent, std::span<const ChildSpan> spans, LayerFunction layerOf)
    : m_base(s_used), m_first(s_used), m_end(s_used) {
    for (const ChildSpan& span : spans) m_end += static_cast<size_t>(std::max(span.end - span.first, 0));
    Reserve(m_end);
    s_used = m_end;
    Entry* entry = s_stack.data() + m_first;
    for (const ChildSpan& span : spans) {
        for (int index = span.first; index < span.end; ++index) (entry++)->control = parent.children[index];
    }
    if (layerOf) SortByLayer(layerOf);
}

void LiveChildren::Reserve(size_t size) {
    if (s_stack.size() < size) s_stack.resize(size);
}

// Counted out into the free room above the copy, which keeps the order within a layer; the loop then runs there.
void LiveChildren::SortByLayer(LayerFunction layerOf) {
    bool isSorted = true;
    int lastLayer = 0;
    Entry* const end = s_stack.data() + m_end;
    for (Entry* entry = s_stack.data() + m_first; entry != end; ++entry) {
        const int layer = layerOf(*entry->control);
        assert(layer >= 0 && layer < kLayerCount);
        entry->layer = layer;
        isSorted = isSorted && layer >= lastLayer;
        lastLayer = layer;
    }
    // Counted only when out of order, which the thousands of rows of a list rarely are.
    if (!isSorted) SortLayers();
}

void LiveChildren::SortLayers() {
    std::array<size_t, kLayerCount> place{};  // first the size of each layer, then where its next entry goes
    for (size_t index = m_first; index != m_end; ++index) ++place[s_stack[index].layer];
    const size_t count = m_end - m_first;
    Reserve(m_end + count);
    size_t start = m_end;
    for (size_t& layerPlace : place) start += std::exchange(layerPlace, start);
    for (size_t index = m_first; index != m_end; ++index) s_stack[place[s_stack[index].layer]++] = s_stack[index];
    m_first = m_end;
    m_end += count;
    s_used = m_end;
}

void LiveChildren::ReleaseStorage() {
    if (s_used == 0) s_stack = std::vector<Entry>();
}
