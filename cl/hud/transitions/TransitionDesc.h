/*
 * Holds a transition as the script spells it, with its actions and events nested as lists; names
 * and values stay text until the transition classes load them.
 */
#pragma once

#include "cl/core/StructParser.h"
#include "cl/hud/transitions/CHUDTransition.h"

struct TransitionActionDesc final : CStructParser {
    void GetDescription(StructTable& table) override;

    XString type;
    XString value1;
    XString value2;
    // While this is true, loading ignores value1, even a malformed one.
    bool fromCurrent = true;
};

struct TransitionEventDesc final : CStructParser {
    void GetDescription(StructTable& table) override;

    XString event;
    XString activator;
};

/// A block of an element's `transitions`.
struct TransitionDesc final : CStructParser {
    void GetDescription(StructTable& table) override;

    XString name;
    float duration = 0.0f;
    TransitionOptions options;
    std::vector<TransitionActionDesc> actions;
    std::vector<TransitionEventDesc> events;
};
