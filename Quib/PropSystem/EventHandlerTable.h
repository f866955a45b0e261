#pragma once

#include <cstdint>
#include <optional>
#include <type_traits>
#include <vector>

#include "Quib/PropSystem/HandlerThunk.h"
#include "Quib/PropSystem/WeakRef.h"

/// The external handlers of one object: at most one for each event code, attached by whoever uses the object.
class CEventHandlerTable {
public:
    struct Entry {
        uint32_t flags = 0;
        /// Set when the owner is a toolkit object; the handler then runs only while its owner is alive.
        std::optional<WeakRef<CObjWithProps>> owner;
        HandlerThunk handler;
    };

    /// `handler` is a member function of `owner`, or a lambda that is good for as long as `owner` is. An owner that is
    /// no toolkit object has to outlive the table. A negative code changes nothing and gives null.
    template <class Owner, class Handler>
    Entry* SetHandler(TEventCode code, Owner* owner, const Handler& handler, uint32_t flags = 0) {
        Entry entry{.flags = flags};
        if constexpr (std::is_base_of_v<CObjWithProps, Owner>) entry.owner.emplace(owner);
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            entry.handler = HandlerThunk::Bind(owner, handler);
        } else {
            entry.handler = handler;
        }
        return Store(code, entry);
    }

    /// Null beyond the table's end; inside it, an entry that was never set holds the null handler.
    const Entry* GetHandler(TEventCode code) const;
    void ClearHandler(TEventCode code);

    /// The handler's answer, or nothing when there is no handler to run.
    std::optional<int> Call(TEventCode code, const HandlerArguments& arguments) const;

private:
    Entry* Store(TEventCode code, const Entry& entry);

    std::vector<Entry> m_entries;  // by event code
};
