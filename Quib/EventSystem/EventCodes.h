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
