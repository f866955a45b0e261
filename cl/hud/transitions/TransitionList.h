#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "base/StringHashTable.h"

class CHUDTransition;
struct CHUDTransitionEvent;
struct TransitionDesc;

/// The transitions of one element, the last of the script first. The records belong to the HUD's pool.
class TransitionList {
public:
    /// Reports and skips what cannot be loaded.
    void Load(std::span<const TransitionDesc> descs);

    CHUDTransition* Find(std::string_view name) const;
    /// Asks every transition that waits for this event to start.
    void Fire(const CHUDTransitionEvent& event) const;

    auto begin() const { return m_transitions.begin(); }
    auto end() const { return m_transitions.end(); }

private:
    bool AcceptName(std::string_view name) const;

    std::vector<CHUDTransition*> m_transitions;
    StringHashTable m_poolIndices{3};
};
