#pragma once

#include <optional>
#include <vector>

#include "host/driver/IFrontEnd.h"

namespace host {

/// A front end with nobody at a display: no user window and no input, no bound on the picture, no modes of its own, and
/// nothing shown or held. What becomes of a saved frame is its kind's affair.
class WindowlessFrontEnd : public IFrontEnd {
public:
    platform::IWindow* UserWindow() override { return nullptr; }
    void PollInput(IInputSink&) override {}
    void GrabMouse(bool) override {}

    std::optional<ScreenSize> GetRoom() override { return std::nullopt; }
    std::vector<ScreenSize> GetDisplayModes() override { return {}; }

    void Show(const Frame&) override {}
    size_t CountPictures() override { return 0; }
};

}  // namespace host
