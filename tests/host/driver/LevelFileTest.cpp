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

// The weapon is kept plus one in five bits of the flags, the fire code in six and the ally in one.
TEST_F(LevelFileTest, ANumberThatAFieldCannotHoldLeavesItAsItWasAndIsNamed) {
    struct Row {
        const char* fields;
        const char* bad;
    };
    for (const auto& [fields, bad] : std::initializer_list<Row>{{"weapon=2147483647", "weapon"},
                                                                {"weapon=31", "weapon"},
                                                                {"weapon=-2", "weapon"},
                                                                {"weapon=0x100000000", "weapon"},
                                                                {"fire=64", "fire"},
                                                                {"ally=2", "ally"},
                                                                {"health=1e99", "health"},
                                                                {"master=99999999999", "master"},
                                                                {"origin=1,x,3", "origin"},
                                                                {"speed=fast", "speed"},
                                                                {"viewedFrom=1,900", "viewedFrom"}}) {
        host::Fields made("entity 5 weapon=3 fire=16 ally=1");
        WorldEntity& entity = host::SpawnEntity(5, made, gameSide, engine);
        host::Fields line(std::string("entity 5 ") + fields);
        host::ChangeEntity(entity, line, gameSide, engine);
        EXPECT_EQ(line.FindBadValue(), bad) << fields;
        EXPECT_FALSE(host::IsWholeEntityLine(host::Fields(std::string("entity 5 ") + fields))) << fields;
        EXPECT_EQ(entity.state.GetWeaponIndex(), 3) << fields;
        EXPECT_EQ(entity.state.GetFireCode(), static_cast<EventCode>(16)) << fields;
        EXPECT_TRUE(entity.state.flags.Has(EntityFlag::Ally)) << fields;
        EXPECT_EQ(entity.hitPoints, 100.0f) << fields;
        EXPECT_EQ(entity.state.origin, XVec3()) << fields;
    }
}

TEST_F(LevelFileTest, FieldsTakeEveryNumberThatTheirTypeHolds) {
    host::Fields line(
        "entity 5 weapon=30 fire=63 ally=0 flags=0xffffffff master=-2147483648 health=-1.5e3 "
        "origin=\"1 2 3\" angles=0,90 viewedFrom=\"0, 127\"");
    EXPECT_TRUE(host::IsWholeEntityLine(line));
    const WorldEntity& entity = host::SpawnEntity(5, line, gameSide, engine);
    EXPECT_EQ(line.FindBadValue(), "");
    EXPECT_EQ(entity.state.GetWeaponIndex(), 30);
    EXPECT_EQ(entity.state.flags.Bits(), 0xffff7fffu);  // all but the ally's bit
    EXPECT_EQ(entity.state.master, INT32_MIN);
    EXPECT_EQ(entity.hitPoints, -1500.0f);
    EXPECT_EQ(entity.state.origin, XVec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(entity.viewedFrom, (std::vector<int32_t>{0, 127}));

    for (const host::EntityType type : {host::EntityType::Door, host::EntityType::Trigger, host::EntityType::Actor}) {
        WorldEntity& made = gameSide.world.Spawn(6, type);
        made.doorOpened = 0.5f;
        EXPECT_TRUE(host::IsWholeEntityLine(host::Fields(host::DescribeEntity(made, gameSide))))
            << static_cast<int>(type);
    }
}

}  // namespace
