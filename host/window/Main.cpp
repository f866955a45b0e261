// The host with its window, and pictures of headless runs drawn by OpenGL off screen.

#include "host/driver/HostProgram.h"
#include "host/window/OffscreenFrontEnd.h"
#include "host/window/WindowFrontEnd.h"

namespace host {
namespace {

class FrontEnds final : public IFrontEnds {
public:
    std::unique_ptr<IFrontEnd> MakeWindow(ScreenSize size, bool forScript) override {
        return std::make_unique<WindowFrontEnd>(
            size, forScript ? WindowFrontEnd::Driver::Script : WindowFrontEnd::Driver::User);
    }
    std::unique_ptr<IFrontEnd> MakeHeadless() override { return std::make_unique<OffscreenFrontEnd>(); }
};

}  // namespace
}  // namespace host

int main(int argc, char** argv) {
    host::FrontEnds frontEnds;
    return host::RunHost(argc, argv, frontEnds);
}
