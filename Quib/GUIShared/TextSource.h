#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Quib/GUIShared/Geometry.h"
#include "base/SmartStr.h"

class CAdvIOStream;

/// The settings by which a text is cut into tokens.
struct TTokenizerState {
    bool IsDelimiter(char c) const { return delimiters.find(c) != std::string::npos; }

    std::string delimiters;
    bool dropsTrailingCarriageReturn = false;
    bool skipsLineComments = false;
};

/// A whole text in memory with one position in it. Readers take it apart into tokens and can step back over them;
/// writers use it as their output buffer.
class CTextSource {
public:
    /// What `ReadToken` answers when it reaches the end of the text, with or without a last token.
    static constexpr int kEndOfText = 2;

    CTextSource();
    virtual ~CTextSource() = default;

    /// All four return 0 or the stream's first failure, which they also report. A failed read leaves the text empty.
    virtual int LoadFromStream(CAdvIOStream& stream);
    virtual int LoadFromFile(const char* name);
    int SaveToStream(CAdvIOStream& stream) const;
    /// Writes beside the file and renames, so that on a failure the old content stays whole.
    int SaveToFile(const char* name) const;

    const char* GetText() const { return m_text.c_str(); }
    /// The file that the text was loaded from; empty for a text from elsewhere.
    std::string_view GetFileName() const { return m_fileName; }
    /// The line of the position, counted from 1.
    int GetLineNumber() const;
    int GetLength() const { return static_cast<int>(m_text.size()); }
    /// Replaces the text and goes to its start.
    void SetText(const char* text);
    void FreeText();
    void Clear() { FreeText(); }

    int GetPosition() const { return m_position; }
    /// Stops at both ends of the text.
    void SetPosition(int position);
    void PushPosition();
    void PopPosition();

    /// The next run of characters up to a delimiter, or the next delimiter that is not a blank: 0 or `kEndOfText`.
    int ReadToken(TSmartStr& token);
    void UnreadToken() { PopPosition(); }
    /// A string in double quotes that opens on the current line, quotes included: 0 or -1. There is no escape
    /// character, and line breaks inside stay in the string.
    int ReadQuotedString(TSmartStr& text);
    /// Reads through the token `close` that matches the token `open` ahead: 0 or `kEndOfText`.
    int SkipBlock(const char* open, const char* close);

    /// The last token with the blanks and comments before it: 0, or 1 when there is none.
    int GetLastTokenText(TSmartStr& text) const;
    TSmartStr LastTokenText() const;
    /// Where the last read of a token began; the position when there was none.
    int GetLastTokenStart() const { return m_tokenStarts.empty() ? m_position : m_tokenStarts.back(); }
    /// 0, or 1 and no text when the range is empty or not wholly inside.
    int GetSubText(TSmartStr& text, int start, int count) const;
    /// The first occurrence at or after `from`, or -1.
    int FindText(const TSmartStr& text, int from) const;
    int Find(const TSmartStr& text, int from) const { return FindText(text, from); }

    /// Column (x) and line (y) after the character at `position`. Each carriage return and each line feed ends a line.
    TPoint2D GetCoordinates(int position) const;
    /// The first position whose coordinates reach both the column and the line, or -1.
    int GetPositionAt(TPoint2D coordinates) const;

    /// Inserts at the position and moves past the new text.
    void Write(const char* text) { Insert(text, m_position); }
    void Write(const TSmartStr& text) { Insert(text, m_position); }
    /// Does nothing when `at` lies after the position or before the start.
    void Insert(const char* text, int at);
    void Insert(const TSmartStr& text, int at);

    /// Save and restore the tokenizer's settings; `ScopedDelimiters` pairs the two.
    void PushState();
    void PopState();
    static void InitState(TTokenizerState& state);
    void SetDelimiters(const char* characters);
    void AddDelimiters(const char* characters);
    void RemoveDelimiters(const char* characters);

private:
    int SaveBeside(const char* name, const char* staged) const;
    std::string_view Rest() const { return std::string_view(m_text).substr(m_position); }
    int ScanToken(const TTokenizerState& state, TSmartStr& token);
    void SkipToLineEnd();
    void InsertCharacters(std::string_view text, int at);

    std::string m_text;
    std::string m_fileName;
    int32_t m_position = 0;
    std::vector<int32_t> m_tokenStarts;
    std::vector<TTokenizerState> m_states;
};

/// Changes a text source's delimiters for the length of a scope:
///
///     ScopedDelimiters delimiters(script);
///     delimiters.Remove("-");
class ScopedDelimiters {
public:
    explicit ScopedDelimiters(CTextSource& source) : m_source(source) { m_source.PushState(); }
    ScopedDelimiters(const ScopedDelimiters&) = delete;
    ScopedDelimiters& operator=(const ScopedDelimiters&) = delete;
    ~ScopedDelimiters() { m_source.PopState(); }

    void Set(const char* characters) { m_source.SetDelimiters(characters); }
    void Add(const char* characters) { m_source.AddDelimiters(characters); }
    void Remove(const char* characters) { m_source.RemoveDelimiters(characters); }

private:
    CTextSource& m_source;
};
