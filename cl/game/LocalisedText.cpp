/*
 * Looks up localised texts, sounds and durations by key, and replaces key-binding markup in a
 * text. ExpandBindMarkup copies the plain stretches and turns each command between "<$" and "$>"
 * into the name of the key bound to it.
 */
#include "base/FixedString.h"
#include "base/Text.h"
#include "cl/core/KeyDisplayName.h"
#include "cl/game/CClEntManager.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineInput.h"
#include "engine/ILocBook.h"

// The book is the engine's: each lookup asks the engine for it, and keeps nothing of it.

bool CClEntManager::HasLocText(const char* key, const BookScope& flags) const {
    return gm->LOC_GetBook()->HasText(key, flags);
}

const char16_t* CClEntManager::GetLocText(const char* key, const BookScope& flags) const {
    return gm->LOC_GetBook()->GetText(key, flags);
}

float CClEntManager::GetLocDuration(const char* key, const BookScope& flags) const {
    return gm->LOC_GetBook()->GetDuration(key, flags);
}

SampleHandle CClEntManager::GetLocSound(const char* key, const BookScope& flags) const {
    return gm->LOC_GetBook()->GetSound(key, flags);
}

SampleHandle CClEntManager::GetLocSample(const char* key, const BookScope& flags) const {
    return gm->LOC_GetBook()->GetSample(key, flags);
}

const char* CClEntManager::GetLocSlot(const char* key, const BookScope& flags) const {
    return gm->LOC_GetBook()->GetEntry8(key, flags);
}

namespace {

constexpr std::u16string_view kOpening = u"<$";
constexpr std::u16string_view kClosing = u"$>";

using ExpandedText = FixedString<16384, char16_t>;

/// Takes what stands before the first `mark`, or everything, off the front of `rest`. The mark goes too.
std::u16string_view TakeUntil(std::u16string_view& rest, std::u16string_view mark) {
    const std::u16string_view taken = rest.substr(0, rest.find(mark));
    // Equal sizes mean that no mark was found, and nothing is left. Otherwise the mark goes as
    // well: "a<$b" gives "a" and drops 1 + 2 characters, leaving "b".
    rest.remove_prefix(taken.size() == rest.size() ? taken.size() : taken.size() + mark.size());
    return taken;
}

}  // namespace

const char16_t* CClEntManager::ExpandBindMarkup(const char16_t* text) const {
    if (!text) return u"(null)";

    // Shared by all calls: a returned pointer holds its text only until the next call, and a text
    // returned earlier must not be passed in again, because the buffer is cleared before it is
    // read.
    static ExpandedText result;
    result.Clear();
    std::u16string_view rest = text;
    while (rest.find(kOpening) != std::u16string_view::npos) {
        result.Append(TakeUntil(rest, kOpening));
        // An opening mark without a closing one makes the whole remainder the command.
        const XString command = WideToAnsi(TakeUntil(rest, kClosing));
        const XStringW name = KeyDisplayName(gm->pInput->FindKeyForCommand(command));
        // A command without a named key shows a localised placeholder instead of a gap.
        result.Append(name.IsEmpty() ? GetLocText("SYS_UnknownBind") : name.c_str());
    }
    result.Append(rest);
    return result.c_str();
}
