#include <gmock/gmock.h>

#include <ctime>

#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/Cursor.h"
#include "platform/Environment.h"
#include "platform/File.h"
#include "platform/FileSystem.h"
#include "platform/LastError.h"
#include "platform/Path.h"
#include "platform/win32/CursorHandles.h"
#include "tests/support/TemporaryFolder.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::Field;

constexpr int64_t kNanosecondsPerSecond = 1'000'000'000;

class System : public testing::Test {
protected:
    TemporaryFolder folder;
};

TEST_F(System, PathsTakeEitherSeparatorAndAnyCaseAndComeBackNative) {
    EXPECT_EQ(kPathSeparator, '\\');
    ASSERT_TRUE(CreateFolders("Saves/Slot"));
    ASSERT_TRUE(ReplaceFile("Saves/Slot/Game.JSV", "state"));
    EXPECT_EQ(ReadWholeFile("saves\\slot\\game.jsv"), "state");
    EXPECT_TRUE(IsFolder("SAVES\\Slot"));

    const std::string working = WorkingFolder();
    EXPECT_EQ(working, folder.GetPath());
    EXPECT_EQ(working.find('/'), std::string::npos) << working;
    EXPECT_EQ(working[1], ':') << working;
}

TEST_F(System, ListsWithSizesAndTimesOfTheSystemsSearch) {
    ASSERT_TRUE(CreateFolders("areas/b"));
    ASSERT_TRUE(ReplaceFile("areas/Two.map", "22"));
    ASSERT_TRUE(ReplaceFile("areas/one.map", "1"));
    ASSERT_TRUE(ReplaceFile("areas/one.mapx", "not a map"));

    const std::vector<FolderEntry> maps = ListFolder("areas/*.map");
    ASSERT_THAT(maps, ElementsAre(Field(&FolderEntry::name, "one.map"), Field(&FolderEntry::name, "Two.map")));
    EXPECT_EQ(maps[1].size, 2);
    const int64_t now = static_cast<int64_t>(std::time(nullptr)) * kNanosecondsPerSecond;
    EXPECT_LT(std::abs(maps[0].modified - now), 60 * kNanosecondsPerSecond);

    EXPECT_THAT(ListFolder("areas\\*.*"),
                ElementsAre(Field(&FolderEntry::name, "."), Field(&FolderEntry::name, ".."),
                            Field(&FolderEntry::isFolder, true), Field(&FolderEntry::name, "one.map"),
                            Field(&FolderEntry::name, "one.mapx"), Field(&FolderEntry::name, "Two.map")));
    EXPECT_TRUE(ListFolder("missing/*.*").empty());
}

TEST_F(System, OpensAsAskedAndNeverAFolder) {
    ASSERT_TRUE(ReplaceFile("kept.txt", "kept"));
    EXPECT_FALSE(File::Open("kept.txt", FileAccess::Write, FileCreation::CreateNew).IsOpen());
    EXPECT_FALSE(File::Open("absent.txt", FileAccess::Write, FileCreation::EmptyExisting).IsOpen());
    EXPECT_FALSE(File::Open(".", FileAccess::Read).IsOpen());
    EXPECT_TRUE(File::Open("kept.txt", FileAccess::Read, FileCreation::EmptyExisting).IsOpen());
    EXPECT_EQ(ReadWholeFile("kept.txt"), "kept");

    File file = File::Open("kept.txt", FileAccess::ReadWrite, FileCreation::EmptyExisting);
    ASSERT_TRUE(file.Write("abcdef"));
    EXPECT_EQ(file.Seek(-2, SeekOrigin::End), 4);
    char end[3] = {};
    EXPECT_EQ(file.Read(end, 3), 2u);
    EXPECT_STREQ(end, "ef");
    EXPECT_EQ(file.Size(), 6);
    EXPECT_TRUE(file.Close());
    EXPECT_FALSE(file.Close());
}

TEST_F(System, AProtectedFileIsNotReplacedAndNothingIsLeftBeside) {
    ASSERT_TRUE(ReplaceFile("config.cfg", "old"));
    ASSERT_TRUE(SetFileAttributesA("config.cfg", FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(TryReplaceFile("config.cfg", "new"), Replacement::NotOpened);
    EXPECT_EQ(ReadWholeFile("config.cfg"), "old");
    SetFileAttributesA("config.cfg", FILE_ATTRIBUTE_NORMAL);

    EXPECT_TRUE(ReplaceFile("config.cfg", "new"));
    EXPECT_TRUE(RenameFile("config.cfg", "CONFIG.old"));
    EXPECT_EQ(ReadWholeFile("config.old"), "new");
    EXPECT_THAT(ListFolder("*.*"), ElementsAre(Field(&FolderEntry::name, "."), Field(&FolderEntry::name, ".."),
                                               Field(&FolderEntry::name, "CONFIG.old")));
    EXPECT_TRUE(DeleteFile("config.old"));
    EXPECT_FALSE(Exists("config.old"));
}

TEST_F(System, TheSystemsLastErrorSurvivesFailedCallsInBetween) {
    SetLastError(ERROR_ACCESS_DENIED);
    {
        const KeepLastError kept;
        EXPECT_FALSE(File::Open("no/such/file").IsOpen());
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
    }
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
}

TEST(Environment, ReadsVariablesAndFindsTheUsersFolders) {
    SetEnvironmentVariableA("KAVLO_TEST_EMPTY", "");
    SetEnvironmentVariableA("KAVLO_TEST_VALUE", "\xcf\xf0\xe8\xe2\xe5\xf2 1");
    EXPECT_EQ(ReadEnvironment("KAVLO_TEST_EMPTY"), "");
    EXPECT_EQ(ReadEnvironment("KAVLO_TEST_VALUE"), "\xcf\xf0\xe8\xe2\xe5\xf2 1");
    EXPECT_EQ(ReadEnvironment("KAVLO_TEST_ABSENT"), std::nullopt);

    const std::optional<std::string> documents = DocumentsFolder();
    ASSERT_TRUE(documents);
    EXPECT_TRUE(IsFolder(*documents)) << *documents;
    EXPECT_GT(PhysicalMemory(), 0u);
}

TEST(Clock, CountsTheSystemsTimeInNanoseconds) {
    const int64_t before = ReadSystemClock();
    Sleep(50);
    const int64_t elapsed = ReadSystemClock() - before;
    EXPECT_GT(elapsed, kNanosecondsPerSecond / 25);
    EXPECT_LT(elapsed, kNanosecondsPerSecond * 2);
}

TEST(Desktop, SharesTheClipboardsTextInTheCodePage) {
    AttachWindow(&SystemWindow());
    clipboard::SetText("\xcf\xf0\xe8\xe2\xe5\xf2");
    ASSERT_TRUE(OpenClipboard(nullptr));
    const auto* shared = static_cast<const char*>(GlobalLock(GetClipboardData(CF_TEXT)));
    ASSERT_TRUE(shared);
    EXPECT_STREQ(shared, "\xcf\xf0\xe8\xe2\xe5\xf2");
    GlobalUnlock(GetClipboardData(CF_TEXT));
    CloseClipboard();

    // Another program's copy replaces what the module put there.
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 6);
    std::copy_n("other", 6, static_cast<char*>(GlobalLock(block)));
    GlobalUnlock(block);
    SetClipboardData(CF_TEXT, block);
    CloseClipboard();
    EXPECT_EQ(clipboard::GetText(), "other");
    Shutdown();
}

TEST(Desktop, MakesCursorsOfPicturesAndReadsTheSystemsArrow) {
    AttachWindow(&SystemWindow());
    CursorPicture picture{.width = 32, .height = 32, .hotSpot = {3, 5}, .pixels = std::vector<uint32_t>(32 * 32)};
    picture.pixels[0] = 0xffff0000;
    {
        const std::optional<Cursor> made = Cursor::Create(picture);
        ASSERT_TRUE(made);
        ICONINFO icon{};
        ASSERT_TRUE(GetIconInfo(ToSystemCursor(made->Handle()), &icon));
        EXPECT_EQ(icon.xHotspot, 3u);
        EXPECT_EQ(icon.yHotspot, 5u);
        DeleteObject(icon.hbmColor);
        DeleteObject(icon.hbmMask);
    }

    const std::optional<Cursor> arrow = Cursor::StandardArrow();
    ASSERT_TRUE(arrow);
    EXPECT_EQ(ToSystemCursor(arrow->Handle()), LoadCursorA(nullptr, IDC_ARROW));
    ASSERT_TRUE(arrow->Picture());
    const CursorPicture& seen = *arrow->Picture();
    EXPECT_GT(seen.width, 0);
    EXPECT_EQ(seen.pixels.size(), static_cast<size_t>(seen.width * seen.height));
    // Black counts as transparent, so the arrow's white inside is all that stays.
    EXPECT_THAT(seen.pixels, testing::Contains(0xffffffffu));
    EXPECT_THAT(seen.pixels, testing::Each(testing::AnyOf(0u, testing::Ge(0xff000000u))));
    Shutdown();
}

TEST(Desktop, ShowsAndHidesTheCursorWhateverItsCount) {
    // The system tells of the cursor of the foreground window's thread.
    const HWND window =
        CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 64, 64, nullptr, nullptr, nullptr, nullptr);
    SetForegroundWindow(window);
    IWindow& desktop = SystemWindow();
    for (const bool show : {false, true, true, false, true}) {
        desktop.ShowCursor(show);
        EXPECT_EQ(desktop.IsCursorShown(), show) << show;
    }
    DestroyWindow(window);
}

}  // namespace
}  // namespace platform
