#include "host/driver/server/LevelFile.h"

#include "host/services/game/GameSide.h"
#include "tests/support/EngineRig.h"

namespace {

using LevelFileTest = EngineTest;

TEST_F(LevelFileTest, AnEntityLineKeepsWhatTheEditorChanged) {
    WorldEntity& made = gameSide.world.Spawn(5, host::EntityType::Trigger);
    made.name = "gate trigger";
    made.stateMachine = "sm/gate.sm";
    made.trigger = {
        .type = 2, .soundTrack = "music/a.ogg", .effectId = 3, .damage = 5, .period = 1.5f, .objectMask = 6};
    made.viewedFrom = {1, 2};
    made.locatedIn = {0};
    const std::string line = host::DescribeEntity(made, gameSide);

    host::Fields fields(line);
    const WorldEntity& copy = host::SpawnEntity(6, fields, gameSide, engine);
    EXPECT_EQ(fields.FindUnread(), "");
    EXPECT_EQ(copy.type, host::EntityType::Trigger);
    EXPECT_EQ(copy.name, "gate trigger");
    EXPECT_EQ(copy.stateMachine, "sm/gate.sm");
    EXPECT_EQ(copy.trigger.soundTrack, "music/a.ogg");
    EXPECT_EQ(copy.trigger.type, 2);
    EXPECT_EQ(copy.trigger.effectId, 3);
    EXPECT_EQ(copy.trigger.damage, 5.0f);
    EXPECT_EQ(copy.trigger.period, 1.5f);
    EXPECT_EQ(copy.trigger.objectMask, 6);
    EXPECT_EQ(copy.viewedFrom, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(copy.locatedIn, (std::vector<int32_t>{0}));
}

TEST_F(LevelFileTest, RoomListsKeepOnlyRoomNumbers) {
    for (const auto& [text, rooms] :
         {std::pair{"", std::vector<int32_t>{}}, {"3, 4", {3, 4}}, {"-1,128,7,,x,2x", {7}}}) {
        host::Fields fields(std::string("entity 5 viewedFrom=\"") + text + '"');
        EXPECT_EQ(host::SpawnEntity(5, fields, gameSide, engine).viewedFrom, rooms) << text;
    }
}

}  // namespace
