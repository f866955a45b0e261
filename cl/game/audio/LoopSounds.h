#pragma once

class CClEnt;
class CClEntManager;

/// Keeps an entity's looping sound in step with the listener: it fades in within earshot, and out beyond it. Once a
/// frame for each entity.
void UpdateLoopSound(CClEntManager& game, CClEnt& entity);
