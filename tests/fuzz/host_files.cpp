// The stand-in host's files of lines and fields, each given the same text: a level's "level.txt", whose lines a saved
// game's ".jls" and the game editor's "entities.txt" share, the server list, a game's rules and the obstacle kinds.
// The lines build a world of their own, which is then described as the editor saves it.

#include <string>

#include "base/ParseNumber.h"
#include "engine/WorldLimits.h"
#include "host/driver/server/LevelFile.h"
#include "host/driver/server/Player.h"
#include "host/services/game/Descriptions.h"
#include "host/services/game/GameSide.h"
#include "tests/fuzz/FuzzRig.h"
#include "tests/support/EngineRig.h"

namespace {

/// What the server does with a line of a level or a saved game.
void BuildFrom(std::vector<host::Fields>& lines, host::GameSide& game, host::Services& services) {
    host::Player player(services, game);
    for (host::Fields& line : lines) {
        const std::string_view kind = line.Word(0);
        const int32_t number = ParseInt(line.Word(1));
        if (kind == "player") {
            player.Transfer(host::FieldIo(line));
        } else if (kind == "entity" && number > host::Player::kEntity && number < kMaxEntities) {
            host::SpawnEntity(number, line, game, services);
        } else if (kind == "model") {
            game.scene.RestoreInstance(line.Get<std::string>("path"), number);
        } else {
            host::AddToLevel(line, game);
        }
        line.FindUnread();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    EngineRig& rig = FuzzRig<EngineRig>();
    const std::string_view text = AsText(data, size);
    for (const char* path : {"areas/fuzz/level.txt", "scripts/servers.txt", "game_rules/fuzz.rules", "obstacles.cfg"}) {
        WriteInput(path, text);
    }

    // A name that leaves the game's folder is refused with a message, which the fuzzer has no use for.
    const host::NameRefusal ignore = [](const std::string&) {};
    XMapInfo map;
    host::ReadMapInfo("areas/fuzz", map, ignore);
    {
        host::GameSide game(rig.engine);
        std::vector<host::Fields> lines = host::ReadLevelFile("areas/fuzz", ignore);
        BuildFrom(lines, game, rig.engine);
        for (const auto& [number, entity] : game.world.entities) {
            for (const auto kind : {host::EntityLine::AsItIs, host::EntityLine::AsPlaced}) {
                host::DescribeEntity(entity, game, kind);
            }
        }
    }
    XGameRules rules;
    host::ReadGameRules("fuzz", rules, ignore);
    host::ReadServerList(ignore);
    rig.gameSide.obstacles.Load("obstacles.cfg");
    Forget(rig);
    return 0;
}
