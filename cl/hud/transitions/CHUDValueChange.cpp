/*
 * Holds back a new value for an element so that transitions can be started before and after it is
 * applied. The Record methods store a value that is new and whose code they handle, Begin starts
 * the transitions that wait for the coming change, and Finish writes the value and starts those
 * that follow it. Finish without a Begin still applies the value but starts nothing.
 */
#include "cl/hud/transitions/CHUDValueChange.h"

#include <algorithm>
#include <span>
#include <utility>

#include "base/Text.h"
#include "cl/core/Variables.h"
#include "cl/hud/CHUDElement.h"
#include "cl/hud/transitions/CHUDTransition.h"
#include "engine/EngineInterface.h"

namespace {

struct ChangeLine {
    ValueCode code;
    const char* format;
};

// These tables also decide what is recorded: a code without a line here is ignored even when
// debugging is off. Each format must take exactly one argument of its table's type.
constexpr ChangeLine kNumberLines[] = {
    {ValueCode::CommonPosX, "HUD change CommonPosX %.2f"},
    {ValueCode::CommonPosY, "HUD change CommonPosY %.2f"},
    {ValueCode::SpriteSizeX, "HUD change SpriteSizeX %.2f"},
    {ValueCode::ProgressBarWidth, "HUD change ProgressBarWidth %.2f"},
    {ValueCode::SpriteSizeY, "HUD change SpriteSizeY %.2f"},
    {ValueCode::TextScale, "HUD change TextScale %.2f"},
};

constexpr ChangeLine kIntegerLines[] = {
    {ValueCode::SpriteShader, "HUD change SpriteShader %d"},
    {ValueCode::TextVAlign, "HUD change TextVAlign %d"},
    {ValueCode::TextHAlign, "HUD change TextHAlign %d"},
};

/// The debug line of a change of the value; null for a value of another kind.
const char* FindLine(std::span<const ChangeLine> lines, ValueCode code) {
    const auto found = std::ranges::find(lines, code, &ChangeLine::code);
    return found == lines.end() ? nullptr : found->format;
}

}  // namespace

bool StoredValue::Set(const HudValue& value) {
    m_text.reset();
    m_value = value;

    const auto* text = std::get_if<std::u16string_view>(&value);
    if (!text) return true;
    // A text arrives as a view of the caller's characters, so it is copied into a block and the
    // value then views that copy. Without a block nothing is stored, and the result is false.
    m_text = CHUDBlockPool::Allocate(*text);
    m_value = m_text ? HudValue(m_text->View()) : HudValue();
    return !IsEmpty();
}

bool CHUDValueChange::IsNew(const HudValue& current, const HudValue& value) const {
    // A waiting value takes the place of the current one. With 10 on the element and 20 waiting,
    // another 20 is not new, but 10 is, and it replaces the 20.
    return m_value.IsEmpty() ? value != current : m_value.Get() != value;
}

void CHUDValueChange::Record(const HudValue& value) {
    m_value.Set(value);
    // A replaced value counts as a new change, so the next Begin starts its transitions again.
    m_begun = false;
}

void CHUDValueChange::RecordBool(ValueCode code, bool current, bool value) {
    if (!IsNew(current, value) || code != ValueCode::CommonVisible) return;
    if (cl_hud_debuging->intValue != 0) gm->DPrintf("HUD change CommonVisible %s", value ? "true" : "false");
    Record(value);
}

void CHUDValueChange::RecordFloat(ValueCode code, float current, float value) {
    const char* line = FindLine(kNumberLines, code);
    if (!IsNew(current, value) || !line) return;
    if (cl_hud_debuging->intValue != 0) gm->DPrintf(line, static_cast<double>(value));
    Record(value);
}

void CHUDValueChange::RecordColor(ValueCode code, uint32_t current, uint32_t value) {
    if (!IsNew(current, value) || code != ValueCode::CommonColor) return;
    if (cl_hud_debuging->intValue != 0) gm->DPrintf("HUD change CommonColor %x", value);
    Record(value);
}

void CHUDValueChange::RecordInt(ValueCode code, int32_t current, int32_t value) {
    const char* line = FindLine(kIntegerLines, code);
    if (!IsNew(current, value) || !line) return;
    if (cl_hud_debuging->intValue != 0) gm->DPrintf(line, value);
    Record(value);
}

void CHUDValueChange::RecordText(ValueCode code, std::u16string_view current, std::u16string_view value) {
    if (!IsNew(current, value) || code != ValueCode::TextBody) return;
    if (cl_hud_debuging->intValue != 0) gm->DPrintf("HUD change TextBody '%s'", WideToAnsi(value));
    Record(value);
}

void CHUDValueChange::Begin(ValueCode code, CHUDElement& element) {
    // The mark is set only when a value waits, and repeated calls for the same value start nothing
    // more.
    if (m_value.IsEmpty() || std::exchange(m_begun, true)) return;
    element.GetTransitions().StartEach(
        [code](const CHUDTransition& transition) { return transition.HasBeforeChangeEvent(code); });
}

void CHUDValueChange::Finish(ValueCode code, CHUDElement& element) {
    if (m_value.IsEmpty()) return;
    // Written before the clearing, because a text is only a view of the stored block. The value is
    // dropped even when the element does not take it.
    const bool applied = element.SetValue(code, m_value.Get());
    m_value.Clear();
    if (!applied || !m_begun) return;
    element.GetTransitions().StartEach(
        [code](const CHUDTransition& transition) { return transition.HasAfterChangeEvent(code); });
}
