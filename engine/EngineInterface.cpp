/*
 * Holds the pointer to the host's services, null until GetKavloClientAPI runs.
 */
#include "engine/EngineInterface.h"

EngineInterface* gm = nullptr;
