/*
 * Checks which screen sizes a Screen offers and accepts on a small display. A request goes in
 * through the r_resolution variable and takes effect in ApplyVideoSettings, which either takes the
 * size or puts the variable back to the size in use and logs a warning. The fixture builds its own
 * Screen over the rig's renderer, scene and log, with a front end that has no window.
 */
#include "host/driver/Screen.h"

#include "host/driver/WindowlessFrontEnd.h"
#include "host/services/Cvars.h"
#include "tests/support/EngineRig.h"

namespace host {
namespace {

using testing::ElementsAre;

/// A window on a display of 1280 by 800 pixels, whose own modes are that and one too large for it.
class DisplayOf1280By800 final : public WindowlessFrontEnd {
public:
    std::optional<ScreenSize> GetRoom() override { return ScreenSize{1280, 800}; }
    std::vector<ScreenSize> GetDisplayModes() override { return {{2560, 1600}, {1280, 800}}; }
    bool Save(const Frame&, const std::string&, PictureFormat) override { return false; }
};

class HostScreen : public EngineTest {
protected:
    std::vector<std::string> OfferedModes() {
        std::vector<std::string> modes;
        for (int32_t index = 0; index < gm->pRenderer->GetDisplayModeCount(); ++index) {
            const DisplayModeRecord& mode = gm->pRenderer->GetDisplayMode(index);
            modes.push_back(std::to_string(mode.width) + "x" + std::to_string(mode.height));
        }
        return modes;
    }

    DisplayOf1280By800 frontEnd;
    // Members are built in the order of their declaration, so frontEnd has to stand before the
    // screen that is handed it. The last argument is the size that refused requests fall back to.
    Screen screen{engine.renderer, scene, engine.log, frontEnd, {800, 600}};
};

TEST_F(HostScreen, OffersTheSizesThatFitOnTheDisplayWithItsOwn) {
    // 2560x1600 is left out although the front end lists it, while 1280x800 comes in from the same
    // list.
    EXPECT_THAT(OfferedModes(), ElementsAre("640x480", "800x600", "1024x768", "1280x720", "1280x800"));
}

TEST_F(HostScreen, ASizeThatDoesNotFitLeavesTheScreenAsItWas) {
    // 1280x801 is a single row too tall. 32x32 would fit on the display and is refused all the
    // same, so fitting is not the whole condition.
    for (const auto& [width, height] : {std::pair(1920u, 1080u), std::pair(1280u, 801u), std::pair(32u, 32u)}) {
        gm->pCvars->SetInt("r_resolution", PackResolution(width, height));
        gm->pRenderer->ApplyVideoSettings();
        EXPECT_EQ(gm->pCvars->GetInt("r_resolution"), PackResolution(800, 600)) << width;
        ScreenInfoRecord shown;
        gm->pRenderer->GetScreenInfo(shown);
        EXPECT_TRUE(shown.width == 800 && shown.height == 600) << width;
    }
    EXPECT_THAT(TakeLog(LogChannel::Warning),
                ElementsAre("Can't show 1920x1080, and stays at 800x600", "Can't show 1280x801, and stays at 800x600",
                            "Can't show 32x32, and stays at 800x600"));

    gm->pCvars->SetInt("r_resolution", PackResolution(1280, 800));
    gm->pRenderer->ApplyVideoSettings();
    EXPECT_EQ(gm->pCvars->GetInt("r_resolution"), PackResolution(1280, 800));
}

}  // namespace
}  // namespace host
