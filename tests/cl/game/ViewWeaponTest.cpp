/*
 * Checks the two models drawn for the player's own weapon, the weapon first and the hands second,
 * through the entity records of the last frame. The fixture fills the player state and plays one
 * frame; each test then changes the state, the input or the kick and steps again. A frame blends
 * the previous state with the new one, so the number of steps between two changes matters.
 */
#include <cmath>

#include "tests/cl/game/StageFixture.h"

namespace {

class Weapon : public StageTest {
protected:
    Weapon() {
        state.drawWeapon = true;
        state.weaponId = TWeaponId::Colt;
        state.weaponInstance = scene.CreateEntityInstance("weapons/colt").handle;
        state.handsInstance = scene.CreateEntityInstance("weapons/hands").handle;
        Step();
    }

    const std::vector<RenderEntityRecord>& Added() const { return scene.frame.entities; }
};

TEST_F(Weapon, IsHiddenBehindAScopeAndInAWideView) {
    const struct {
        TWeaponId weapon;
        float fov;
        size_t models;
    } cases[] = {
        {TWeaponId::Colt, 20, 2}, {TWeaponId::Svt40, 25, 2}, {TWeaponId::Svt40, 20, 0}, {TWeaponId::Colt, 91, 0}};
    for (const auto& row : cases) {
        state.weaponId = row.weapon;
        state.fov = row.fov;
        // The Colt stays visible at a view of 20 degrees while the Svt40 goes at 20 but not at 25,
        // so the narrow limit depends on the weapon. The 91 of the last row is just past the usual
        // 90.
        Step();
        EXPECT_EQ(Added().size(), row.models) << row.fov;
    }
}

TEST_F(Weapon, IsInterpolatedUnlessItHasJustChanged) {
    game.SetLerpFactor(0.5f);
    game.m_View.m_vWeaponKick = {1, 0, 0};
    state.weaponOrigin = {100, 40, 0};
    state.handsTime = 0.5f;
    Step();
    ASSERT_EQ(Added().size(), 2u);
    EXPECT_EQ(Added()[0].renderId, 8190);
    // Halfway from 0 to 100 and from 0 to 40 is 50 and 20, and the kick of 1 is added after the
    // blend, unscaled.
    EXPECT_THAT(Added()[0].origin, IsAbout(XVec3{51, 20, 0}));
    EXPECT_EQ(Added()[1].renderId, 8191);
    EXPECT_EQ(Added()[1].channel0.time, 0.25f);
    // The hands' time is t 0.7 + (1 - t) 0.1 in single precision, which 0.1 + (0.7 - 0.1) t misses by one step.
    state.handsTime = 0.1f;
    // This frame makes 0.1 the earlier of the two times that the next one blends.
    Step();
    game.SetLerpFactor(0.45f);
    state.handsTime = 0.7f;
    Step();
    EXPECT_EQ(Added()[1].channel0.time, 0.370000005f);

    state.weaponId = TWeaponId::Luger;
    state.weaponOrigin = {300, 80, 0};
    Step();
    // A blend at 0.45 would put x at 190 + 1; the new weapon stands at its full 300 + 1.
    EXPECT_THAT(Added()[0].origin, IsAbout(XVec3{301, 50, 0}));
}

TEST_F(Weapon, TwoOfThemKeepAnEffectGoingOnThePlayer) {
    for (const auto& [weapon, type] :
         {std::pair{TWeaponId{24}, EffectId::FuseSparks}, {TWeaponId{22}, EffectId::LauncherBackBlast}}) {
        // Without this the effect of the first weapon would be counted with that of the second.
        effects.ClearPools();
        state.weaponId = weapon;
        Step();
        ASSERT_EQ(effects.GetEffects().Count(), 1);
        EXPECT_EQ(effects.GetEffects().Head()->m_nType, type);
        EXPECT_EQ(effects.GetEffects().Head()->m_pOwner, game.GetEntity(kPlayer));
    }
}

TEST_F(Weapon, SwaysToItsLimitSteadiesInAZoomAndSettles) {
    game.m_Input.ButtonBits = InputButton::Forward;
    // The bob follows a cosine and a sine of the time, so the checks are made at whole seconds,
    // where they are 1 and 0. The frames are 20 ms long and land on 4000 exactly if the clock
    // starts on a multiple of 20.
    Play(4000 - timer.GetTotalMs());
    EXPECT_THAT(Added()[1].origin, IsAbout(XVec3{15, 0, -35}));

    state.fov = 50.0f;
    Step(1000);
    EXPECT_THAT(Added()[1].origin, IsAbout(XVec3{0.75f, 0, -1.75f}));

    state.fov = 90.0f;
    game.m_Input.ButtonBits = {};
    Step(1000);
    EXPECT_THAT(Added()[1].origin, IsAbout(XVec3{15, 0, -35} * 0.95f));
}

TEST_F(Weapon, TakesEachPartOfTheSwayAndTheBobInItsTurn) {
    // Steadied in a zoom, where the order of the sums shows in the last bits.
    state.fov = 50.0f;
    state.weaponOrigin = {100.3f, 20.1f, -7.7f};
    // Gives the previous and the next state the same weapon origin, so that blending them adds
    // nothing to the sums below.
    Step();
    game.m_Input.ButtonBits = InputButton::Forward | InputButton::Right;
    game.m_View.m_vWeaponKick = {0.7f, 0.2f, 0.1f};
    Step();

    // The keys have been down for one frame of 20 ms, so each sway is 250 x 0.02 = 5 and the bob's
    // amplitude 5 x 0.02 = 0.1, before the zoom's factor of 0.05.
    const float step = g_pTimer->GetFrameTime();
    const float forwardSway = 250.0f * step;
    const float sideSway = 250.0f * step;
    const float amplitude = 5.0f * step;
    const float now = std::fmod(g_pTimer->GetTime(), 360.0f);
    const float pi = 3.1415927f;
    const float bobX = amplitude * std::cos(2.0f * pi * now);
    const float bobY = amplitude * std::sin(4.0f * pi * now);
    const float k = 0.05f;
    const XVec3 at = state.weaponOrigin;
    const XVec3 kick = {0.7f, 0.2f, 0.1f};
    ASSERT_EQ(Added().size(), 2u);
    // The comparison is exact, so the order of the terms counts: the weapon takes the side sway
    // before the bob, the hands the bob before the side sway.
    EXPECT_EQ(Added()[0].origin, (XVec3{at.x - sideSway * k + bobX * k + kick.x, at.y + bobY * k + kick.y,
                                        at.z - forwardSway * k + kick.z}));
    EXPECT_EQ(Added()[1].origin, (XVec3{bobX * k - sideSway * k, bobY * k, -forwardSway * k}));
}

}  // namespace
