/*
 * Fills the names of bound keys into texts that mention commands. The expansion walks the text
 * once, copying plain stretches and key names in turn into one static buffer. Inserted names are
 * not searched for markup again. A text passed in must not point into an earlier result, because
 * the buffer is cleared before the text is read.
 */
#include "cl/core/BindMarkup.h"

#include "base/FixedString.h"
#include "base/Text.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineInput.h"
#include "engine/ILocBook.h"
#include "platform/CodePage.h"

namespace {

constexpr std::u16string_view kOpening = u"<$";
constexpr std::u16string_view kClosing = u"$>";

using ExpandedText = FixedString<16384, char16_t>;

/// Takes what stands before the first `mark`, or everything, off the front of `rest`. The mark goes too.
std::u16string_view TakeUntil(std::u16string_view& rest, std::u16string_view mark) {
    const std::u16string_view taken = rest.substr(0, rest.find(mark));
    // Equal sizes mean that the mark was not found. From "a<$b$>c" the opening mark takes "a" and
    // leaves "b$>c"; without a closing mark, the whole remainder counts as the command.
    rest.remove_prefix(taken.size() == rest.size() ? taken.size() : taken.size() + mark.size());
    return taken;
}

void AppendKeyName(ExpandedText& out, const XString& command) {
    const XStringW name = KeyDisplayName(gm->pInput->FindKeyForCommand(command));
    out.Append(name.IsEmpty() ? gm->LOC_GetBook()->GetText("SYS_UnknownBind") : name.c_str());
}

}  // namespace

XStringW KeyDisplayName(Key key) {
    XString name;
    XString displayName;
    gm->pInput->GetKeyNames(key, name, displayName);

    XStringW upper;
    for (const char16_t character : ViewOf(AnsiToWide(displayName))) upper.Append(platform::ToUpper(character));
    return upper;
}

const char16_t* ExpandBindMarkup(const char16_t* text) {
    if (!text) return u"(null)";

    static ExpandedText result;
    result.Clear();
    std::u16string_view rest = text;
    while (rest.find(kOpening) != std::u16string_view::npos) {
        result.Append(TakeUntil(rest, kOpening));
        AppendKeyName(result, WideToAnsi(TakeUntil(rest, kClosing)));
    }
    result.Append(rest);
    return result.c_str();
}

const char16_t* GetExpandedText(const char* key) {
    return ExpandBindMarkup(gm->LOC_GetBook()->GetText(key));
}
