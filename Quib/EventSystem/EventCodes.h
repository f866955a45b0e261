#pragma once

#include <cstdint>

/// What happened. Applications add codes of their own, and buttons carry command numbers in the same type.
using TEventCode = int32_t;

/// What a handler answers to leave an event to others.
inline constexpr int kNotHandled = -1;

inline constexpr TEventCode kNoEventCode = -1;

// The codes that classes offer to the form designer, which writes these names into generated code.
inline constexpr TEventCode EV_THIS_CREATED = 1;
inline constexpr TEventCode EV_OBJECT_DESTROYING = 5;
inline constexpr TEventCode EV_THIS_CONTROL_GOT_FOCUS = 6;
inline constexpr TEventCode EV_THIS_CONTROL_LOST_FOCUS = 7;
inline constexpr TEventCode EV_THIS_CONTROL_MOUSE_CLICK = 8;
inline constexpr TEventCode EV_THIS_CONTROL_MOUSE_DBL_CLICK = 9;
inline constexpr TEventCode EV_THIS_CONTROL_MOUSE_DOWN = 10;
inline constexpr TEventCode EV_THIS_CONTROL_MOUSE_UP = 11;
inline constexpr TEventCode EV_THIS_CONTROL_MOUSE_MOVE = 12;
inline constexpr TEventCode EV_THIS_CONTROL_MOUSE_WHEEL = 13;
inline constexpr TEventCode EV_THIS_CONTROL_KEY_DOWN = 14;
inline constexpr TEventCode EV_THIS_CONTROL_KEY_PRESS = 15;
inline constexpr TEventCode EV_THIS_CONTROL_KEY_UP = 16;
inline constexpr TEventCode EV_THIS_CONTROL_TOP_LEFT_CHANGED = 26;
inline constexpr TEventCode EV_THIS_CONTROL_CHECK_STATE_CHANGED = 27;
inline constexpr TEventCode EV_THIS_CONTROL_ITEM_SELECTED = 28;
inline constexpr TEventCode EV_OPEN_POP_UP = 34;
inline constexpr TEventCode EV_CLOSE_POP_UP = 35;
inline constexpr TEventCode EV_THIS_CONTROL_SELECT_ITEM = 39;
inline constexpr TEventCode EV_THIS_CONTROL_DESELECT_ITEM = 40;
inline constexpr TEventCode EV_MENU_ITEM_CLICK = 44;
inline constexpr TEventCode EV_SELECT_DIR_DIRECTORY_CHANGED = 50;
inline constexpr TEventCode EV_SELECT_DIR_FILE_SELECTED = 51;
inline constexpr TEventCode EV_TOOL_BAR_TOOL_BUTTON_CLICK = 61;
inline constexpr TEventCode EV_VDE_EDITOR_TO_VALUE = 62;
inline constexpr TEventCode EV_VDE_VALUE_TO_EDITOR = 63;
inline constexpr TEventCode EV_VALUE_CHANGED = 64;

// Input that its target did not handle, sent again to the target and its ancestors.
inline constexpr TEventCode EV_ANY_MOUSE_CLICK = 17;
inline constexpr TEventCode EV_ANY_MOUSE_DBL_CLICK = 18;
inline constexpr TEventCode EV_ANY_MOUSE_DOWN = 19;
inline constexpr TEventCode EV_ANY_MOUSE_UP = 20;
inline constexpr TEventCode EV_ANY_MOUSE_MOVE = 21;
inline constexpr TEventCode EV_ANY_MOUSE_WHEEL = 22;
inline constexpr TEventCode EV_ANY_KEY_DOWN = 23;
inline constexpr TEventCode EV_ANY_KEY_PRESS = 24;
inline constexpr TEventCode EV_ANY_KEY_UP = 25;

// What happens to any control.
inline constexpr TEventCode EV_MOUSE_ENTER = 29;
inline constexpr TEventCode EV_MOUSE_LEAVE = 30;
inline constexpr TEventCode EV_HIDDEN = 31;
inline constexpr TEventCode EV_SHOWN = 32;
inline constexpr TEventCode EV_PARENT_CHANGED = 33;
inline constexpr TEventCode EV_RECREATE_IMAGES = 41;
inline constexpr TEventCode EV_MARK = 42;
inline constexpr TEventCode EV_UNMARK = 43;

// What single classes raise without offering it to the form designer.
inline constexpr TEventCode EV_COMBO_ITEM_CHOSEN = 38;
inline constexpr TEventCode EV_TREE_NODE_EXPANDED = 45;
inline constexpr TEventCode EV_TREE_NODE_COLLAPSED = 46;
inline constexpr TEventCode EV_TREE_NODE_EDITED = 47;
inline constexpr TEventCode EV_TREE_NODE_INSERTED = 48;
inline constexpr TEventCode EV_TREE_NODE_DELETING = 49;
inline constexpr TEventCode EV_SELECT_DIR_FILE_ACTIVATED = 52;
inline constexpr TEventCode EV_DIALOG_RESULT = 60;

// The game's own. Those about its scripted forms, their controls and their blocks travel as a `CNotice`.
inline constexpr TEventCode EV_UI_FORM_SHOWN = 65;
inline constexpr TEventCode EV_UI_CREATE_CONTROL = 66;
inline constexpr TEventCode EV_UI_SELECT_CONTROL = 67;
inline constexpr TEventCode EV_UI_DESTROY_CONTROL = 68;
inline constexpr TEventCode EV_UI_CONTROL_ADDED = 69;
inline constexpr TEventCode EV_UI_CONTROL_REMOVED = 70;
inline constexpr TEventCode EV_UI_FORM_CLEARED = 71;
inline constexpr TEventCode EV_UI_FORM_READ = 72;
inline constexpr TEventCode EV_UI_CONTROLS_CLEARED = 73;
inline constexpr TEventCode EV_UI_BLOCK_CLEARED = 75;
inline constexpr TEventCode EV_UI_SEARCH = 77;
inline constexpr TEventCode EV_UI_OPEN_SEARCH = 78;
inline constexpr TEventCode EV_MAP_LOADING = 79;
