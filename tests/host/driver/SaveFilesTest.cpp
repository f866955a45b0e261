#include "host/driver/server/SaveFiles.h"

#include <map>

#include "engine/CMedia.h"
#include "platform/FileSystem.h"
#include "tests/support/EngineRig.h"
#include "tests/support/FullDisk.h"

namespace {

using testing::ElementsAre;

constexpr char kName[] = "my game";

/// The saves folder, file by file.
std::map<std::string, std::string> SavedFiles() {
    std::map<std::string, std::string> files;
    for (const platform::FolderEntry& entry : platform::ListFolder("saves/*")) {
        if (!entry.isFolder) files[entry.name] = EngineRig::ReadFile("saves/" + entry.name).value_or("");
    }
    return files;
}

/// Each part holds one copy of `text` more than the part written before it.
host::SaveParts PartsOf(const std::string& text) {
    const auto archived = [](const std::string& part) {
        return [part](CMedia& archive) {
            XString value(part.c_str());
            archive.Archive(value);
        };
    };
    return {
        .client = archived(text),
        .level = [text] { return text + text; },
        .picture = [text](const std::string& path) { return platform::ReplaceFile(path, text + text + text); },
        .head = archived(text + text + text + text),
    };
}

using SaveFilesTest = EngineTest;

TEST_F(SaveFilesTest, ASaveReplacesEveryFileOfTheOldOne) {
    ASSERT_TRUE(host::WriteSaveFiles(kName, PartsOf("old")));
    const auto old = SavedFiles();
    ASSERT_TRUE(host::WriteSaveFiles(kName, PartsOf("new")));

    const auto saved = SavedFiles();
    using testing::Key;
    ASSERT_THAT(saved, ElementsAre(Key("my game.jcl"), Key("my game.jls"), Key("my game.jsv"), Key("my game.tga")));
    for (const auto& [file, bytes] : saved) EXPECT_NE(bytes, old.at(file)) << file;
    EXPECT_EQ(saved.at("my game.tga"), "newnewnew");
}

TEST_F(SaveFilesTest, AnArchiveThatCannotBeOpenedLeavesNoPartBeside) {
    ASSERT_TRUE(host::WriteSaveFiles(kName, PartsOf("old")));
    const auto old = SavedFiles();
    // The head's part cannot be created where a folder stands, once the client's part has been.
    ASSERT_TRUE(platform::CreateFolders("saves/my game.jsv.new"));
    EXPECT_FALSE(host::WriteSaveFiles(kName, PartsOf("new")));
    EXPECT_EQ(SavedFiles(), old);
}

TEST_F(SaveFilesTest, AFailureAtAnyStepKeepsTheOldSaveWhole) {
    SKIP_WITHOUT_FULL_DISK();
    ASSERT_TRUE(host::WriteSaveFiles(kName, PartsOf("old")));
    const auto old = SavedFiles();
    // The parts' copies of the text are longer than what archives add, so a disk with room for a byte less than n
    // copies fails at the nth part and no earlier.
    const std::string text(XString::kMaxLength / 4, 'n');
    const std::string_view parts[] = {"client", "level", "picture", "head"};
    for (size_t copies = 1; copies <= std::size(parts); ++copies) {
        const std::string_view failing = parts[copies - 1];
        bool saved = true;
        {
            const FullDisk fullDisk(text.size() * copies - 1);
            saved = host::WriteSaveFiles(kName, PartsOf(text));
        }
        EXPECT_FALSE(saved) << failing;
        EXPECT_EQ(SavedFiles(), old) << failing;
    }
}

}  // namespace
