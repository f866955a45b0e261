#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

/// A value of an element that changes in step with transitions, and that a transition can animate.
enum class ValueCode : uint8_t {
    None,
    CommonVisible,
    CommonPosX,
    CommonPosY,
    CommonColor,
    SpriteSizeX,
    ProgressBarWidth,
    SpriteSizeY,
    SpriteShader,
    TextScale,
    TextVAlign,
    TextHAlign,
    TextBody,
};
inline constexpr size_t kValueCodeLimit = static_cast<size_t>(ValueCode::TextBody) + 1;

/// Nothing, a flag, a number, a colour, an integer or someone else's text. The code says which.
using HudValue = std::variant<std::monostate, bool, float, uint32_t, int32_t, std::u16string_view>;

/// How scripts speak of a value.
struct ValueCodeInfo {
    ValueCode code;
    std::string_view actionName;
    std::string_view beforeEvent;
    std::string_view afterEvent;
    /// Reads a script's UTF-8; nothing when that is no such value. A text that results is to be used at once.
    std::optional<HudValue> (*parse)(std::string_view text);
};

/// All but None, in the order in which an element takes its changes.
std::span<const ValueCodeInfo> GetValueCodes();
const ValueCodeInfo& GetValueCodeInfo(ValueCode code);

/// The value at `fraction` of the way. Flags and texts switch half way.
HudValue Interpolate(float fraction, const HudValue& from, const HudValue& to);
