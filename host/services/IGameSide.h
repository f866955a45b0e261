#pragma once

#include "engine/EngineInterface.h"

namespace host {

/// The part of the engine that knows levels and games. Each operation answers the slot of EngineInterface that has its
/// name.
class IGameSide {
public:
    /// Time has passed in the game: none while it is paused.
    virtual void Advance(float seconds) = 0;

    virtual IEngineScene* GetScene() = 0;
    virtual GameInterface* GetGameInterface() = 0;
    virtual IObstacleList* GetObstacles() = 0;

    virtual void InitMain() = 0;
    virtual void ShutdownMain() = 0;
    virtual bool GetMapInfo(const char* mapPath, XMapInfo& info) = 0;
    virtual bool ReadSaveInfo(const char* saveName, XString& mapName) = 0;
    virtual void QueueEvent(const ServerEventRecord& event) = 0;
    virtual ConnectionState GetConnectionState() = 0;
    virtual void RefreshServerList() = 0;
    virtual bool IsBriefingSuppressed() = 0;
    virtual const XGameRules* GetGameRules() = 0;
    virtual bool LoadGameRules(XGameRules& rules, const char* name) = 0;

protected:
    ~IGameSide() = default;
};

}  // namespace host
