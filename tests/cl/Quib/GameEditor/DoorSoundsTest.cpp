/*
 * Tests the table of door sounds and the doors_info text file it is saved to and loaded from. The
 * table must already hold the doors: loading fills in the sounds of doors it finds by name and
 * adds none. Most tests write a file by hand, load it over four known doors and compare the open
 * and close sounds by index. Faulty entries are reported in the log while reading goes on, whereas
 * a file that cannot be opened or written gives -1.
 */
#include "cl/Quib/GameEditor/DoorSounds.h"

#include "platform/FileSystem.h"
#include "tests/support/EngineRig.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const std::string kPath = DoorsInfoPath("areas/test/");

class DoorSoundsTest : public EngineTest {
protected:
    // The order fixes the indexes used below: 0 gate:hall, 1 gate:yard, 2 gate: and 3 hatch:hall.
    // The folder is made here because Save does not make it.
    DoorSoundsTest() {
        for (const char* name : {"gate:hall", "gate:yard", "gate:", "hatch:hall"}) table.Add(name);
        platform::CreateFolders("areas/test");
    }

    int Load(std::string_view text) {
        WriteFile(kPath, text);
        return table.Load(kPath);
    }

    /// Open and close sound of each record.
    std::vector<std::string> Sounds() const {
        std::vector<std::string> sounds;
        for (int index = 0; index < table.GetCount(); ++index) {
            sounds.push_back(std::string(table[index].openSound) + "|" + std::string(table[index].closeSound));
        }
        return sounds;
    }

    CDoorSoundsTable table;
};

// gate:hall and hatch:hall have no sound and are left out. A door with one sound still gets both
// fields, the missing one as an empty pair of quotes, and a table without doors writes just the
// header.
TEST_F(DoorSoundsTest, WritesOnlyDoorsWithASoundWithWindowsLineEnds) {
    table.Find("gate:yard")->closeSound = "waves/doors/shut.xsa";
    table.Find("gate:")->openSound = "waves/doors/open.xsa";
    ASSERT_EQ(table.Save(kPath), 0);
    EXPECT_EQ(ReadFile(kPath),
              "door_sounds\r\n\r\n"
              "\"gate:yard\"\r\n\"\"\r\n\"waves/doors/shut.xsa\"\r\n\r\n"
              "\"gate:\"\r\n\"waves/doors/open.xsa\"\r\n\"\"\r\n\r\n");

    CDoorSoundsTable empty;
    ASSERT_EQ(empty.Save(kPath), 0);
    EXPECT_EQ(ReadFile(kPath), "door_sounds\r\n\r\n");
}

TEST_F(DoorSoundsTest, WhatIsWrittenReadsBackUnchanged) {
    table.Find("gate:")->openSound = "waves/a.xsa";
    table.Find("gate:hall")->closeSound = "waves/b.xsa";
    table.Find("hatch:hall")->openSound = "waves/c d.xsa";
    ASSERT_EQ(table.Save(kPath), 0);
    const std::vector<std::string> saved = Sounds();

    for (int pass = 0; pass < 2; ++pass) {
        CDoorSoundsTable again;
        for (int index = 0; index < table.GetCount(); ++index) again.Add(table[index].name);
        ASSERT_EQ(again.Load(kPath), 0);
        // The swap makes the loaded table the one that Sounds reads, and the second pass takes its
        // door names from that loaded table.
        std::swap(again, table);
        EXPECT_EQ(Sounds(), saved) << pass;
    }
}

TEST_F(DoorSoundsTest, ANameMatchesWholeOrByItsEntityPart) {
    ASSERT_EQ(Load("// written by hand\ndoor_sounds\n\"gate:yard\" \"y\" \"\"\n\"hatch\"\n\"h\"\n\"hc\"\n"), 0);
    EXPECT_THAT(Sounds(), ElementsAre("|", "y|", "|", "h|hc"));

    // The door in no room keeps its own sounds, and the doors in rooms theirs.
    ASSERT_EQ(Load("door_sounds \"gate:\" \"n\" \"\" \"gate\" \"all\" \"\""), 0);
    // Entries apply in file order. A name without a colon matches by entity, so the later "gate"
    // covers all three gate doors, including "gate:", whose "n" it replaces. The hatch keeps its
    // sounds from the load before, since loading does not reset doors the file leaves out.
    EXPECT_THAT(Sounds(), ElementsAre("all|", "all|", "all|", "h|hc"));
    ASSERT_EQ(Load("door_sounds\r\n\"gate:\"\r\n\"n\"\r\n\"\"\r\n"), 0);
    EXPECT_THAT(Sounds(), ElementsAre("all|", "all|", "n|", "h|hc"));
}

// gate:hall now stands at index 0 and again at index 4, and just the latter receives the sounds.
TEST_F(DoorSoundsTest, TheLaterOfTwoEqualNamesIsTheOneFound) {
    table.Add("gate:hall");
    ASSERT_EQ(Load("door_sounds \"gate:hall\" \"late\" \"\""), 0);
    EXPECT_THAT(Sounds(), ElementsAre("|", "|", "|", "|", "late|"));
}

TEST_F(DoorSoundsTest, UnknownDoorIsReportedByItsEntityAndSkipped) {
    // The whole entry of the unknown door is passed over, so the hatch after it is still read
    // correctly and the load succeeds.
    ASSERT_EQ(Load("door_sounds \"well:cellar\" \"x\" \"\" \"hatch:hall\" \"h\" \"\""), 0);
    EXPECT_THAT(TakeLog(host::LogChannel::Box), ElementsAre("Can't find door well"));
    EXPECT_THAT(Sounds(), ElementsAre("|", "|", "|", "h|"));
}

TEST_F(DoorSoundsTest, AFieldWithoutItsQuoteIsReportedAndTheReadingGoesOn) {
    // gate:hall lacks its quotes, which gives a single message. Reading finds its place again at
    // "gate:".
    ASSERT_EQ(Load("door_sounds \"hatch:hall\" \"h\" \"\" gate:hall \"x\" \"\" \"gate:\" \"y\" \"\""), 0);
    EXPECT_THAT(TakeLog(host::LogChannel::Box), ElementsAre(HasSubstr("Expecting token")));
    EXPECT_EQ(Sounds()[3], "h|");
    EXPECT_EQ(Sounds()[2], "y|") << "the entries after the faulty field are read";
}

// 127 characters of the 200 are kept, and the rest of that field is skipped, so "c" still lands in
// closeSound. The text stops inside the hatch's open sound, which leaves that sound empty without
// failing the load.
TEST_F(DoorSoundsTest, LongFieldsAreCutAndCutEntriesEnd) {
    const std::string longName(200, 's');
    ASSERT_EQ(Load("door_sounds \"gate\" \"" + longName + "\" \"c\"\n\"hatch:hall\" \"h"), 0);
    EXPECT_EQ(table[0].openSound, longName.substr(0, 127));
    EXPECT_EQ(table[0].closeSound, "c");
    EXPECT_EQ(table[3].openSound, "");
}

/// A sound of the file goes to the engine when the door's other sound is chosen: one outside the game's folder is none.
TEST_F(DoorSoundsTest, ASoundOutsideTheGameIsReadAsNoneWithItsFileAndLine) {
    ASSERT_EQ(Load("door_sounds\r\n\r\n\"gate:hall\"\r\n\"../../outside/open\"\r\n\"waves/shut\"\r\n\r\n"
                   "\"hatch:hall\"\r\n\"waves/h\"\r\n\"C:\\\\x\"\r\n\r\n\"gate:yard\"\r\n\"/etc/x\"\r\n\"\\\\x\"\r\n"),
              0);
    EXPECT_THAT(Sounds(), ElementsAre("|waves/shut", "|", "|", "waves/h|"));
    const std::string refused = "\" lies outside the game's folder and is not used";
    EXPECT_THAT(TakeLog(host::LogChannel::Warning),
                ElementsAre(kPath + ", line 4: \"../../outside/open" + refused, kPath + ", line 9: \"C:\\\\x" + refused,
                            kPath + ", line 12: \"/etc/x" + refused, kPath + ", line 13: \"\\\\x" + refused));
}

TEST_F(DoorSoundsTest, AMissingFileIsReportedAndChangesNothing) {
    table.Find("gate:")->openSound = "kept";
    EXPECT_EQ(table.Load(DoorsInfoPath("areas/none/")), -1);
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("File \"areas/none/doors_info\" not found")));
    EXPECT_EQ(table[2].openSound, "kept");
}

TEST(DoorsInfoPathTest, TheFileLiesInTheLevelFolderWithOneSeparator) {
    for (const char* folder : {"areas/sample/", "areas/sample", "areas\\sample\\", "areas\\sample"}) {
        EXPECT_EQ(DoorsInfoPath(folder), "areas/sample/doors_info") << folder;
    }
}

TEST_F(DoorSoundsTest, AFileThatCannotBeWrittenIsAFailure) {
    // A folder with the file's own name makes the write fail. It must still be a folder
    // afterwards.
    ASSERT_TRUE(platform::CreateFolders(kPath));
    table.Find("gate:")->openSound = "new";
    EXPECT_EQ(table.Save(kPath), -1);
    EXPECT_TRUE(platform::IsFolder(kPath));

    // The level's folder is where the file goes; it is not made for it.
    EXPECT_EQ(table.Save(DoorsInfoPath("areas/missing")), -1);
    EXPECT_FALSE(platform::IsFolder("areas/missing"));
}

// The fixture's four doors count towards the limit, and so does every repeated "more:", as equal
// names are separate records. One door past the limit is refused with -1 and cannot be found.
TEST_F(DoorSoundsTest, HoldsAtMost512Doors) {
    while (table.GetCount() < CDoorSoundsTable::kMaxDoors) EXPECT_GE(table.Add("more:"), 0);
    EXPECT_EQ(table.Add("last:"), -1);
    EXPECT_EQ(table.Find("last:"), nullptr);
    table.Clear();
    EXPECT_EQ(table.GetCount(), 0);
    EXPECT_EQ(table.Find("gate:hall"), nullptr);
}

}  // namespace
