#include "Quib/PropSystem/EnumTypes.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "Quib/GUIShared/NumberText.h"
#include "Quib/GUIShared/TextTools.h"
#include "Quib/GUIShared/Toolkit.h"
#include "Quib/Interpreter/Interpriter.h"
#include "platform/AnsiLiteral.h"

namespace {

constexpr int kBitsPerByte = 8;
constexpr int kHighestBit = CNamedValuesVariableType::kMaxValueSize * kBitsPerByte - 1;

int BytesThroughBit(int64_t bit) {
    return static_cast<int>(std::clamp<int64_t>(bit, 0, kHighestBit) / kBitsPerByte) + 1;
}

/// A negative number needs every byte, since values are widened with zeros.
int BytesForNumber(int64_t number) {
    return BytesThroughBit(static_cast<int>(std::bit_width(static_cast<uint64_t>(number))) - 1);
}

/// Takes off the parentheses that enclose the whole text, at any depth: "((a, b))" gives "a, b", and "()" gives ")".
std::string_view PeelParentheses(std::string_view text) {
    while (text.size() > 1 && text.starts_with('(') && text.ends_with(')')) {
        text.remove_prefix(1);
        if (text.size() > 1) text.remove_suffix(1);
    }
    return text;
}

}  // namespace

void CEnumValueList::AddValue(std::string_view name, int32_t value) {
    m_entries.push_back({value, TSmartStr(name)});
}

const CEnumValueList::Entry* CEnumValueList::FindByValue(int32_t value) const {
    const auto place = std::ranges::find(m_entries.rbegin(), m_entries.rend(), value, &Entry::value);
    return place != m_entries.rend() ? &*place : nullptr;
}

const CEnumValueList::Entry* CEnumValueList::FindByName(std::string_view name) const {
    const auto place =
        std::find_if(m_entries.rbegin(), m_entries.rend(), [name](const Entry& entry) { return entry.name == name; });
    return place != m_entries.rend() ? &*place : nullptr;
}

int CNamedValuesVariableType::CompliteFromInterpriter(CInterpriter& script) {
    if (const int result = ReadDeclaredSize(script)) return result;
    TSmartStr token;
    if (const int result = script.ReadToken(token)) return result;
    if (token == ";") return 0;
    return token == "{" ? ReadElements(script) : -1;
}

int CNamedValuesVariableType::ReadDeclaredSize(CInterpriter& script) {
    SetValueSize(0);
    if (!script.Accept("[")) return 0;

    int32_t size = 0;
    if (const int result = script.ReadInteger(&size)) return result;
    if (size < 0 || size > kMaxValueSize) return -1;
    SetValueSize(size);
    return script.Expect("]");
}

int CNamedValuesVariableType::ReadElements(CInterpriter& script) {
    Declaration state;
    for (TSmartStr name;; ++state.counter) {
        if (const int result = script.ReadToken(name)) return result;

        auto number = static_cast<int32_t>(state.counter);
        const bool hasComma = script.Accept(",");
        // A name before the closing brace takes the counter. A brace read as the name, after a separator that no name
        // follows, needs its number as any other name does: taken without one, it would leave the brace of the
        // enclosing block to close the list.
        const bool endsList = name != "}" && script.IsNext("}");
        if (!hasComma && !endsList) {
            if (const int result = script.Expect("=")) return result;
            if (const int result = script.ReadInteger(&number)) return result;
        }
        if (const int result = DeclareElement(script, name, number, state)) return result;

        if (script.Accept("}")) break;
        if (hasComma) {
            script.Accept(",");  // a name without a number may be followed by two
        } else if (const int result = ReadSeparator(script)) {
            return result;
        }
    }
    if (GetValueSize() == 0) SetValueSize(state.neededSize);
    return 0;
}

int CEnumVariableType::ValueToText(const void* value, TSmartStr& text) const {
    if (!value) return -1;
    const CEnumValueList::Entry* entry = GetValues().FindByValue(static_cast<int32_t>(LoadValueBits(value)));
    text = entry ? entry->name.View() : "";
    return entry ? 0 : -1;
}

int CEnumVariableType::TextToValue(const TSmartStr& text, void* value) const {
    const CEnumValueList::Entry* entry = GetValues().FindByName(text);
    if (!value || !entry) return -1;
    StoreValueBits(value, entry->value);
    return 0;
}

int CEnumVariableType::Validate() const {
    if (GetValues().GetCount() > 0) return 0;
    ReportToolkitError(
        "В типе даттых '%s' отражденный от базового типа 'enum' со статическим размером %d, "
        "число ENUM'ов равно нулю."_ansi,
        GetName(), GetValueSize());
    return -1;
}

int CEnumVariableType::DeclareElement(CInterpriter&, const TSmartStr& name, int32_t number, Declaration& state) {
    GetValues().AddValue(name, number);
    state.counter = std::max<int64_t>(state.counter, number);
    state.neededSize = std::max({state.neededSize, BytesForNumber(number), BytesForNumber(state.counter)});
    return 0;
}

int CEnumVariableType::ReadSeparator(CInterpriter& script) const {
    TSmartStr anyToken;
    return script.ReadToken(anyToken);
}

int CSetVariableType::ValueToText(const void* value, TSmartStr& text) const {
    if (!value) return -1;
    const auto bits = static_cast<uint32_t>(LoadValueBits(value));
    const char* separator = "";
    text = "( ";
    for (const CEnumValueList::Entry& entry : GetValues()) {
        if (!(bits & entry.value)) continue;
        text += std::exchange(separator, ", ");
        text += entry.name;
    }
    text += " )";
    return 0;
}

int CSetVariableType::TextToValue(const TSmartStr& text, void* value) const {
    std::string_view list = text;
    const bool adds = list.starts_with('+');
    const bool removes = list.starts_with('-');
    if (adds || removes) list = TrimSpaces(list.substr(1));
    if (!value || list.empty()) return -1;

    if (int64_t number = 0; TextToInt64(TSmartStr(list), &number) == 0) {
        StoreValueBits(value, number);
        return 0;
    }
    if (text == "()") {
        StoreValueBits(value, 0);
        return 0;
    }
    uint32_t mask = 0;
    if (!ParseNames(list, mask)) return -1;
    if (adds || removes) return ChangeBits(value, mask, adds ? FlagMode::On : FlagMode::Off);
    StoreValueBits(value, mask);
    return 0;
}

bool CSetVariableType::ParseNames(std::string_view list, uint32_t& mask) const {
    while (!list.empty()) {
        list = PeelParentheses(list);
        const size_t length = std::min(list.find_first_of(", ;"), list.size());
        const std::string_view name = TrimSpaces(list.substr(0, length));
        list = TrimSpaces(list.substr(length));
        if (!name.empty()) {
            // A name of its own in parentheses, as in "((a), b)".
            const CEnumValueList::Entry* entry = GetValues().FindByName(PeelParentheses(name));
            if (!entry) return false;
            mask |= entry->value;
        } else if (list.starts_with(',')) {
            list = TrimSpaces(list.substr(1));
        } else if (list.starts_with(';')) {
            return false;  // a ';' ends a name but separates nothing, and would be met again and again
        }
    }
    return true;
}

int CSetVariableType::ReadFromScript(TSmartStr& text, CTextSource& source) const {
    ScopedDelimiters delimiters(source);
    delimiters.Remove("&|+-");
    text.Clear();

    int depth = 0;
    bool isOperandComplete = false;
    for (TSmartStr token;;) {
        const int result = source.ReadToken(token);
        if (depth == 0 && isOperandComplete) {
            // The value is whole, and the token (or the end of the text) belongs to what follows: answering the
            // end of the text as a failure would refuse a value that ends its script.
            source.UnreadToken();
            return 0;
        }
        const bool isFirst = text.IsEmpty();
        text += token;
        if (result != 0 || (isFirst && token.Length() > 1)) return result;

        const bool isSign = isFirst && (token == "+" || token == "-");
        isOperandComplete = !isSign && token != "|" && token != "&";
        if (token == "(") ++depth;
        if (token == ")") --depth;
    }
}

int CSetVariableType::Validate() const {
    if (GetValues().GetCount() > 0) return 0;
    ReportToolkitError(
        "В типе даттых '%s' отражденный от базового типа 'set' со статическим размером %d, "
        "число объявленных битовых полей равно нулю."_ansi,
        GetName(), GetValueSize());
    return -1;
}

int CSetVariableType::IsFlagSet(std::string_view name, const void* value) const {
    const CEnumValueList::Entry* entry = GetValues().FindByName(name);
    if (!entry || !value) return -1;
    return (LoadValueBits(value) & static_cast<uint32_t>(entry->value)) != 0;
}

int CSetVariableType::SetFlag(std::string_view name, void* value, FlagMode mode) const {
    const CEnumValueList::Entry* entry = GetValues().FindByName(name);
    return entry && value ? ChangeBits(value, entry->value, mode) : -1;
}

int CSetVariableType::ChangeBits(void* value, uint32_t mask, FlagMode mode) const {
    const uint64_t bits = LoadValueBits(value);
    switch (mode) {
        case FlagMode::On:
            StoreValueBits(value, bits | mask);
            return 0;
        case FlagMode::Off:
            StoreValueBits(value, bits & ~mask);
            return 0;
        case FlagMode::Toggle:
            StoreValueBits(value, bits ^ mask);
            return 0;
    }
    return -1;
}

int CSetVariableType::DeclareElement(CInterpriter& script, const TSmartStr& name, int32_t number, Declaration& state) {
    if (number > kHighestBit) {
        script.ReportError(ScriptEvent::SyntaxError, xFailed,
                           "type 'set' bitfield limited to 32 bit, can not complite enumeration '%s' fault field '%s'",
                           GetName(), name);
    }
    if (number < 0 || number > kHighestBit) return -1;

    GetValues().AddValue(name, static_cast<int32_t>(1u << number));
    state.neededSize = std::max({state.neededSize, BytesThroughBit(number), BytesThroughBit(state.counter)});
    return 0;
}

int CSetVariableType::ReadSeparator(CInterpriter& script) const {
    return script.Expect(",");
}
