#include "Quib/Controls/RowStack.h"

#include <algorithm>
#include <limits>

#include "Quib/Controls/BaseControl.h"

namespace {

/// A row with any of these is drawn, updated or measured differently, or not at all; the stack takes none of them.
constexpr TControlStateFlags kUnstackedStates = kInvisibleStates | ControlState::internal_part;
constexpr TControlDrawFlags kUnstackedDrawing =
    ControlDraw::include_header_area | ControlDraw::screen_positioned | ControlDraw::draw_by_desktop;
constexpr TControlAbilities kUnstackedLayers = Ability::system_control | Ability::stay_on_top | Ability::order_change;

/// Two 32-bit numbers as one, which the compiler reads at once where they are neighbouring fields.
constexpr uint64_t Pair(uint32_t low, uint32_t high) {
    return low | uint64_t{high} << 32;
}

/// What a row must not be, in the two neighbouring fields of its drawing and its state.
constexpr uint64_t kUnstackedDrawingOrState = Pair(kUnstackedDrawing.Bits(), kUnstackedStates.Bits());

}  // namespace

void RowStack::Stacked(const CBaseControl& parent, const Layout& layout) {
    m_layout = layout;
    m_isLaidOut = layout.top >= 0;
    m_isKept = false;
    Check(parent);
}

void RowStack::Forget() {
    m_isRunKnown = false;
    m_holds = false;
    m_isKept = false;
    m_drawn.reset();
}

bool RowStack::FindRun(const CBaseControl& parent) {
    const ControlList& children = parent.children;
    const int count = children.Count();
    int first = 0;
    while (first < count && !m_isRow(*children[first])) ++first;
    int end = count;
    while (end > first && !m_isRow(*children[end - 1])) --end;
    m_strangerCount = 0;
    for (int index = first; index < end; ++index) {
        const CBaseControl& child = *children[index];
        if (m_isRow(child)) continue;
        if (m_strangerCount == kMaxStrangers) {
            return false;
        } else {
            m_strangers[m_strangerCount++] = index;
        }
    }
    m_run = {first, end};
    m_childCount = count;
    m_isRunKnown = true;
    return true;
}

void RowStack::Check(const CBaseControl& parent) {
    m_holds = false;
    if (!m_isLaidOut) return;
    if (!m_isRunKnown || parent.children.Count() != m_childCount) {
        m_drawn.reset();
        m_isKept = false;
        if (!FindRun(parent)) return;
    }
    if (!StrangersUndocked(parent)) return;
    if (m_isKept && RowsAsKept(parent)) {
        m_holds = true;
        return;
    }
    m_isKept = false;
    if (!RowsStacked(parent)) return;
    KeepRows(parent);
    m_holds = true;
}

bool RowStack::StrangersUndocked(const CBaseControl& parent) const {
    return std::ranges::all_of(Strangers(),
                               [&](int index) { return parent.children.UncheckedAt(index)->align == TAlign::none; });
}

// Each row's place and width against the layout's, two fields at once where they neighbour each other, with the place
// that the rows have from each other's heights, and what the row is: shown, undocked, in its parent's layer and client
// area. The heights are summed in the low half of a 64-bit number whose high half is the width: a negative height adds
// at least 2^31, after which the sum either carries into the width, so that no later row matches, or ends above the
// largest coordinate.
bool RowStack::RowsStacked(const CBaseControl& parent) const {
    const ControlList& children = parent.children;
    const int32_t indent = m_layout.indent;
    const uint64_t width = Pair(0, m_layout.width);
    uint64_t topAndWidth = width + static_cast<uint32_t>(m_layout.top);
    int index = m_run.first;
    for (int stranger = 0; stranger <= m_strangerCount; ++stranger) {
        const int end = stranger < m_strangerCount ? m_strangers[stranger] : m_run.end;
        for (; index < end; ++index) {
            const CBaseControl& row = *children.UncheckedAt(index);
            if (Pair(row.pos.y, row.size.x) != topAndWidth || row.pos.x != indent ||
                (Pair(row.draw_flags.Bits(), row.state_flags.Bits()) & kUnstackedDrawingOrState) != 0 ||
                row.Can(kUnstackedLayers) || row.align != TAlign::none)
                return false;
            topAndWidth += static_cast<uint32_t>(row.size.y);
        }
        index = end + 1;
    }
    return topAndWidth - width <= uint64_t{std::numeric_limits<int32_t>::max()};
}

bool RowStack::RowsAsKept(const CBaseControl& parent) const {
    // All of what `RowsStacked` looks at.
    static const RowsMatch match = WidestRowsMatch();
    static const RowFields mask = RowFields::Mask(kUnstackedDrawing, kUnstackedStates, kUnstackedLayers);
    void* const* rows = parent.children.Entries();
    int index = m_run.first;
    for (int stranger = 0; stranger <= m_strangerCount; ++stranger) {
        const int end = stranger < m_strangerCount ? m_strangers[stranger] : m_run.end;
        if (!match(rows + index, m_kept.data() + (index - m_run.first), end - index, mask)) return false;
        index = end + 1;
    }
    return true;
}

void RowStack::KeepRows(const CBaseControl& parent) {
    m_kept.resize(m_run.end - m_run.first);
    for (int index = m_run.first; index < m_run.end; ++index) {
        m_kept[index - m_run.first] = RowFields::Of(*parent.children.UncheckedAt(index));
    }
    m_isKept = true;
}

template <class Test>
int RowStack::FindFirst(const CBaseControl& parent, int first, const Test& holds) const {
    const ControlList& children = parent.children;
    const std::span<const int> strangers = Strangers();
    const auto holdsAt = [&](int index) {
        while (std::find(strangers.begin(), strangers.end(), index) != strangers.end()) ++index;
        return index == m_run.end || holds(*children.UncheckedAt(index));
    };
    int end = m_run.end;
    while (first < end) {
        const int middle = first + (end - first) / 2;
        if (holdsAt(middle)) {
            end = middle;
        } else {
            first = middle + 1;
        }
    }
    return first;
}

ChildSpan RowStack::InView(const CBaseControl& parent) const {
    // As `CListItem` finds it. Both edges of the rows grow with their index, since no height is negative.
    const int64_t top = parent.top_left.y;
    const int64_t height = parent.size.y;
    const int first = FindFirst(parent, m_run.first,
                                [&](const CBaseControl& row) { return int64_t{row.pos.y} + row.size.y - top >= 0; });
    return {first, FindFirst(parent, first, [&](const CBaseControl& row) { return row.pos.y - top > height; })};
}

RowStack::Visits RowStack::FindVisits(const CBaseControl& parent, ChildSpan* inView) const {
    const ChildSpan view = InView(parent);
    if (inView) *inView = view;
    Visits visits;
    const auto add = [&visits](ChildSpan span) {
        if (!span.IsEmpty()) visits.spans[visits.count++] = span;
    };
    add({0, m_run.first});
    for (const int stranger : Strangers()) {
        if (stranger < view.first) add({stranger, stranger + 1});
    }
    add(view);
    for (const int stranger : Strangers()) {
        if (stranger >= view.end) add({stranger, stranger + 1});
    }
    add({m_run.end, parent.children.Count()});
    return visits;
}

bool RowStack::GetExtent(const CBaseControl& parent, TRect2D& extent) const {
    if (m_run.IsEmpty()) return false;
    const CBaseControl& first = *parent.children[m_run.first];
    const CBaseControl& last = *parent.children[m_run.end - 1];
    // Every row has the same sides, and the first row's top and the last row's bottom are the outermost.
    extent = TRect2D::FromCorners(first.pos, {WrappingAdd(first.pos.x, first.size.x), last.pos.y + last.size.y});
    return true;
}

void RowStack::DrawingRows(const CBaseControl& parent, ChildSpan inView) {
    const ChildSpan passed = m_drawn.value_or(m_run);
    for (int index = passed.first; index < passed.end; ++index) {
        CBaseControl& child = *parent.children[index];
        if ((index < inView.first || index >= inView.end) && m_isRow(child)) child.visible_rect = {};
    }
    m_drawn = inView;
}
