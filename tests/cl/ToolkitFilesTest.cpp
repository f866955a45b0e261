// The toolkit's files inside the client go through the engine's file system only, which may keep them anywhere.

#include <functional>
#include <string>

#include "Quib/GUIShared/TextSource.h"
#include "Quib/GUIShared/WholeFile.h"
#include "platform/FileSystem.h"
#include "tests/cl/ClientRig.h"

namespace {

/// The host's file system, with the game's files in "game/" rather than in the working folder.
class GameFilesElsewhere final : public IEngineFileSystem {
public:
    // The wrapped file system is held by reference, so it must outlive this object. Handles pass
    // through as they are; the calls that take a path or a pattern go through In first.
    explicit GameFilesElsewhere(IEngineFileSystem& files) : m_files(files) {}

    FileHandle Open(const char* path, const char* mode) override {
        // The path is compared as the toolkit gave it, before In puts the folder in front, so
        // refused holds "editor/Custom.h" and not "game/editor/Custom.h". Modes that begin with
        // 'w' are refused; the same file still opens for reading.
        if (mode[0] == 'w' && refused == path) return kNoFile;
        return m_files.Open(In(path).c_str(), mode);
    }
    void Close(FileHandle* file) override { m_files.Close(file); }
    int32_t Read(void* buffer, int32_t size, FileHandle file) override { return m_files.Read(buffer, size, file); }
    int32_t Write(const void* buffer, int32_t size, FileHandle file) override {
        return m_files.Write(buffer, size, file);
    }
    bool Seek(FileHandle file, int32_t position) override { return m_files.Seek(file, position); }
    int32_t GetSize(FileHandle file) override { return m_files.GetSize(file); }
    bool Exists(const char* path) override { return m_files.Exists(In(path).c_str()); }
    int32_t Locate(const char* path, int32_t places) override { return m_files.Locate(In(path).c_str(), places); }
    int32_t GetAttributes(const char* path) override { return m_files.GetAttributes(In(path).c_str()); }
    void Touch(const char* path) override { m_files.Touch(In(path).c_str()); }
    FindHandle FindFirst(const char* pattern, FindRecord& found) override {
        return m_files.FindFirst(In(pattern).c_str(), found);
    }
    bool FindNext(FindHandle search, FindRecord& found) override { return m_files.FindNext(search, found); }
    void FindClose(FindHandle* search) override { m_files.FindClose(search); }

    static std::string In(const char* path) { return std::string("game/") + path; }

    /// A file that cannot be opened for writing.
    std::string refused;

private:
    IEngineFileSystem& m_files;
};

class ToolkitFilesTest : public ClientTest {
protected:
    // The member elsewhere is built before this body runs, and the destructor puts the engine's
    // own file system back before elsewhere is destroyed, so the table is not left pointing at a
    // destroyed object.
    ToolkitFilesTest() { engine.table.pFileSystem = &elsewhere; }
    ~ToolkitFilesTest() override { engine.table.pFileSystem = &engine.files; }

    GameFilesElsewhere elsewhere{engine.files};
};

TEST_F(ToolkitFilesTest, AreReplacedWhereTheHostKeepsThemWithNothingLeftBeside) {
    const TFileText designed[] = {{"editor/Custom.cff", "new form"}, {"editor/Custom.h", "new header"}};
    const struct {
        const char* writer;
        const char* path;
        std::string written;
        std::function<void()> write;
    } writers[] = {
        {"whole file", "cursors/arrow.bmp", "new picture",
         [] { WriteToolkitFile("cursors/arrow.bmp", "new picture"); }},
        {"files together", "editor/Custom.h", "new header", [&] { ReplaceToolkitFiles(designed); }},
        {"text source", "editor/notes.txt", "new notes",
         [] {
             CTextSource notes;
             notes.SetText("new notes");
             notes.SaveToFile("editor/notes.txt");
         }},
    };
    for (const auto& [writer, path, written, write] : writers) {
        // The old content makes each write the replacement of an existing file.
        WriteFile(GameFilesElsewhere::In(path), "old");
        write();
        EXPECT_EQ(ReadFile(GameFilesElsewhere::In(path)), written) << writer;
        // A file under the bare path would mean that the toolkit went round the engine's file
        // system to the working folder.
        EXPECT_FALSE(ReadFile(path)) << writer;
    }
    // Custom.cff was given no old content, so the group also has to create a file that was
    // missing.
    EXPECT_EQ(ReadFile("game/editor/Custom.cff"), std::string("new form"));
    for (const char* folder : {"game/cursors/*", "game/editor/*"}) {
        // A name that ends in .new is the sign of a temporary file left beside the finished one.
        for (const platform::FolderEntry& entry : platform::ListFolder(folder))
            EXPECT_FALSE(entry.name.ends_with(".new")) << entry.name;
    }
}

TEST_F(ToolkitFilesTest, ThatCannotAllBeWrittenKeepTheirOldContent) {
    WriteFile("game/editor/Custom.cff", "old form");
    WriteFile("game/editor/Custom.h", "old header");
    const TFileText designed[] = {{"editor/Custom.cff", "new form"}, {"editor/Custom.h", "new header"}};
    elsewhere.refused = "editor/Custom.h";
    // Custom.cff comes first and can be opened, so the refusal comes when one file of the group
    // has already been dealt with; that one must keep its old form too.
    const TReplaceFailure failure = ReplaceToolkitFiles(designed);
    EXPECT_EQ(failure.step, TReplaceFailure::Step::open);
    // Files count from zero in the order given, so 1 is Custom.h.
    EXPECT_EQ(failure.file, 1u);
    EXPECT_EQ(ReadFile("game/editor/Custom.cff"), "old form");
    EXPECT_EQ(ReadFile("game/editor/Custom.h"), "old header");
}

}  // namespace
