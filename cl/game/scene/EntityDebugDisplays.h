#pragma once

class CClEnt;
class CClEntManager;
class ISceneInstance;

/// Draws the boxes, axes and models that the "cl_debug_" variables for entities ask for.
void DrawEntityDebugDisplays(const CClEntManager& game);

/// Writes room, model and render flags beside a static world instance.
void LabelStaticInstance(const CClEnt& entity, ISceneInstance& instance);
