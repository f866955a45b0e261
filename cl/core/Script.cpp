/*
 * Reads a text through a cursor: Peek looks, Take moves on and counts lines, and TakeWhile returns
 * the stretch it passed as a view into the text. Tokens and words are built on these, and the
 * typed reads on tokens and words. Position, line and end flag belong together, so a change to one
 * must keep the others in step.
 */
#include "cl/core/Script.h"

#include <string>
#include <tuple>
#include <utility>

#include "base/Math.h"
#include "base/ParseNumber.h"
#include "base/Text.h"
#include "engine/EngineFile.h"
#include "engine/EngineInterface.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kSplitSeparators = "'\";,";
constexpr const char* kExpectingToken = "Expecting token";
constexpr size_t kMaxLineSize = 1024;

bool IsLineEnd(char character) {
    return character == '\n' || character == '\r';
}

bool IsIndent(char character) {
    return character == ' ' || character == '\t';
}

// Narrower than IsScriptSeparator: other control characters and bytes from 128 up separate tokens
// but are no blanks here.
bool IsBlank(char character) {
    return IsIndent(character) || IsLineEnd(character) || character == '\0';
}

}  // namespace

bool CScript::LoadFile(const char* name, MemoryTag tag) {
    m_fileName = name;
    std::optional<TaggedFileText> text = ReadEngineFile(name, tag);
    if (!text) return false;

    m_ownedBuffer = std::move(text->bytes);
    LoadMemory({m_ownedBuffer.get(), text->size});
    return true;
}

void CScript::LoadMemory(std::string_view text) {
    // LoadFile sets the name and the buffer before it calls this, and FindToken passes the same
    // text again, so both keep the name. A text from elsewhere drops it, and ErrorAt then reports
    // a memory script.
    if (text.data() != m_ownedBuffer.get()) m_fileName.Clear();
    m_text = text;
    m_position = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    m_line = 0;
    m_atEnd = false;
}

void CScript::Free() {
    // The text of a loaded file lies in the buffer and goes with it; nothing is left to read.
    *this = CScript();
}

char CScript::Peek() {
    if (m_position < m_text.size()) return m_text[m_position];
    // The flag tells the end from a zero byte in the text, and looking alone sets it.
    m_atEnd = true;
    return '\0';
}

char CScript::Take() {
    const char character = Peek();
    if (!m_atEnd) ++m_position;
    if (character == '\n') ++m_line;
    return character;
}

template <class Predicate>
std::string_view CScript::TakeWhile(Predicate matches) {
    const size_t start = m_position;
    for (char next = Peek(); !m_atEnd && matches(next); next = Peek()) Take();
    return m_text.substr(start, m_position - start);
}

bool CScript::ReadRaw(std::span<char> out) {
    for (size_t copied = 0; copied < out.size(); ++copied) {
        const char character = Take();
        if (m_atEnd) {
            if (copied == 0) out[0] = '\0';
            break;
        }
        out[copied] = character;
    }
    // A buffer that the last character just fills gives false: the end shows only when a read goes
    // past it.
    return m_atEnd;
}

bool CScript::IsEnd() const {
    for (const char character : m_text.substr(m_position)) {
        if (!IsBlank(character)) return false;
    }
    return true;
}

std::string_view CScript::NextToken(bool split) {
    const auto separates = [split](char character) {
        return IsScriptSeparator(character) || (split && kSplitSeparators.find(character) != std::string_view::npos);
    };
    for (;;) {
        TakeWhile(separates);
        const std::string_view token = TakeWhile([&](char character) { return !separates(character); });
        // The cut comes after the whole token was consumed, so its tail does not turn up as the
        // next token.
        if (!token.starts_with("//")) return token.substr(0, XString::kMaxLength);

        // Stops before the line feed, so a "//" with nothing behind it does not swallow the next
        // line.
        TakeWhile([](char character) { return character != '\n'; });
        if (m_atEnd) {
            ErrorAt(kExpectingToken, "");
            return {};
        }
    }
}

void CScript::GetToken(std::span<char> out, bool split) {
    CopyText(out, NextToken(split));
}

XString CScript::GetTokenStr(bool split) {
    return NextToken(split);
}

void CScript::ExpectToken(const char* expected) {
    if (NextToken(false) != expected) ErrorAt(kExpectingToken, expected);
}

bool CScript::FindToken(std::string_view token, bool fromStart, bool tokenwise) {
    if (!m_text.data()) return false;

    // A failed search must leave the reading where it was, though LoadMemory or the token reads
    // may have changed all three.
    const std::tuple before(m_position, m_line, m_atEnd);
    if (fromStart) LoadMemory(m_text);
    if (tokenwise ? SkipPastToken(token) : SkipPastSubstring(token)) return true;
    std::tie(m_position, m_line, m_atEnd) = before;
    return false;
}

bool CScript::SkipPastSubstring(std::string_view token) {
    const size_t found = m_text.find(token, m_position);
    if (found == std::string_view::npos) return false;
    while (m_position < found) Take();
    // Takes the rest of the token in which the match begins: "ab" sought in "xaby z" leaves the
    // reading behind "aby".
    NextToken(false);
    return true;
}

bool CScript::SkipPastToken(std::string_view token) {
    while (!m_atEnd) {
        // Compared before the flag is looked at again, so a last token with no blank behind it is
        // still found.
        if (NextToken(false) == token) return true;
    }
    return false;
}

int CScript::ReadInt() {
    return ParseInt(NextToken(false));
}

float CScript::ReadFloat() {
    return ParseFloat(NextToken(false));
}

XVec3 CScript::ReadVector() {
    // Braces fix the evaluation from left to right; as plain function arguments the three reads
    // could come in any order.
    return {ReadFloat(), ReadFloat(), ReadFloat()};
}

XVec3 CScript::ReadNamedVector(XString& name) {
    name = GetTokenStr();
    return {ParseFloat(NextWord()), ParseFloat(NextWord()), ParseFloat(NextWord())};
}

std::string_view CScript::WordAfter(const char* keyword) {
    while (NextToken(false) != keyword) {
        ErrorAt(kExpectingToken, keyword);
        // A text without the keyword would otherwise go on giving empty tokens, and a box for each, for ever.
        if (IsEnd()) return {};
    }
    return NextWord();
}

int CScript::ReadKeyedInt(const char* keyword) {
    return ParseInt(WordAfter(keyword));
}

float CScript::ReadKeyedFloat(const char* keyword) {
    return ParseFloat(WordAfter(keyword));
}

std::string_view CScript::NextWord() {
    TakeWhile(IsScriptSeparator);
    const std::string_view word = TakeWhile([](char character) { return !IsScriptSeparator(character); });
    // Takes one blank only: of a CR LF the line feed is left, and a ReadLine after it gives an
    // empty line.
    Take();
    return word;
}

XString CScript::ReadWord() {
    return NextWord();
}

bool CScript::ReadDelimited(std::span<char> out, char quote, int maxLength, bool dropControl) {
    // ReadQuoted hands out its buffer even after a failure, so the buffer is emptied first.
    CopyText(out, {});
    TakeWhile(IsBlank);
    if (Peek() != quote) {
        ErrorAt(kExpectingToken, "\"");
        return false;
    }
    Take();

    size_t stored = 0;
    // `taken` counts toward maxLength and `stored` toward the room in `out`. With maxLength 4 the
    // text "abc" is taken whole, but its closing quote stays unread.
    for (int taken = 0; maxLength <= 0 || taken < maxLength - 1;) {
        const char character = Take();
        if (m_atEnd || character == quote) break;
        if (dropControl && (character == '\t' || IsLineEnd(character))) continue;
        ++taken;
        if (stored + 1 < out.size()) out[stored++] = character;
    }
    if (!out.empty()) out[stored] = '\0';
    return true;
}

XString CScript::ReadQuoted(char quote) {
    char text[XString::kMaxLength + 1];
    ReadDelimited(text, quote);
    return text;
}

void CScript::ReadLine(std::span<char> out) {
    if (out.empty()) return;
    TakeWhile(IsIndent);

    size_t stored = 0;
    // Room is checked before a character is taken: with four bytes, "abc" fills the buffer and its
    // line end is left for the next read.
    while (stored + 1 < out.size()) {
        const char character = Take();
        if (IsLineEnd(character) || character == '\0') break;
        out[stored++] = character;
    }
    out[stored] = '\0';
}

XString CScript::ReadLineStr() {
    char line[kMaxLineSize];
    ReadLine(line);
    return line;
}

void CScript::ErrorAt(const char* message, const char* detail) const {
    if (m_fileName.IsEmpty()) {
        // The view need not end in a zero, so %s gets a terminated copy.
        gm->ErrorBox(BoxStyle::Error, "CScript::ErrorAt : %s : %s : in line %d, memory script :\n %s", message, detail,
                     m_line, std::string(m_text).c_str());
    } else {
        gm->ErrorBox(BoxStyle::Error, "CScript::ErrorAt : %s : %s : in line %d, filed script %s", message, detail,
                     m_line, m_fileName.c_str());
    }
}
