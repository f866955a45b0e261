#include "Quib/Controls/LiveChildren.h"

#include <algorithm>
#include <vector>

#include "Quib/Controls/BaseControl.h"

namespace {

struct Entry {
    CBaseControl* control;
    int layer;
};

constinit std::vector<Entry> g_stack;

}  // namespace

LiveChildren::LiveChildren(const CBaseControl& parent, ChildOrder order, LayerFunction layerOf)
    : m_first(g_stack.size()) {
    const int count = parent.children.Count();
    for (int i = 0; i < count; ++i) {
        CBaseControl* child = parent.children[order == ChildOrder::FirstToLast ? i : count - 1 - i];
        g_stack.push_back({child, layerOf ? layerOf(*child) : 0});
    }
    m_end = g_stack.size();
    if (layerOf) SortByLayer();
}

void LiveChildren::SortByLayer() const {
    const auto first = g_stack.begin() + static_cast<ptrdiff_t>(m_first);
    const auto byLayer = [](int layer, const Entry& entry) { return layer < entry.layer; };
    for (auto entry = first; entry != g_stack.end(); ++entry) {
        // Nearly all children of a control lie in one layer, so this seldom moves one.
        if (entry == first || (entry - 1)->layer <= entry->layer) continue;
        std::rotate(std::upper_bound(first, entry, entry->layer, byLayer), entry, entry + 1);
    }
}

LiveChildren::~LiveChildren() {
    g_stack.resize(m_first);
}

void LiveChildren::ReleaseStorage() {
    if (g_stack.empty()) g_stack = std::vector<Entry>();
}

CBaseControl* LiveChildren::LiveAt(size_t index) {
    CBaseControl* control = g_stack[index].control;
    return control->IsAlive() ? control : nullptr;
}
