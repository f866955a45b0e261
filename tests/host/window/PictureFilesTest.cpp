// The pictures that the host writes, drawn off screen as a headless run draws them, on a disk that is as good as full.

#include <functional>

#include "host/driver/Screen.h"
#include "host/window/OffscreenFrontEnd.h"
#include "platform/FileSystem.h"
#include "tests/support/EngineRig.h"
#include "tests/support/FullDisk.h"

namespace host {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PictureFiles : public EngineTest {
protected:
    OffscreenFrontEnd frontEnd{PaintQuality::Fast};
    Screen screen{engine.renderer, scene, engine.log, frontEnd, {320, 240}};
};

// A picture that does not fit leaves the old file whole and nothing beside it, and the log names the file.
TEST_F(PictureFiles, EachWriterKeepsTheOldFileAndSaysWhichFileFailed) {
    SKIP_WITHOUT_FULL_DISK();
    const struct {
        const char* path;
        std::function<bool(const std::string&)> save;
    } writers[] = {
        {"shots/kept.png", [this](const std::string& path) { return screen.Save(path); }},
        {"shots/kept.tga", [this](const std::string& path) { return screen.Save(path); }},
        {"saves/kept.tga", [this](const std::string& path) { return screen.SaveThumbnail(path); }},
    };
    for (const auto& [path, save] : writers) {
        ASSERT_TRUE(save(path)) << "with room on the disk, " << path;
        const std::optional<std::string> picture = ReadFile(path);
        ASSERT_TRUE(picture && picture->size() > 8) << path;
        bool saved = true;
        {
            const FullDisk fullDisk(8);
            saved = save(path);
        }
        EXPECT_FALSE(saved) << path;
        EXPECT_EQ(ReadFile(path), picture) << path;
        EXPECT_EQ(platform::ListFolder(std::string(path) + "*").size(), 1u) << path;
        EXPECT_THAT(TakeLog(LogChannel::Error),
                    ElementsAre("No picture in " + std::string(path) + ": the file cannot be written"));
    }
}

// A screenshot takes a new name, so a full disk leaves no file at all; the user is told the name it would have had.
TEST_F(PictureFiles, AScreenshotOnAFullDiskLeavesNoFileAndSaysSo) {
    SKIP_WITHOUT_FULL_DISK();
    ASSERT_TRUE(screen.Save("shots/first.png"));  // OpenGL starts here, with room on the disk.
    TakeLog();
    {
        const FullDisk fullDisk(8);
        gm->pRenderer->TakeScreenshot();
    }
    EXPECT_THAT(TakeLog(), ElementsAre("No picture in screenshots/shot0000.png: the file cannot be written"));
    EXPECT_THAT(platform::ListFolder("screenshots/shot*"), IsEmpty());

    gm->pRenderer->TakeScreenshot();
    EXPECT_THAT(TakeLog(), ElementsAre("Wrote screenshots/shot0000.png"));
}

}  // namespace
}  // namespace host
