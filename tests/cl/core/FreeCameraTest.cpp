/*
 * Steps a free camera through a frame with keys and mouse set on the rig, then checks the viewer's
 * position and aim.
 */
#include "cl/core/FreeCamera.h"

#include "engine/XViewer.h"
#include "tests/support/CoreRig.h"

namespace {

class FreeCameraTest : public CoreTest {
protected:
    void Fly() {
        RunFrame(100);
        camera.UpdateFreeCamera(viewer, {1, 2, 3});
    }

    FreeCamera camera;
    XViewer viewer;
};

TEST_F(FreeCameraTest, KeepsItsSpeedOnDiagonalsAndInSlowMotion) {
    PressKey(Key::W);
    PressKey(Key::D);
    engine.timer.SetTimeScale(0.5f);
    Fly();
    // The step is 300 long whichever way it points: 300 / sqrt(2) = 212.13 on both axes,
    // unshortened by the time scale of 0.5.
    EXPECT_NEAR(viewer.origin.x, 212.13f, 0.1f);
    EXPECT_NEAR(viewer.origin.z, -212.13f, 0.1f);

    const XVec3 before = viewer.origin;
    timer.SetTimeScale(0.0f);
    Fly();
    EXPECT_EQ(viewer.origin, before);
}

TEST_F(FreeCameraTest, TiltStopsShortOfTheVerticalAndHGoesHome) {
    engine.input.MoveMouse(0, 100000);
    engine.input.Update();
    Fly();
    EXPECT_NEAR(std::abs(viewer.lookAt.y), 1000.0f * std::sin(ToRadians(80.0f)), 0.1f);

    PressKey(Key::H);
    Fly();
    EXPECT_EQ(viewer.origin, (XVec3{1, 2, 3}));
    // H returns to the position given to UpdateFreeCamera, looking 100 units along x: 1 + 100 =
    // 101.
    EXPECT_EQ(viewer.lookAt, (XVec3{101, 2, 3}));
}

}  // namespace
