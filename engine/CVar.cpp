/*
 * Sets a variable's text, float and integer forms together from one number.
 */
#include "engine/CVar.h"

#include <cmath>

#include "base/Format.h"
#include "base/Math.h"

void CVar::SetInt(int32_t value) {
    FormatTo(text, "%i", value);
    floatValue = static_cast<float>(value);
    intValue = value;
}

void CVar::SetFloat(float value) {
    floatValue = value;
    intValue = Truncate(value);
    // A value of 3.0 becomes the text "3", and 2.5 becomes "2.500000".
    if (value == std::ceil(value)) {
        FormatTo(text, "%i", intValue);
    } else {
        FormatTo(text, "%f", value);
    }
}
