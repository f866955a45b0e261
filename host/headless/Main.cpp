// The host of a build without SDL and OpenGL, such as the Windows build run under Wine: headless runs only, and no
// pictures, so that a screenshot or a saved game's thumbnail fails with its reason.

#include "host/driver/HostError.h"
#include "host/driver/HostProgram.h"
#include "host/driver/WindowlessFrontEnd.h"

namespace host {
namespace {

class PicturelessFrontEnd final : public WindowlessFrontEnd {
public:
    bool Save(const Frame&, const std::string&, PictureFormat) override {
        throw HostError("this build of the host draws no pictures");
    }
};

class FrontEnds final : public IFrontEnds {
public:
    std::unique_ptr<IFrontEnd> MakeWindow(ScreenSize, bool, PaintQuality) override {
        throw HostError("this build of the host has no window: run it with --headless");
    }
    std::unique_ptr<IFrontEnd> MakeHeadless(PaintQuality) override { return std::make_unique<PicturelessFrontEnd>(); }
};

}  // namespace
}  // namespace host

int main(int argc, char** argv) {
    host::FrontEnds frontEnds;
    return host::RunHost(argc, argv, frontEnds);
}
