#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>

#include "Quib/Controls/ControlFlags.h"
#include "Quib/Controls/LiveChildren.h"
#include "Quib/Controls/RowStack.h"
#include "Quib/EventSystem/Events.h"
#include "Quib/GUIManager.h"
#include "Quib/PropSystem/ObjWithProps.h"
#include "Quib/RendererWrapper/EdgeShading.h"
#include "Quib/RendererWrapper/MousePointerID.h"
#include "Quib/RendererWrapper/TextInfo.h"
#include "base/AdvList.h"

class CDesignPopUp;
class CRendererWrapper;

/// Refers to controls without owning them.
using ControlList = CAdvList<CBaseControl*, Duplicates::Allowed>;

/// The sizes between which the mouse may size a control. A limit holds only while its flag is set.
struct TControlSizeLimits {
    TPoint2D min{1, 1};
    TPoint2D max{2048, 1600};
    TControlSizeLimitsFlags flags =
        SizeLimit::min_width | SizeLimit::min_height | SizeLimit::max_width | SizeLimit::max_height;
};

/// The base of everything on the desktop: a rectangle with a border, a header, a client area and children, which it
/// owns. Controls come from `CreateControl` and go by `DestroyControl`; docs/TOOLKIT.md shows how to write one.
///
/// All measures are pixels. A control's own coordinates count from its outer top left corner, client coordinates from
/// inside its border and below its header, and screen coordinates from the desktop's corner.
class CBaseControl : public CObjWithProps {
    OBJ_WITH_PROPS_DECL(CBaseControl);

    static constexpr int kMinSize = 8;
    static constexpr TPoint2D kNoPressPoint{-1, -1};
    static constexpr TPoint2D kPressedShift{2, 2};  ///< of the content of a pressed control that `can_click`

    ~CBaseControl() override;
    int InitInstance() override;
    /// False once the control has been destroyed, for code that is still running in it or holds it in a
    /// `DispatchScope`.
    bool IsAlive() const { return m_life != Life::Gone; }

    // State

    /// Each of the three asks for one flag, or for any of several.
    bool Draws(TControlDrawFlags flags) const { return draw_flags.HasAny(flags); }
    bool Is(TControlStateFlags flags) const { return state_flags.HasAny(flags); }
    bool Can(TControlAbilities flags) const { return abilities.HasAny(flags); }
    /// Whether the control or an ancestor is in one of these states.
    bool HasStateInChain(TControlStateFlags flags) const;
    /// Neither hidden nor minimized, whatever its ancestors are.
    bool IsVisible() const { return !Is(kInvisibleStates); }
    /// Visible, and so is every ancestor below the desktop.
    bool IsShownInTree() const;
    /// Showing also brings the control to the front.
    void Show(bool show);
    void SetDisabled(bool disabled) { state_flags.Set(ControlState::disabled, disabled); }
    /// The three store the whole word and give it back.
    virtual TControlDrawFlags SetDrawFlags(TControlDrawFlags flags) {
        draw_flags = flags;
        ChangedKind();
        return draw_flags;
    }
    virtual TControlStateFlags SetStateFlags(TControlStateFlags flags) {
        state_flags = flags;
        return state_flags;
    }
    virtual TControlAbilities SetAbilities(TControlAbilities flags) {
        abilities = flags;
        ChangedKind();
        return abilities;
    }

    // The tree

    /// Null when it could not be made, which has been reported.
    template <class T>
    T* CreateChild() {
        return CreateControl<T>(this);
    }
    static CBaseControl* CreateChild(CBaseControl* parent, TPoint2D size, TAlign align, TPoint2D pos);
    /// For loops that may change or destroy the children: `for (CMenuItem* item : ChildrenOf<CMenuItem>())`.
    template <class T = CBaseControl>
    LiveChildrenOf<T> ChildrenOf(ChildOrder order = ChildOrder::FirstToLast) const {
        return LiveChildrenOf<T>(*this, order);
    }
    /// Calls `visit` with every descendant, each before its own children; returns the number of direct children.
    int ForEachChild(const HandlerThunk& visit) override;

    /// A control without a parent belongs to whoever holds it.
    virtual void SetParent(CBaseControl* newParent);
    /// The two halves of `SetParent`: they change only the list, and free nothing.
    virtual void AddChild(CBaseControl* child);
    virtual void RemoveChild(CBaseControl* child);
    /// Makes a child the last of the list; without one, does that to the control itself.
    void BringToFront(CBaseControl* child = nullptr);
    /// Moves the child at index `from` of the children to index `to`, the others keeping their order.
    void MoveChild(int from, int to);
    /// Those of the class or of one derived from it; without a name, all.
    void DestroyChildren(const char* className = nullptr);
    /// For an owner that stacks rows among the children: they are then walked as `RowStack` says.
    void KeepRowStack(RowStack::RowTest isRow) { m_rowStack = std::make_unique<RowStack>(isRow); }
    RowStack* GetRowStack() const { return m_rowStack.get(); }

    /// The desktop that the control lies on, as far as it knows it; with `search`, as far as any ancestor does.
    CBaseControl* GetRoot(bool search) const;
    virtual void SetRoot(CBaseControl* root);
    /// At any depth; a control is not its own child.
    virtual bool IsChildOf(const CBaseControl* ancestor) const;
    /// Whether the control is or lies in a `system_control`, looking no higher than below `stop`.
    virtual bool CheckAncestorFlag(const CBaseControl* stop) const;
    /// A child that takes nothing off the client area, such as a scroll bar.
    virtual bool IsInternalChild(const CBaseControl* /*child*/) const { return false; }
    bool IsForm() const { return IsClass("CBaseForm"); }
    /// The control itself or its nearest ancestor that is a form.
    CBaseControl* GetParentForm();

    /// The first direct child that matches; a null argument matches all.
    CBaseControl* FindChild(const char* childCaption, const char* className) const;
    CBaseControl* FindChildByText(const char* childText, const char* className) const;
    /// The nearest child before `child` that docks to `side` as it does.
    CBaseControl* FindChildByAlign(const CBaseControl* child, TAlign side) const;
    /// The first descendant of that name, depth first.
    CBaseControl* FindControlById(const char* name) const;

    // What the designers work on. These walks leave out the controls that are `part_of_another`.

    /// Adds the control and its descendants, parents first, unless they are in the list.
    void CollectTree(ControlList& list);
    /// The trees of those children of `control` that are no `system_control`. Both results are optional.
    static void ForEachInTree(ControlList* out, const CBaseControl* control, int* directCount);
    /// Keeps the controls that have no ancestor in the list, and returns the first of them. `out` is optional.
    static CBaseControl* ReduceToTopmost(const ControlList& in, ControlList* out);
    /// `rect` is in screen coordinates.
    static void CollectInRect(const CBaseControl* parent, ControlList& list, const TRect2D& rect, CollectFlags flags);
    /// Reads the control's own properties and its children from a form file: 0 or an error code.
    int ReadControlState(const char* fileName);
    /// Lets a control add entries to the form designer's context menu.
    virtual void OnDesignPopUp(CDesignPopUp* /*menu*/) {}

    // Geometry

    TRect2D GetOuterRect() const { return TRect2D::FromSize({}, size); }
    /// The corner of the client area in the control's coordinates.
    TPoint2D GetClientOrigin() const {
        const int border = Draws(ControlDraw::border) ? border_size : 0;
        return TPoint2D(0, Draws(ControlDraw::header) ? header_height : 0) + border;
    }
    [[nodiscard]] virtual TRect2D GetClientRect(ClientRectFlags flags) const;
    /// With `stop`, an ancestor, the position is counted in that ancestor's parent.
    TPoint2D GetScreenPos(const CBaseControl* stop = nullptr) const;
    /// `child->GetScreenPos(stop)` for a child of this control, where `clientCorner` is
    /// `GetClientOrigin() + GetScreenPos(stop)`: a loop over many children finds that once.
    TPoint2D GetChildScreenPos(const CBaseControl& child, TPoint2D clientCorner) const;
    /// These three convert between the screen's coordinates and the control's own, not those of its client area.
    [[nodiscard]] TPoint2D ScreenToClient(TPoint2D point) const { return point - GetScreenPos(); }
    [[nodiscard]] TPoint2D ClientToScreen(TPoint2D point) const { return point + GetScreenPos(); }
    [[nodiscard]] TRect2D ClientRectToScreen(TRect2D rect) const { return rect.AddPoint(GetScreenPos()); }

    virtual void SetPos(int x, int y);
    /// Raises both to `kMinSize`, but does not look at `size_limits`.
    virtual void SetSize(int width, int height);
    [[nodiscard]] virtual TPoint2D ApplySizeLimits(TPoint2D wanted) const;
    virtual void SetTopLeft(TPoint2D origin) { top_left = origin; }
    /// Docks at once, whereas `SetAlignValue` leaves that to the parent's next update.
    virtual void SetAlign(TAlign side);
    virtual void SetAlignValue(TAlign side) {
        align = side;
        ChangedKind();
    }
    void AlignChildren();
    void NotifyScreenPosChanged(int value);
    /// Whether `T` hears of moves: whether the hook that it names is another than the base's own, which is empty.
    template <class T>
    static constexpr bool HearsScreenPos() {
        return !requires {
            requires std::is_same_v<decltype(&T::OnScreenPosChanged), void (CBaseControl::*)(int)>;
        };
    }

    // Hit testing and dragging. Points are in the control's coordinates.

    /// The child under the point, never the control itself.
    virtual CBaseControl* FindControlAt(TPoint2D point, FindFlags flags);
    virtual HitArea HitTest(TPoint2D point, HitFlags flags = {}) const;
    /// The same two questions put to `other`; the second only when the point hits this control.
    HitArea HitTestOther(TPoint2D point, const CBaseControl* other, HitFlags flags) const;
    CBaseControl* FindControlThrough(TPoint2D point, FindFlags flags, CBaseControl* other) const;
    /// `area`, or `Outside` when the user, or the form designer, may not drag the control by it.
    HitArea FilterSizingArea(HitArea area) const;
    HitArea FilterDesignArea(HitArea area) const;
    /// Drags an area by `delta`, from the given position and size or else from the current ones.
    void ResizeByHitArea(HitArea area, TPoint2D delta, std::optional<TPoint2D> basePos = {},
                         std::optional<TPoint2D> baseSize = {});
    static void SetPointerForArea(HitArea area);

    // The frame

    /// Updates the descendants, and then the control.
    virtual void UpdateTree();
    virtual void Update();

    /// `clip` is in screen coordinates. `origin` is only handed on: each step finds the screen position itself.
    virtual void Draw(TPoint2D origin, const TRect2D& clip, CRendererWrapper& renderer);
    virtual void DrawBorder(TPoint2D origin, const TRect2D& clip, CRendererWrapper& renderer);
    virtual void DrawHeader(TPoint2D origin, const TRect2D& clip, CRendererWrapper& renderer);
    virtual void DrawContent(TPoint2D origin, const TRect2D& clip, CRendererWrapper& renderer);
    virtual void DrawChildren(TPoint2D origin, const TRect2D& clip, CRendererWrapper& renderer);
    /// Sets the renderer up for one area of the control; false when nothing of it shows. `out` is optional.
    virtual bool PrepareAreaDrawing(CRendererWrapper& renderer, const TRect2D& clip, DrawArea area, TRect2D* out);

    // Focus and mouse pointer

    /// Asks the desktop to focus this control, or none.
    virtual void SetFocus(bool focus);
    /// Called by the desktop as the focus moves.
    void SetActive(bool active);
    /// The end of the chain of focused children; null when there is no such child.
    CBaseControl* GetFocusedLeaf() const;
    virtual void SetMousePointer(TMousePointerID id);
    virtual void SetMouseEntered(TPoint2D point, bool entered);

    // Events. An answer of `kNotHandled` leaves an event to others.

    /// Runs the class's handler, then passes the event to ancestors and descendants as its flags say.
    int ProcessEvent(CBaseEvent* event, TEventCode code, TProcessEventFlags flags) override;

    /// Input on this control. Here each calls the external handler of its code, so an override calls its base.
    virtual int OnMouseClick(CMouseEvent* event);
    virtual int OnMouseDblClick(CMouseEvent* event);
    virtual int OnMouseDown(CMouseEvent* event);
    virtual int OnMouseUp(CMouseEvent* event);
    virtual int OnMouseMove(CMouseEvent* event);
    virtual int OnMouseWheel(CMouseEvent* event);
    virtual int OnKeyDown(CKeyboardEvent* event);
    virtual int OnKeyPress(CKeyboardEvent* event);
    virtual int OnKeyUp(CKeyboardEvent* event);

    /// The same for input that the desktop sends a second time, to its target and that target's ancestors.
    virtual int OnAnyMouseClick(CMouseEvent* event);
    virtual int OnAnyMouseDblClick(CMouseEvent* event);
    virtual int OnAnyMouseDown(CMouseEvent* event);
    virtual int OnAnyMouseUp(CMouseEvent* event);
    virtual int OnAnyMouseMove(CMouseEvent* event);
    virtual int OnAnyMouseWheel(CMouseEvent* event);
    virtual int OnAnyKeyDown(CKeyboardEvent* event);
    virtual int OnAnyKeyPress(CKeyboardEvent* event);
    virtual int OnAnyKeyUp(CKeyboardEvent* event);

    /// The event's sender, this control or a descendant, is about to be destroyed.
    virtual int OnAnyObjectDestroying(CBaseEvent* event);
    /// The control or one of its ancestors has a new parent.
    virtual int OnParentChanged(CBaseEvent* /*event*/) { return 0; }
    virtual int OnRecreateImages(CBaseEvent* /*event*/) { return kNotHandled; }
    virtual int OnMouseEnter(CBaseEvent* event);
    virtual int OnMouseLeave(CBaseEvent* event);
    virtual int OnMark(CBaseEvent* event);
    virtual int OnUnmark(CBaseEvent* event);
    virtual int OnSetFocus();
    virtual int OnLostFocus();

    /// Ready-made handlers for other controls' events.
    virtual int MoveToFront(CBaseEvent* event);
    virtual int HideSelf(CBaseEvent* event);
    virtual int ShowSelf(CBaseEvent* event);

    // The properties. Writing one directly runs no hook.

    // The first six lie together, in 32 bytes that a list reads at once for each of its rows (`RowStack`).
    TPoint2D pos;  ///< in the parent's client coordinates, before they are scrolled
    TPoint2D size{100, 100};
    TControlDrawFlags draw_flags = ControlDraw::border | ControlDraw::header | ControlDraw::window_content |
                                   ControlDraw::child_windows | ControlDraw::do_fill_alpha;
    TControlStateFlags state_flags;
    TControlAbilities abilities = Ability::allow_hint;
    TAlign align = TAlign::none;
    TControlSizeLimits size_limits;
    TTextInfo caption;
    TTextInfo text;
    int32_t border_size = 2;
    int32_t header_height = 18;
    TColor32 active_caption_color = 0xff7f0000;
    TColor32 inactive_caption_color = 0xff00007f;
    TColor32 border_color = 0x7f404040;
    TColor32 window_color = 0x7f404040;
    TDrawBorderFlags border_draw_flags = kSunkenBorder;
    TMousePointerID mouse_pointer = TMousePointerID::none;
    TPoint2D top_left;  ///< how far the content is scrolled
    int32_t tag = 0;    ///< for the application
    TControlDesignFlags design_mode_flags = kDesignMove | kDesignSize;
    TSmartStr hint;
    CBaseControl* parent = nullptr;  ///< changed only by `SetParent`; a destroyed control keeps it

    // What is never saved.

    ControlList children;       ///< the first is drawn first
    void* user_data = nullptr;  ///< for the application, as `tag` cannot hold a pointer
    TRect2D visible_rect;       ///< on the screen, as the last `Draw` clipped it

    // Written by the desktop.

    CBaseControl* focused_child = nullptr;
    TButtonMask pressed_buttons;           ///< of the press that captured the mouse
    TPoint2D press_point = kNoPressPoint;  ///< and its place, in the control's coordinates

protected:
    /// The place for undoing what the control did to other objects. It is still whole, with parent and children,
    /// whereas its destructor may run much later and should only free what it owns. Also runs after a failed
    /// `InitInstance`.
    virtual void OnDestroy() {}

    virtual void OnPosChanging(int /*x*/, int /*y*/) {}
    virtual void OnPosChanged(int /*oldX*/, int /*oldY*/) {}
    /// The control or one of its ancestors has been placed, also where it was.
    virtual void OnScreenPosChanged(int /*value*/) {}
    /// `size` still holds the old size.
    virtual void OnSizeChanged(int /*width*/, int /*height*/) {}
    virtual void ResizeChildren(int oldWidth, int oldHeight);
    virtual void OnShowChanged(bool /*shown*/) {}

    /// `GetScreenPos()`, which the steps of `Draw` ask for many times: while the control draws, neither it nor its
    /// ancestors move, so each `Draw` finds it once, from its parent's if the parent is drawing.
    TPoint2D GetDrawingScreenPos() const { return m_drawingScreenPos ? *m_drawingScreenPos : FindDrawingScreenPos(); }
    /// The part of `area`, in the control's coordinates, that `clip` lets through, on the screen.
    std::optional<TRect2D> VisibleScreenRect(const TRect2D& area, const TRect2D& clip) const {
        const TRect2D visible = TRect2D(area).AddPoint(GetDrawingScreenPos()).Intersect(clip);
        return IsEmptyOnBothAxes(visible) ? std::nullopt : std::optional(visible);
    }
    /// What is empty on one axis only is still drawn, and left to the renderer's clipping.
    static bool IsEmptyOnBothAxes(const TRect2D& rect) { return rect.right <= rect.left && rect.bottom <= rect.top; }
    /// Confines the renderer to the part of `area` that shows through `clip` when the control lies at `screenPos`;
    /// false when none of it does.
    static bool ClipToArea(const TRect2D& area, TPoint2D screenPos, const TRect2D& clip, CRendererWrapper& renderer);
    /// Lets the renderer draw in the control's coordinates, confined to `area`; false when nothing of it shows.
    bool BeginArea(const TRect2D& area, const TRect2D& clip, CRendererWrapper& renderer) const;
    /// The same for the client area, in client coordinates, and fills its background. Gives the area, which starts at
    /// (0, 0), or nothing when the control draws no content or none of it shows.
    std::optional<TRect2D> BeginContent(const TRect2D& clip, CRendererWrapper& renderer) const;
    /// The content's text, moved while the control is pressed, and the selection mark over `area`.
    void DrawTextAndSelection(const TRect2D& area, CRendererWrapper& renderer) const;
    /// Draws a child inside `clip`, in screen coordinates, and tells it where it lies on the screen: `clientCorner` is
    /// that of this control's client area.
    void DrawChild(CBaseControl& child, TPoint2D clientCorner, const TRect2D& clip, CRendererWrapper& renderer);
    /// With `window_color`, if that is opaque or the control has `do_fill_alpha`.
    void FillBackground(const TRect2D& area, CRendererWrapper& renderer) const;
    const TTextInfo& GetHeaderText() const { return Draws(ControlDraw::swap_caption_and_text) ? text : caption; }
    const TTextInfo& GetContentText() const { return Draws(ControlDraw::swap_caption_and_text) ? caption : text; }

private:
    friend class CQuib_Manager;

    enum class Life : uint8_t { Living, Leaving, Gone };

    /// The children have changed. A row that has children is not one that its parent's stack passes over, and may be
    /// one again without them; a control that has ended has left its parent's children already, and its parent may be
    /// gone.
    void ChangedChildren() {
        if (m_rowStack) m_rowStack->Forget();
        if (IsAlive() && parent && parent->m_rowStack) parent->m_rowStack->Forget();
    }
    /// The docking, the drawing layer or the drawing flags have changed: a parent's stack of rows, which would learn it
    /// only in its next frame's check, forgets itself at once.
    void ChangedKind() {
        if (parent) parent->ChangedChildren();
    }
    /// Where the corner lies in the parent's client area, as scrolled; only for a control that has a parent.
    TPoint2D GetCornerInParent() const;
    /// `GetDrawingScreenPos()` before the control's own `Draw` has found it.
    TPoint2D FindDrawingScreenPos() const;
    /// The loop of `DrawChildren`, apart from the test that most controls, which have no children, stop at.
    void DrawEachChild(const TRect2D& clip, CRendererWrapper& renderer);
    void Dismantle();
    void DestroyOwnedChildren();
    /// Takes the last entry of `child` out of the children, if there is one.
    bool TakeOutChild(CBaseControl* child);
    int SendToAncestors(CBaseEvent* event, TEventCode code, TProcessEventFlags flags, int result);
    int SendToChildren(CBaseEvent* event, TEventCode code, TProcessEventFlags flags, int result);

    CBaseControl* m_root = nullptr;
    std::unique_ptr<RowStack> m_rowStack;
    std::optional<TPoint2D> m_drawingScreenPos;  ///< only while `Draw` runs
    TControlStateFlags m_previousState;
    Life m_life = Life::Living;
    bool m_hearsScreenPos = false;
    /// The entries that name this control in children lists. A child that `DestroyChildren` has taken out is not looked
    /// for again as it leaves its parent, which would search the whole list for each child of a list being cleared.
    int m_listings = 0;
    /// The living controls whose classes hear of moves. Without one, a move tells nobody: a list's rows are not walked
    /// in every frame for hooks that are all empty.
    static inline int s_screenPosListeners = 0;
};

void NoteHearsScreenPos(CClassInfo& info, bool hears);

/// A control's class notes whether it hears of moves.
template <class T>
requires std::derived_from<T, CBaseControl>
void DescribeClass(T* /*kind*/, CClassInfo& info) {
    NoteHearsScreenPos(info, CBaseControl::HearsScreenPos<T>());
}

// Here, where a control is whole, so that the loops over the thousands of rows of a list need not call out for them.
inline CBaseControl* LiveChildren::LiveAt(size_t index) {
    CBaseControl* control = s_stack[index].control;
    return control->IsAlive() ? control : nullptr;
}

template <class ChildAt, class LayerOf>
void LiveChildren::CopyInLayers(size_t count, const ChildAt& childAt, const LayerOf& layerOf) {
    m_end = m_first + count;
    Reserve(m_end);
    s_used = m_end;
    Entry* const entries = s_stack.data() + m_first;
    bool isSorted = true;
    int lastLayer = 0;
    for (size_t index = 0; index < count; ++index) {
        CBaseControl* const child = childAt(index);
        const int layer = layerOf(*child);
        entries[index].control = child;
        entries[index].layer = layer;
        isSorted = isSorted && layer >= lastLayer;
        lastLayer = layer;
    }
    if (!isSorted) SortLayers();
}

template <std::invocable<const CBaseControl&> LayerOf>
LiveChildren::LiveChildren(const CBaseControl& parent, LayerOf layerOf)
    : m_base(s_used), m_first(s_used), m_end(s_used) {
    const ControlList& children = parent.children;
    CopyInLayers(
        static_cast<size_t>(children.Count()),
        [&children](size_t index) { return children.UncheckedAt(static_cast<int>(index)); }, layerOf);
}

template <std::invocable<const CBaseControl&> LayerOf>
LiveChildren::LiveChildren(const CBaseControl& parent, std::span<const ChildSpan> spans, LayerOf layerOf)
    : m_base(s_used), m_first(s_used), m_end(s_used) {
    // The spans are taken in their order, and each index from the span that it lies in.
    size_t count = 0;
    for (const ChildSpan& span : spans) count += static_cast<size_t>(std::max(span.end - span.first, 0));
    const ControlList& children = parent.children;
    const ChildSpan* span = spans.data();
    int index = span ? span->first : 0;
    CopyInLayers(
        count,
        [&](size_t) {
            while (index >= span->end) index = (++span)->first;
            return children.UncheckedAt(index++);
        },
        layerOf);
}

inline TPoint2D CBaseControl::GetCornerInParent() const {
    // A child that is static on an axis does not scroll along it.
    const TPoint2D unscrolled(Can(Ability::static_left) ? parent->top_left.x : 0,
                              Can(Ability::static_top) ? parent->top_left.y : 0);
    TPoint2D corner = pos - parent->top_left + unscrolled;
    if (Draws(ControlDraw::include_header_area)) corner.SubPoint({0, parent->header_height});
    return corner;
}

inline TPoint2D CBaseControl::GetChildScreenPos(const CBaseControl& child, TPoint2D clientCorner) const {
    if (child.Draws(ControlDraw::screen_positioned)) return child.pos;
    return child.GetCornerInParent() + clientCorner;
}

// Inline for the loops over the thousands of rows of a list.
inline void CBaseControl::DrawChild(CBaseControl& child, TPoint2D clientCorner, const TRect2D& clip,
                                    CRendererWrapper& renderer) {
    const TPoint2D childPos = GetChildScreenPos(child, clientCorner);
    // A handler may have given the child to another parent, from whose position its `Draw` finds its own.
    if (child.parent != this) return child.Draw(childPos, clip, renderer);
    // What the child's `Draw` would find from this control's position; forgotten once the child is drawn.
    child.m_drawingScreenPos = childPos;
    child.Draw(childPos, clip, renderer);
    child.m_drawingScreenPos.reset();
}

/// Binds a member of a form to the control of that name which `ReadControlState` has made, or to null.
#define GET_CONTROL(member, name, Class) member = dynamic_cast<Class*>(FindControlById(name))
