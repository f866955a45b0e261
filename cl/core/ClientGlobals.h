#pragma once

#include "engine/CSysTimer.h"

class IEventTypes;
struct ClientTable;

/// The host's table of the client's entries. Set by GetKavloClientAPI.
extern ClientTable* g_pClientTable;

/// The client's timer, which follows the engine's game timer. Exists from start-up to shutdown.
extern CSysTimer* g_pTimer;

/// The game side's numbers for the names of events. Set at start-up.
extern IEventTypes* g_pEventTypes;
