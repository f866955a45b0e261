/*
 * Runs the platform layer against the live Windows system and checks its answers against direct
 * Win32 calls. The file tests share a fixture that gives each of them a fresh temporary folder to
 * work in. The clipboard and cursor picture tests first attach SystemWindow(), so that module
 * calls reach the real desktop, and end with Shutdown. Only one opener can hold the system's
 * clipboard at a time, so a test closes it before it calls the module again. A copy made by
 * another program during the run would upset these tests.
 */
#include <gmock/gmock.h>

#include <ctime>
#include <string_view>
#include <utility>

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
    // This is the working folder while a test runs, so the relative names in the tests resolve
    // inside it.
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
    // A drive letter comes first, so the path is absolute and in the system's own form.
    EXPECT_EQ(working[1], ':') << working;
}

TEST_F(System, ListsWithSizesAndTimesOfTheSystemsSearch) {
    ASSERT_TRUE(CreateFolders("areas/b"));
    ASSERT_TRUE(ReplaceFile("areas/Two.map", "22"));
    ASSERT_TRUE(ReplaceFile("areas/one.map", "1"));
    ASSERT_TRUE(ReplaceFile("areas/one.txt", "not a map"));

    // The order ignores case: by bytes, Two.map would come first, since T is 0x54 and o is 0x6f.
    const std::vector<FolderEntry> maps = ListFolder("areas/*.map");
    ASSERT_THAT(maps, ElementsAre(Field(&FolderEntry::name, "one.map"), Field(&FolderEntry::name, "Two.map")));
    EXPECT_EQ(maps[1].size, 2);
    // FolderEntry::modified counts nanoseconds from the same epoch as std::time. A minute's
    // tolerance covers the whole seconds of std::time and a file system that stores times
    // coarsely.
    const int64_t now = static_cast<int64_t>(std::time(nullptr)) * kNanosecondsPerSecond;
    EXPECT_LT(std::abs(maps[0].modified - now), 60 * kNanosecondsPerSecond);

    // The pattern *.* matches names without a dot as well, so folder b is listed along with the
    // two dot entries.
    EXPECT_THAT(ListFolder("areas\\*.*"),
                ElementsAre(Field(&FolderEntry::name, "."), Field(&FolderEntry::name, ".."),
                            Field(&FolderEntry::isFolder, true), Field(&FolderEntry::name, "one.map"),
                            Field(&FolderEntry::name, "one.txt"), Field(&FolderEntry::name, "Two.map")));
    EXPECT_TRUE(ListFolder("missing/*.*").empty());
}

TEST_F(System, ListsWhatTheSystemsSearchFindsInItsOrder) {
    for (const char* name : {"b.map", "_a.map", "C.map", "[c].map", "a.txt", "long.mapx"})
        ASSERT_TRUE(ReplaceFile(name, ""));
    // The expected list comes from the system itself, because the order of a search depends on the
    // volume's file system.
    std::vector<std::string> searched;
    WIN32_FIND_DATAA found{};
    const HANDLE search = FindFirstFileA("*.map", &found);
    ASSERT_NE(search, INVALID_HANDLE_VALUE);
    // FindFirstFileA has already filled in the first match, so it is stored before the next one is
    // asked for.
    do searched.emplace_back(found.cFileName);
    while (FindNextFileA(search, &found));
    FindClose(search);

    std::vector<std::string> listed;
    for (const FolderEntry& entry : ListFolder("*.map")) listed.push_back(entry.name);
    EXPECT_EQ(listed, searched);

    // A long name whose short name has the extension matches too, where the volume has short names.
    char shortName[MAX_PATH] = {};
    const bool hasShortName =
        GetShortPathNameA("long.mapx", shortName, MAX_PATH) > 0 && std::string_view(shortName).ends_with(".MAP");
    // Four names end in .map whatever the volume does: b, _a, C and [c]. The fifth is long.mapx,
    // found by its short name; a.txt never matches.
    EXPECT_EQ(listed.size(), hasShortName ? 5u : 4u) << shortName;
}

TEST_F(System, OpensAsAskedAndNeverAFolder) {
    ASSERT_TRUE(ReplaceFile("kept.txt", "kept"));
    // CreateNew refuses a file that exists, and EmptyExisting refuses one that does not.
    EXPECT_FALSE(File::Open("kept.txt", FileAccess::Write, FileCreation::CreateNew).IsOpen());
    EXPECT_FALSE(File::Open("absent.txt", FileAccess::Write, FileCreation::EmptyExisting).IsOpen());
    EXPECT_FALSE(File::Open(".", FileAccess::Read).IsOpen());
    // With read access alone the request to empty the file has no effect: it opens, and its
    // content is still there afterwards.
    EXPECT_TRUE(File::Open("kept.txt", FileAccess::Read, FileCreation::EmptyExisting).IsOpen());
    EXPECT_EQ(ReadWholeFile("kept.txt"), "kept");

    File file = File::Open("kept.txt", FileAccess::ReadWrite, FileCreation::EmptyExisting);
    ASSERT_TRUE(file.Write("abcdef"));
    // Six bytes were written, so two before the end is offset 4. Seek returns the new position
    // from the start.
    EXPECT_EQ(file.Seek(-2, SeekOrigin::End), 4);
    char end[3] = {};
    // Three bytes are asked for but two are left, and Read returns the smaller count. The third
    // byte of the array stays zero and ends the string for the next check.
    EXPECT_EQ(file.Read(end, 3), 2u);
    EXPECT_STREQ(end, "ef");
    EXPECT_EQ(file.Size(), 6);
    EXPECT_TRUE(file.Close());
    // A second Close has nothing left to close and reports that as false.
    EXPECT_FALSE(file.Close());
}

TEST_F(System, AFileBeingWrittenIsOpenToReadersOnlyWhenItSharesThem) {
    // The sharing rule lasts as long as the handle is open, so log and save must stay alive
    // through the checks below them. By default readers are let in, but a second writer is not.
    const File log = File::Create("kavlo.log");
    EXPECT_TRUE(File::Open("kavlo.log").IsOpen());
    EXPECT_FALSE(File::Open("kavlo.log", FileAccess::Write).IsOpen());

    const File save = File::Create("game.sav", FileSharing::None);
    EXPECT_FALSE(File::Open("game.sav").IsOpen());
}

TEST_F(System, AProtectedFileIsNotReplacedAndNothingIsLeftBeside) {
    ASSERT_TRUE(ReplaceFile("config.cfg", "old"));
    ASSERT_TRUE(SetFileAttributesA("config.cfg", FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(TryReplaceFile("config.cfg", "new"), Replacement::NotOpened);
    EXPECT_EQ(ReadWholeFile("config.cfg"), "old");
    // The read-only mark has to go first, or the replacement below would be refused like the one
    // above.
    SetFileAttributesA("config.cfg", FILE_ATTRIBUTE_NORMAL);

    EXPECT_TRUE(ReplaceFile("config.cfg", "new"));
    EXPECT_TRUE(RenameFile("config.cfg", "CONFIG.old"));
    EXPECT_EQ(ReadWholeFile("config.old"), "new");
    // The listing shows a single file, so neither the refused replacement nor the successful one
    // left a temporary file behind.
    EXPECT_THAT(ListFolder("*.*"), ElementsAre(Field(&FolderEntry::name, "."), Field(&FolderEntry::name, ".."),
                                               Field(&FolderEntry::name, "CONFIG.old")));
    EXPECT_TRUE(DeleteFile("config.old"));
    EXPECT_FALSE(Exists("config.old"));
}

TEST_F(System, TheSystemsLastErrorSurvivesFailedCallsInBetween) {
    SetLastError(ERROR_ACCESS_DENIED);
    {
        const KeepLastError kept;
        // The folders on the way are missing, not just the file, hence the error for a path and
        // not for a file.
        EXPECT_FALSE(File::Open("no/such/file").IsOpen());
        // Proves that the error really changed inside the scope; without this the check after it
        // could pass with nothing restored.
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
    }
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
}

TEST(Environment, ReadsVariablesAndFindsTheUsersFolders) {
    // An empty variable exists and must read as an empty string, while an absent one gives
    // nullopt. GetEnvironmentVariableA returns zero for both, so only the last error tells them
    // apart.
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

TEST(Clock, IsThePerformanceCounter) {
    LARGE_INTEGER frequency{};
    ASSERT_TRUE(QueryPerformanceFrequency(&frequency));
    EXPECT_EQ(ClockFrequency(), frequency.QuadPart);

    LARGE_INTEGER before{};
    LARGE_INTEGER after{};
    QueryPerformanceCounter(&before);
    // The module's reading is taken between two direct ones, so it must lie between them if it
    // comes from the same counter.
    const int64_t now = ReadSystemClock();
    QueryPerformanceCounter(&after);
    EXPECT_LE(before.QuadPart, now);
    EXPECT_LE(now, after.QuadPart);
}

TEST(Desktop, SharesTheClipboardsTextInTheCodePage) {
    AttachWindow(&SystemWindow());
    clipboard::SetText("\xcf\xf0\xe8\xe2\xe5\xf2");
    ASSERT_TRUE(OpenClipboard(nullptr));
    // The clipboard owns this block: it is locked for reading and unlocked again, but not freed.
    const auto* shared = static_cast<const char*>(GlobalLock(GetClipboardData(CF_TEXT)));
    ASSERT_TRUE(shared);
    EXPECT_STREQ(shared, "\xcf\xf0\xe8\xe2\xe5\xf2");
    GlobalUnlock(GetClipboardData(CF_TEXT));
    CloseClipboard();

    // Another program's copy replaces what the module put there.
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    // Six bytes hold the five letters and the closing zero that CF_TEXT needs.
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 6);
    std::copy_n("other", 6, static_cast<char*>(GlobalLock(block)));
    GlobalUnlock(block);
    // From here on the block belongs to the system, so the test does not free it.
    SetClipboardData(CF_TEXT, block);
    CloseClipboard();
    EXPECT_EQ(clipboard::GetText(), "other");

    // Every byte of the code page goes there and back, the unassigned 0x98 too, also once the process has let go.
    std::string everyByte;
    // Starts at 1, because a zero byte would end the text.
    for (int byte = 1; byte < 256; ++byte) everyByte += static_cast<char>(byte);
    clipboard::SetText(everyByte);
    ASSERT_TRUE(OpenClipboard(nullptr));
    const auto* kept = static_cast<const char*>(GlobalLock(GetClipboardData(CF_TEXT)));
    // A failed lock gives null, which cannot be compared as a string; the empty text makes the
    // check fail instead of crashing.
    EXPECT_EQ(kept ? kept : "", everyByte);
    GlobalUnlock(GetClipboardData(CF_TEXT));
    CloseClipboard();
    clipboard::Release();
    EXPECT_EQ(clipboard::GetText(), everyByte);
    Shutdown();
}

/// A window that counts the changes of the system's clipboard that it is told of.
class ClipboardListener {
public:
    ClipboardListener() {
        const WNDCLASSA type{.lpfnWndProc = Receive, .hInstance = GetModuleHandleA(nullptr), .lpszClassName = kClass};
        RegisterClassA(&type);
        // A message-only window: it is not shown, but it can still be sent clipboard notices.
        m_hWindow = CreateWindowExA(0, kClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, type.hInstance, nullptr);
        AddClipboardFormatListener(m_hWindow);
    }
    ~ClipboardListener() { DestroyWindow(m_hWindow); }
    ClipboardListener(const ClipboardListener&) = delete;
    ClipboardListener& operator=(const ClipboardListener&) = delete;

    /// The changes since the last call, once the system has had some time to tell of them.
    int TakeChanges() {
        // The notices arrive as messages, which reach Receive only when this thread dispatches
        // them. Ten rounds of 20 ms wait at least 200 ms, so a late second notice is counted too.
        for (int round = 0; round < kRounds; ++round) {
            MSG message{};
            while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
            Sleep(kRoundMs);
        }
        // Reading the count also resets it, so each call reports only what came after the one
        // before.
        return std::exchange(s_nChanges, 0);
    }

private:
    static constexpr const char* kClass = "KavloClipboardListener";
    static constexpr int kRounds = 10;
    static constexpr DWORD kRoundMs = 20;

    static LRESULT CALLBACK Receive(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_CLIPBOARDUPDATE) ++s_nChanges;
        return DefWindowProcA(window, message, wParam, lParam);
    }

    // Static, because the system calls Receive without an object; all listeners would share this
    // count.
    static inline int s_nChanges = 0;
    HWND m_hWindow = nullptr;
};

TEST(Desktop, PutsATextThereInOneOpeningOfTheClipboard) {
    AttachWindow(&SystemWindow());
    ClipboardListener listener;
    // Drops whatever was still pending, so that the next count covers SetText alone.
    listener.TakeChanges();
    clipboard::SetText("text");
    EXPECT_EQ(listener.TakeChanges(), 1);
    EXPECT_EQ(clipboard::GetText(), "text");

    // Emptying and then setting open it twice, and so change it twice.
    clipboard::Empty();
    // The length of 5 takes in the literal's closing zero.
    clipboard::SetData(clipboard::kText, std::string("more", 5));
    EXPECT_EQ(listener.TakeChanges(), 2);
    Shutdown();
}

TEST(Desktop, KeepsEveryFormatOnTheSystemsClipboard) {
    AttachWindow(&SystemWindow());
    const clipboard::Format format = clipboard::RegisterFormat("Kavlo controls");
    // Format names ignore case, and the equal number shows that the module's formats are the
    // system's own, not private ones.
    EXPECT_EQ(format, RegisterClipboardFormatA("KAVLO CONTROLS"));
    // The length is given because the block has zeros inside, where a plain literal would end
    // after its first byte.
    const std::string block("\3\0\0\0abc", 7);
    clipboard::SetText("text");
    clipboard::SetData(format, block);

    // Other programs see it there.
    ASSERT_TRUE(OpenClipboard(nullptr));
    const HANDLE shared = GetClipboardData(format);
    ASSERT_TRUE(shared);
    const auto* bytes = static_cast<const char*>(GlobalLock(shared));
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes, block.size()), block);
    GlobalUnlock(shared);
    CloseClipboard();

    EXPECT_TRUE(clipboard::HasFormat(format));
    // The system may hand back a block larger than the seven bytes stored, so only the start is
    // compared. A missing format becomes an empty string and fails the check.
    EXPECT_EQ(clipboard::GetData(format).value_or("").substr(0, block.size()), block);
    EXPECT_EQ(clipboard::GetText(), "text");
    clipboard::Empty();
    EXPECT_FALSE(clipboard::HasFormat(format));
    EXPECT_EQ(clipboard::CountFormats(), 0);
    Shutdown();
}

TEST(Desktop, MakesCursorsOfPicturesAndReadsTheSystemsArrow) {
    AttachWindow(&SystemWindow());
    // The pixels start as zero, fully transparent, and one is then made opaque red; the top byte
    // is the alpha.
    CursorPicture picture{.width = 32, .height = 32, .hotSpot = {3, 5}, .pixels = std::vector<uint32_t>(32 * 32)};
    picture.pixels[0] = 0xffff0000;
    {
        const std::optional<Cursor> made = Cursor::Create(picture);
        ASSERT_TRUE(made);
        ICONINFO icon{};
        ASSERT_TRUE(GetIconInfo(ToSystemCursor(made->Handle()), &icon));
        EXPECT_EQ(icon.xHotspot, 3u);
        EXPECT_EQ(icon.yHotspot, 5u);
        // GetIconInfo makes new bitmaps for its caller, which leak unless they are deleted here.
        DeleteObject(icon.hbmColor);
        DeleteObject(icon.hbmMask);
    }

    const std::optional<Cursor> arrow = Cursor::StandardArrow();
    ASSERT_TRUE(arrow);
    // The system's arrow is a shared cursor, so loading it again gives the same handle.
    EXPECT_EQ(ToSystemCursor(arrow->Handle()), LoadCursorA(nullptr, IDC_ARROW));
    ASSERT_TRUE(arrow->Picture());
    const CursorPicture& seen = *arrow->Picture();
    EXPECT_GT(seen.width, 0);
    EXPECT_EQ(seen.pixels.size(), static_cast<size_t>(seen.width * seen.height));
    // Black counts as transparent, so the arrow's white inside is all that stays.
    EXPECT_THAT(seen.pixels, testing::Contains(0xffffffffu));
    // A pixel is either fully clear or fully opaque; nothing in between may come out of the
    // conversion.
    EXPECT_THAT(seen.pixels, testing::Each(testing::AnyOf(0u, testing::Ge(0xff000000u))));
    Shutdown();
}

/// A ".cur" file of one 32 by 32 picture at 32 bits a pixel: white on black, but for one red pixel at the top left.
std::string CursorFile(uint16_t hotX, uint16_t hotY) {
    constexpr int kSide = 32;
    std::string file;
    // Appends the value's bytes as they lie in memory, little-endian as the format wants. The
    // argument's type sets the field's width, so the casts in the calls below matter.
    const auto put = [&file](auto value) { file.append(reinterpret_cast<const char*>(&value), sizeof value); };
    put(uint16_t{0}), put(uint16_t{2}), put(uint16_t{1});
    put(uint8_t{kSide}), put(uint8_t{kSide}), put(uint16_t{0}), put(hotX), put(hotY);
    const uint32_t pixelBytes = kSide * kSide * 4;
    const uint32_t maskBytes = kSide * kSide / 8;
    // The picture takes 40 + 4096 + 128 = 4264 bytes and starts at offset 22, after the 6-byte
    // header and one 16-byte entry.
    put(40 + pixelBytes + maskBytes), put(uint32_t{22});
    // The height is doubled to 64 because it counts the rows of the colours and of the mask
    // together.
    put(uint32_t{40}), put(int32_t{kSide}), put(int32_t{2 * kSide}), put(uint16_t{1}), put(uint16_t{32});
    // Six zero fields bring the 16 bytes written so far to the header's 40.
    for (int i = 0; i < 6; ++i) put(uint32_t{0});
    // Rows from the bottom; the left half is white.
    for (int y = kSide - 1; y >= 0; --y) {
        for (int x = 0; x < kSide; ++x) put(y == 0 && x == 0 ? 0xffff0000u : x < kSide / 2 ? 0xffffffffu : 0xff000000u);
    }
    // Zero mask bits mark every pixel as drawn, so black is part of the picture in the file.
    file.append(maskBytes, '\0');
    return file;
}

TEST(Desktop, LoadsCursorFilesItselfAndReadsTheirPicturesBack) {
    const TemporaryFolder folder;
    ASSERT_TRUE(ReplaceFile("pointer.cur", CursorFile(5, 7)));
    // This reader finds nothing, so a successful load shows that the file was read without its
    // help.
    const auto unread = [](const char*) -> std::optional<std::string> { return std::nullopt; };
    AttachWindow(&SystemWindow());
    HCURSOR freed = nullptr;
    {
        const std::optional<Cursor> loaded = Cursor::LoadFile("pointer.cur", unread);
        ASSERT_TRUE(loaded);
        ASSERT_TRUE(loaded->Picture());
        const CursorPicture& picture = *loaded->Picture();
        EXPECT_EQ(picture.hotSpot, (Point{5, 7}));
        ASSERT_EQ(picture.width, 32);
        ASSERT_EQ(picture.pixels.size(), 32u * 32u);
        EXPECT_EQ(picture.pixels[0], 0xffff0000u);
        // Index 33 is row 1, column 1, in the white half; index 31 is the last pixel of row 0, in
        // the black half.
        EXPECT_EQ(picture.pixels[33], 0xffffffffu);
        EXPECT_EQ(picture.pixels[31], 0u);  // black is transparent
        EXPECT_FALSE(Cursor::LoadFile("missing.cur", unread));

        // The cursor that the system shows now is read back too.
        ::SetCursor(ToSystemCursor(loaded->Handle()));
        const std::optional<Cursor> borrowed = Cursor::BorrowCurrent();
        ASSERT_TRUE(borrowed);
        EXPECT_EQ(borrowed->Handle(), loaded->Handle());
        ASSERT_TRUE(borrowed->Picture());
        EXPECT_EQ(borrowed->Picture()->hotSpot, (Point{5, 7}));
        ::SetCursor(LoadCursorA(nullptr, IDC_ARROW));
        // Kept past the scope to ask about the handle after its owner is gone; the arrow was put
        // back first so that the cursor is not destroyed while shown.
        freed = ToSystemCursor(loaded->Handle());
    }
    // The loaded cursor goes with its owner; the system's shared arrow stays.
    ICONINFO icon{};
    EXPECT_FALSE(GetIconInfo(freed, &icon));
    // Destroys a Cursor that holds the shared arrow, which must still answer on the next line.
    Cursor::StandardArrow().reset();
    ASSERT_TRUE(GetIconInfo(LoadCursorA(nullptr, IDC_ARROW), &icon));
    DeleteObject(icon.hbmColor);
    DeleteObject(icon.hbmMask);
    Shutdown();
}

TEST(Desktop, ShowsAndHidesTheCursorWhateverItsCount) {
    // The system tells of the cursor of the foreground window's thread.
    const HWND window =
        CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 64, 64, nullptr, nullptr, nullptr, nullptr);
    SetForegroundWindow(window);
    IWindow& desktop = SystemWindow();
    // The system keeps a count and shows the cursor from zero up. From 0, plain calls would give
    // -1, 0, 1, 0, 1, leaving the cursor visible after the second hide; the repeated true checks
    // that one hide is still enough.
    for (const bool show : {false, true, true, false, true}) {
        EXPECT_TRUE(desktop.ShowCursor(show)) << show;
        EXPECT_EQ(desktop.IsCursorShown(), show) << show;
    }
    DestroyWindow(window);
}

}  // namespace
}  // namespace platform
