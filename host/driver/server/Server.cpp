/*
 * Drives a played game frame by frame, from console commands through the world to the client.
 * Commands that change the level only leave a function in `m_LevelChange`, which the next RunFrame
 * runs before anything else, so a level is not torn down in the middle of a frame. `m_Match`
 * exists exactly while a level is loaded: LoadLevel makes it, UnloadLevel drops it, and most of
 * RunFrame depends on it. Within a frame the script runs first, then a waiting save, then the
 * player's input, objectives and doors, and last the state, events and effects go to the client.
 */
#include "host/driver/server/Server.h"

#include <utility>

#include "base/Format.h"
#include "base/ParseNumber.h"
#include "base/Text.h"
#include "engine/AuxRecord.h"
#include "engine/CClEntManagerBase.h"
#include "engine/CVarsContainer.h"
#include "host/driver/server/LevelFile.h"
#include "host/driver/server/Usables.h"
#include "host/services/Lines.h"
#include "host/services/Services.h"
#include "host/services/game/Descriptions.h"
#include "host/services/game/GameSide.h"

namespace host {
namespace {

constexpr int32_t kLocalPlayer = 0;
constexpr const char* kPasswordVariable = "password";
constexpr const char* kRefusalVariable = "connect_refusal";
/// A longer frame, such as the one after loading, counts as this long.
constexpr float kLongestFrame = 0.1f;

// Only the first "map" line counts, even when it names no objectives. Without such a line the
// result is empty.
std::string FindMapObjectives(std::vector<Fields>& lines) {
    for (Fields& line : lines) {
        if (line.Word(0) == "map") return line.Get<std::string>("objectives");
    }
    return {};
}

// BuildLevel passes over these lines before its checks, so nothing in them is reported as a bad
// field or value.
bool IsDescription(const Fields& line) {
    return line.Word(0) == "map" || line.Word(0) == "briefing" || line.Word(0) == "hint";
}

}  // namespace

Server::Server(Services& services, GameSide& game, Screen& screen, const ClientTable& client)
    : m_Services(services), m_Game(game), m_Screen(screen), m_Client(client) {
    AddGameCommands();
    AddTrialCommands();
    m_Game.world.saveEntities = [this] { SaveEditedEntities(); };
}

Server::~Server() {
    // The callback holds `this`, while the game side is only referred to and may live longer than
    // the server.
    m_Game.world.saveEntities = nullptr;
}

void Server::RunFrame() {
    // The member is emptied before the function runs, so a level change asked for during the call
    // is kept for the next frame instead of being wiped.
    if (m_LevelChange) std::exchange(m_LevelChange, nullptr)();
    for (const XServerInfo& found : std::exchange(m_Game.foundServers, {})) {
        if (m_Client.Client_FormKey) m_Client.Client_FormKey(&found);
    }
    // Events queued while no level is loaded are dropped here, or they would reach the client in
    // the next level.
    if (!m_Match) return m_Game.queuedEvents.clear();

    // While a script stands in the debugger, the world waits and only the client's frames go on.
    RunScript();
    if (m_Game.world.LuaIsInBreak()) return;
    ContinueSaving();
    // A pause gives the world zero seconds but does not skip the frame: input, state and events
    // still go through. Otherwise a frame of 2.5 seconds advances the world by 0.1.
    const float seconds = m_Services.table.IsPaused() ? 0.0f : Min(m_Services.timer.GetFrameTime(), kLongestFrame);
    UserCommand command;
    Client().ProcessInput(&command);
    m_Match->player.Run(command, seconds, Client());
    // This follows the player's run, so the objectives are checked against the box as this frame
    // left it. Without a body there is nothing to check.
    if (const WorldEntity* body = m_Game.world.FindEntityById(Player::kEntity)) {
        m_Match->objectives.Check(body->GetWorldBox());
    }
    SwingDoors(m_Game, seconds);
    m_Match->feed.Advance(seconds);
    m_Match->player.SendState(Client());
    DeliverEvents();
    for (const auto& [entity, code] : std::exchange(m_Game.world.effectsToSend, {})) {
        Client().SetEntityEffect(entity, code, 0);
    }
    if (m_Services.cvars.GetInt("game_debugentities") != 0) {
        m_Game.world.DrawDebugEntities(m_Services.cvars.GetInt("game_debugentitiesfilter"));
    }
}

void Server::Stop() {
    // A level change still waiting would otherwise load a level in a later RunFrame, after the
    // stop.
    m_LevelChange = nullptr;
    UnloadLevel();
}

void Server::Complain(const std::string& text) {
    m_Services.log.Write(LogChannel::Error, text);
}

void Server::AddGameCommands() {
    const auto add = [this](const char* name, std::function<void(const std::string&)> run) {
        m_Services.commands.Add(name, [run = std::move(run)](CVarsContainer& arguments) {
            run(std::string(Trimmed(arguments.ToText(1))));
        });
    };
    // The command returns at once and its argument is copied, since it is used only in the next
    // frame. There is one place for a waiting change, so of "map a" and "map b" given in the same
    // frame only the second is loaded.
    const auto addLevelChange = [&](const char* name, std::function<void(const std::string&)> run) {
        add(name, [this, run = std::move(run)](const std::string& argument) {
            m_LevelChange = [run, argument] { run(argument); };
        });
    };
    addLevelChange("map", [this](auto& map) { LoadLevel(map, Start::WithBriefing); });
    addLevelChange("host_map", [this](auto& map) { LoadLevel(map, Start::AtOnce); });
    addLevelChange("load", [this](auto& name) { LoadSave(name); });
    addLevelChange("connect", [this](auto& address) { Connect(address); });
    addLevelChange("shutdown", [this](auto&) { UnloadLevel(); });
    // This drops whichever level change is waiting, not just a "connect". One that has begun runs
    // to its end.
    add("stop_connect", [this](auto&) { m_LevelChange = nullptr; });
    add("changemode", [this](auto& name) { ChangeMode(name); });
    // Only the name is noted; ContinueSaving writes the file in a frame where the client's screen
    // is drawn. A second "save" before then replaces the first name. An empty name still counts as
    // a request and is refused by WriteSaveFiles.
    add("save", [this](auto& name) {
        if (!m_Match) return Complain("There is no game to save");
        m_SaveName = name;
    });
    // The sample game has no skills; it only says what it was sent.
    add("set_rpg_value", [this](auto& value) { m_Services.log.Write(LogChannel::Info, "Skill: " + value); });
    // Nor other players to tell when the player's name or model changes.
    add("update_clientinfo", [this](auto&) {
        m_Services.log.Write(LogChannel::Info, Format("Player: %s, %s", m_Services.cvars.GetString("cl_username"),
                                                      m_Services.cvars.GetString("cl_usermodel")));
    });
    add("selwpn", [this](auto& id) {
        if (m_Match) m_Match->player.SelectWeapon(static_cast<TWeaponId>(ParseInt(id)));
    });
    add("weapon", [this](auto& group) {
        if (m_Match) m_Match->player.SelectFromGroup(ParseInt(group), TWeaponId::Invalid);
    });
    add("change_wpn_type", [this](auto& slot) {
        if (m_Match) m_Match->player.CycleSlot(ParseInt(slot));
    });
}

// The name "single", in any case, means playing without rules. For any other name the rules are
// read before anything is changed, so an unknown name leaves the mode as it was.
void Server::ChangeMode(const std::string& name) {
    XGameRules rules;
    const bool isSingle = EqualsNoCase(name, "single");
    if (!isSingle && !ReadGameRules(name, rules, m_Game.WarnOfName()))
        return Complain("There are no rules '" + name + "'");

    // The rules are set first because ReadGameConfig picks its config by them.
    m_Game.rules = isSingle ? std::nullopt : std::optional(rules);
    m_Services.cvars.SetInt("g_gamemode", isSingle ? 0 : 1);
    m_Services.cvars.SetString("g_game_cur_rules", name.c_str());
    ReadGameConfig();
}

void Server::ReadGameConfig() {
    if (m_Client.pEntities) Client().ReadGameConfig(GameConfigToRead(m_Game.GetGameRules()).c_str());
}

/// There is no network: a server of the list is played here. A locked one lets in only those who have set `password`
/// to its password, which is forgotten again after each try. Why the last try was refused, as a key of the interface's
/// book, stays in `connect_refusal` for the menus to show, and is empty once a try goes on.
void Server::Connect(const std::string& address) {
    const std::string given = m_Services.cvars.GetString(kPasswordVariable);
    m_Services.cvars.SetString(kPasswordVariable, "");
    m_Services.cvars.SetString(kRefusalVariable, "");
    for (const XServerInfo& server : ReadServerList(m_Game.WarnOfName())) {
        // The start of an address is enough, and the first match in the list is taken. An empty
        // text would match every server, so it matches none.
        if (address.empty() || !server.address.View().starts_with(address)) continue;
        const std::string password = FindServerPassword(server.address.View());
        // A server without a password ignores whatever was given. For a locked one, an empty
        // `password` leads to the asking key and a wrong one to the refusal key.
        if (!password.empty() && given != password) {
            const bool isAsked = given.empty();
            m_Services.cvars.SetString(kRefusalVariable, isAsked ? "menu_password_ask" : "menu_password_refused");
            const char* problem = isAsked ? "asks for a password" : "does not take that password";
            // The menus tell the player; the console has it only for developers, or it would still show over the game
            // once the player has joined.
            return m_Services.log.Write(LogChannel::Developer, Format("The server \"%s\" %s.", server.name, problem));
        }
        ChangeMode(std::string(server.gameRules));
        // The level is loaded directly, since "connect" itself already runs as the waiting level
        // change.
        LoadLevel(std::string(server.mapName), Start::WithBriefing);
        return;
    }
    Complain("No server answers at '" + address + "'");
}

// Returns false only for an unknown map, which is found out before the unloading, so the running
// game goes on. With `saved`, the player and the entities come from those lines instead of the
// level file.
bool Server::LoadLevel(const std::string& map, Start start, std::vector<Fields>* saved) {
    XMapInfo info;
    if (!ReadMapInfo(map, info, m_Game.WarnOfName())) {
        Complain("There is no map '" + map + "'");
        return false;
    }
    UnloadLevel();
    m_Game.connectionState = ConnectionState::Loading;
    // Only "host_map" hides the loading screen: "map" starts with the briefing, and "load" also
    // starts at once but brings saved lines.
    m_Game.briefingSuppressed = start == Start::AtOnce && !saved;
    m_Services.cvars.SetInt("g_loadedfromsavegame", saved != nullptr);
    if (m_Client.Client_BeginLoading && !m_Game.briefingSuppressed) m_Client.Client_BeginLoading(&info);
    ShowProgress(0.0f);

    const std::string folder = MapFolderOf(map);
    // The client joins the world's folder and a file name with a separator of its own.
    m_Game.world.mapFolder = folder.substr(0, folder.size() - 1);
    m_Match.emplace(MapNameOf(map), Player(m_Services, m_Game), EntityFeed(m_Game, Client()),
                    Objectives(m_Services, m_Game));
    std::vector<Fields> lines = ReadLevelFile(map, m_Game.WarnOfName());
    if (!saved) TakeEditedEntities(lines, folder);
    // For a saved game the first pass builds everything but the player and entities of the level
    // file, and the second adds the saved ones, so no entity is made twice.
    BuildLevel(lines, !saved);
    if (saved) BuildLevel(*saved, true);
    ShowProgress(0.3f);

    m_Client.Client_AcquireSurfaceManager();
    Client().AllocResources();
    Client().LoadingMap(folder.c_str(), (folder + m_Match->map).c_str());
    ShowProgress(0.6f);
    Client().PrecacheEffects();
    ShowProgress(0.9f);

    EnterLevel(start);
    // Matches under rules have none.
    if (!saved) m_Match->objectives.Begin(m_Game.rules ? "" : FindMapObjectives(lines));
    m_Services.log.Write(LogChannel::Developer, "Map " + m_Match->map + " is loaded");
    return true;
}

// `m_Match` must exist, as the lines write into its player and objectives. A bad line or field is
// reported and the rest of the level is still built.
void Server::BuildLevel(std::vector<Fields>& lines, bool withEntities) {
    for (Fields& line : lines) {
        const bool isPlayer = line.Word(0) == "player";
        const bool isEntity = line.Word(0) == "entity";
        if (IsDescription(line) || ((isPlayer || isEntity) && !withEntities)) continue;

        if (isPlayer) {
            m_Match->player.Transfer(FieldIo(line));
        } else if (line.Word(0) == kObjectivesLine) {
            // An "entity" line whose number is not valid falls through to AddToLevel.
            m_Match->objectives.Transfer(FieldIo(line));
        } else if (isEntity && IsEntityNumber(line.Word(1))) {
            SpawnEntity(ParseInt(line.Word(1)), line, m_Game, m_Services);
        } else if (!AddToLevel(line, m_Game)) {
            Complain("The level has a bad line: " + std::string(line.Word(0)) + ' ' + std::string(line.Word(1)));
            continue;
        }
        // Unread fields can be told only after the line has been taken by one of the branches
        // above, so this check comes last.
        if (!line.FindUnread().empty()) Complain("The level has a bad field: " + std::string(line.FindUnread()));
        if (!line.FindBadValue().empty()) Complain("The level has a bad value: " + std::string(line.FindBadValue()));
    }
}

void Server::ShowProgress(float fraction) {
    if (!m_Client.Client_LoadingProgress || m_Game.briefingSuppressed) return;
    m_Client.Client_LoadingProgress(fraction);
    // The client gets a frame to draw each step, except for the last one at 1.0, which EnterLevel
    // reports.
    if (fraction < 1.0f) m_Client.Client_IdleFrame(0);
}

void Server::EnterLevel(Start start) {
    Client().SetLocalPlayer(kLocalPlayer);
    m_Match->feed.SendArrivals();
    m_Client.Client_ValidateAll();
    m_Match->player.SendState(Client());
    ShowProgress(1.0f);
    m_Game.connectionState = ConnectionState::InGame;

    // The client skips the briefing and the fade-in for a loaded game, and so for any game that passes for one.
    CVar& isLoaded = *m_Services.cvars.Find("g_loadedfromsavegame");
    // The variable is changed for ShowBriefing alone. With "host_map" it goes from 0 to 1 and back
    // to 0, so afterwards it again tells truly whether the game came from a save.
    const int32_t wasLoaded = isLoaded.intValue;
    isLoaded.SetInt(start == Start::AtOnce);
    Client().ShowBriefing();
    isLoaded.SetInt(wasLoaded);

    Client().PrecacheSounds();
    const ServerEventRecord allowWeapons{.entity = 1, .code = EventCode::WeaponSelectionEnabled};
    Client().HandleServerEvent(&allowWeapons);
    const AuxRecord record{.name = m_Services.cvars.GetString("cl_username")};
    Client().SetEntityAuxRecord(kLocalPlayer, &record);
    m_Match->feed.SendStates();
}

void Server::UnloadLevel() {
    if (!m_Match) return;

    // A save that was announced but not yet written ends here, so the client is told that saving
    // is over. Its name is forgotten too, or ContinueSaving would save the next level under it.
    if (std::exchange(m_bSaveAnnounced, false)) Client().SetSaving(false, "");
    m_SaveName.reset();
    Client().FreeResources();
    // The match goes before the world is cleared, because its player, feed and objectives were
    // made on that world's game side.
    m_Match.reset();
    m_Game.world.Clear();
    m_Game.world.mapFolder.clear();
    m_Game.scene.Clear();
    m_Game.queuedEvents.clear();
    m_Game.connectionState = ConnectionState::NoGame;
    m_Services.cvars.SetInt("sv_levelresult", 0);
    m_Services.cvars.SetInt("g_paused", 0);
}

void Server::DeliverEvents() {
    // The queue is taken out before the loop, so an event queued by a handler waits for the next
    // delivery and cannot disturb the iteration.
    for (const ServerEventRecord& event : std::exchange(m_Game.queuedEvents, {})) Client().HandleServerEvent(&event);
}

}  // namespace host
