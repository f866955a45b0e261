/*
 * Keeps the commands of keys in two tables, where Find asks the temporary one before the lasting
 * one.
 */
#include "host/services/Bindings.h"

#include "base/Text.h"

namespace host {

void Bindings::Bind(Key key, KeyEdge edge, Binding binding, bool temporary) {
    Table& table = temporary ? m_Temporary : m_Lasting;
    if (binding.command.empty()) {
        // Removing a temporary binding uncovers the lasting one.
        table.erase({key, edge});
    } else {
        table[{key, edge}] = std::move(binding);
    }
}

void Bindings::UnbindCommand(std::string_view command) {
    // Temporary bindings to the command stay.
    std::erase_if(m_Lasting, [command](const auto& entry) { return EqualsNoCase(entry.second.command, command); });
}

const Bindings::Binding* Bindings::Find(Key key, KeyEdge edge) const {
    for (const Table* table : {&m_Temporary, &m_Lasting}) {
        if (const auto found = table->find({key, edge}); found != table->end()) return &found->second;
    }
    return nullptr;
}

Key Bindings::FindKey(std::string_view command, KeyEdge edge) const {
    // The map is sorted by key, so of several keys the lowest wins; temporary bindings aren't
    // considered.
    for (const auto& [trigger, binding] : m_Lasting) {
        if (trigger.second == edge && EqualsNoCase(binding.command, command)) return trigger.first;
    }
    return Key::Unknown;
}

}  // namespace host
