#pragma once

#include "base/FixedString.h"
#include "engine/Keys.h"

/// The name of a key as the player is shown it, in capitals. Empty for a key that has none.
XStringW KeyDisplayName(Key key);

/// Replaces each "<$command$>" of a text by the name of the key that is bound to the command. The result lasts until
/// the next call, and is cut at 16383 characters.
const char16_t* ExpandBindMarkup(const char16_t* text);

/// The book's text of a key, expanded likewise.
const char16_t* GetExpandedText(const char* key);
