#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "base/FixedString.h"
#include "base/Memory.h"
#include "base/XVec3.h"

/// Reads a plain-text data file, or a text in memory, as tokens, quoted texts and lines. A token that begins with "//"
/// makes the rest of its line a comment. Errors are shown in a box and reading goes on; past the end, every read gives
/// an empty result. Whatever is longer than its destination is consumed and cut.
class CScript {
public:
    /// False, without a report, when the file cannot be opened.
    bool LoadFile(const char* name, MemoryTag tag = MemoryTag::Temporary);
    /// The text is not copied, and must outlive the reading.
    void LoadMemory(std::string_view text);
    void Free();

    /// Whether only blanks remain.
    bool IsEnd() const;
    /// Whether a read has run into the end. The last token of a text without a final blank does that.
    bool AtEnd() const { return m_atEnd; }
    /// Counts from 0.
    int Line() const { return m_line; }

    /// With `split`, quotes of both kinds, semicolons and commas separate tokens too.
    void GetToken(std::span<char> out, bool split = false);
    XString GetTokenStr(bool split = false);
    /// Consumes a token, and reports it unless it is the expected one.
    void ExpectToken(const char* expected);
    /// Moves behind `token`, which is sought as a whole token or else as a substring. Stays when there is none.
    bool FindToken(std::string_view token, bool fromStart, bool tokenwise);

    int ReadInt();
    float ReadFloat();
    XVec3 ReadVector();
    XVec3 ReadNamedVector(XString& name);
    /// The number after `keyword`, 0 when the text lacks it. Each token before the keyword is reported.
    int ReadKeyedInt(const char* keyword);
    float ReadKeyedFloat(const char* keyword);

    /// Like a token, but blind to comments, and the blank after it is consumed.
    XString ReadWord();
    /// A text between two `quote` characters. With `maxLength` above 0, no more than `maxLength - 1` characters are
    /// taken and the rest stays unread. `dropControl` leaves out tabs and line ends. False, with a report and nothing
    /// consumed but blanks, when the text does not begin with `quote`.
    bool ReadDelimited(std::span<char> out, char quote = '"', int maxLength = 0, bool dropControl = false);
    XString ReadQuoted(char quote = '"');
    /// Up to the next CR or LF, without leading blanks; so CR LF ends a line and an empty one. What does not fit stays
    /// unread.
    void ReadLine(std::span<char> out);
    XString ReadLineStr();
    /// Fills `out` as far as the text lasts, without a terminator; the rest of `out` stays as it was, but with nothing
    /// left to read its first character becomes 0. Returns AtEnd().
    bool ReadRaw(std::span<char> out);

    void ErrorAt(const char* message, const char* detail) const;

private:
    /// The next character; at the end, 0 and AtEnd().
    char Peek();
    char Take();
    template <class Predicate>
    std::string_view TakeWhile(Predicate matches);

    std::string_view NextToken(bool split);
    std::string_view NextWord();
    std::string_view WordAfter(const char* keyword);
    bool SkipPastSubstring(std::string_view token);
    bool SkipPastToken(std::string_view token);

    XPathString m_fileName;  ///< Empty for a text in memory.
    std::unique_ptr<char[]> m_ownedBuffer;
    std::string_view m_text;
    size_t m_position = 0;
    int m_line = 0;
    bool m_atEnd = true;
};

/// The data files' idea of a blank. The byte is taken as signed, so 128 to 255 separate words as well.
constexpr bool IsScriptSeparator(char character) {
    return static_cast<signed char>(character) <= ' ';
}
