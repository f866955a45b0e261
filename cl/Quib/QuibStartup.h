#pragma once

/// Binds the toolkit to the engine, registers the client's types and creates the game desktop. Faults are reported in
/// error boxes, and start-up goes on.
void Initialize_Quib();

/// Takes the toolkit down: the desktop with every window and tool, then the renderer and the toolkit's services.
void Shutdown_Quib();
