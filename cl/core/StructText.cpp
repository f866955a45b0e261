/*
 * Strips raw description text of comments and surplus blanks, then cuts words, strings, blocks and
 * list counts off its front. PrepareStructText has to run first, because the readers take nothing
 * but the space character as a separator. They share no state except the caller's view, and what
 * they return points into the same buffer, so the prepared string must outlive it.
 */
#include "cl/core/StructText.h"

#include "base/Math.h"
#include "cl/core/Script.h"

namespace {

constexpr size_t kNone = std::string_view::npos;

void SkipSpaces(std::string_view& text) {
    // In a view of spaces alone the search gives npos. Min turns that into the full length, since
    // remove_prefix must not go past the end.
    text.remove_prefix(Min(text.find_first_not_of(' '), text.size()));
}

/// A comment that is never closed ends the text.
std::string RemoveComments(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        const bool lineComment = text.starts_with("//");
        if (!lineComment && !text.starts_with("/*")) {
            result += text.front();
            text.remove_prefix(1);
            continue;
        }
        const size_t end = text.find(lineComment ? "\n" : "*/", 2);
        if (end == kNone) break;
        result += ' ';
        text.remove_prefix(lineComment ? end : end + 2);
    }
    return result;
}

std::string NormaliseBlanks(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        size_t length = 1;
        if (text.front() == '"') {
            const size_t closing = text.find('"', 1);
            if (closing == kNone) ThrowStructError(StructError::IncompleteString, "<prepare string process>");
            length = closing + 1;
        }
        if (!IsScriptSeparator(text.front())) {
            result += text.substr(0, length);
        } else if (!result.ends_with(' ')) {
            result += ' ';
        }
        text.remove_prefix(length);
    }
    return result;
}

// Expects to start just behind the list's own "{". In "{ a } { b } }" each brace that opens at
// depth 0 adds one, and the last "}", met at depth 0, ends the count at 2.
int32_t CountBlocks(std::string_view text) {
    int32_t count = 0;
    int depth = 0;
    for (const char character : text) {
        if (character == '{' && depth++ == 0) ++count;
        if (character == '}' && depth-- == 0) return count;
    }
    ThrowStructError(StructError::BadArrayCount, text);
}

}  // namespace

void ThrowStructError(StructError code, std::string_view message) {
    throw CStructParser::CParserError{code, std::string(message)};
}

std::string PrepareStructText(std::string_view text) {
    return NormaliseBlanks(RemoveComments(text.substr(0, text.find('\0'))) + ' ');
}

std::string_view StructNextWord(std::string_view& text) {
    SkipSpaces(text);
    const std::string_view word = text.substr(0, text.find(' '));
    text.remove_prefix(word.size());
    return word;
}

size_t StructFindBlockEnd(std::string_view text) {
    int depth = 0;
    for (size_t offset = 0; offset < text.size(); ++offset) {
        if (text[offset] == '{') ++depth;
        if (text[offset] == '}' && depth-- == 0) return offset;
    }
    ThrowStructError(StructError::CloseBracedNotFound, text);
}

std::string_view StructReadBlock(std::string_view& text) {
    const std::string_view body = text.substr(0, StructFindBlockEnd(text));
    text.remove_prefix(body.size() + 1);
    return body;
}

std::string_view StructReadString(std::string_view& text) {
    SkipSpaces(text);
    const size_t closing = text.starts_with('"') ? text.find('"', 1) : kNone;
    if (closing == kNone) ThrowStructError(StructError::BadString, text);

    // For "abc" in quotes the closing quote is at 4, so the value is 3 characters from offset 1,
    // and 5 are consumed.
    const std::string_view value = text.substr(1, closing - 1);
    text.remove_prefix(closing + 1);
    return value;
}

int32_t StructReadArrayCount(std::string_view& text) {
    const std::string_view word = StructNextWord(text);
    // CountBlocks gets a copy of the view, so the caller still stands before the first block.
    if (word == "{") return CountBlocks(text);

    const int32_t count = CStructParser::ParseNumber(word, StructError::BadArrayCount);
    if (count < 0) ThrowStructError(StructError::BadArrayCount, word);
    const std::string_view brace = StructNextWord(text);
    if (brace != "{") ThrowStructError(StructError::OpenBracedNotFound, brace);
    return count;
}
