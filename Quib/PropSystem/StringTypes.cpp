#include "Quib/PropSystem/StringTypes.h"

#include "Quib/GUIShared/Toolkit.h"
#include "Quib/Interpreter/Interpriter.h"
#include "base/DataName.h"
#include "base/Memory.h"

namespace {

constexpr char kQuote = '"';

const TSmartStr& StringAt(const void* value) {
    return *static_cast<const TSmartStr*>(value);
}

}  // namespace

TSmartStr QuoteForScript(std::string_view text) {
    TSmartStr quoted;
    quoted += kQuote;
    for (const char character : text) {
        if (character == kQuote) quoted += kQuote;
        quoted += character;
    }
    quoted += kQuote;
    return quoted;
}

int CXStrVariableType::ValueToText(const void* value, TSmartStr& text) const {
    if (!value) return -1;
    text = StringAt(value);
    return 0;
}

int CXStrVariableType::TextToValue(const TSmartStr& text, void* value) const {
    if (!value) return -1;
    *static_cast<TSmartStr*>(value) = text;
    return 0;
}

int CXStrVariableType::ReadFromScript(TSmartStr& text, CTextSource& source) const {
    int result = ReadUnquoted(source, text);
    // The object text doubles a quote inside a string, which would otherwise end the string there and leave the rest to
    // be read as the next tokens. A doubled quote reads as the end of one string and the start of the next.
    while (result == 0 && source.GetText()[source.GetPosition()] == kQuote) {
        TSmartStr rest;
        result = ReadUnquoted(source, rest);
        text += kQuote;
        text += rest;
    }
    return result;
}

int CFileNameVariableType::ReadFromScript(TSmartStr& text, CTextSource& source) const {
    if (const int result = CXStrVariableType::ReadFromScript(text, source)) return result;
    if (IsNameInsideGame(text.View())) return 0;
    ReportToolkitError("%s", DescribeNameOutsideGame(text.View(), source.GetFileName(), source.GetLineNumber()));
    text.Clear();
    return 0;
}

int CXStrVariableType::Compare(const void* a, const void* b) const {
    if (!a || !b) return -1;
    return StringAt(a) == StringAt(b);
}

void CXStrVariableType::AllocValue(void** holder) const {
    *holder = new (MemoryTag::Quib) TSmartStr;
}

void CXStrVariableType::FreeValue(void** holder) const {
    delete static_cast<TSmartStr*>(std::exchange(*holder, nullptr));
}

int CXStrVariableType::CopyValue(void* destination, const void* source) const {
    if (source) *static_cast<TSmartStr*>(destination) = StringAt(source);
    return 0;
}
