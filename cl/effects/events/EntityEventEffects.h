#pragma once

#include "engine/EventCode.h"

class XCLFXManager;

/// Loads the type that an entity's own event starts from the table of such events, where the server can have it
/// loaded ahead of the event. An event of another kind loads nothing here.
void PrecacheEntityEventEffect(XCLFXManager& effects, EventCode event);
