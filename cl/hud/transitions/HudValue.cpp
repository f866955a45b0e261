/*
 * Turns the words of a script into typed values, and mixes two values of one kind for an
 * animation. A single table ties each value code to its script words and to the parser that yields
 * its kind. Loading code picks a row by name and calls that parser; Interpolate needs no code,
 * because the type held in the end value selects the Blend overload.
 */
#include "cl/hud/transitions/HudValue.h"

#include <algorithm>

#include "base/ParseNumber.h"
#include "base/Text.h"
#include "cl/hud/HudColors.h"
#include "cl/hud/TextAlign.h"

namespace {

using Parsed = std::optional<HudValue>;

Parsed ParseFlag(std::string_view text) {
    // The last word of each row is the Russian one, in the code page but taken for Latin-1.
    if (text == "on" || text == "yes" || text == "true" || text == "\u00e4\u00e0") return true;
    if (text == "off" || text == "no" || text == "false" || text == "\u00ed\u00e5\u00f2") return false;
    return std::nullopt;
}

// A number counts only when it takes up the whole text.

Parsed ParseNumber(std::string_view text) {
    size_t used = 0;
    const float number = ParseFloat(text, &used);
    // "12px" stops after two of its four characters and gives nothing, where "12" gives 12.
    return used == text.size() ? Parsed(number) : std::nullopt;
}

Parsed ParseInteger(std::string_view text) {
    size_t used = 0;
    const int32_t number = ParseInt(text, 10, &used);
    return used == text.size() ? Parsed(number) : std::nullopt;
}

// The first letter, in either case, names the base: "hff" is 255, "b101" is 5, and without a
// letter the digits are decimal. The letter is cut off before parsing, so the count of used
// characters is compared with the digits alone.
Parsed ParseColor(std::string_view text) {
    const int base = StartsWithNoCase(text, "h") ? 16 : StartsWithNoCase(text, "b") ? 2 : 10;
    if (base != 10) text.remove_prefix(1);
    size_t used = 0;
    const uint32_t color = ParseUInt(text, base, &used);
    return used == text.size() ? Parsed(color) : std::nullopt;
}

// Taking the word parser as a template argument makes each use a plain function that fits the
// table's function pointer. The result is stored as int32_t, so alignments travel as integers from
// here on.
template <auto kParseWord>
Parsed ParseAlign(std::string_view text) {
    const std::optional<TextAlign> align = kParseWord(text);
    return align ? Parsed(static_cast<int32_t>(*align)) : std::nullopt;
}

Parsed ParseText(std::string_view text) {
    return std::u16string_view(Utf8ToWide(text));
}

using enum ValueCode;

// Each code but None needs a row, since GetValueCodeInfo does not check for a miss. Event names
// may repeat: the sprite's width and the progress bar's width share theirs, so an event name alone
// does not tell the code.
constexpr ValueCodeInfo kValueCodes[] = {
    {CommonPosX, "commonposx", "beforechangeposx", "afterchangeposx", ParseNumber},
    {CommonPosY, "commonposy", "beforechangeposy", "afterchangeposy", ParseNumber},
    {CommonColor, "commoncolor", "beforechangecolor", "afterchangecolor", ParseColor},
    {CommonVisible, "commonvisible", "beforechangevisible", "afterchangevisible", ParseFlag},
    {SpriteShader, "spriteshaderid", "beforechangeshader", "afterchangeshader", ParseInteger},
    {SpriteSizeX, "spritesizex", "beforechangesizex", "afterchangesizex", ParseNumber},
    {SpriteSizeY, "spritesizey", "beforechangesizey", "afterchangesizey", ParseNumber},
    {ProgressBarWidth, "progress_width", "beforechangesizex", "afterchangesizex", ParseNumber},
    {TextScale, "textscale", "beforechangescale", "afterchangescale", ParseNumber},
    {TextVAlign, "textvalign", "beforechangevalign", "afterchangevalign", ParseAlign<ParseVerticalAlign>},
    {TextHAlign, "texthalign", "beforechangehalign", "afterchangehalign", ParseAlign<ParseHorizontalAlign>},
    {TextBody, "textbody", "beforechangetext", "afterchangetext", ParseText},
};

/// For the values that have nothing in between.
template <class Value>
Value Blend(float fraction, Value from, Value to) {
    // At exactly 0.5 the end value already applies. Flags, texts and the empty value come here;
    // the overloads below are preferred for their own types.
    return fraction < 0.5f ? from : to;
}

float Blend(float fraction, float from, float to) {
    return Lerp(from, to, fraction);
}

int32_t Blend(float fraction, int32_t from, int32_t to) {
    // Adding a half before truncating rounds to the nearest: from 2 to 5 at 0.25 gives 2 + 0.5 +
    // 0.75 = 3.25, thus 3. The difference is taken in double, as that of two distant int32_t
    // values could overflow.
    return Truncate(from + 0.5 + static_cast<double>(fraction) * (static_cast<double>(to) - from));
}

uint32_t Blend(float fraction, uint32_t from, uint32_t to) {
    return BlendColors(from, to, fraction);
}

}  // namespace

std::span<const ValueCodeInfo> GetValueCodes() {
    return kValueCodes;
}

const ValueCodeInfo& GetValueCodeInfo(ValueCode code) {
    // The code must have a row. None has none, and the search result is dereferenced unchecked.
    return *std::ranges::find(kValueCodes, code, &ValueCodeInfo::code);
}

// The type of `to` decides the type of the result, and a `from` of another type is treated as
// missing. With an empty `from` and 10.0 as the end, a fraction of 0.25 gives 2.5.
HudValue Interpolate(float fraction, const HudValue& from, const HudValue& to) {
    return std::visit(
        [&]<class Value>(Value end) -> HudValue {
            // A start that could not be captured counts as zero, or as the empty text.
            const Value* start = std::get_if<Value>(&from);
            return Blend(fraction, start ? *start : Value(), end);
        },
        to);
}
