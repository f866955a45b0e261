#pragma once

#include "engine/EngineInterface.h"
#include "engine/IEngineAllocator.h"

/// The engine logs the memory in use with each label, which shows what every step costs.
inline void Checkpoint(const char* label) {
    gm->pAllocator->LogCheckpoint("%s", label);
}
