#pragma once

#include <concepts>
#include <cstddef>
#include <span>
#include <vector>

#include "Quib/Controls/ControlCast.h"
#include "Quib/Controls/DispatchScope.h"
#include "Quib/Controls/RowStack.h"

class CBaseControl;

enum class ChildOrder { FirstToLast, LastToFirst };

/// A copy of a control's children for one loop, during which handlers may add, reorder and destroy them; the loop
/// passes over those that have died. The copies share one stack, so they allocate nothing and can only be local
/// variables.
class LiveChildren {
public:
    /// Gives one of `kLayerCount` layers, from 0.
    using LayerFunction = int (*)(const CBaseControl& child);
    static constexpr int kLayerCount = 16;

    template <class T>
    class Cursor {
    public:
        struct End {};

        explicit Cursor(const LiveChildren& children) : m_children(children), m_index(children.m_first) {}

        T* operator*() const { return m_current; }
        void operator++() { ++m_index; }
        /// Finds the next child, which has to wait until the loop's body has run.
        bool operator!=(End) {
            for (; m_index < m_children.m_end; ++m_index) {
                m_current = ControlCast<T>(LiveAt(m_index));
                if (m_current) return true;
            }
            return false;
        }

    private:
        const LiveChildren& m_children;
        size_t m_index;
        T* m_current = nullptr;
    };

    /// With `layerOf`, lower layers come first and `order` holds within each.
    explicit LiveChildren(const CBaseControl& parent, ChildOrder order = ChildOrder::FirstToLast,
                          LayerFunction layerOf = nullptr);
    /// Only the children in `spans`, which follow each other in order, from the first to the last.
    LiveChildren(const CBaseControl& parent, std::span<const ChildSpan> spans, LayerFunction layerOf = nullptr);
    /// The same as either with a layer function that the loop sees, which it takes in the same pass as the copy: for
    /// the drawing, which copies every control's children in every frame.
    template <std::invocable<const CBaseControl&> LayerOf>
    LiveChildren(const CBaseControl& parent, LayerOf layerOf);
    template <std::invocable<const CBaseControl&> LayerOf>
    LiveChildren(const CBaseControl& parent, std::span<const ChildSpan> spans, LayerOf layerOf);
    ~LiveChildren() { s_used = m_base; }

    Cursor<CBaseControl> begin() const { return Cursor<CBaseControl>(*this); }
    Cursor<CBaseControl>::End end() const { return {}; }

    /// Gives the stack's memory back, unless a loop is running.
    static void ReleaseStorage();

private:
    /// Left unset when it is made, as the stack grows by thousands at once for a list: the constructor sets each
    /// `control`, and each `layer` that a loop in layers reads.
    struct Entry {
        Entry() {}  // NOLINT(modernize-use-equals-default): a defaulted one would zero the entries

        CBaseControl* control;
        int layer;
    };

    /// Defined with the control.
    static inline CBaseControl* LiveAt(size_t index);
    /// Puts the copy in the layers that `layerOf` gives: lower layers first, and the order kept within each.
    void SortByLayer(LayerFunction layerOf);
    /// Makes room for `count` entries and copies the children that `childAt` gives for 0 to `count` - 1, each with
    /// its layer, in the layers' order.
    template <class ChildAt, class LayerOf>
    void CopyInLayers(size_t count, const ChildAt& childAt, const LayerOf& layerOf);
    /// `SortByLayer` once each entry holds its layer, which are out of order.
    void SortLayers();
    /// Makes the stack hold at least `size` entries; the entries above `s_used` belong to nobody.
    static void Reserve(size_t size);

    static std::vector<Entry> s_stack;
    static size_t s_used;  ///< the entries that the living copies take, from the bottom of the stack

    DispatchScope m_scope;
    size_t m_base;  ///< where the room of this copy starts on the stack
    size_t m_first;
    size_t m_end;
};

/// Only the children of class `T` or of a class derived from it.
template <class T>
class LiveChildrenOf : public LiveChildren {
public:
    using LiveChildren::LiveChildren;

    Cursor<T> begin() const { return Cursor<T>(*this); }
    typename Cursor<T>::End end() const { return {}; }
};
