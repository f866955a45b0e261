/*
 * Checks the text lines that describe entities, by writing an entity out, spawning or changing one
 * from the text and comparing the two. Host fields hold a parsed line and keep track of what was
 * left unread and which value was bad, so the tests look at them after the entity has been made. A
 * line can tell an entity as it is or as it was placed, and the walk test holds both forms against
 * each other. The last test works on the number formatting alone and needs no engine.
 */
#include "host/driver/server/LevelFile.h"

#include "host/services/game/GameSide.h"
#include "tests/support/EngineRig.h"

namespace {

using LevelFileTest = EngineTest;

// Each value set here differs from its neighbours, so a field written or read under another's name
// would show. The name holds a space, so it must also survive as one value.
TEST_F(LevelFileTest, AnEntityLineKeepsWhatTheEditorChanged) {
    WorldEntity& made = gameSide.world.Spawn(5, host::EntityType::Trigger);
    made.name = "gate trigger";
    made.stateMachine = "sm/gate.sm";
    made.trigger = {
        .type = 2, .soundTrack = "music/a.ogg", .effectId = 3, .damage = 5, .period = 1.5f, .objectMask = 6};
    made.viewedFrom = {1, 2};
    made.locatedIn = {0};
    const std::string line = host::DescribeEntity(made, gameSide, host::EntityLine::AsItIs);

    // The copy is spawned under another number, which leaves the original in place while the line
    // is read back.
    host::Fields fields(line);
    const WorldEntity& copy = host::SpawnEntity(6, fields, gameSide, engine);
    // Nothing unread means that spawning consumed each field that the description wrote.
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
    // In the last row -1 and 128 lie outside the room numbers, the empty item and x are no
    // numbers, and 2x is one only in part. Just the 7 stays, and the bad items do not spoil it.
    for (const auto& [text, rooms] :
         {std::pair{"", std::vector<int32_t>{}}, {"3, 4", {3, 4}}, {"-1,128,7,,x,2x", {7}}}) {
        // The quotes keep a list with a space in it, such as "3, 4", together as one value.
        host::Fields fields(std::string("entity 5 viewedFrom=\"") + text + '"');
        EXPECT_EQ(host::SpawnEntity(5, fields, gameSide, engine).viewedFrom, rooms) << text;
    }
}

// The rows hold both ends of the accepted range, 2 and 4094, with their refused neighbours 1 and
// 4095. A sign, a fraction, a hexadecimal prefix or trailing letters refuse the whole word, even
// where it starts with a valid number.
TEST(LevelLines, AnEntityNumberIsAllOfItsWordAndNoneThatThePlayerOrNoEntityHas) {
    for (const auto& [word, isNumber] : {std::pair{"2", true},
                                         {"4094", true},
                                         {"17", true},
                                         {"1", false},
                                         {"0", false},
                                         {"4095", false},
                                         {"-3", false},
                                         {"12x", false},
                                         {"7.0", false},
                                         {"0x10", false},
                                         {"99999999999", false},
                                         {"", false}}) {
        EXPECT_EQ(host::IsEntityNumber(word), isNumber) << word;
    }
}

// The weapon is kept plus one in five bits of the flags, the fire code in six and the ally in one.
TEST_F(LevelFileTest, ANumberThatAFieldCannotHoldLeavesItAsItWasAndIsNamed) {
    struct Row {
        const char* fields;
        const char* bad;
    };
    // Weapon 31 would be kept as 32, which needs a sixth bit, and -2 as -1. The value 2147483647
    // would overflow when one is added, and 0x100000000 would become 0 if it were cut to 32 bits.
    // Fire code 64 needs a seventh bit.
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
        // The entity starts with a weapon, a fire code and an ally flag that are not zero, so a
        // refused value that cleared its bits or spilled into a neighbour's would be noticed.
        host::Fields made("entity 5 weapon=3 fire=16 ally=1");
        WorldEntity& entity = host::SpawnEntity(5, made, gameSide, engine);
        host::Fields line(std::string("entity 5 ") + fields);
        host::ChangeEntity(entity, line, gameSide, engine);
        EXPECT_EQ(line.FindBadValue(), bad) << fields;
        // This check gets fields of its own, parsed anew, because the change above has already
        // read from the others.
        EXPECT_FALSE(host::IsWholeEntityLine(host::Fields(std::string("entity 5 ") + fields))) << fields;
        EXPECT_EQ(entity.state.GetWeaponIndex(), 3) << fields;
        EXPECT_EQ(entity.state.GetFireCode(), static_cast<EventCode>(16)) << fields;
        EXPECT_TRUE(entity.state.flags.Has(EntityFlag::Ally)) << fields;
        // The first line names neither health nor origin, so these are the values that a spawned
        // entity starts with.
        EXPECT_EQ(entity.hitPoints, 100.0f) << fields;
        EXPECT_EQ(entity.state.origin, XVec3()) << fields;
    }
}

TEST_F(LevelFileTest, FieldsTakeEveryNumberThatTheirTypeHolds) {
    // Weapon 30 is kept as 31 and fills its five bits, and fire code 63 fills its six. Health
    // takes a negative number with an exponent, and the lists may be parted by spaces or commas.
    host::Fields line(
        "entity 5 weapon=30 fire=63 ally=0 flags=0xffffffff master=-2147483648 health=-1.5e3 "
        "origin=\"1 2 3\" angles=0,90 viewedFrom=\"0, 127\"");
    EXPECT_TRUE(host::IsWholeEntityLine(line));
    const WorldEntity& entity = host::SpawnEntity(5, line, gameSide, engine);
    EXPECT_EQ(line.FindBadValue(), "");
    EXPECT_EQ(entity.state.GetWeaponIndex(), 30);
    // The line sets all 32 flags, and the weapon and fire code are all ones in their bits as well.
    // Only ally=0 clears anything, namely 0x8000.
    EXPECT_EQ(entity.state.flags.Bits(), 0xffff7fffu);  // all but the ally's bit
    EXPECT_EQ(entity.state.master, INT32_MIN);
    EXPECT_EQ(entity.hitPoints, -1500.0f);
    EXPECT_EQ(entity.state.origin, XVec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(entity.viewedFrom, (std::vector<int32_t>{0, 127}));

    // What the writer puts out for each of these types must pass the reader's own check for a
    // whole line.
    for (const host::EntityType type : {host::EntityType::Door, host::EntityType::Trigger, host::EntityType::Actor}) {
        WorldEntity& made = gameSide.world.Spawn(6, type);
        made.doorOpened = 0.5f;
        EXPECT_TRUE(
            host::IsWholeEntityLine(host::Fields(host::DescribeEntity(made, gameSide, host::EntityLine::AsItIs))))
            << static_cast<int>(type);
    }
}

// The guard of the sample, some way into its walk: a saved game takes up the walk where it was, the level's data
// where the guard was put.
TEST_F(LevelFileTest, AWalkIsSavedForTheGameAsItIsAndForTheLevelAsItWasPut) {
    // No start of the walk is given: it is taken from the origin, as the from= in the placed line
    // below shows.
    host::Fields put("entity 7 origin=3500,0,-2000 to=8500,0,-2000 speed=900");
    WorldEntity& guard = host::SpawnEntity(7, put, gameSide, engine);
    // These writes go straight to the state, past the fields, so the place where the guard was put
    // does not change with them.
    guard.state.origin = {6160.0004f, 0.0f, -2000.0001f};
    guard.state.angles = XEuler::FromVec3({0.0f, -2.504478e-06f, 0.0f});
    // With the ends swapped the guard is on its way back, heading for the point where it started.
    std::swap(guard.walkFrom, guard.walkTo);

    // The placed form gives the origin and angles of the first line and the walk in its first
    // direction, despite the noise and the swap.
    const std::string placed = host::DescribeEntity(guard, gameSide, host::EntityLine::AsPlaced);
    EXPECT_THAT(placed, testing::HasSubstr(" origin=3500,0,-2000 angles=0,0,0 "));
    EXPECT_THAT(placed, testing::HasSubstr(" from=3500,0,-2000 to=8500,0,-2000 speed=900 "));

    host::Fields saved(host::DescribeEntity(guard, gameSide, host::EntityLine::AsItIs));
    ASSERT_TRUE(host::IsWholeEntityLine(saved));
    // The positions are compared for equality, so the line for a saved game must carry each float
    // without rounding.
    const WorldEntity& loaded = host::SpawnEntity(8, saved, gameSide, engine);
    EXPECT_EQ(loaded.state.origin, guard.state.origin);
    EXPECT_EQ(loaded.state.angles.AsVec3(), guard.state.angles.AsVec3());
    EXPECT_EQ(loaded.walkTo, XVec3(3500.0f, 0.0f, -2000.0f));
    // The loaded guard still knows where it was first put, so the line as it is must carry that
    // along with the current position.
    EXPECT_THAT(host::DescribeEntity(loaded, gameSide, host::EntityLine::AsPlaced),
                testing::HasSubstr(" origin=3500,0,-2000 angles=0,0,0 "));

    // A line that puts it somewhere else puts it there; one that names neither place nor walk leaves them.
    host::Fields moved("entity 7 origin=100,0,0 name=walker");
    host::ChangeEntity(guard, moved, gameSide, engine);
    // Unlike the direct write to the state above, an origin that comes in a line becomes the new
    // place.
    EXPECT_THAT(host::DescribeEntity(guard, gameSide, host::EntityLine::AsPlaced),
                testing::HasSubstr(" origin=100,0,0 angles=0,0,0 "));
}

// Rounded numbers lose only what lies within a few steps of the float's precision: that of the number, of the largest
// part of its vector or box, or of a full turn for an angle.
TEST(FieldIoTest, RoundedNumbersDropTheNoiseAndKeepWhatWasGiven) {
    // Writing a field puts a space before its name, hence the leading space in each expected text.
    const auto rounded = [](auto value) {
        std::string line;
        host::FieldIo(line, host::Numbers::Rounded)("v", value);
        return line;
    };
    EXPECT_EQ(rounded(899.99994f), " v=900");
    EXPECT_EQ(rounded(0.1f), " v=0.1");
    EXPECT_EQ(rounded(1234.5f), " v=1234.5");
    EXPECT_EQ(rounded(-0.000123f), " v=-0.000123");
    EXPECT_EQ(rounded(1e-9f), " v=1e-09");
    // Near 8500 neighbouring floats lie about 0.001 apart, so -0.0002 counts as noise beside it.
    // Alone, or beside 12.25 as in the next line, a number that small is kept.
    EXPECT_EQ(rounded(XVec3(8499.9998f, 0.5f, -0.0002f)), " v=8500,0.5,0");
    EXPECT_EQ(rounded(XVec3(0.001f, 0.0f, 12.25f)), " v=0.001,0,12.25");
    EXPECT_EQ(rounded(XEuler::FromVec3({0.0f, -2.504478e-06f, 0.0f})), " v=0,0,0");
    EXPECT_EQ(rounded(XEuler::FromVec3({-0.5f, 15.0f, 359.99998f})), " v=-0.5,15,360");

    // A door turned open by a quarter: the float's cosine of 90 degrees puts 2000 x -4.4e-08 on its thin side.
    const auto box = [](XBBox value) {
        std::string line;
        host::FieldIo(line, host::Numbers::Rounded)("min", "max", value);
        return line;
    };
    // Judged by its own size, 40.0000874 would keep its tail, some twenty float steps at 40. Steps
    // at 2580 are about 0.00024, so the box drops it, which needs both corners handled in one
    // call.
    EXPECT_EQ(box({{0.0f, 0.0f, -40.0000874f}, {2000.0f, 2580.0f, 40.0000874f}}), " min=0,0,-40 max=2000,2580,40");
    EXPECT_EQ(box({{-40.25f, 0.0f, 0.0f}, {40.01f, 2580.0f, 2000.0f}}), " min=-40.25,0,0 max=40.01,2580,2000");
    EXPECT_EQ(box({{-0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 1.0f}}), " min=-0.5,-0.5,0 max=0.5,0.5,1");

    std::string exact;
    float noise = -2.504478e-06f;
    // Without a mode the numbers are written exactly, and the same noise that the rounded angles
    // drop is kept.
    host::FieldIo io(exact);
    io("v", noise);
    EXPECT_EQ(exact, " v=-2.504478e-06");
}

}  // namespace
