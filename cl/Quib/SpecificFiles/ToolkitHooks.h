#pragma once

struct TToolkitStartupInfo;

/// Gives the toolkit the engine's files, clock, pictures and log, the client's error boxes and its desktop's class.
void InstallToolkitHooks(TToolkitStartupInfo& info);
