#include "Quib/PropSystem/EventHandlerTable.h"

namespace {

constexpr size_t kGrowStep = 32;

}  // namespace

CEventHandlerTable::Entry* CEventHandlerTable::Store(TEventCode code, const Entry& entry) {
    if (code < 0) return nullptr;
    if (!GetHandler(code)) m_entries.resize(code + kGrowStep);
    m_entries[code] = entry;
    return &m_entries[code];
}

const CEventHandlerTable::Entry* CEventHandlerTable::GetHandler(TEventCode code) const {
    return code >= 0 && code < std::ssize(m_entries) ? &m_entries[code] : nullptr;
}

void CEventHandlerTable::ClearHandler(TEventCode code) {
    if (GetHandler(code)) m_entries[code] = {};
}

std::optional<int> CEventHandlerTable::Call(TEventCode code, const HandlerArguments& arguments) const {
    const Entry* entry = GetHandler(code);
    if (!entry || !entry->handler) return std::nullopt;
    if (entry->owner && !entry->owner->Get()) return std::nullopt;
    return entry->handler.Call(arguments);
}
