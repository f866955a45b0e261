#include "Quib/PropSystem/PropInfo.h"

#include <cstring>

#include "Quib/GUIShared/NumberText.h"
#include "Quib/GUIShared/TextTools.h"

namespace {

constexpr size_t kNowhere = std::string_view::npos;

/// A type text cannot begin with a bracket, so its first character does not count.
size_t FindLastBracket(std::string_view text, char bracket) {
    const size_t place = text.rfind(bracket);
    return place == 0 ? kNowhere : place;
}

}  // namespace

void* DereferenceLevels(void* address, int count) {
    for (; count > 0 && address; --count) std::memcpy(&address, address, sizeof(address));
    return address;
}

void* GetPropertyAddress(void* object, const CPropInfo* property) {
    // Without an object, the offset alone would pass for an address.
    if (!object || !property) return nullptr;
    void* field = property->FieldIn(object);
    return property->load_pointer ? property->load_pointer(field) : DereferenceLevels(field, property->pointer_depth);
}

bool ParseArraySuffix(std::string_view typeText, int& size) {
    size = -1;
    const std::string_view text = TrimSpaces(typeText);
    const size_t open = FindLastBracket(text, '[');
    const size_t close = FindLastBracket(text, ']');
    if (open == kNowhere || close == kNowhere || close < open) return false;

    int64_t number = 0;
    if (TextToInt64(TSmartStr(text.substr(open + 1, close - open - 1)), &number) != 0) return false;
    size = static_cast<int>(number);
    return true;
}

bool ParsePropertyType(std::string_view typeText, int& pointerDepth) {
    pointerDepth = 0;
    std::string_view text = TrimSpaces(typeText);
    if (FindLastBracket(text, ']') != kNowhere) {
        int size = 0;
        if (!ParseArraySuffix(text, size)) return false;
        // The suffix stands after a blank, which goes with it.
        text = text.substr(0, FindLastBracket(text, '[') - 1);
    }

    bool isInName = false;
    for (auto character = text.rbegin(); character != text.rend(); ++character) {
        if (*character == '*') {
            ++pointerDepth;
        } else if (*character != ' ' && *character != '\t') {
            isInName = true;
        } else if (isInName) {
            return false;
        }
    }
    return true;
}
