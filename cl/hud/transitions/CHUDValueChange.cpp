#include "cl/hud/transitions/CHUDValueChange.h"

#include <utility>

#include "cl/core/Variables.h"
#include "cl/hud/CHUDElement.h"
#include "cl/hud/transitions/CHUDTransition.h"

bool StoredValue::Set(const HudValue& value) {
    m_text.reset();
    m_value = value;

    const auto* text = std::get_if<std::u16string_view>(&value);
    if (!text) return true;
    m_text = CHUDBlockPool::Allocate(*text);
    m_value = m_text ? HudValue(m_text->View()) : HudValue();
    return !IsEmpty();
}

void CHUDValueChange::Record(ValueCode code, const HudValue& value, bool isCurrent) {
    if (m_value.IsEmpty() ? isCurrent : m_value.Get() == value) return;
    if (cl_hud_debuging->intValue != 0) PrintValueChange(code, value);
    m_value.Set(value);
    m_begun = false;
}

void CHUDValueChange::Begin(ValueCode code, CHUDElement& element) {
    if (m_value.IsEmpty() || std::exchange(m_begun, true)) return;
    element.GetTransitions().Fire({GetValueCodeInfo(code).beforeEvent});
}

void CHUDValueChange::Finish(ValueCode code, CHUDElement& element) {
    if (m_value.IsEmpty()) return;
    const bool applied = element.SetValue(code, m_value.Get());
    m_value.Clear();
    if (applied) element.GetTransitions().Fire({GetValueCodeInfo(code).afterEvent});
}
