#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ClientTable.h"
#include "host/driver/server/EntityFeed.h"
#include "host/driver/server/Objectives.h"
#include "host/driver/server/Player.h"

namespace host {

class Screen;

/// The least of a game server: it loads levels, runs the player and the entities, and saves and restores them.
///
/// The client may run a command in the middle of its frame, so what replaces the level waits for the next RunFrame.
class Server {
public:
    /// The table is read at each use: it is empty while no client is loaded.
    Server(Services& services, GameSide& game, Screen& screen, const ClientTable& client);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    /// The server's share of a frame, before the client's.
    void RunFrame();
    /// Ends the level and drops what was asked for.
    void Stop();

private:
    enum class Start { WithBriefing, AtOnce };

    /// What exists only while a level runs.
    struct Match {
        std::string map;
        Player player;
        EntityFeed feed;
        Objectives objectives;
    };

    CClEntManagerBase& Client() const { return *m_Client.pEntities; }
    void Complain(const std::string& text);

    // Server.cpp
    void AddGameCommands();
    void ChangeMode(const std::string& name);
    /// Has the client read the game configuration of the rules in force, or empty its own without rules.
    void ReadGameConfig();
    void Connect(const std::string& address);
    /// `saved` has the player and the entities of a saved game, which then replace the level's own.
    bool LoadLevel(const std::string& map, Start start, std::vector<Fields>* saved = nullptr);
    void BuildLevel(std::vector<Fields>& lines, bool withEntities);
    void ShowProgress(float fraction);
    void EnterLevel(Start start);
    void UnloadLevel();
    void DeliverEvents();

    // EditedEntities.cpp
    void SaveEditedEntities();
    /// The level's entity lines give way to those that the game editor has saved, if any.
    void TakeEditedEntities(std::vector<Fields>& lines, const std::string& mapFolder);

    // SavedGames.cpp
    void ContinueSaving();
    bool WriteSave(const std::string& name);
    void LoadSave(const std::string& name);
    bool IsWholePlayerLine(const Fields& line);

    // TrialCommands.cpp
    void AddTrialCommands();
    void AddTrialCommand(const char* name, void (Server::*run)(Fields&));
    WorldEntity* FindNamedEntity(Fields& line);
    void SendEvent(Fields& line);
    void SendEffect(Fields& line);
    void ChangePlayer(Fields& line);
    void ResetHud(Fields& line);
    void ReportProgress(Fields& line);
    void Look(Fields& line);
    void Spawn(Fields& line);
    void Change(Fields& line);
    void Remove(Fields& line);
    /// Makes the entity the world's selected one, which the entity properties form edits.
    void Select(Fields& line);
    void AddBlock(Fields& line);
    void Autosave(Fields& line);
    void Report(Fields& line);
    /// What the client holds of the host: memory by tag, instances, channels and texture references.
    void ReportHeld();
    void StartScript(Fields& line);
    /// Runs the world's script, and tells the client where it stops.
    void RunScript();

    Services& m_Services;
    GameSide& m_Game;
    Screen& m_Screen;
    const ClientTable& m_Client;
    std::optional<Match> m_Match;
    std::function<void()> m_LevelChange;
    std::optional<std::string> m_SaveName;
    bool m_bSaveAnnounced = false;
};

}  // namespace host
