// The host with its window, and pictures of headless runs drawn by OpenGL off screen.

#include "host/driver/HostProgram.h"
#include "host/window/OffscreenFrontEnd.h"
#include "host/window/WindowFrontEnd.h"

namespace host {
namespace {

class FrontEnds final : public IFrontEnds {
public:
    std::unique_ptr<IFrontEnd> MakeWindow(ScreenSize size, bool forScript, PaintQuality quality) override {
        const auto driver = forScript ? WindowFrontEnd::Driver::Script : WindowFrontEnd::Driver::User;
        return std::make_unique<WindowFrontEnd>(size, driver, quality);
    }
    std::unique_ptr<IFrontEnd> MakeHeadless(PaintQuality quality) override {
        return std::make_unique<OffscreenFrontEnd>(quality);
    }
};

}  // namespace
}  // namespace host

int main(int argc, char** argv) {
    host::FrontEnds frontEnds;
    return host::RunHost(argc, argv, frontEnds);
}
