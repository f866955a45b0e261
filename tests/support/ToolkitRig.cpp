#include "tests/support/ToolkitRig.h"

#include <utility>

#include "Quib/RendererWrapper/SharedImageLib.h"

namespace {

std::vector<std::string> g_errors;

void RecordError(const char* /*type*/, const char* message, const char* /*file*/, int /*line*/) {
    g_errors.emplace_back(message);
}

std::unique_ptr<CImage> CreateNamedImage(int id) {
    return std::make_unique<NamedImage>(id);
}

bool RecreateNamedImage(std::unique_ptr<CImage>& image, CRendererWrapper* /*renderer*/) {
    std::unique_ptr<CImage> fresh = CreateNamedImage(0);
    if (image) fresh->Assign(*image);
    image = std::move(fresh);
    return true;
}

std::unique_ptr<CBaseFont> CreateFixedWidthFace() {
    return std::make_unique<FixedWidthFace>();
}

}  // namespace

ToolkitTest::ToolkitTest() {
    files.Put("font/small.jfn", "");

    TToolkitStartupInfo& info = *GetToolkitStartupInfo();
    info.pRenderer = g_toolkit.renderer = &renderer;
    info.pFileSystem = &files;
    info.pTimeSource = &clock;
    info.pfnCreateImage = CreateNamedImage;
    info.pfnRecreateImage = RecreateNamedImage;
    info.pfnCreateFontFace = CreateFixedWidthFace;
    info.pfnAssertionHandler = info.pfnRuntimeErrorHandler = RecordError;
}

ToolkitTest::~ToolkitTest() {
    FreeSystemImages();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    EXPECT_EQ(files.OpenCount(), 0);

    g_toolkit.renderer = nullptr;
    std::construct_at(GetToolkitStartupInfo());
    ResetErrorHandlers();
}

std::vector<std::string> ToolkitTest::TakeErrors() {
    return std::exchange(g_errors, {});
}
