#include "Quib/GUIShared/TextSource.h"

#include <algorithm>

#include "Quib/GUIShared/FileSystem.h"
#include "Quib/GUIShared/ScopedStream.h"
#include "Quib/GUIShared/Toolkit.h"
#include "Quib/GUIShared/WholeFile.h"
#include "base/Text.h"

namespace {

constexpr std::string_view kDefaultDelimiters = " !@#$%^&*()-=+\\|~:;'<>,./?{}[]\t\n\r";
constexpr int kTabWidth = 4;
constexpr size_t kGrowStep = 4096;  // characters that the text gains at least when it outgrows its buffer
constexpr int kNoText = 1;
constexpr int kNotFound = -1;

bool IsLineBreak(char c) {
    return c == '\n' || c == '\r';
}

bool IsSpaceOrTab(char c) {
    return c == ' ' || c == '\t';
}

TPoint2D CoordinatesAfter(char c, TPoint2D before) {
    if (IsLineBreak(c)) return {0, before.y + 1};
    return {before.x + (c == '\t' ? kTabWidth : 1), before.y};
}

}  // namespace

CTextSource::CTextSource() {
    PushState();
}

int CTextSource::LoadFromStream(CAdvIOStream& stream) {
    FreeText();
    int size = 0;
    if (const int code = stream.GetSize(&size)) return code;
    if (size < 0) return kStreamFailed;

    // A failed read would leave a text of zeros and of what came before the failure, which a caller that reads on
    // takes for the file's content; the text stays empty instead.
    std::string text(size, '\0');
    if (const int code = stream.Read(text.data(), size)) {
        ReportToolkitError("Failure to load text source from stream, code %d", code);
        return code;
    }
    m_text = std::move(text);
    return kStreamOk;
}

int CTextSource::SaveToStream(CAdvIOStream& stream) const {
    const int code = stream.Write(GetText(), GetLength());
    if (code != kStreamOk) ReportToolkitError("Failure to save text source from stream, code %d", code);
    return code;
}

int CTextSource::LoadFromFile(const char* name) {
    ScopedStream file(name, kOpenToLoad);
    if (const int code = file.OpenCode()) {
        ReportToolkitError("CTextSource::LoadFromFile( \"%s\" )", name);
        return code;
    }
    const int loadCode = LoadFromStream(*file);
    if (loadCode == kStreamOk) m_fileName = ViewOf(name);
    const int closeCode = file.Close();
    if (closeCode != kStreamOk) {
        ReportToolkitError("Failure to load text source from file '%s', code %d", name, closeCode);
    }
    // A failed read is a failed load, even when the file then closes well.
    return loadCode != kStreamOk ? loadCode : closeCode;
}

int CTextSource::SaveToFile(const char* name) const {
    IToolkitFileSystem* files = GetToolkitStartupInfo()->pFileSystem;
    if (files && !files->CanRename()) {
        if (WriteToolkitFile(name, {GetText(), static_cast<size_t>(GetLength())}) == 0) return kStreamOk;
        ReportToolkitError("Failure to save text source from file '%s', code %d", name, kStreamFailed);
        return kStreamFailed;
    }
    const std::string staged = StagedFileName(name);
    const int code = SaveBeside(name, staged.c_str());
    if (code == kStreamOk && files && files->Rename(staged.c_str(), name)) return kStreamOk;
    if (files) files->Delete(staged.c_str());
    if (code != kStreamOk) return code;
    ReportToolkitError("Failure to save text source from file '%s', code %d", name, kStreamFailed);
    return kStreamFailed;
}

int CTextSource::SaveBeside(const char* name, const char* staged) const {
    ScopedStream file(staged, kOpenToSave);
    if (const int code = file.OpenCode()) {
        ReportToolkitError("Failure to save text source from file '%s', code %d", name, code);
        if (CAdvIOStream* stream = file.Stream()) SaveToStream(*stream);  // which fails and says so itself
        return file.Close();
    }
    // The stream reports a failed write itself, but not the file that it writes, which a full disk leaves as unnamed;
    // and a caller that does not look at the result would never learn of a failed close.
    if (const int code = SaveToStream(*file); code != kStreamOk) {
        ReportToolkitError("Failure to save text source from file '%s', code %d", name, code);
        return code;
    }
    const int closeCode = file.Close();
    if (closeCode != kStreamOk)
        ReportToolkitError("Failure to save text source from file '%s', code %d", name, closeCode);
    return closeCode;
}

void CTextSource::SetText(const char* text) {
    std::string copy(ViewOf(text));  // it may be a part of the present text
    FreeText();
    m_text = std::move(copy);
}

void CTextSource::FreeText() {
    m_text = std::string();
    m_fileName.clear();
    m_position = 0;
    // The starts of tokens of the old text could lie past the end of the next one, where `UnreadToken` would then
    // put the position.
    m_tokenStarts.clear();
}

void CTextSource::SetPosition(int position) {
    // A position outside the text would have the next read or insertion reach outside it.
    m_position = std::clamp(position, 0, GetLength());
}

void CTextSource::PushPosition() {
    m_tokenStarts.push_back(m_position);
}

void CTextSource::PopPosition() {
    if (m_tokenStarts.empty()) return;
    m_position = m_tokenStarts.back();
    m_tokenStarts.pop_back();
}

int CTextSource::ReadToken(TSmartStr& token) {
    token.Clear();
    PushPosition();
    if (!m_states.empty()) return ScanToken(m_states.back(), token);

    // Tokenizing without a state would have no delimiters to read from; a reader that popped one state too many
    // reads with the default ones.
    TTokenizerState defaults;
    InitState(defaults);
    return ScanToken(defaults, token);
}

int CTextSource::ScanToken(const TTokenizerState& state, TSmartStr& token) {
    while (m_position < GetLength()) {
        const char c = m_text[m_position];
        if (token.IsEmpty() && (IsSpaceOrTab(c) || IsLineBreak(c))) {
            ++m_position;
        } else if (state.skipsLineComments && Rest().starts_with("//")) {
            SkipToLineEnd();
        } else if (state.IsDelimiter(c) && !token.IsEmpty()) {
            if (state.dropsTrailingCarriageReturn && token.View().ends_with('\r')) token.Erase(token.Length() - 1, 1);
            return 0;
        } else {
            token += c;
            ++m_position;
            if (state.IsDelimiter(c)) return 0;
        }
    }
    return kEndOfText;
}

void CTextSource::SkipToLineEnd() {
    while (m_position < GetLength() && !IsLineBreak(m_text[m_position])) ++m_position;
}

int CTextSource::ReadQuotedString(TSmartStr& text) {
    text.Clear();
    while (m_position < GetLength() && IsSpaceOrTab(m_text[m_position])) ++m_position;
    if (!Rest().starts_with('"')) return kNotFound;

    const size_t closingQuote = Rest().find('"', 1);
    const bool closed = closingQuote != std::string_view::npos;
    text = closed ? Rest().substr(0, closingQuote + 1) : Rest();
    m_position += text.Length();
    return closed ? 0 : kNotFound;
}

int CTextSource::SkipBlock(const char* open, const char* close) {
    TSmartStr token;
    int depth = 0;
    do {
        if (const int code = ReadToken(token)) return code;
        if (token == open) ++depth;
        if (token == close) --depth;
    } while (depth != 0);
    return 0;
}

int CTextSource::GetLastTokenText(TSmartStr& text) const {
    const int start = m_tokenStarts.empty() ? m_position : m_tokenStarts.back();
    return GetSubText(text, start, m_position - start);
}

TSmartStr CTextSource::LastTokenText() const {
    TSmartStr text;
    GetLastTokenText(text);
    return text;
}

int CTextSource::GetSubText(TSmartStr& text, int start, int count) const {
    text.Clear();
    // A negative start would copy from before the text.
    if (start < 0 || count <= 0 || count > GetLength() - start) return kNoText;
    text = std::string_view(m_text).substr(start, count);
    return 0;
}

int CTextSource::FindText(const TSmartStr& text, int from) const {
    if (from < 0) return kNotFound;  // the search would begin before the text
    const size_t found = m_text.find(text.View(), from);
    return found == std::string::npos ? kNotFound : static_cast<int>(found);
}

int CTextSource::GetLineNumber() const {
    return static_cast<int>(std::count(m_text.begin(), m_text.begin() + m_position, '\n')) + 1;
}

TPoint2D CTextSource::GetCoordinates(int position) const {
    TPoint2D coordinates;
    for (int i = 0; i <= position && i < GetLength(); ++i) coordinates = CoordinatesAfter(m_text[i], coordinates);
    return coordinates;
}

int CTextSource::GetPositionAt(TPoint2D coordinates) const {
    TPoint2D reached;
    for (int i = 0; i < GetLength(); ++i) {
        reached = CoordinatesAfter(m_text[i], reached);
        if (reached.y >= coordinates.y && reached.x >= coordinates.x) return i;
    }
    return kNotFound;
}

void CTextSource::Insert(const char* text, int at) {
    InsertCharacters(ViewOf(text), at);
}

void CTextSource::Insert(const TSmartStr& text, int at) {
    InsertCharacters(text, at);
}

void CTextSource::InsertCharacters(std::string_view text, int at) {
    if (at < 0 || at > m_position || text.empty()) return;
    const size_t needed = m_text.size() + text.size();
    if (needed > m_text.capacity()) m_text.reserve(std::max(m_text.capacity() + kGrowStep, needed));
    m_text.insert(at, text);
    if (at == m_position) m_position += static_cast<int>(text.size());
}

void CTextSource::PushState() {
    if (m_states.empty()) {
        InitState(m_states.emplace_back());
    } else {
        m_states.push_back(m_states.back());
    }
}

void CTextSource::PopState() {
    if (!m_states.empty()) m_states.pop_back();
}

void CTextSource::InitState(TTokenizerState& state) {
    state.delimiters = kDefaultDelimiters;
    state.dropsTrailingCarriageReturn = true;
    state.skipsLineComments = true;
}

void CTextSource::SetDelimiters(const char* characters) {
    if (!m_states.empty()) m_states.back().delimiters = ViewOf(characters);
}

void CTextSource::AddDelimiters(const char* characters) {
    if (m_states.empty()) return;
    TTokenizerState& state = m_states.back();
    for (const char c : ViewOf(characters)) {
        if (!state.IsDelimiter(c)) state.delimiters += c;
    }
}

void CTextSource::RemoveDelimiters(const char* characters) {
    if (m_states.empty()) return;
    for (const char c : ViewOf(characters)) std::erase(m_states.back().delimiters, c);
}
