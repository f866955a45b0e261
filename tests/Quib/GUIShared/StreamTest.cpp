#include <cstdio>
#include <utility>
#include <vector>

#include "Quib/GUIShared/StdAdvIOStream.h"
#include "base/SmartStr.h"
#include "platform/FileSystem.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/ToolkitRig.h"

namespace {

using testing::ElementsAre;

/// Fails every transfer with -999, and writes down which hooks that reaches.
class FailingStream : public CAdvIOStream {
public:
    std::string hooks;

private:
    void OnBeforeRead(void*, int) override { hooks += "before;"; }
    void OnAfterRead(void*, int) override { hooks += "after;"; }
    void OnBeforeWrite(const void*, int) override { hooks += "before write;"; }
    void OnAfterWrite(const void*, int) override { hooks += "after write;"; }
    void OnError(const TSmartStr& message, int code) override { hooks += Format("%s %d;", message, code); }
    void OnFatalError(const TSmartStr&, int code) override { hooks += Format("fatal %d;", code); }
    int OnReport(const TSmartStr&, int number) override {
        hooks += Format("report %d;", number);
        return 0;
    }
};

TEST(StreamPolicy, TheFlagsSayWhatAFailureDoes) {
    const struct {
        uint32_t flags;
        int code;
        const char* hooks;
    } rows[] = {
        {0x0000, -999, "before;Read Failure -1000;report 158;after;"},
        {0x0002, -999, "before write;Write Failure -1001;report 158;after write;"},
        {0x0501, -1000, "before;"},
        {0x0102, -1000, "before write;"},
        {0x0401, 0, "before;"},
        {0x0402, 0, "before write;"},
        {0x5801, -999, "Read Failure -1000;fatal -1;report 158;"},
        {0x5002, -999, "Write Failure -1001;report 158;"},
        {0x0003, -1, ""},
    };
    for (const auto& row : rows) {
        FailingStream stream;
        char byte = 0;
        EXPECT_EQ(stream.Transfer(&byte, 1, row.flags), row.code) << std::hex << row.flags;
        EXPECT_EQ(stream.hooks, row.hooks);
    }
}

TEST(StreamPolicy, FlagWordsFallBackOnTheDefaults) {
    CAdvIOStream stream;
    stream.SetDefaultTransferFlags(0x412);
    for (auto [flags, resolved] : {std::pair(0x40000000u, 0x402u), {0x40000111, 0x401}, {0x1F0, 0x102}, {0x11, 0x11}}) {
        stream.ResolveTransferFlags(flags);
        EXPECT_EQ(flags, resolved);
    }
    for (auto [flags, resolved] : {std::pair(0x40000F10u, 0x40000012u), {0x171, 0x141}, {0x10000181, 0x20000001}}) {
        stream.ResolveFormatFlags(flags);
        EXPECT_EQ(flags, resolved);
    }
}

/// Writes down every seek as origin and offset, and stands at 5 in a stream of 9; a seek at `failingSeek` fails.
class SeekingStream : public CAdvIOStream {
public:
    std::vector<std::pair<int, int>> seeks;
    std::vector<uint32_t> flagWords;
    size_t failingSeek = SIZE_MAX;

    int Seek(SeekOrigin origin, int offset, int* position, uint32_t flags) override {
        seeks.emplace_back(static_cast<int>(origin), offset);
        flagWords.push_back(flags);
        if (seeks.size() - 1 == failingSeek) {
            *position = -1;
            return -1;
        }
        *position = origin == SeekOrigin::End ? 9 : origin == SeekOrigin::Current ? 5 : offset;
        return 0;
    }
};

TEST(StreamPolicy, SizeAndPositionAreFoundBySeekingAndTheStreamIsSetBack) {
    using Seeks = std::vector<std::pair<int, int>>;
    SeekingStream stream;
    int size = 0;
    EXPECT_EQ(stream.GetSize(&size), 0);
    EXPECT_EQ(size, 9);
    EXPECT_EQ(stream.seeks, (Seeks{{1, 0}, {2, 0}, {0, 5}}));

    stream.seeks.clear();
    int position = 0;
    EXPECT_EQ(stream.GetPosition(&position), 0);
    EXPECT_EQ(position, 5);
    EXPECT_EQ(stream.seeks, (Seeks{{1, 0}, {1, 0}, {0, 5}}));
    // Every seek of these takes the stream's defaults.
    EXPECT_THAT(stream.flagWords, testing::Each(0x40000000u));

    // A failure ends it where it is, with the failure's code.
    for (const size_t failing : {0u, 1u}) {
        SeekingStream failed;
        failed.failingSeek = failing;
        EXPECT_EQ(failed.GetSize(&size), -1);
        EXPECT_EQ(size, -1);
        failed.seeks.clear();
        failed.failingSeek = failing;
        EXPECT_EQ(failed.GetPosition(&position), -1);
        EXPECT_EQ(position, -1);
        EXPECT_EQ(failed.seeks.size(), failing + 1);
    }
}

class FileStream : public ToolkitTest {
protected:
    FileStream() : folder(MakeUniqueFolder(testing::TempDir() + "kavlo-")) {}
    ~FileStream() override {
        platform::DeleteFile(Path());
        std::remove(folder.c_str());
    }

    std::string Path() const { return folder + "/data.bin"; }
    int Open(uint32_t mode) { return stream.Open(Path().c_str(), mode); }

    std::string folder;
    CStdAdvIOStream stream;
};

TEST_F(FileStream, OneRoutineSavesAndLoads) {
    const auto transfer = [&](int32_t& number, TSmartStr& text, uint32_t direction) {
        EXPECT_EQ(stream.TransferInt32(&number, direction), 0);
        EXPECT_EQ(stream.TransferText(text, kTransferUseDefaults, direction), -999);
        EXPECT_EQ(stream.TransferText(text, kFormatZeroTerminated | kFormatAnsi, direction), 0);
    };
    ASSERT_EQ(Open(0x10304), 0);
    int32_t number = 0x01020304;
    TSmartStr text("ab");
    transfer(number, text, kTransferWrite);
    EXPECT_EQ(platform::ReadWholeFile(Path()), std::string("\4\3\2\1ab\0", 7));

    number = 0;
    text = "old";
    stream.SetPosition(0);
    transfer(number, text, 0);
    EXPECT_EQ(number, 0x01020304);
    EXPECT_STREQ(text.c_str(), "ab");
    EXPECT_EQ(stream.TransferCString(text, 3), -998);
}

TEST_F(FileStream, AShortReadFailsAndAskingForTheSizeDoesNotMove) {
    ASSERT_TRUE(platform::ReplaceFile(Path(), "abcdef"));
    int size = 0;
    EXPECT_EQ(stream.GetSize(&size), -1);
    EXPECT_EQ(size, -1);
    int position = 7;  // without a file there is nothing to seek, and no position to give
    EXPECT_EQ(stream.Seek(SeekOrigin::Start, 0, &position), -1);
    EXPECT_EQ(position, 7);

    ASSERT_EQ(stream.Open((folder + "\\DATA.BIN").c_str(), 0x10102), 0);
    stream.SetPosition(2);
    EXPECT_EQ(stream.GetSize(&size), 0);
    EXPECT_EQ(size, 6);
    char bytes[11] = {};
    EXPECT_EQ(stream.Read(bytes, 10), -1);
    EXPECT_STREQ(bytes, "cdef");
    EXPECT_EQ(stream.Write("x", 1), -1);
}

TEST_F(FileStream, TheModeDecidesAboutAnExistingFile) {
    const struct {
        uint32_t mode;
        int code;
        const char* left;
    } rows[] = {{0x301, -1, "old"},
                {0x302, 0, "old"},
                {0x306, 0, ""},
                {0x200, 0, ""},
                {0x102, 0, "old"},
                // Reading only changes nothing about emptying.
                {0x100, 0, ""},
                {0x104, 0, ""},
                {0x106, 0, ""}};
    for (const auto& row : rows) {
        ASSERT_TRUE(platform::ReplaceFile(Path(), "old"));
        EXPECT_EQ(Open(row.mode), row.code) << std::hex << row.mode;
        EXPECT_EQ(stream.Close(), row.code) << std::hex << row.mode;
        EXPECT_EQ(platform::ReadWholeFile(Path()), row.left) << std::hex << row.mode;
    }
}

TEST_F(FileStream, ReadingAndEmptyingCreatesAMissingFileThatItCannotWrite) {
    ASSERT_EQ(Open(0x104), 0);
    char byte = 0;
    EXPECT_EQ(stream.Read(&byte, 1), -1);
    EXPECT_EQ(stream.Write("x", 1), -1);
    EXPECT_EQ(stream.Close(), 0);
    EXPECT_EQ(platform::ReadWholeFile(Path()), "");
}

TEST_F(FileStream, OnlyThePlatformsRefusalIsReported) {
    EXPECT_EQ(Open(0x10102), -1);
    EXPECT_EQ(stream.Open(folder.c_str(), 0x10304), -1);
    EXPECT_EQ(Open(0x10304), 0);
    EXPECT_EQ(Open(0x10304), -1);
    EXPECT_THAT(TakeErrors(), ElementsAre("failure to open stream '" + folder + "'"));
}

TEST_F(FileStream, ASecondOpenerGetsOnlyWhatTheFirstShares) {
    // Linux locks no file against other openers: there every second open succeeds.
#ifdef _WIN32
    constexpr bool kSystemLocks = true;
#else
    constexpr bool kSystemLocks = false;
#endif
    const struct {
        uint32_t first, second;
        bool allowed;
    } rows[] = {
        {0x10102, 0x10102, true},  {0x10102, 0x10302, false},  // the first reads and lets nobody write
        {0x10304, 0x10102, false},                             // the first writes, and the second does not let it
        {0x10304, 0x30102, true},  {0x00102, 0x10102, false}, {0x20102, 0x10102, false}, {0x20102, 0x10202, true},
        {0x30102, 0x30302, true},  {0x10102, 0x10104, false},  // emptying writes, even when the second only reads
    };
    for (const auto& row : rows) {
        ASSERT_TRUE(platform::ReplaceFile(Path(), "old"));
        CStdAdvIOStream first;
        CStdAdvIOStream second;
        ASSERT_EQ(first.Open(Path().c_str(), row.first), 0);
        const bool allowed = row.allowed || !kSystemLocks;
        EXPECT_EQ(second.Open(Path().c_str(), row.second), allowed ? 0 : -1)
            << std::hex << row.first << " " << row.second;
        EXPECT_EQ(TakeErrors().size(), allowed ? 0u : 1u);
    }
}

}  // namespace
