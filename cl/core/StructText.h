#pragma once

#include <string>
#include <string_view>

#include "cl/core/StructParser.h"

// The lexical half of the structure parser. All but PrepareStructText work on prepared text; those that take it by
// reference remove what they read from its front.

[[noreturn]] void ThrowStructError(StructError code, std::string_view message);

/// Removes the comments, even inside quotes, and turns each run of blanks outside quotes into one space.
std::string PrepareStructText(std::string_view text);

/// Empty at the end of the text.
std::string_view StructNextWord(std::string_view& text);

/// The offset of the "}" that closes the block in which `text` starts. Quotes do not hide braces.
size_t StructFindBlockEnd(std::string_view text);

/// The body of the block in which `text` starts; the closing brace is consumed.
std::string_view StructReadBlock(std::string_view& text);

/// What stands between two double quotes.
std::string_view StructReadString(std::string_view& text);

/// Reads a list's optional count and its "{". Without a count, the blocks are counted.
int32_t StructReadArrayCount(std::string_view& text);
