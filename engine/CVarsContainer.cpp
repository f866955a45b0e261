/*
 * Splits a line into arguments, joins them back into text, and prints or checks them for
 * debugging. Parse moves one cursor along the line: it skips separators, then TakeItem returns a
 * view of the next item and leaves the cursor behind it. The views point into the caller's text,
 * so each is copied into a local buffer before it is stored. Readers go by the count, not by what
 * the slots hold.
 */
#include "engine/CVarsContainer.h"

#include <cstring>
#include <string_view>

#include "base/Format.h"
#include "base/RotatingBuffers.h"
#include "base/Text.h"
#include "base/TextWriter.h"
#include "engine/EngineInterface.h"

namespace {

constexpr size_t kMaxItemLength = 1023;
constexpr char kSeparators[] = "\t\n ,";
// An opening parenthesis also ends a word, so `pos(1 2)` gives the items `pos` and `1 2`. A quote
// inside a word does not end it.
constexpr char kWordEnds[] = "\t\n ,(";

// Has static storage because operator[] returns a reference to it.
const CEventVar kMissingArgument;

/// The length of what lies before the parenthesis that closes one already opened, or before the end.
size_t SpanToClosingParenthesis(const char* text) {
    size_t length = 0;
    // Depth starts at 1 because the caller has already passed the opening parenthesis. For `a (b)
    // c) d` the result is 7.
    for (int depth = 1; text[length] != '\0'; ++length) {
        if (text[length] == '(') ++depth;
        if (text[length] == ')' && --depth == 0) break;
    }
    return length;
}

/// Returns the item at the cursor, without its quotes or parentheses, and moves the cursor past it.
std::string_view TakeItem(const char*& cursor) {
    const char opener = *cursor;
    if (opener != '(' && opener != '"') {
        // Parse has skipped the separators, so the word has at least one character and the cursor
        // always advances.
        const std::string_view word(cursor, std::strcspn(cursor, kWordEnds));
        cursor += word.size();
        return word;
    }
    ++cursor;
    const std::string_view inner(cursor, opener == '(' ? SpanToClosingParenthesis(cursor) : std::strcspn(cursor, "\""));
    cursor += inner.size();
    // Steps over the closing mark. An unclosed item ends at the terminator, which the cursor must
    // not pass.
    if (*cursor != '\0') ++cursor;
    return inner;
}

void DumpArgument(std::FILE* file, const CEventVar& argument) {
    switch (argument.GetType()) {
        case CEventVar::Type::String:
            std::fprintf(file, "\t\t string: %s \n", argument.GetString());
            break;
        case CEventVar::Type::Vector: {
            const XVec3 v = argument.GetVector();
            std::fputs(va("\t\t vector: [%f %f %f], length %f \n", v.x, v.y, v.z, v.Length()), file);
            break;
        }
        case CEventVar::Type::Int:
            std::fputs(va("\t\t integer: %d, ( 0x%x ) \n", argument.GetInt(), argument.GetInt()), file);
            break;
        case CEventVar::Type::Float:
            std::fputs(va("\t\t float: %f \n", argument.GetFloat()), file);
            break;
        default:
            std::fputs("\t\t <BAD ARGUMENT> \n", file);
    }
}

}  // namespace

const CEventVar& CVarsContainer::operator[](int index) const {
    return index >= 0 && index < m_nCount ? begin()[index] : kMissingArgument;
}

void CVarsContainer::Add(const CEventVar& value) {
    if (m_nCount < kCapacity) m_Args[static_cast<size_t>(m_nCount++)] = value;
}

void CVarsContainer::Clear() {
    // Clears all the slots, not just the counted ones.
    for (CEventVar& argument : m_Args) argument.Clear();
    m_nCount = 0;
}

void CVarsContainer::Parse(const char* text) {
    if (!text) return;
    // Items go after those already held; once the container is full, the rest of the line is
    // ignored.
    while (m_nCount < kCapacity) {
        text += std::strspn(text, kSeparators);
        if (*text == '\0') return;

        char item[kMaxItemLength + 1];
        m_Args[static_cast<size_t>(m_nCount++)].SetText(CopyText(item, TakeItem(text)));
    }
}

const char* CVarsContainer::ToText(int first, JoinMode mode) const {
    // Shared by all containers, so calls on other objects use up these buffers too.
    static RotatingBuffers<char, 4, 16384> buffers;
    TextWriter<char> joined(buffers.Next());
    for (int i = Max(first, 0); i < m_nCount; ++i) {
        if (mode == JoinMode::Parentheses) joined.Put('(');
        joined.Write((*this)[i].GetString());
        // Only the Spaces mode leaves no blank at the end: `a` and `b` give "a b", "a; b; " or
        // "(a) (b) ".
        if (mode == JoinMode::Parentheses) {
            joined.Write(") ");
        } else if (mode == JoinMode::Semicolons) {
            joined.Write("; ");
        } else if (i + 1 < m_nCount) {
            joined.Put(' ');
        }
    }
    return joined.Finish();
}

void CVarsContainer::Dump(std::FILE* file) const {
    std::fprintf(file, "\t Number of arguments %d \n", m_nCount);
    for (const CEventVar& argument : *this) DumpArgument(file, argument);
}

bool CVarsContainer::SelfCheck() const {
    // The count is tested first because the loop below relies on it: operator[] would index past
    // the array if it were above the capacity.
    if (m_nCount < 0 || m_nCount > kCapacity) {
        gm->Printf("CVarsContainer::SelfCheck : incorrect number of elements (%d aka 0x%08X)", m_nCount, m_nCount);
        return false;
    }
    for (int i = 0; i < m_nCount; ++i) {
        if ((*this)[i].SelfCheck()) continue;
        gm->Printf("CVarsContainer::SelfCheck : variable %d is corrupted", i);
        return false;
    }
    return true;
}
