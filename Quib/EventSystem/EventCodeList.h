#pragma once

#include <vector>

#include "Quib/EventSystem/EventCodes.h"

/// Names for event codes, which the messages about rejected queued events show. The toolkit names none itself; an
/// application may add names for its own codes.
class CEventCodeList {
public:
    /// The name is kept as it is given, so it must live as long as the list: a literal, as a rule.
    void Add(TEventCode code, const char* name) { m_entries.push_back({code, name}); }

    /// The name added last for the code; null when it has none.
    const char* FindName(TEventCode code) const {
        for (auto entry = m_entries.rbegin(); entry != m_entries.rend(); ++entry) {
            if (entry->code == code) return entry->name;
        }
        return nullptr;
    }

private:
    struct Entry {
        TEventCode code = 0;
        const char* name = nullptr;
    };

    std::vector<Entry> m_entries;  // a code may be named again; the later name holds
};
