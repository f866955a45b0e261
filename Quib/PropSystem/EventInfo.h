#pragma once

#include "Quib/EventSystem/EventCodes.h"

/// The form of an external handler, as the form designer writes it into generated code.
struct HandlerPrototype {
    const char* name;
    const char* signature;  ///< a format with one "%s" for the handler's name
};

inline constexpr HandlerPrototype PFN_DEFAULT{"PFN_DEFAULT", "void %s()"};
inline constexpr HandlerPrototype PFN_EVENT_OBJECT_DESTROYING{"PFN_EVENT_OBJECT_DESTROYING",
                                                              "void %s( CObjWithProps * pObj )"};
inline constexpr HandlerPrototype PFN_CONTROL_NOTIFICATION{"PFN_CONTROL_NOTIFICATION",
                                                           "void %s( CBaseControl * pControl )"};
inline constexpr HandlerPrototype PFN_MOUSE_EVENT{"PFN_MOUSE_EVENT", "int %s( CMouseEvent * pEvent )"};
inline constexpr HandlerPrototype PFN_KEYBOARD_EVENT{"PFN_KEYBOARD_EVENT", "int %s( CKeyboardEvent * pEvent )"};
inline constexpr HandlerPrototype PFN_TREE_VIEW_NODE_NOTIFICATION{"PFN_TREE_VIEW_NODE_NOTIFICATION",
                                                                  "void %s( CTreeNode * pNode )"};
inline constexpr HandlerPrototype PFN_PAGE_CONTROL_PAGE_NOTIFICATION{"PFN_PAGE_CONTROL_PAGE_NOTIFICATION",
                                                                     "void %s( CPageControlPage * pPage )"};
inline constexpr HandlerPrototype PFN_LISTBOX_NOTIFICATION{"PFN_LISTBOX_NOTIFICATION", "void %s( CListItem * pNode )"};

/// An event to which the form designer lets its user attach a handler. All texts are static.
struct CEventInfo {
    TEventCode code;
    const char* code_name;     ///< "EV_THIS_CREATED"
    const char* handler_name;  ///< "OnCreated"
    HandlerPrototype prototype;
};

/// The `CEventInfo` of a code, which is named as it is spelled here.
#define EVENT_INFO(code, handlerName, ...)    \
    CEventInfo {                              \
        code, #code, handlerName, __VA_ARGS__ \
    }
