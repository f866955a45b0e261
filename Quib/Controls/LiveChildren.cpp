#include "Quib/Controls/LiveChildren.h"

#include <algorithm>
#include <array>
#include <utility>

#include "Quib/Controls/BaseControl.h"

constinit std::vector<LiveChildren::Entry> LiveChildren::s_stack;
constinit size_t LiveChildren::s_used = 0;

LiveChildren::LiveChildren(const CBaseControl& parent, ChildOrder order, LayerFunction layerOf)
    : m_first(s_used), m_end(s_used + static_cast<size_t>(parent.children.Count())) {
    // Taken for every control in every frame, and for the thousands of rows of a list.
    Reserve(m_end);
    s_used = m_end;
    Entry* entry = s_stack.data() + m_first;
    if (order == ChildOrder::FirstToLast) {
        for (CBaseControl* child : parent.children) (entry++)->control = child;
    } else {
        for (CBaseControl* child : parent.children.Reversed()) (entry++)->control = child;
    }
    if (!layerOf) return;

    bool isSorted = true;
    for (size_t index = m_first; index < m_end; ++index) {
        s_stack[index].layer = layerOf(*s_stack[index].control);
        if (index != m_first && s_stack[index - 1].layer > s_stack[index].layer) isSorted = false;
    }
    if (!isSorted) SortByLayer();
}

void LiveChildren::Reserve(size_t size) {
    if (s_stack.size() < size) s_stack.resize(size);
}

// Counted out into the free room above the copy, which keeps the order within a layer.
void LiveChildren::SortByLayer() const {
    const size_t count = m_end - m_first;
    Reserve(m_end + count);
    Entry* const unsorted = s_stack.data() + m_first;
    Entry* const sorted = s_stack.data() + m_end;

    std::array<size_t, kLayerCount> place{};  // first the size of each layer, then where its next entry goes
    for (const Entry* entry = unsorted; entry != sorted; ++entry) ++place[entry->layer];
    size_t start = 0;
    for (size_t& layerPlace : place) start += std::exchange(layerPlace, start);
    for (const Entry* entry = unsorted; entry != sorted; ++entry) sorted[place[entry->layer]++] = *entry;
    std::copy(sorted, sorted + count, unsorted);
}

LiveChildren::~LiveChildren() {
    s_used = m_first;
}

void LiveChildren::ReleaseStorage() {
    if (s_used == 0) s_stack = std::vector<Entry>();
}
