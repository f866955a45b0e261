/*
 * Connects the game's tables and the scene to the services, and answers the client's questions
 * from the game's files. The constructor fills the function table and registers the object; the
 * destructor takes the registrations back. The table's plain functions reach the object through
 * one global pointer, so only one GameSide may live at a time.
 */
#include "host/services/game/GameSide.h"

#include "base/Text.h"
#include "engine/CMedia.h"
#include "host/services/Services.h"
#include "host/services/game/Descriptions.h"

namespace host {
namespace {

/// Where the table's functions find their object.
GameSide* g_pGameSide = nullptr;

}  // namespace

GameSide::GameSide(Services& services)
    : scene(services),
      world(services, scene),
      surfaces(services),
      items(services),
      slotItems(services),
      inventory(services),
      obstacles(services),
      m_Services(services) {
    g_pGameSide = this;
    table.pCollision = &world;
    table.pEventTypes = &eventTypes;
    table.OnVideoEnd = [] { g_pGameSide->m_Services.trace.Note("OnVideoEnd"); };
    table.pItemDatabase = &items;
    table.pPlayerList = &inventory;
    table.GetSurfaceManager = []() -> ISurfaceManager* { return &g_pGameSide->surfaces; };
    table.pItemsTable = &slotItems;
    table.pWorld = &world;

    services.SetGameSide(this);
    // The callback holds `this`, so the destructor must clear it before the scene is gone.
    services.renderer.onFrameEnd = [this] { scene.EndFrame(); };
}

GameSide::~GameSide() {
    m_Services.renderer.onFrameEnd = nullptr;
    m_Services.SetGameSide(nullptr);
    g_pGameSide = nullptr;
}

NameRefusal GameSide::WarnOfName() const {
    // Captures the log and not this object, so the function depends only on the services staying
    // alive.
    return [&log = m_Services.log](const std::string& message) { log.Write(LogChannel::Warning, message); };
}

bool GameSide::GetMapInfo(const char* mapPath, XMapInfo& info) {
    return ReadMapInfo(ViewOf(mapPath), info, WarnOfName());
}

bool GameSide::ReadSaveInfo(const char* saveName, XString& mapName) {
    CMedia archive(/*tolerant=*/true);
    // If the archive does not open, the head is not read and `mapName` keeps its value.
    return archive.OpenRead(saveName, kSaveExtension, /*small=*/true) && ArchiveSaveHead(archive, mapName);
}

void GameSide::RefreshServerList() {
    const std::vector<XServerInfo> servers = ReadServerList(WarnOfName());
    foundServers.assign(servers.begin(), servers.end());
}

bool GameSide::LoadGameRules(XGameRules& loaded, const char* name) {
    return ReadGameRules(ViewOf(name), loaded, WarnOfName());
}

}  // namespace host
