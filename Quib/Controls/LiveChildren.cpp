#include "Quib/Controls/LiveChildren.h"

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
        const int layer = layerOf ? layerOf(*child) : 0;
        // Nearly all children of a control lie in one layer, so this seldom takes more than a few steps.
        size_t place = g_stack.size();
        while (place > m_first && g_stack[place - 1].layer > layer) --place;
        if (place == g_stack.size()) {
            g_stack.push_back({child, layer});
        } else {
            g_stack.insert(g_stack.begin() + static_cast<ptrdiff_t>(place), {child, layer});
        }
    }
    m_end = g_stack.size();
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
