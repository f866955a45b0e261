// The entries of the client table that lead to the game object.

#include "cl/Entries.h"
#include "cl/core/ClientGlobals.h"
#include "cl/game/CClEntManager.h"
#include "cl/hud/CHUD.h"
#include "engine/ClientTable.h"

ISurfaceManager* Client_AcquireSurfaceManager() {
    g_pGame->AcquireSurfaceManager();
    return g_pGame->m_pSurfaceManager;
}

int32_t Client_ValidateAll() {
    g_pGame->ValidateAll();
    return 0;
}

void Client_Archive(CMedia* archive) {
    g_pGame->Archive(archive);
    HUD()->Archive(*archive);
}

void Client_ResetHUD() {
    DestroyHUD();
    CreateHUD();
    g_pClientTable->pHUD = HUD();
    HUD()->Initialize();
}
