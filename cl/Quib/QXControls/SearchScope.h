#pragma once

#include "platform/AnsiLiteral.h"

// Where the search for controls by a text looks. The search dialog offers these texts, and the desktop tells the
// chosen scope by comparing the dialog's text with them byte by byte.

inline const char* const kSearchInTextProperties = "текстовые свойства"_ansi;
inline const char* const kSearchInAllProperties = "все свойства"_ansi;
inline const char* const kSearchInNames = "названия элементов"_ansi;
inline const char* const kSearchInTypes = "тип элементов"_ansi;

/// In the order in which the dialog lists them; the first is the initial choice.
inline const char* const kSearchScopes[] = {kSearchInTextProperties, kSearchInAllProperties, kSearchInNames,
                                            kSearchInTypes};
