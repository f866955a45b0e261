#pragma once

#include <string>

#include "base/SmartStr.h"
#include "cl/ui/base/CForm.h"

/// Form sections with one of every kind of item, for the readers and the writer.
inline constexpr const char* kSampleSections = R"(
    overlay 1  // a comment
    button ok { x 10 text "Готово" color_text 0xFF112233 visible 0 }
    transition slide {
        duration 0.5
        action ok { x 0 400 text "a" "b" }
        element $1 { color color_text 0x00000000 0xFFFFFFFF }
    }
    block on_leftclick ok {
        push_form
        execute echo one // two
    })";

inline std::string WriteScriptText(CForm& form) {
    TSmartStr text;
    form.WriteScript(text);
    return text.c_str();
}
