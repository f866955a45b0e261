// What the module writes of its own files, on a disk that is as good as full: each writer leaves the old file whole
// and nothing beside it, and says which file it could not write.

#include <algorithm>
#include <functional>
#include <iterator>

#include "Quib/GUIShared/WholeFile.h"
#include "base/UserPath.h"
#include "cl/Quib/GameEditor/XSampleFile.h"
#include "cl/game/CClEntManager.h"
#include "cl/game/audio/RoomsFile.h"
#include "engine/IEngineSound.h"
#include "platform/FileSystem.h"
#include "tests/cl/Quib/GameEditor/EditorFixture.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/FullDisk.h"

namespace {

using FullDiskWritersTest = EditorTest;

TEST_F(FullDiskWritersTest, EachWriterKeepsTheOldFileWhole) {
    SKIP_WITHOUT_FULL_DISK();
    world.mapFolder = "areas/test";
    scene.level.AddRoom("yard", {{0.0f, 0.0f, 0.0f}, {1000.0f, 2000.0f, 4000.0f}});
    const SampleHandle sample = gm->pSound->LoadSample("waves/doors/open.xsa");
    const std::string formText(64, 'f');
    const TFileText designed[] = {{"editor/Custom.cff", formText}, {"editor/Custom.h", "a header beyond 8 bytes"}};

    const struct {
        const char* writer;
        std::string path;
        std::function<void()> write;
        /// Or leaves that to its caller, as the designer's save does, or to nobody, for a cursor's picture.
        bool tellsTheFile = true;
    } writers[] = {
        {"rooms", "areas/test/rooms_info", [] { SaveRoomsInformation(); }},
        {"sample", "waves/doors/open.xsa", [&] { SaveXSampleFile(sample, {.Volume = 1.0f}, "waves/doors/open.xsa"); }},
        {"game config", MakeUserPath("game.cfg"), [] { g_pGame->WriteGameConfig("game.cfg"); }},
        {"designer's form", "editor/Custom.cff", [&] { ReplaceToolkitFiles(designed); }, false},
        {"designer's header", "editor/Custom.h", [&] { ReplaceToolkitFiles(designed); }, false},
        {"cursor", "cursors/arrow.bmp", [] { WriteToolkitFile("cursors/arrow.bmp", std::string(64, 'b')); }, false},
    };
    WriteFile("game.cfg", "game_config { client { name \"a long enough name for the file\" } server { } }");
    g_pGame->ReadGameConfig("game.cfg");
    ErrorRecorder errors;
    for (const auto& [writer, path, write, tellsTheFile] : writers) {
        WriteFile(path, "kept");
        {
            const FullDisk fullDisk(8);
            write();
        }
        EXPECT_EQ(ReadFile(path), "kept") << writer;
        // What the console has and what the error boxes said.
        std::vector<std::string> told = TakeLog();
        std::ranges::copy(errors.Take(), std::back_inserter(told));
        if (tellsTheFile) {
            EXPECT_THAT(told, testing::Contains(testing::HasSubstr(path))) << writer;
        }
        EXPECT_EQ(platform::ListFolder(path + "*").size(), 1u) << writer;
    }
    for (const auto& [writer, path, write, tellsTheFile] : writers) {
        write();
        EXPECT_NE(ReadFile(path), "kept") << "with room on the disk, " << writer;
    }
}

}  // namespace
