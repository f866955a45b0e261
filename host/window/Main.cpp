// The host with its window, and pictures of headless runs drawn by OpenGL off screen.

#include "host/driver/HostProgram.h"
#include "host/window/OffscreenFrontEnd.h"
#include "host/window/WindowFrontEnd.h"

#ifdef __SANITIZE_ADDRESS__
/// The sanitizer guesses the bounds of a loaded library's thread-local block, such as the OpenGL driver's, from the
/// words in front of it, and for some addresses the guess is a small number; the leak check then reads there and
/// crashes. The sanitizer's runtime comes before every shared library in the search for symbols, so only the program
/// itself can give its options.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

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
