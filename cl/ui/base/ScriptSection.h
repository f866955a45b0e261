#pragma once

#include "cl/core/Script.h"

/// Reads the next token of a form script's section, passing over "{". False at its "}" and at the end of the script.
inline bool ReadSectionToken(CScript& script, XString& token) {
    do {
        token = script.GetTokenStr();
    } while (token == "{");
    return !token.IsEmpty() && token != "}";
}
