/*
 * Points the toolkit at a renderer, a file system and a clock that belong to the fixture, and at
 * factories for images and faces that read no files. Afterwards it frees the system images, then
 * checks that no errors are left untaken and no file, search or stream is still open.
 */
#include "tests/support/ToolkitRig.h"

#include "Quib/RendererWrapper/SharedImageLib.h"

namespace {

std::unique_ptr<CImage> CreateNamedImage(int id) {
    return std::make_unique<NamedImage>(id);
}

bool RecreateNamedImage(std::unique_ptr<CImage>& image, CRendererWrapper* /*renderer*/) {
    std::unique_ptr<CImage> fresh = CreateNamedImage(0);
    // The old image must be copied before the next line destroys it.
    if (image) fresh->Assign(*image);
    image = std::move(fresh);
    return true;
}

std::unique_ptr<CBaseFont> CreateFixedWidthFace() {
    return std::make_unique<FixedWidthFace>();
}

}  // namespace

ToolkitTest::ToolkitTest() {
    // Empty will do, as `FixedWidthFace` takes only the name.
    files.Put("font/small.jfn", "");

    TToolkitStartupInfo& info = *GetToolkitStartupInfo();
    info.pRenderer = g_toolkit.pRenderer = &renderer;
    info.pFileSystem = &files;
    info.pTimeSource = &clock;
    info.pfnCreateImage = CreateNamedImage;
    info.pfnRecreateImage = RecreateNamedImage;
    info.pfnCreateFontFace = CreateFixedWidthFace;
}

ToolkitTest::~ToolkitTest() {
    FreeSystemImages();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    EXPECT_EQ(files.OpenCount(), 0);

    g_toolkit.pRenderer = nullptr;
    InitToolkitSettings();
}
