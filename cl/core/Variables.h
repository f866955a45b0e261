#pragma once

#include "engine/CVar.h"

// One pointer for each configuration variable, named after it: `cl_fov->intValue`. The engine owns the objects. Read a
// value at each use, so that a change on the console takes effect at once.

#define CLIENT_VARIABLE(name, value, flags) extern CVar* name;
#define ENGINE_VARIABLE(name) extern CVar* name;
#include "cl/core/VariableTable.inc"

/// Registers the client's own variables, when the module is loaded.
void RegisterClientVariables();

/// Looks up the variables of the engine and the game side, when the client starts.
void FindEngineVariables();
