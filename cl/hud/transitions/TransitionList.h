#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "base/StringHashTable.h"
#include "cl/hud/transitions/CHUDTransition.h"

struct TransitionDesc;

/// The transitions of one element, the last of the script first. The records belong to the HUD's pool.
class TransitionList {
public:
    /// Reports and skips what cannot be loaded.
    void Load(std::span<const TransitionDesc> descs);

    CHUDTransition* Find(std::string_view name) const;
    /// Asks every transition that `isStarted` picks to start, in the list's order.
    template <class Predicate>
    void StartEach(Predicate isStarted, const CHUDTransition* excluded = nullptr) const {
        for (CHUDTransition* transition : m_transitions) {
            if (isStarted(*transition)) transition->TryStart(*this, excluded);
        }
    }

    auto begin() const { return m_transitions.begin(); }
    auto end() const { return m_transitions.end(); }

private:
    bool AcceptName(std::string_view name) const;

    std::vector<CHUDTransition*> m_transitions;
    StringHashTable m_poolIndices{3};
};
