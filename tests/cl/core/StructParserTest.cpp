/*
 * Describes small structs to CStructParser as tables of keywords bound to fields, parses text into
 * them, and checks either the resulting values or the error thrown. GetDescription says which
 * fields are optional and which must appear, while Validate can reject values that were read
 * correctly. Fields may themselves be parsed structs, singly, in a vector by value, or in a vector
 * of pointers whose class is picked by a word in the text.
 */
#include "cl/core/StructParser.h"

#include <gtest/gtest.h>

namespace {

using enum StructError;

struct Room : CStructParser {
    void GetDescription(StructTable& table) override { table.Necessary("num", num); }
    void Validate() override {
        // Surfaces as CustomError with this text as its message, as the case with { 13 } in the
        // error table shows.
        if (num == 13) ThrowError("unlucky");
    }

    int32_t num = 0;
};

// Adds nothing to Room; it exists as a distinct type that dynamic_cast can tell apart once a wing
// has been made.
struct Cellar : Room {};

// Pairs the word before a block with the function that makes its object, so wings can hold either
// class through Room pointers.
constexpr StructItemKind<Room> kRoomKinds[] = {{"room", MakeStructItem<Room, Room>},
                                               {"cellar", MakeStructItem<Room, Cellar>}};

struct House : CStructParser {
    void GetDescription(StructTable& table) override {
        table.Optional("floors", floors);
        table.Optional("color", color);
        table.Optional("width", width);
        table.Optional("age", age);
        table.Optional("lit", lit);
        table.Optional("grade", grade);
        table.Optional("code", code);
        table.Optional("name", name);
        table.Optional("hall", hall);
        table.Optional("rooms", rooms);
        table.Optional("wings", wings, kRoomKinds);
    }

    int32_t floors = 0;
    uint32_t color = 0;
    float width = 0.0f;
    double age = 0.0;
    bool lit = false;
    char grade = 0;
    // Room for three characters and the terminator, so "abcdef" is stored as "abc".
    char code[4] = {};
    XString name;
    Room hall;
    std::vector<Room> rooms;
    std::vector<std::unique_ptr<Room>> wings;
};

TEST(StructParser, FillsEveryKindOfField) {
    House house;
    house.Parse(
        "name \"Old  mill\" // floors 9\r\n floors\t-2 /* lit\n false */ lit true color H80ff00ff\xA0width 1.5 age "
        "1e3\n"
        "grade Best code \"abcdef\" hall { num 4 } rooms 2 { { num 1 } { 2 } }\n"
        "wings { cellar { 5 } room { 6 } } /* never closed");

    EXPECT_EQ(house.name, "Old  mill");
    EXPECT_EQ(house.floors, -2);
    EXPECT_TRUE(house.lit);
    // H marks a hexadecimal number, and the byte A0 after it separates words as a space does.
    EXPECT_EQ(house.color, 0x80ff00ffu);
    EXPECT_EQ(house.width, 1.5f);
    EXPECT_EQ(house.age, 1000.0);
    // A char field takes the first letter of its word, here the B of Best.
    EXPECT_EQ(house.grade, 'B');
    EXPECT_STREQ(house.code, "abc");
    EXPECT_EQ(house.hall.num, 4);
    ASSERT_EQ(house.rooms.size(), 2u);
    // The second block gives its value without the keyword num.
    EXPECT_EQ(house.rooms[1].num, 2);
    // The count before the blocks may be left out: wings names none and still receives both.
    ASSERT_EQ(house.wings.size(), 2u);
    EXPECT_TRUE(dynamic_cast<Cellar*>(house.wings[0].get()));
    EXPECT_EQ(house.wings[1]->num, 6);
}

TEST(StructParser, AnArrayOfNoBlocksKeepsWhatTheFieldHeld) {
    House house;
    house.rooms.resize(3);
    house.wings.push_back(std::make_unique<Room>());
    house.Parse("rooms 0 { } wings 0 { }");
    // A count of zero leaves the vector of values at its three elements, whereas the vector of
    // pointers below is emptied.
    EXPECT_EQ(house.rooms.size(), 3u);
    EXPECT_TRUE(house.wings.empty());
}

TEST(StructParser, IntegersTakeAPrefixAndSaturate) {
    // H reads as hexadecimal and b as binary, so b101 is 4 + 1 = 5. A leading zero does not mean
    // octal, and HFFFFFFFF, being 4294967295, is held at INT32_MAX.
    const std::pair<const char*, int32_t> cases[] = {{"HFF", 255}, {"b101", 5}, {"010", 10}, {"HFFFFFFFF", INT32_MAX}};
    for (const auto& [word, value] : cases) EXPECT_EQ(CStructParser::ParseNumber(word, CustomError), value) << word;
}

TEST(StructParser, NamesWhatIsWrong) {
    // Messages that quote the text up to its end carry a trailing space the input lacks, as "hall
    // " does for "hall". Blocks are numbered from one: "rooms 2 { { 1 }" fails at block 2.
    const struct {
        const char* text;
        StructError code;
        const char* message;
    } cases[] = {
        {"Floors 1", UnknowKeyWord, "Floors"},
        {"hall", KeyWordWithoutStructValue, "hall "},
        {"floors 12x", KeyWordWithoutIntegerValue, "12x"},
        {"width 1,5", KeyWordWithoutFloatValue, "1,5"},
        {"age", KeyWordWithoutDoubleValue, "age "},
        {"grade", KeyWordWithoutCharValue, "grade "},
        {"lit", KeyWordWithoutBoolValue, "lit "},
        {"hall 4", OpenBracedNotFound, "4"},
        {"rooms 2 { { 1 }", OpenBracedNotFound, "rooms 2, 2 block"},
        {"wings 1 { room 1 }", OpenBracedNotFound, "1"},
        {"hall { 4", CloseBracedNotFound, " 4 "},
        {"name mill", BadString, "mill "},
        {"rooms -1 { }", BadArrayCount, "-1"},
        {"rooms", BadArrayCount, "<null>"},
        {"wings room { num 1 }", BadArrayCount, "room"},
        {"lit TRUE", BadBoolValue, "lit TRUE "},
        {"wings { attic { 1 } }", BadArrayItemName, "attic"},
        {"wings 1 { attic 1 }", BadArrayItemName, "attic"},
        {"wings 1 { { num 1 } }", BadArrayItemName, "{"},
        {"name \"a//b\"\n", IncompleteString, "<prepare string process>"},
        {"floors 1 floors 2", FieldAlreadyLoaded, "floors"},
        {"hall { }", NecessaryFieldNotLoaded, "num"},
        {"rooms 2000000000 { { 1 } }", ArrayCountGreatRealBlocksCount, "rooms 2000000000"},
        {"rooms 1 { { 1 } { 2 } }", AnyTextAfterArrayBlocks, " { 2 } "},
        {"rooms { { 13 } }", CustomError, "unlucky"},
    };
    for (const auto& [text, code, message] : cases) {
        try {
            // A fresh House for every case, so neither values nor loaded marks carry over from the
            // one before.
            House().Parse(text);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const CStructParser::CParserError& error) {
            // Comparing names rather than codes makes a failure print words instead of bare
            // numbers.
            EXPECT_STREQ(CStructParser::GetErrorName(error.code), CStructParser::GetErrorName(code)) << text;
            EXPECT_EQ(error.message, message) << text;
        }
    }
    // Ties the name to its numeric code, so shifting the enumerators shows up here; a number
    // outside the names gets the fallback text.
    EXPECT_STREQ(CStructParser::GetErrorName(static_cast<StructError>(17)), "NecessaryFieldNotLoaded");
    EXPECT_STREQ(CStructParser::GetErrorName(static_cast<StructError>(21)), "StructParser unknown error");
}

}  // namespace
