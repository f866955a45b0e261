#pragma once

#include <deque>
#include <optional>

#include "engine/GameInterface.h"
#include "engine/ServerEventRecord.h"
#include "engine/XGameRules.h"
#include "engine/XServerInfo.h"
#include "host/services/IGameSide.h"
#include "host/services/game/Descriptions.h"
#include "host/services/game/Tables.h"
#include "host/services/game/World.h"
#include "host/services/scene/Scene.h"

namespace host {

/// The scene, the world and the game's tables, plugged into the services for as long as this lives. It only answers
/// the client; what calls the client is the server, or a test.
class GameSide final : public IGameSide {
public:
    explicit GameSide(Services& services);
    ~GameSide();
    GameSide(const GameSide&) = delete;
    GameSide& operator=(const GameSide&) = delete;

    /// Says in the log which name of a file the data gives was left out.
    NameRefusal WarnOfName() const;

    void Advance(float seconds) override { scene.Advance(seconds); }

    IEngineScene* GetScene() override { return &scene; }
    GameInterface* GetGameInterface() override { return &table; }
    IObstacleList* GetObstacles() override { return &obstacles; }

    void InitMain() override { isGameModuleUp = true; }
    void ShutdownMain() override { isGameModuleUp = false; }
    bool GetMapInfo(const char* mapPath, XMapInfo& info) override;
    bool ReadSaveInfo(const char* saveName, XString& mapName) override;
    void QueueEvent(const ServerEventRecord& event) override { queuedEvents.push_back(event); }
    ConnectionState GetConnectionState() override { return connectionState; }
    void RefreshServerList() override;
    bool IsBriefingSuppressed() override { return briefingSuppressed; }
    const XGameRules* GetGameRules() override { return rules ? &*rules : nullptr; }
    bool LoadGameRules(XGameRules& loaded, const char* name) override;

    Scene scene;
    World world;
    SurfaceTable surfaces;
    ItemTable items;
    SlotItemTable slotItems;
    Inventory inventory;
    EventTypeTable eventTypes;
    ObstacleTable obstacles;
    GameInterface table{};

    /// What waits to be handed to the client.
    std::deque<ServerEventRecord> queuedEvents;
    std::deque<XServerInfo> foundServers;

    ConnectionState connectionState = ConnectionState::NoGame;
    std::optional<XGameRules> rules;
    bool briefingSuppressed = false;
    bool isGameModuleUp = false;

private:
    Services& m_Services;
};

}  // namespace host
