/*
 * Converts integers, booleans, colors and floats between stored bytes and text, and reads the size
 * that a script may give to an integer type. The integer types share the loading and storing of
 * raw bits and differ in how they treat the number. Conversions answer -1 for a null value and
 * leave the text untouched.
 */
#include "Quib/PropSystem/ScalarTypes.h"

#include "Quib/GUIShared/NumberText.h"
#include "Quib/GUIShared/Toolkit.h"
#include "Quib/Interpreter/Interpriter.h"
#include "base/ParseNumber.h"
#include "platform/AnsiLiteral.h"

namespace {

bool IsIntSize(int size) {
    return size >= 1 && size <= CIntVariableType::kMaxValueSize;
}

}  // namespace

int CIntVariableType::ValueToText(const void* value, TSmartStr& text) const {
    if (!value) return -1;
    const uint64_t bits = LoadValueBits(value);
    const bool isWide = GetValueSize() > static_cast<int>(sizeof(int32_t));
    // Four bytes of FF become -1 through the cast to int32_t, while a single byte FF is still
    // positive in 32 bits and gives 255.
    return Int64ToText(isWide ? static_cast<int64_t>(bits) : static_cast<int32_t>(bits), text);
}

int CIntVariableType::TextToValue(const TSmartStr& text, void* value) const {
    if (!value) return -1;
    int error = 0;
    // The store does not wait for the error, so a text that fails replaces the old value too.
    StoreValueBits(value, TextToInt64(text, &error));
    return error;
}

int CIntVariableType::ReadFromScript(TSmartStr& text, CTextSource& source) const {
    return ReadTokenWith(source, "-+*/", text);
}

// Accepts ";" alone, which keeps the present size, or a size in brackets such as "[2];" or "[2,
// x];". Errors of the script reader are passed on as they come.
int CIntVariableType::CompliteFromInterpriter(CInterpriter& script) {
    TSmartStr token;
    if (const int result = script.ReadToken(token)) return result;
    if (token == ";") return 0;
    // The token goes back because Expect has to read it again as the bracket.
    script.UnreadToken();

    int32_t size = 0;
    if (const int result = script.Expect("[")) return result;
    if (const int result = script.ReadInteger(&size)) return result;
    // Tested before the size is set, so a bad number leaves the type as it was.
    if (!IsIntSize(size)) return -1;
    SetValueSize(size);

    // A second argument is allowed and means nothing.
    if (const int result = script.ReadToken(token)) return result;
    if (token == ",") {
        if (const int result = script.ReadToken(token)) return result;
    } else {
        script.UnreadToken();
    }
    if (const int result = script.Expect("]")) return result;
    return script.Expect(";");
}

// The constructor takes any size, so one such as 0 or 16 is caught here.
int CIntVariableType::Validate() const {
    if (IsIntSize(GetValueSize())) return 0;
    ReportToolkitError(
        "Обнаружен неверный тип даттых '%s' отражденный от базового типа 'int' со статическим размером %d"_ansi,
        GetName(), GetValueSize());
    return -1;
}

int CBoolVariableType::TextToValue(const TSmartStr& text, void* value) const {
    if (!value) return -1;
    int error = 0;
    constexpr int64_t kLowByte = 0xFF;
    // 256 has a low byte of 0 and stores 0, while 257 and -1 store 1.
    StoreValueBits(value, (TextToInt64(text, &error) & kLowByte) != 0);
    return error;
}

int CColor32VariableType::ValueToText(const void* value, TSmartStr& text) const {
    if (!value) return -1;
    // Padded to eight digits: 255 is written as 0x000000FF.
    text = va("0x%08X", static_cast<uint32_t>(LoadValueBits(value)));
    return 0;
}

int CFloatVariableType::ValueToText(const void* value, TSmartStr& text) const {
    if (!value) return -1;
    // Values below the sixth decimal are lost: 0.0000001 is written as 0.000000.
    text = va("%f", *static_cast<const float*>(value));
    return 0;
}

int CFloatVariableType::TextToValue(const TSmartStr& text, void* value) const {
    if (!value) return -1;
    *static_cast<float*>(value) = ParseFloat(text);
    return 0;
}

int CFloatVariableType::ReadFromScript(TSmartStr& text, CTextSource& source) const {
    return ReadTokenWith(source, "-+*/.", text);
}
