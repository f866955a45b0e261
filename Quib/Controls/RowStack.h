#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "Quib/Controls/RowFields.h"
#include "Quib/GUIShared/Geometry.h"

class CBaseControl;

/// Children from `first` up to `end`, by index.
struct ChildSpan {
    bool operator==(const ChildSpan&) const = default;
    bool IsEmpty() const { return end <= first; }

    int first = 0;
    int end = 0;
};

/// What an owner knows of the rows that it stacks in a parent of its own, such as a list in its row area: that each row
/// does nothing while it lies outside the parent's view, and that the rows lie edge to edge from the layout's top down
/// in the order of the children, each as wide as the layout says. While that holds, the frame's walks over the parent's
/// children pass over the rows that are out of view without visiting them, as each of them would do nothing. The few
/// other children among the rows, such as the parent's scroll bars, are visited as ever.
///
/// Rows are moved, resized, hidden and docked by plain writes to their fields, so every row is checked once a frame,
/// before the parent's update walk (`Check`): its place and width against the layout, the place that the rows have
/// from each other's heights, and what the row is (whether it is shown, docked, in a higher drawing layer or drawn
/// outside its parent's client area). Once that has held, the stack keeps the fields that it depends on, as the 32
/// bytes in which `CBaseControl` holds them, and a later frame compares each row's bytes with those, which takes a few
/// instructions a row; only when they differ are the rows checked again from the layout. Until the parent has been
/// drawn the stack is believed, but for a change to the children or a row's setters of what it is, which forget it at
/// once.
class RowStack {
public:
    /// What the owner lays the rows out from.
    struct Layout {
        bool operator==(const Layout&) const = default;

        int32_t indent = 0;
        int32_t top = 0;
        int32_t width = 0;
    };

    /// Children that a walk visits: at most the ones before the rows, the others among them one by one, the rows in
    /// view, and the ones after the rows.
    struct Visits {
        std::span<const ChildSpan> Spans() const { return {spans.data(), static_cast<size_t>(count)}; }

        std::array<ChildSpan, 12> spans;
        int count = 0;
    };

    using RowTest = bool (*)(const CBaseControl& child);

    /// `isRow` tells the rows among the children: those that the owner stacks, and that do nothing out of view.
    explicit RowStack(RowTest isRow) : m_isRow(isRow) {}

    /// The owner has just laid every row of `parent` out from `layout`.
    void Stacked(const CBaseControl& parent, const Layout& layout);
    /// Whether the rows still lie as they were stacked, with the heights that they have now. Once a frame, before the
    /// parent's update walk.
    void Check(const CBaseControl& parent);
    /// For a change to the children, or to what a row is.
    void Forget();
    /// The parent has been drawn: from now on only `Check` or `Stacked` can say that the stack holds.
    void EndFrame() { m_holds = false; }

    bool Holds() const { return m_holds; }
    /// Whether stacking the rows from `layout` would leave every one where it is.
    bool HoldsFor(const Layout& layout) const { return m_holds && layout == m_layout; }
    /// From the first row to the last, while the stack holds; nothing else among them is aligned.
    ChildSpan Passed() const { return m_holds ? m_run : ChildSpan{}; }
    /// The other children among the rows.
    std::span<const int> Strangers() const { return {m_strangers.data(), static_cast<size_t>(m_strangerCount)}; }
    /// The children that a walk visits now: the rows in view, as a row itself finds whether it is scrolled away, and
    /// all others. `inView` gets the span from the first row in view to the last.
    Visits FindVisits(const CBaseControl& parent, ChildSpan* inView = nullptr) const;
    /// What the rows cover, unless there are none.
    bool GetExtent(const CBaseControl& parent, TRect2D& extent) const;
    /// The rows in view are about to be drawn: those that were drawn before and are now out of view are told that
    /// nothing of them shows, as their own `Draw` would.
    void DrawingRows(const CBaseControl& parent, ChildSpan inView);
    /// The parent's children were drawn without the stack: which rows were drawn is not known.
    void DrawnWithout() { m_drawn.reset(); }

private:
    static constexpr int kMaxStrangers = 4;

    /// Finds the run of the rows among the children and the other children within it: false if they are too many.
    bool FindRun(const CBaseControl& parent);
    /// Whether the others among the rows are undocked, as the walks take them to be.
    bool StrangersUndocked(const CBaseControl& parent) const;
    /// Whether every row lies where the layout and the heights above it put it, and is what a stacked row is.
    bool RowsStacked(const CBaseControl& parent) const;
    /// Whether every row's fields are, as far as `RowsStacked` looks at them, those that were kept.
    bool RowsAsKept(const CBaseControl& parent) const;
    void KeepRows(const CBaseControl& parent);
    /// The span of the rows that reach into the parent's view.
    ChildSpan InView(const CBaseControl& parent) const;
    /// The first index in the run from `first` at which `holds(row)`, which must be false up to some row and true from
    /// there on; a stranger counts as the row after it.
    template <class Test>
    int FindFirst(const CBaseControl& parent, int first, const Test& holds) const;

    RowTest m_isRow;
    Layout m_layout;
    bool m_isLaidOut = false;
    bool m_isRunKnown = false;  ///< the run and `m_childCount` are those of the children as they are
    bool m_holds = false;
    int m_childCount = 0;
    ChildSpan m_run;
    std::array<int, kMaxStrangers> m_strangers{};
    int m_strangerCount = 0;
    std::optional<ChildSpan> m_drawn;  ///< the rows that the last drawing with the stack drew
    /// Each row's fields, from the start of the run, when `RowsStacked` last held for the children as they are.
    std::vector<RowFields> m_kept;
    bool m_isKept = false;
};
