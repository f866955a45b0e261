#include "Quib/Interpreter/Interpriter.h"

#include "Quib/GUIShared/NumberText.h"
#include "Quib/GUIShared/TextTools.h"
#include "base/Memory.h"

namespace {

struct TReservedWord {
    std::string_view text;
    ReservedWord id;
};

constexpr TReservedWord kReservedWords[] = {
    {"formconstructor", ReservedWord::FormConstructor},
    {"=", ReservedWord::Assign},
    {".", ReservedWord::Dot},
    {"type", ReservedWord::Type},
};

int PeekToken(CTextSource& source, TSmartStr& token) {
    const int result = source.ReadToken(token);
    source.UnreadToken();
    return result;
}

}  // namespace

int ReadTokenWith(CTextSource& source, const char* characters, TSmartStr& token) {
    ScopedDelimiters delimiters(source);
    delimiters.Remove(characters);
    return source.ReadToken(token);
}

int ReadUnquoted(CTextSource& source, TSmartStr& text) {
    const int result = source.ReadQuotedString(text);
    if (!text.IsEmpty()) text.Erase(0, 1);
    if (!text.IsEmpty()) text.Erase(text.Length() - 1, 1);
    return result;
}

TSmartStr TInterpriterError::GetReportLine() const {
    return TSmartStr(
        Format("Offset %d, (%d:%d) : Event %d, Code %d, %s\n", offset, position.x, position.y, event, code, message));
}

CInterpriter::CInterpriter() {
    AddIdentifier({.kind = CIdentifier::Kind::Function,
                   .name = "CreateControl",
                   .scope = "::",
                   .parameters = "( String sControlClassName, CBaseControl pParent, String sControlID )",
                   .type = "CBaseControl"});
}

void CInterpriter::AddError(ScriptEvent event, int code, const char* message) {
    const int offset = GetLastTokenStart();
    m_errors.push_back({message, GetCoordinates(offset), offset, event, code});
}

int CInterpriter::ReadInteger(int32_t* value) {
    TSmartStr token;
    if (const int result = ReadTokenWith(*this, "-", token)) return result;
    if (TextToInt32(token, value) == 0) return xOK;
    ReportError(ScriptEvent::SyntaxError, xFailed, "integer expected, but '%s' found", token);
    return xFailed;
}

int CInterpriter::ReadFloat(float* value) {
    TSmartStr token;
    ReadTokenWith(*this, "-.,", token);
    int error = 0;
    *value = static_cast<float>(TextToDouble(token, &error));
    if (error == 0) return xOK;
    ReportError(ScriptEvent::SyntaxError, xFailed, "float expected, but '%s' found", token);
    return xFailed;
}

int CInterpriter::ReadString(TSmartStr& text) {
    return ReadUnquoted(*this, text);
}

int CInterpriter::Expect(std::string_view text) {
    TSmartStr token;
    ReadToken(token);
    if (token == text) return xOK;
    ReportError(ScriptEvent::SyntaxError, xUnexpectedToken, "'%s' expected, but '%s' found.", text, token);
    return xUnexpectedToken;
}

bool CInterpriter::IsNext(std::string_view text) {
    TSmartStr token;
    PeekToken(*this, token);
    return token == text;
}

bool CInterpriter::Accept(std::string_view text) {
    if (!IsNext(text)) return false;
    SkipToken();
    return true;
}

int CInterpriter::SkipToken() {
    TSmartStr token;
    ReadToken(token);
    return xOK;
}

TypeKind CInterpriter::GetLiteralKind(std::string_view text) {
    text = TrimSpaces(text);
    if (text.size() >= 2 && text.starts_with('"') && text.ends_with('"')) return TypeKind::String;
    int64_t number = 0;
    return TextToInt64(TSmartStr(text), &number) == 0 ? TypeKind::Int : TypeKind::Unknown;
}

int CInterpriter::PeekLiteralKind() {
    TSmartStr token;
    if (const int result = PeekToken(*this, token)) return result;
    return static_cast<int>(GetLiteralKind(token));
}

int CInterpriter::GetReservedWordText(ReservedWord word, TSmartStr& text) {
    text.Clear();
    for (const TReservedWord& row : kReservedWords) {
        if (row.id == word) text = row.text;
    }
    return text.IsEmpty() ? 1 : 0;
}

ReservedWord CInterpriter::GetReservedWordId(std::string_view text) {
    for (const TReservedWord& row : kReservedWords) {
        if (row.text == text) return row.id;
    }
    return ReservedWord::None;
}

int CInterpriter::ExpectReservedWord(ReservedWord word) {
    if (TSmartStr text; GetReservedWordText(word, text) == 0) return Expect(text);
    ReportError(ScriptEvent::Failure, xFailed, "reserved word by id %d not found in internal table.", word);
    return xUnknownReservedWord;
}

ReservedWord CInterpriter::PeekReservedWord() {
    TSmartStr token;
    return PeekToken(*this, token) == 0 ? GetReservedWordId(token) : ReservedWord::None;
}

CIdentifier& CInterpriter::AddIdentifier(const CIdentifier& identifier) {
    return *m_identifiers.emplace_back(MakeTagged<CIdentifier>(MemoryTag::Quib, identifier));
}

CIdentifier* CInterpriter::FindIdentifier(std::string_view name) const {
    for (auto identifier = m_identifiers.rbegin(); identifier != m_identifiers.rend(); ++identifier) {
        if ((*identifier)->name == name) return identifier->get();
    }
    return nullptr;
}

int CInterpriter::ReadIdentifier(CIdentifier** identifier) {
    TSmartStr name;
    if (const int result = ReadToken(name)) return result;
    *identifier = FindIdentifier(name);
    if (*identifier) return xOK;
    ReportError(ScriptEvent::SyntaxError, xIdentifierExpected, "identifier expected");
    return xIdentifierExpected;
}

int CInterpriter::CheckIdentifierType(const CIdentifier* identifier, std::string_view type) {
    if (!identifier) return xFailed;
    if (identifier->type == type) return xOK;
    ReportError(ScriptEvent::SyntaxError, xTypeMismatch, "identifier type missmatch");
    return xTypeMismatch;
}
