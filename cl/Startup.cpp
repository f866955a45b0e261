// Start-up and shutdown. The long-lived objects are made and destroyed here, and reached through their globals.

#include "base/Memory.h"
#include "cl/Commands.h"
#include "cl/Entries.h"
#include "cl/Quib/QuibStartup.h"
#include "cl/Screen.h"
#include "cl/core/Checkpoint.h"
#include "cl/core/ClientGlobals.h"
#include "cl/core/FontSlots.h"
#include "cl/core/Variables.h"
#include "cl/core/Volumes.h"
#include "cl/core/console/Console.h"
#include "cl/effects/XCLFXManager.h"
#include "cl/entity/CClEnt.h"
#include "cl/game/CClEntManager.h"
#include "cl/game/map/CMapView.h"
#include "cl/hud/CHUD.h"
#include "cl/ui/CFormManager.h"
#include "engine/AppWindowInfo.h"
#include "engine/ClientTable.h"
#include "engine/DeletingDestructor.h"
#include "engine/EngineInterface.h"
#include "engine/GameInterface.h"
#include "engine/IEngineAllocator.h"
#include "engine/IEngineSound.h"
#include "platform/Environment.h"
#include "platform/Window.h"

namespace {

constexpr size_t kClientTagSize = 32 * 1024 * 1024;
constexpr float kMinAudibleVolume = 0.0001f;

// The global is assigned only after the constructor returns, so a constructor cannot reach its own
// object through the global. The pointer is also returned, which lets a caller enter the new
// object in the client table in the same statement.
template <class T, class... Args>
T* Create(T*& global, Args... args) {
    return global = new (MemoryTag::Default) T(args...);
}

/// The object stays reachable while its destructor runs.
template <class T>
void Destroy(T*& global) {
    // The choice falls at compile time: a type that has a DeletingDestructor member goes through
    // DeleteThroughSlot, and any other type takes a plain delete.
    if constexpr (requires { global->DeletingDestructor(kDeleteFreesMemory); }) {
        DeleteThroughSlot(global);
    } else {
        delete global;
    }
    global = nullptr;
}

// The sound system is started before its volumes and settings are applied. The variable snd_3dalg
// is dereferenced here, so it must be set by then.
void InitAudio() {
    gm->pSound->Init();
    ApplyVolumes();
    gm->pSound->SetMinVolume(kMinAudibleVolume);
    gm->pSound->Set3DAlgorithm(snd_3dalg->intValue);
}

}  // namespace

void Client_Init() {
    platform::IWindow* window = gm->GetAppWindowInfo()->window;
    // When the engine reports no window, the platform layer attaches to the system window instead.
    platform::AttachWindow(window ? window : &platform::SystemWindow());
    gm->pAllocator->CreateTag(MemoryTag::Client, kClientTagSize, IEngineAllocator::kDefaultTagFlags, "client tag");
    Checkpoint("after allocate cl tag");

    FindEngineVariables();
    Create(g_pTimer, gm->pTimer);
    Checkpoint("after create timer");

    // Only the object is made here, so that the table has it early. Its own Create method runs
    // further down, once the HUD, the commands and the screen exist.
    g_pClientTable->pConsole = Create(g_pConsole);
    Checkpoint("after create console");

    CreateHUD();
    g_pClientTable->pHUD = HUD();
    Checkpoint("after create HUD");

    gm->pInitMain();
    Checkpoint("after gm->pInitMain()");

    // The client has no keys of its own; the label keeps logs comparable.
    Checkpoint("after Input_RegisterCustomKeys()");

    Cmd_RegisterClientCommands();
    Checkpoint("after Cmd_RegisterClientCommands()");

    Create(g_pScreen);
    Checkpoint("after create XCLScreen");

    g_pConsole->Create(0, nullptr);
    Checkpoint("after console->Create( NULL, NULL )");

    Create(g_pCLFX);
    Checkpoint("after create XCLFXManager");

    Create(g_pFormManager);
    Checkpoint("after create CFormManager");

    // The HUD was made near the start, but is initialized only now, after the console, the effects
    // and the form manager.
    HUD()->Initialize();
    Checkpoint("after HUD()->Initialize()");

    Create(g_pMapView);
    Checkpoint("after CreateMapView");

    g_pClientTable->pScreenText = g_pScreenText;
    InitAudio();
    Checkpoint("after init AUDIO");

    Create(g_pFontSlots);
    g_pClientTable->pEntities = Create(g_pGame);
    Checkpoint("after create CClEntManager");

    // The pointer is borrowed from the game interface, so shutdown does not destroy it.
    g_pEventTypes = gm->GetGameInterface()->pEventTypes;
    Checkpoint("after CEvent::InitializeTypes");

    Initialize_Quib();
    Checkpoint("after Initialize_Quib");

    gm->Printf("Client initialized");
}

void Client_Shutdown() {
    // What was initialized last is shut down first, while the other objects still exist.
    Shutdown_Quib();
    // The game object's fonts go before the textures that it releases.
    Destroy(g_pFontSlots);
    Destroy(g_pGame);
    CClEnt::ForgetMarkChoices();
    gm->pSound->Shutdown();
    gm->pShutdownMain();
    Destroy(g_pMapView);
    DestroyHUD();
    Destroy(g_pCLFX);
    Destroy(g_pConsole);
    Destroy(g_pScreen);
    // The order is not an exact mirror of start-up: the form manager was made after the console
    // and the screen, yet outlives both.
    Destroy(g_pFormManager);
    Destroy(g_pTimer);
    gm->Printf("Client deinitialized");
    platform::Shutdown();
}
