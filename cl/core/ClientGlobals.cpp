/*
 * Defines the client's shared pointers, which start out null.
 */
#include "cl/core/ClientGlobals.h"

ClientTable* g_pClientTable = nullptr;
CSysTimer* g_pTimer = nullptr;
IEventTypes* g_pEventTypes = nullptr;
