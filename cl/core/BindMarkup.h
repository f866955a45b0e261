#pragma once

/// Replaces each "<$command$>" of a text by the name of the key that is bound to the command. The result lasts until
/// the next call, and is cut at 16383 characters.
const char16_t* ExpandBindMarkup(const char16_t* text);

/// The book's text of a key, expanded likewise.
const char16_t* GetExpandedText(const char* key);
