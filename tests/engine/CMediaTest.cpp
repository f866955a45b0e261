/*
 * Saves values through CMedia and loads them back, both from whole files and from files that are
 * cut, mistagged or carry impossible lengths. The fixture's Save returns the bytes that an archive
 * wrote, and its Load puts given bytes in the same place and opens them for reading. The archive's
 * calls take their values by reference and either write or fill them, so one Transfer method
 * serves both directions. The tests then look at the values, the failure flag, the log and, where
 * memory is involved, the allocator's accounts. Values must be read in the order in which they
 * were written.
 */
#include "engine/CMedia.h"

#include <array>
#include <bit>
#include <cstring>
#include <functional>
#include <vector>

#include "base/UserPath.h"
#include "base/XEuler.h"
#include "base/XMatrix.h"
#include "engine/EventPool.h"
#include "tests/support/EngineRig.h"
#include "tests/support/FullDisk.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The archives open this same file under the name "game" and the extension "sav", so the three
// must change together.
constexpr char kFile[] = "saves/game.sav";
constexpr char kTooLong[] = "CMedia::Archive : too long string! can't read the save file";

/// Little-endian 32-bit words.
std::string Words(std::initializer_list<uint32_t> words) {
    // The lowest byte goes first: 5 becomes 05 00 00 00. The cast keeps only the low eight bits of
    // the shifted word.
    std::string bytes;
    for (const uint32_t word : words) {
        for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(word >> shift);
    }
    return bytes;
}

// The fixture keeps the archive that is being read, so the reference from Load stays valid until
// the next Load or Save replaces or closes it.
class Archive : public EngineTest {
protected:
    std::string Save(const std::function<void(CMedia&)>& write) {
        // Windows puts no file in the place of one that is still open, so the archive that Load opened closes first.
        m_In.reset();
        CMedia out;
        EXPECT_TRUE(out.OpenWrite("game", "sav"));
        write(out);
        out.Close();
        // Asked only after Close, because buffered bytes may reach the disk, and fail there, no
        // earlier than that.
        EXPECT_FALSE(out.HasFailed());
        return ReadFile(kFile).value_or("missing");
    }

    /// The small buffer makes longer values span several refills.
    CMedia& Load(const std::string& bytes, bool tolerant = false) {
        WriteFile(kFile, bytes);
        // Constructing in place ends the archive of the previous Load, so each call starts without
        // an earlier failure.
        EXPECT_TRUE(m_In.emplace(tolerant).OpenRead("game", "sav", true));
        return *m_In;
    }

private:
    std::optional<CMedia> m_In;
};

/// One of each kind of value that needs no memory of its own.
struct Values {
    // With a single list for saving and loading, the order of the fields cannot drift apart
    // between the two.
    void Transfer(CMedia& archive) {
        archive.Mark("values");
        archive.ArchiveByte(flag);
        archive.ArchiveShort(small);
        archive.ArchiveDouble(precise);
        archive.Archive(name);
        archive.ArchivePath(path);
        archive.ArchiveVec3(point);
        archive.ArchiveEuler(angles);
        archive.ArchiveMatrix(matrix);
        archive.ArchiveMatrix3(axes);
    }
    bool operator==(const Values&) const = default;

    bool flag = false;
    int16_t small = 0;
    double precise = 0.0;
    XString name;
    XPathString path;
    XVec3 point;
    XEuler angles;
    XMatrix matrix;
    XMatrix3 axes;
};

// The flag and the numbers differ from their defaults in Values, so a value that the load skipped
// would show in the comparison. The path of 259 characters is far longer than the other values.
Values SampleValues() {
    return {true,
            -2,
            0.1,
            "door",
            std::string(259, 'p'),
            {1, 2, 3},
            {4, 5, 6},
            XMatrix::MakeTranslation(7, 8, 9),
            XMatrix3::FromEuler({10, 20, 30})};
}

TEST_F(Archive, WritesTheFileFormat) {
    const std::string bytes = Save([](CMedia& out) {
        int32_t five = 5;
        XString name("abc");
        char16_t letters[] = u"Яb";
        char16_t* wide = letters;
        char* none = nullptr;
        CVarsContainer args("x");
        args.Add(9);
        ArchivedRecord record{.head = 1, .tail = 2};
        out.ArchiveInt(five);
        out.Archive(name);
        // The 3 counts the terminator, while the file stores a length of 2 for the two letters.
        out.ArchiveStringPtr(wide, 3, false);
        out.ArchiveCharPtr(none, 1, true);
        out.ArchiveAllocText(none, 1, MemoryTag::Client);
        out.ArchiveArgs(args);
        out.ArchiveRecord(record);
    });
    using namespace std::string_literals;
    // Most values are a tag word and then their data. The int is 5, 5; the string is 10, then 6
    // with its length 3, then 20 and the characters. A null text stores 0xffffffff as its length
    // and has no block. The arguments are 19 and a count of 2, each with a short for its type. The
    // record ends the file, with six zero floats between head and tail. The `s` suffix keeps the
    // zero bytes, at which a plain literal would stop.
    EXPECT_EQ(bytes, Words({5, 5, 10, 6, 3, 20}) + "abc" + Words({17, 6, 2, 20}) + "\x2f\x04\x62\0"s +
                         Words({16, 6, 0xffffffff, 22, 6, 0, 20, 19, 6, 2, 3}) + "\0\0"s + Words({16, 6, 1, 20}) + "x" +
                         Words({3}) + "\2\0"s + Words({6, 9, 5, 1, 8, 0, 8, 0, 8, 0, 8, 0, 8, 0, 8, 0, 6, 2}));
}

TEST_F(Archive, LoadsWhatItSaved) {
    Values saved = SampleValues();
    Values loaded;
    // Save finishes and closes the file before Load puts the same bytes back and opens them.
    loaded.Transfer(Load(Save([&](CMedia& out) { saved.Transfer(out); })));
    EXPECT_TRUE(loaded == saved);
    EXPECT_THAT(TakeLog(), IsEmpty());
}

/// Numbers of every size, each in turn, as they lie in a long record.
struct Numbers {
    // The types take turns because their sizes differ, so tags and numbers fall at ever new
    // distances from the buffer's edge. A short, for example, takes 4 + 2 = 6 bytes with its tag.
    void Transfer(CMedia& archive) {
        for (int turn = 0; turn < kTurns; ++turn) {
            archive.ArchiveUChar(bytes[turn]);
            archive.ArchiveShort(shorts[turn]);
            archive.ArchiveInt(ints[turn]);
            archive.ArchiveFloat(floats[turn]);
            archive.ArchiveDouble(doubles[turn]);
        }
    }
    bool operator==(const Numbers&) const = default;

    static constexpr int kTurns = 20;
    std::array<uint8_t, kTurns> bytes{};
    std::array<int16_t, kTurns> shorts{};
    std::array<int32_t, kTurns> ints{};
    std::array<float, kTurns> floats{};
    std::array<double, kTurns> doubles{};
};

TEST_F(Archive, NumbersAcrossTheEdgeOfTheBufferLoadWhole) {
    Numbers saved;
    for (int turn = 0; turn < Numbers::kTurns; ++turn) {
        // The largest value is 200 + 19 = 219, which still fits a byte but is above the range of a
        // signed one.
        saved.bytes[turn] = static_cast<uint8_t>(200 + turn);
        saved.shorts[turn] = static_cast<int16_t>(-300 * turn);
        // These reach -1330000, beyond 16 bits, so losing the upper half of an int would show.
        saved.ints[turn] = -70000 * turn;
        saved.floats[turn] = 0.5f + static_cast<float>(turn);
        saved.doubles[turn] = 0.1 * turn;
    }
    // A block before them moves the edge of the small buffer through every byte of a tag and its number.
    for (uint32_t offset = 0; offset < 12; ++offset) {
        std::string padding(offset, 'p');
        const std::string bytes = Save([&](CMedia& out) {
            out.ArchiveBlock(padding.data(), offset);
            // Transfer takes the fields by reference and is not const, so it works on a copy and
            // leaves the expected values alone.
            Numbers(saved).Transfer(out);
        });
        CMedia& in = Load(bytes);
        // A block stores no length, so the reader must ask for the same size that was written.
        in.ArchiveBlock(padding.data(), offset);
        Numbers loaded;
        loaded.Transfer(in);
        EXPECT_FALSE(in.HasFailed()) << offset;
        EXPECT_TRUE(loaded == saved) << offset;
    }
    EXPECT_THAT(TakeLog(), IsEmpty());
}

// A strict archive fails on a short read too, rather than print and go on: otherwise a save cut inside its last value
// would load as a success, with that value half read from the file and half left as it was.
TEST_F(Archive, ACutFileFailsAndLeavesNoValueHalfRead) {
    const Values saved = SampleValues();
    const std::string bytes = Save([&](CMedia& out) { Values(saved).Transfer(out); });
    // Every length short of the whole file is tried, from the empty file on. Even sizes load
    // tolerantly and odd ones strictly, which covers both modes in one pass.
    for (size_t size = 0; size < bytes.size(); ++size) {
        const bool tolerant = size % 2 == 0;
        CMedia& in = Load(bytes.substr(0, size), tolerant);
        Values loaded;
        loaded.Transfer(in);
        ASSERT_TRUE(in.HasFailed()) << size;
        // Both modes must fail, but only the strict one writes to the log.
        EXPECT_EQ(TakeLog().empty(), tolerant) << size;
        // A value is either untouched or complete. A double with only some of its bytes replaced
        // would equal neither side.
        EXPECT_TRUE(loaded.precise == 0.0 || loaded.precise == saved.precise) << size;
        EXPECT_TRUE(loaded.path.IsEmpty() || loaded.path == saved.path) << size;
        EXPECT_TRUE(loaded.point.IsZero() || loaded.point == saved.point) << size;
        // The axes come last in the file, so every cut damages them and they must keep their
        // default.
        EXPECT_EQ(loaded.axes, XMatrix3()) << size;
    }
}

TEST_F(Archive, AValueCutByTheEndOfTheFileReportsTheEndAndThenTheShortRead) {
    // The block asks for 400 bytes. With 2 present the end comes almost at once, and with 300 only
    // after a good part has been read. In both cases the caller's block must stay as it was.
    for (const std::string& tail : {std::string("ab"), std::string(300, 'x')}) {
        CMedia& in = Load(Words({5, 7, 20}) + tail);
        int32_t whole = 0;
        in.ArchiveInt(whole);
        std::string block(400, 'k');
        in.ArchiveBlock(block.data(), static_cast<uint32_t>(block.size()));
        EXPECT_TRUE(in.HasFailed() && whole == 7 && block == std::string(400, 'k')) << tail.size();
        EXPECT_THAT(TakeLog(), ElementsAre("Archiving fails (Loading::EOF?)", "Archiving fails (no space?)"))
            << tail.size();
    }
}

TEST_F(Archive, LoadsTextsAndBlocksIntoNewMemory) {
    std::string longText(1000, 't');
    CMedia& in = Load(Words({16, 6, 1000, 20}) + longText + Words({16, 6, 0xffffffff, 22, 6, 0, 20, 21, 77}));
    char* text = nullptr;
    // This pointer and the next start as non-null, so a null result proves that the load set them.
    // Their old target belongs to the string and must not be freed.
    char* null = longText.data();
    char* empty = longText.data();
    void* block = nullptr;
    // The limit counts the terminator: 1000 characters need 1001 bytes, which is also what the
    // account shows below.
    in.ArchiveCharPtr(text, 1001, true);
    in.ArchiveCharPtr(null, 1, true);
    in.ArchiveAllocText(empty, 1, MemoryTag::Client);
    in.ArchiveAllocBlock(block, 4, MemoryTag::Client);

    ASSERT_FALSE(in.HasFailed());
    EXPECT_EQ(text, longText);
    EXPECT_EQ(null, nullptr);
    EXPECT_EQ(empty, nullptr);
    EXPECT_EQ(*static_cast<int32_t*>(block), 77);
    EXPECT_EQ(engine.allocator.GetAccount(MemoryTag::Temporary).bytes, 1001u);
    // Only the block's 4 bytes are counted here, so the empty text took no memory.
    EXPECT_EQ(engine.allocator.GetAccount(MemoryTag::Client).bytes, 4u);
    // Memory that the archive allocated for a loaded value belongs to the caller.
    engine.allocator.Free(text);
    engine.allocator.Free(block);
}

TEST_F(Archive, RefusesLengthsBeyondTheBufferOrTheFile) {
    const std::string filler(300, 'x');
    // 128 characters leave no room for a terminator in 128 bytes. 200 lie in the file but not in
    // the buffer. The two large lengths would go wrong in careless arithmetic: 0x7fffffff + 1 is
    // negative as a signed number, and 0xfffffffe doubled wraps around in 32 bits.
    for (const uint32_t length : {128u, 200u, 0x7fffffffu, 0xfffffffeu}) {
        XString name("kept");
        Load(Words({10, 6, length, 20}) + filler).Archive(name);
        EXPECT_EQ(name, "kept");
        EXPECT_THAT(TakeLog(), ElementsAre(kTooLong, kTooLong)) << length;

        char buffer[128] = "kept";
        char* text = buffer;
        Load(Words({16, 6, length, 20}) + filler, true).ArchiveCharPtr(text, sizeof buffer, false);
        EXPECT_STREQ(buffer, "kept");

        char16_t* wide = nullptr;
        // The limit given below refuses nothing, so the file's size has to. Even the smallest
        // case, 128 wide characters, needs 256 bytes where only 200 remain.
        CMedia& in = Load(Words({17, 6, length, 20}) + filler.substr(0, 200), true);
        in.ArchiveStringPtr(wide, UINT32_MAX, true);
        EXPECT_TRUE(in.HasFailed() && !wide) << length;
    }
}

TEST_F(Archive, StopsAtAWrongTag) {
    CMedia& in = Load(Words({5, 1, 5, 2}));
    float real = 9.0f;
    int32_t integer = 9;
    in.ArchiveFloat(real);
    // The next tag in the file would suit an int, yet a failed archive reads nothing more, so the
    // integer keeps its 9.
    in.ArchiveInt(integer);
    EXPECT_TRUE(in.HasFailed() && real == 9.0f && integer == 9);
    EXPECT_EQ(TakeLog(), Lines(3, "CMedia::CheckIntegrity : corrupted file (tag 5 instead of 8)"));

    // Two bytes are too few for a tag. The mismatch is then reported with tag 23, and Contains
    // allows for other lines in the log.
    Load("ab").ArchiveInt(integer);
    EXPECT_THAT(TakeLog(), Contains("CMedia::CheckIntegrity : corrupted file (tag 23 instead of 5)"));
}

TEST_F(Archive, AWrongTagAnywhereInATripleLeavesItWhole) {
    const uint32_t one = std::bit_cast<uint32_t>(1.0f);
    // The words of a vector and of angles, and which of them is replaced by an int's tag.
    for (const uint32_t tag : {12u, 13u}) {
        // Index 0 is the tag of the whole triple, and 1, 3 and 5 are those of its three floats.
        for (const size_t wrong : {0u, 1u, 3u, 5u}) {
            std::vector<uint32_t> words = {tag, 8, one, 8, one, 8, one};
            words[wrong] = 5;
            std::string bytes;
            for (const uint32_t word : words) bytes += Words({word});
            CMedia& in = Load(bytes + Words({5, 7}));
            XVec3 point{2, 3, 4};
            XEuler angles{2, 3, 4};
            int32_t after = 0;
            tag == 12 ? in.ArchiveVec3(point) : in.ArchiveEuler(angles);
            in.ArchiveInt(after);
            EXPECT_TRUE(in.HasFailed() && after == 0) << tag << " " << wrong;
            // With the last tag wrong, two floats of 1.0 have already been read, and still none of
            // them may reach the caller's value.
            EXPECT_TRUE(point == (XVec3{2, 3, 4}) && angles == (XEuler{2, 3, 4})) << tag << " " << wrong;
            const std::string expected = std::to_string(wrong == 0 ? tag : 8u);
            EXPECT_EQ(TakeLog(),
                      Lines(3, "CMedia::CheckIntegrity : corrupted file (tag 5 instead of " + expected + ")"))
                << tag << " " << wrong;
        }
    }
}

TEST_F(Archive, OnlyATolerantArchiveStopsAtAWrongMark) {
    for (const bool tolerant : {false, true}) {
        // The mark is stored like a string. Its `%s` must appear in the log as it stands, which
        // shows that text from the file is not used as a format.
        CMedia& in = Load(Words({10, 6, 3, 20}) + "%s!", tolerant);
        in.Mark("new");
        EXPECT_EQ(in.HasFailed(), tolerant);
        // The strict archive logs the mismatch three times and carries on. The tolerant one fails
        // without a word.
        EXPECT_EQ(TakeLog(), Lines(tolerant ? 0 : 3, "CMedia::Mark : corrupted file (mark '%s!' instead of 'new')"));
    }
}

TEST_F(Archive, LoadsAnEventOrSkipsItWhenThePoolIsFull) {
    const std::string bytes = Save([](CMedia& out) {
        EventPtr event = g_EventPool.Take();
        event->eventType = 4;
        event->flags = 2;
        event->args.Parse("step");
        event->args.Add(1.5f);
        event->args.Add(XVec3{1, 2, 3});
        out.ArchiveEvent(event);
        out.ArchiveEvent(event);
        out.Mark("end");
    });
    while (g_EventPool.GetCount() < 255) g_EventPool.Alloc();

    CMedia& in = Load(bytes, true);
    EventPtr first;
    EventPtr second;
    in.ArchiveEvent(first);
    in.ArchiveEvent(second);
    // The mark matches only if the skipped event's bytes were read past. In a tolerant archive a
    // wrong position would count as a failure.
    in.Mark("end");
    ASSERT_TRUE(first && !second && !in.HasFailed());
    EXPECT_EQ(first->eventType, 4);
    EXPECT_EQ(first->flags, 2);
    EXPECT_TRUE(first->args[0].Equals("step") && first->args[1].Equals(1.5f) && first->args[2].Equals(XVec3{1, 2, 3}));
}

TEST_F(Archive, AnEndlessArgumentCountEndsWithTheFile) {
    EventPtr event;
    // The file ends right after the count 0xffffffff. Loading must stop at the first argument that
    // cannot be read instead of going round some four billion times.
    CMedia& in = Load(Words({18, 6, 1, 5, 0, 6, 0xffffffff}), true);
    in.ArchiveEvent(event);
    EXPECT_TRUE(in.HasFailed() && !event);
    // The event that was taken for the load has to go back to the pool.
    EXPECT_EQ(g_EventPool.GetCount(), 0);
}

TEST_F(Archive, ASaveThatFailsSaysSoAndLetsGoOfItsBuffer) {
    SKIP_WITHOUT_FULL_DISK();
    CMedia out;
    ASSERT_TRUE(out.OpenWrite("game", "sav"));
    out.Mark("longer than the disk has room for");
    {
        // The disk fills up only after Mark has returned, so the error has to come from Close
        // writing out what was buffered.
        const FullDisk fullDisk(8);
        out.Close();
    }

    EXPECT_TRUE(out.HasFailed());
    EXPECT_THAT(TakeLog(), ElementsAre("Archiving fails (no space?)"));
    // The archive still exists here, so it was Close, not the destructor, that released the buffer
    // despite the failure.
    EXPECT_EQ(engine.allocator.GetUsedMemory(), 0);
}

TEST_F(Archive, RefusesNamesThatDoNotFitOrLeaveTheFolder) {
    // These files exist so that the names below are refused for leaving the folder, not because
    // there is nothing to open.
    WriteFile("outside.sav", "");
    WriteFile("saves/sub/game.sav", "");
    // The path holds the folder and the name below 127 characters, or the name is refused rather than left out.
    const std::string longest(XString::kMaxLength - 1 - std::strlen(MakeUserPath("saves/")), 'n');
    EXPECT_TRUE(CMedia().OpenWrite(longest.c_str(), "sav"));
    // Reads the file that the line above created. That archive was a temporary, which ended with
    // its statement.
    EXPECT_TRUE(CMedia(/*tolerant=*/true).OpenRead(longest.c_str(), "sav"));
    // Both kinds of slash are tried, because Windows takes either as a separator. One letter more
    // than the longest name is already too many.
    for (const std::string& name : Lines{"../outside", "sub/game", "sub\\game", longest + "n", std::string(128, 'n')}) {
        CMedia archive;
        EXPECT_FALSE(archive.OpenWrite(name.c_str(), "sav")) << name;
        EXPECT_FALSE(archive.OpenRead(name.c_str(), "sav")) << name;
    }
    EXPECT_FALSE(CMedia().OpenRead("missing", "sav"));
}

}  // namespace
