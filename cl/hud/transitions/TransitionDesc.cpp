/*
 * Binds the script keywords of a transition, its actions and its events to the fields that receive
 * them.
 */
#include "cl/hud/transitions/TransitionDesc.h"

// The start value is optional because loading reads it only when `fromcurrent` is false.
void TransitionActionDesc::GetDescription(StructTable& table) {
    table.Necessary("type", type);
    table.Optional("value1", value1);
    table.Necessary("value2", value2);
    table.Optional("fromcurrent", fromCurrent);
}

// Only the events about another transition's begin or end need an activator, so the keyword cannot
// be a necessary one.
void TransitionEventDesc::GetDescription(StructTable& table) {
    table.Necessary("event", event);
    table.Optional("activator", activator);
}

void TransitionDesc::GetDescription(StructTable& table) {
    table.Necessary("name", name);
    table.Necessary("duration", duration);
    table.Necessary("actions", actions);
    table.Optional("events", events);
    table.Optional("norestart", options.noRestart);
    table.Optional("startonlyexclusive", options.startOnlyExclusive);
    table.Optional("exclusive", options.exclusive);
    table.Optional("allowforcecomplete", options.allowForceComplete);
    table.Optional("forcecompleteother", options.forceCompleteOther);
    table.Optional("debuging", options.debugging);
    table.Optional("notblockvaluechanging", options.notBlockValueChanging);
}
