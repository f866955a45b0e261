#pragma once

/// Binds the toolkit to the engine, registers the client's types and creates the game desktop. Faults are reported in
/// error boxes, and start-up goes on.
void Initialize_Quib();

/// Only takes the renderer away. The desktop, the types and the fonts stay until the module is unloaded.
void Shutdown_Quib();
