#pragma once

#include <string>
#include <vector>

#include "Quib/Controls/BaseControl.h"

struct CEventInfo;

// The three texts that saving a designed form writes: the form file and the header and source of its class. Each is
// made from a small description, so that nothing is written before all three are whole.

/// One control's object text and the handlers that the designer has named for its events.
struct FormFileBlock {
    struct Binding {
        TSmartStr event_name;  ///< "OnMouseClick"
        TSmartStr handler_name;
    };
    std::string object_text;
    std::vector<Binding> bindings;
};

struct FormFileDescription {
    TSmartStr class_name;
    TSmartStr parent_name;
    std::vector<FormFileBlock> blocks;
};

/// A handler that the generated class registers, declares and defines.
struct GeneratedHandler {
    TSmartStr object_name;
    bool is_root = false;  ///< bound to the designed control itself, which has no member
    const CEventInfo* event = nullptr;
    TSmartStr handler_name;
};

struct GeneratedClass {
    struct Member {
        TSmartStr name;
        TSmartStr class_name;
    };
    TSmartStr class_name;
    TSmartStr parent_name;
    std::vector<Member> members;                     ///< every designed control but the root, in the order of the walk
    bool has_event_map = false;                      ///< there is at least one descriptor, live or not
    std::vector<GeneratedHandler> handlers;          ///< declared in the header, registered in the source
    std::vector<GeneratedHandler> defined_handlers;  ///< the source's handler bodies, from a walk of their own
};

std::string WriteFormFileText(const FormFileDescription& form);
std::string GenerateClassHeader(const GeneratedClass& generated);
std::string GenerateClassSource(const GeneratedClass& generated);
