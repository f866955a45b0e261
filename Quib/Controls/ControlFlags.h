#pragma once

#include <cstdint>

#include "base/Flags.h"

// Enumerators in lower case are spelled as form files and the property inspector spell them.

/// What a control draws, and how its place in its parent is measured.
enum class ControlDraw : uint32_t {
    border = 0x1,
    header = 0x2,
    window_content = 0x4,
    child_windows = 0x8,
    swap_caption_and_text = 0x10,    ///< the header shows `text`, the client area `caption`
    include_header_area = 0x20,      ///< it counts from the top of its parent's header, and may cover it
    include_scrollbars_area = 0x40,  ///< it may cover the place of its parent's scroll bars
    screen_positioned = 0x80,        ///< `pos` is in screen coordinates; not registered
    do_fill_alpha = 0x100,           ///< the client area is filled even with a translucent colour
    draw_by_desktop = 0x8000,        ///< its parent does not draw it; not registered
};
KAVLO_FLAGS(ControlDraw);
using TControlDrawFlags = Flags<ControlDraw>;

enum class ControlState : uint32_t {
    active = 0x1,  ///< it or a descendant has the focus
    hidden = 0x2,
    disabled = 0x4,
    mouse_entered = 0x8,
    read_only = 0x10,
    down = 0x20,           ///< looks pressed
    mouse_pressed = 0x40,  ///< a mouse button is held on it
    selected = 0x80,
    minimized = 0x100,
    modal = 0x200,               ///< of forms
    auto_size = 0x200,           ///< of labels and tool bars
    marked = 0x20000000,         ///< by the form designer; not registered
    internal_part = 0x40000000,  ///< does not count in its parent's client area; not registered
};
KAVLO_FLAGS(ControlState);
using TControlStateFlags = Flags<ControlState>;

/// Either keeps a control from being drawn, hit and docked.
inline constexpr TControlStateFlags kInvisibleStates = ControlState::hidden | ControlState::minimized;

enum class Ability : uint32_t {
    // What the user may do with the mouse.
    hor_move = 0x1,
    vert_move = 0x2,
    horz_size = 0x4,
    vert_size = 0x8,
    // What follows the size of the parent.
    rel_x = 0x10,
    rel_y = 0x20,
    rel_width = 0x40,
    rel_height = 0x80,

    no_accept_focus = 0x100,
    order_change = 0x200,  ///< comes to the front with the focus, and lies in a higher layer
    horz_scroll_bar = 0x400,
    vert_scroll_bar = 0x800,
    virtual_scrolling = 0x1000,
    swap_x = 0x2000,
    swap_y = 0x4000,
    up_down = 0x8000,
    up_next_click = 0x10000,
    can_click = 0x20000,    ///< its text shifts while it is pressed
    static_top = 0x40000,   ///< does not scroll vertically with its parent's content
    static_left = 0x80000,  ///< nor horizontally
    stay_on_top = 0x100000,
    popup = 0x200000,
    back_align_direction = 0x400000,  ///< docks its children from the last to the first
    back_find_direction = 0x800000,   ///< hit-tests its children from the first to the last
    clicks_only = 0x1000000,
    skip_hit_test = 0x2000000,
    allow_hint = 0x4000000,
    allow_dbl_click = 0x4000000,
    part_of_another = 0x8000000,  ///< made by an ancestor's `InitInstance`, and so not saved with the tree
    desktop_root = 0x20000000,    ///< not registered
    system_control = 0x40000000,  ///< lies in the top layer and keeps working in design mode; not registered
};
KAVLO_FLAGS(Ability);
using TControlAbilities = Flags<Ability>;

inline constexpr TControlAbilities kMovable = Ability::hor_move | Ability::vert_move;
inline constexpr TControlAbilities kSizable = Ability::horz_size | Ability::vert_size;

/// What the form designer may do with a control.
enum class DesignFlag : uint32_t { move_x = 0x1, move_y = 0x2, size_x = 0x4, size_y = 0x8 };
KAVLO_FLAGS(DesignFlag);
using TControlDesignFlags = Flags<DesignFlag>;

inline constexpr TControlDesignFlags kDesignMove = DesignFlag::move_x | DesignFlag::move_y;
inline constexpr TControlDesignFlags kDesignSize = DesignFlag::size_x | DesignFlag::size_y;

enum class SizeLimit : uint32_t { min_width = 0x1, min_height = 0x2, max_width = 0x4, max_height = 0x8 };
KAVLO_FLAGS(SizeLimit);
using TControlSizeLimitsFlags = Flags<SizeLimit>;

/// Which rectangle `GetClientRect` gives. Without either of `IgnoreFreeChildren` and `IgnoreDockedChildren` it is in
/// client coordinates, otherwise in the control's.
enum class ClientRect : uint32_t {
    IncludeHeader = 0x20,
    IncludeScrollBars = 0x40,
    BelowMenuBar = 0x200000,           ///< of a form: its menu bar is taken off
    Header = 0x800000,                 ///< the header instead of the client area
    IgnoreClientChild = 0x1000000,     ///< a child docked as `client` does not empty it
    IgnoreFreeChildren = 0x2000000,    ///< it is not widened to hold them
    IgnoreDockedChildren = 0x4000000,  ///< they are not taken off
    HeaderText = 0x8000000,            ///< with `Header`: the part of it that is left for the caption
    Insets = 0x10000000,               ///< as if the control had no size, which leaves the widths of its frame
    FromInsideBorder = 0x40000000,     ///< counted from the border's inner corner
};
KAVLO_FLAGS(ClientRect);
using ClientRectFlags = Flags<ClientRect>;

/// 0x6000000: the client area as it is drawn, in the control's coordinates.
inline constexpr ClientRectFlags kClientArea = ClientRect::IgnoreFreeChildren | ClientRect::IgnoreDockedChildren;
/// 0x6800060
inline constexpr ClientRectFlags kHeaderArea =
    kClientArea | ClientRect::Header | ClientRect::IncludeHeader | ClientRect::IncludeScrollBars;

/// Where a point lies on a control.
enum class HitArea : uint8_t {
    Outside = 0,
    Header = 10,
    TopLeft = 30,
    Top,
    TopRight,
    Right,
    BottomRight,
    Bottom,
    BottomLeft,
    Left,
    Inside = 60,
};

constexpr bool IsEdge(HitArea area) {
    return area >= HitArea::TopLeft && area <= HitArea::Left;
}

enum class HitFlag : uint32_t {
    NoEdges = 0x1,     ///< the header or the inside
    InsideOnly = 0x2,  ///< not even the header
};
KAVLO_FLAGS(HitFlag);
using HitFlags = Flags<HitFlag>;

/// How `FindControlAt` searches.
enum class FindFlag : uint32_t {
    Descend = 0x1,
    SkipDisabled = 0x2,
    SystemOnly = 0x4,  ///< searches only in, and descends only to, controls with `system_control`
    ShownOnly = 0x8,   ///< searches only in visible controls that draw their children
    SkipParts = 0x10,
    Unbounded = 0x20,  ///< the point may lie outside the control that is searched
};
KAVLO_FLAGS(FindFlag);
using FindFlags = Flags<FindFlag>;

/// How `CollectInRect` collects.
enum class CollectFlag : uint32_t {
    Descend = 0x1,    ///< into the controls that it takes
    ByCorners = 0x2,  ///< takes a control with a corner in the rectangle, instead of one that overlaps it
    ClearFirst = 0x4,
    SkipHidden = 0x8,
};
KAVLO_FLAGS(CollectFlag);
using CollectFlags = Flags<CollectFlag>;

/// For `PrepareAreaDrawing`.
enum class DrawArea { Whole = 0, Header = 1, Client = 3, TestOnly = 4 };

/// The switches that the whole toolkit and its designers share.
enum class GUIMode : uint32_t {
    design_mode = 0x1,  ///< controls are edited instead of operated
    keep_script_values = 0x2,
    editor_option = 0x4,
    snap_to_grid = 0x10,
    show_grid = 0x20,
    debug_mode = 0x40,
};
KAVLO_FLAGS(GUIMode);

inline constinit Flags<GUIMode> g_GUIModeFlags;
