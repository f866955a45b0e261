#include "Quib/Controls/LiveChildren.h"

#include <algorithm>

#include "Quib/Controls/BaseControl.h"

constinit std::vector<LiveChildren::Entry> LiveChildren::s_stack;

LiveChildren::LiveChildren(const CBaseControl& parent, ChildOrder order, LayerFunction layerOf)
    : m_first(s_stack.size()) {
    // Taken for every control in every frame, and for the thousands of rows of a list.
    const int count = parent.children.Count();
    s_stack.resize(m_first + static_cast<size_t>(count));
    m_end = s_stack.size();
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

void LiveChildren::SortByLayer() const {
    const auto first = s_stack.begin() + static_cast<ptrdiff_t>(m_first);
    const auto byLayer = [](int layer, const Entry& entry) { return layer < entry.layer; };
    for (auto entry = first; entry != s_stack.end(); ++entry) {
        // Nearly all children of a control lie in one layer, so this seldom moves one.
        if (entry == first || (entry - 1)->layer <= entry->layer) continue;
        std::rotate(std::upper_bound(first, entry, entry->layer, byLayer), entry, entry + 1);
    }
}

LiveChildren::~LiveChildren() {
    s_stack.resize(m_first);
}

void LiveChildren::ReleaseStorage() {
    if (s_stack.empty()) s_stack = std::vector<Entry>();
}
