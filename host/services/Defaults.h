#pragma once

// What the engine has before the module or a configuration file says anything.

namespace host {

class Bindings;
class Cvars;

/// The variables of the engine and the game side that the module looks up or reaches by name.
void RegisterEngineVariables(Cvars& cvars);

void BindDefaultKeys(Bindings& bindings);

}  // namespace host
