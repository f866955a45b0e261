/*
 * Checks the platform's file layer against a real disk: name lookup, listing, opening, replacing
 * and creating folders. The Files fixture gives each test its own working folder, sets files up
 * through the standard library with their exact native names, and then reaches them through the
 * platform calls with other case, separators or code page text. Comparing the two sides shows
 * whether a path led to the existing file or to a new one beside it.
 */
#include "platform/FileSystem.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "platform/AnsiLiteral.h"
#include "platform/Environment.h"
#include "platform/File.h"
#include "platform/Path.h"
#include "tests/support/FullDisk.h"
#include "tests/support/TemporaryFolder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ElementsAre;

/// Runs each test in an empty working folder, whose name the code page cannot hold.
class Files : public testing::Test {
protected:
    Files() { fs::current_path(m_root); }

    ~Files() override {
        // The process must leave the folder first, since Windows does not remove a folder that is
        // somebody's working folder.
        fs::current_path(m_previous);
        fs::remove_all(m_root);
    }

    // Takes the native name literally and bypasses ResolvePath, so two names that differ only in
    // case stay two files. An existing file is overwritten.
    static void Put(const fs::path& native, const char* content = "") {
        if (native.has_parent_path()) fs::create_directories(native.parent_path());
        std::ofstream(native) << content;
    }

    static std::vector<std::string> Names(std::string_view pattern) {
        std::vector<std::string> names;
        for (const FolderEntry& entry : ListFolder(pattern)) names.push_back(entry.name);
        return names;
    }

    // Set before the constructor body changes the working folder, so it still holds the folder to
    // return to.
    const fs::path m_previous = fs::current_path();
    std::string m_root = MakeUniqueFolder(testing::TempDir() + "kavlo-é-");
};

TEST_F(Files, PathsMatchWithoutRegardToCaseOrSeparator) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows matches names without regard to case itself, and ResolvePath hands a path on as it is";
#endif
    Put("Ui/Main.form");
    // With both spellings on disk, the one that matches exactly has to win.
    Put("Ui/MAIN.form");
    Put("Сейвы/Ёж.jsv");
    // These bytes are not valid UTF-8. The sixth case finds the file through an upper-case code
    // page path and expects the bytes back unchanged.
    Put("\xe0\xe1.old");
    // Parts that exist take their spelling from the disk, and those that do not keep the caller's:
    // ui\New\File becomes Ui/New/File.
    const std::pair<const char*, const char*> cases[] = {
        {"ui\\Main.form", "Ui/Main.form"}, {"UI/MAIN.form", "Ui/MAIN.form"},
        {"ui\\New\\File", "Ui/New/File"},  {"сейвы\\ёЖ.JSV"_ansi, "Сейвы/Ёж.jsv"},
        {"./ui/../uI/", "./Ui/../Ui/"},    {"АБ.old"_ansi, "\xe0\xe1.old"},
        {"Новый"_ansi, "Новый"},           {"", ""},
    };
    for (const auto& [path, native] : cases) EXPECT_EQ(ResolvePath(path), native);
    EXPECT_TRUE(Exists(WorkingFolder() + "\\СЕЙВЫ"_ansi));
}

TEST_F(Files, TheCacheNoticesChangesMadeByOthers) {
#ifdef _WIN32
    GTEST_SKIP() << "MinGW's C++ library cannot set a folder's time";
#endif
    Put("data/One");
    // An hour in the past makes sure that the rename below gives the folder a visibly different
    // time, however coarse the clock is.
    fs::last_write_time("data", fs::last_write_time("data") - 1h);
    EXPECT_TRUE(Exists("data/one"));
    EXPECT_FALSE(Exists("data/two"));

    fs::rename("data/One", "data/Two");
    EXPECT_FALSE(Exists("data/one"));
    EXPECT_TRUE(Exists("data/two"));

    // A second change within one tick of the file clock.
    const auto time = fs::last_write_time("data");
    Put("data/Three");
    // With the old time put back, the folder's time alone cannot reveal the new file, yet the
    // lookup must find it.
    fs::last_write_time("data", time);
    EXPECT_TRUE(Exists("data/three"));
}

TEST(Pattern, MatchesStarsAndQuestionMarks) {
    // As on Windows, *.* also matches a name without a dot. A question mark needs exactly one
    // character, while a star may match none.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"readme", "*.*", true}, {"a.JSV", "*.jsv", true}, {"a.jsv.bak", "*.jsv", false}, {"a.j.jsv", "*.jsv", true},
        {"ab", "a?", true},      {"a", "a?", false},       {"abcbd", "a*b*d**", true},    {"a", "", false},
    };
    for (const auto& [name, pattern, matches] : cases) EXPECT_EQ(MatchesPattern(name, pattern), matches) << name;
}

TEST_F(Files, ListsDotsFirstAndThenNamesInOrder) {
#ifdef _WIN32
    GTEST_SKIP()
        << "Windows lists in its own order, which tests/platform/win32 checks, and MinGW's C++ library makes no "
           "symbolic links";
#endif
    for (const char* name : {"d/b.jsv", "d/C.JSV", "d/!a", "d/Я.jsv", "d/Sub/x"}) Put(name, "12345");
    // The target is relative to the link's own folder, so d/link leads to d/Sub.
    fs::create_directory_symlink("Sub", "d/link");
    fs::last_write_time("d/b.jsv", fs::last_write_time("d/C.JSV") + 1ms);

    EXPECT_THAT(Names("D\\*.*"), ElementsAre(".", "..", "!a", "b.jsv", "C.JSV", "link", "Sub", "Я.jsv"_ansi));
    // Without a wildcard the last part matches only the link itself, which counts as a folder
    // because its target is one.
    EXPECT_TRUE(ListFolder("d/link").at(0).isFolder);
    EXPECT_THAT(Names("missing/*"), ElementsAre());
    EXPECT_THAT(Names("/*"), testing::Not(testing::Contains("..")));

    const std::vector<FolderEntry> saves = ListFolder("d/*.jsv");
    ASSERT_EQ(saves.size(), 3u);
    EXPECT_EQ(saves[0].size, 5);
    EXPECT_FALSE(saves[0].isFolder);
    // The files were set 1 ms apart, so modified counts in nanoseconds.
    EXPECT_EQ(saves[0].modified - saves[1].modified, 1'000'000);
}

TEST_F(Files, OpeningKeepsEmptiesOrRefuses) {
    using enum FileCreation;
    constexpr std::nullopt_t kRefused = std::nullopt;
    const struct {
        FileAccess access;
        FileCreation creation;
        // The expected size after opening a three-byte file and a missing one; nullopt means that
        // the open is refused. CreateOrEmpty with Read access keeps the 3 bytes but still creates
        // a missing file.
        std::optional<int64_t> sizeOfExisting, sizeOfMissing;
    } cases[] = {
        {FileAccess::ReadWrite, OpenExisting, 3, kRefused}, {FileAccess::Write, EmptyExisting, 0, kRefused},
        {FileAccess::Write, CreateOrEmpty, 0, 0},           {FileAccess::Read, CreateOrEmpty, 3, 0},
        {FileAccess::Write, CreateNew, kRefused, 0},
    };
    for (const auto& row : cases) {
        Put("File", "old");
        // The File is a temporary and closes at the end of the statement, before the same file is
        // deleted.
        EXPECT_EQ(File::Open("file", row.access, row.creation).Size(), row.sizeOfExisting);
        EXPECT_TRUE(DeleteFile("FILE"));
        EXPECT_EQ(File::Open("File", row.access, row.creation).Size(), row.sizeOfMissing);
    }
    EXPECT_FALSE(File::Open(".").IsOpen());
}

TEST_F(Files, ReadsWritesAndSeeksUntilClosed) {
    File file;
    file = File::Open("f", FileAccess::ReadWrite, FileCreation::CreateOrEmpty);
    EXPECT_TRUE(file.Write("abcdef"));
    EXPECT_EQ(file.Seek(-4, SeekOrigin::End), 2);
    EXPECT_EQ(file.Seek(1, SeekOrigin::Current), 3);
    // Seeking before the start is refused and leaves the position at 3, which is why the read
    // below returns "def".
    EXPECT_EQ(file.Seek(-1), std::nullopt);

    // Larger than the remaining text and zeroed, so that the short read still leaves a terminated
    // string.
    char rest[8] = {};
    EXPECT_EQ(file.Read(rest, sizeof rest), 3u);
    EXPECT_STREQ(rest, "def");

    EXPECT_TRUE(file.Close());
    EXPECT_FALSE(file.Write("x"));
    EXPECT_FALSE(File::Open("f").Write("x"));
    EXPECT_EQ(ReadWholeFile("f"), "abcdef");
    EXPECT_EQ(ReadWholeFile("missing"), std::nullopt);
}

TEST_F(Files, ReplacingKeepsTheNameTheLinkAndThePermissions) {
#ifdef _WIN32
    GTEST_SKIP() << "MinGW's C++ library makes no symbolic links";
#endif
    Put("Ui/Main.form", "old");
    // Includes the execute bit, which a newly created file would not normally have, so the last
    // check shows that the permissions were carried over.
    fs::permissions("Ui/Main.form", fs::perms::owner_all);
    fs::create_symlink("Ui/Main.form", "link");

    EXPECT_TRUE(ReplaceFile("ui\\main.form", "new"));
    // Writing through the link must change its target, so the text turns up in Ui/Main.form.
    EXPECT_TRUE(ReplaceFile("link", "newer"));
    EXPECT_TRUE(ReplaceFile("ui/Other.form", ""));
    EXPECT_EQ(ReadWholeFile("Ui/Main.form"), "newer");
    EXPECT_THAT(Names("ui/*"), ElementsAre(".", "..", "Main.form", "Other.form"));
    EXPECT_EQ(fs::status("Ui/Main.form").permissions(), fs::perms::owner_all);
}

TEST_F(Files, AFailedReplacementLeavesTheOldFileAndNoOther) {
    SKIP_WITHOUT_FULL_DISK();
    Put("save", "old");
    bool replaced = true;
    {
        // The limit applies only inside this block; the checks after it run with room on the disk
        // again.
        const FullDisk fullDisk(4);
        replaced = ReplaceFile("save", "more than fits");
    }

    EXPECT_FALSE(replaced);
    // A missing parent folder makes the replacement fail; it is not created on the way.
    EXPECT_FALSE(ReplaceFile("missing/save", "new"));
    EXPECT_EQ(ReadWholeFile("save"), "old");
    EXPECT_THAT(Names("*"), ElementsAre(".", "..", "save"));
}

TEST_F(Files, CreatesOnlyTheFoldersThatAreMissing) {
    Put("TQ2/file");
    // The existing TQ2 is reused despite the case, and the last part is taken as a file name, so
    // auto stays empty.
    EXPECT_TRUE(CreateParentFolders("tq2\\saves\\auto/a.jsv"));
    EXPECT_TRUE(fs::is_empty("TQ2/saves/auto"));
    // A path without a parent needs no folder and counts as success.
    EXPECT_TRUE(CreateParentFolders("plain.txt"));
    // Here file is a regular file, so no folder can be made below it.
    EXPECT_FALSE(CreateFolders("tq2/file/below"));
}

TEST_F(Files, TheDocumentsFolderFollowsTheEnvironmentAndIsCreated) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has the shell's Documents folder, which tests/platform/win32 checks";
#endif
    WriteEnvironment("HOME", m_root.c_str());
    WriteEnvironment("XDG_DOCUMENTS_DIR", (m_root + "/Документы/").c_str());
    // The result is in the code page while m_root is native, hence the conversion. The trailing
    // slash of the variable is dropped.
    EXPECT_EQ(DocumentsFolder(), FromNativePath(m_root) + "/Документы"_ansi);
    EXPECT_TRUE(fs::is_directory("Документы"));

    // An empty value counts as unset, and the folder falls back to Documents under HOME.
    WriteEnvironment("XDG_DOCUMENTS_DIR", "");
    EXPECT_EQ(DocumentsFolder(), FromNativePath(m_root) + "/Documents");
    WriteEnvironment("HOME", nullptr);
    EXPECT_EQ(DocumentsFolder(), std::nullopt);
}

}  // namespace
}  // namespace platform
