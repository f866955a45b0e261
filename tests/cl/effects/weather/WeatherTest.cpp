#include "cl/effects/weather/Weather.h"

#include "cl/effects/NoiseField.h"
#include "tests/cl/effects/EffectsRig.h"

namespace {

class WeatherTest : public EffectsTest {
protected:
    WeatherTest() { SpyOnAll(); }

    Weather& weather = g_pCLFX->GetWeather();
};

TEST_F(WeatherTest, SnowFillsTheAirAheadAtOnceAndFadesOut) {
    weather.SetSnow(true, 0.0f);
    RunEffects(20);
    EXPECT_EQ(cl_fx_weather->intValue, 2);
    const auto flakes = TakeDraws().sprites;
    EXPECT_GT(flakes.size(), 900u);
    for (const auto& flake : flakes) {
        ASSERT_TRUE(flake.position.x >= -750.0f && flake.position.y >= 0.0f);
        ASSERT_EQ(RedOf(flake.color), 191);
    }

    weather.SetSnow(false, 5.0f);
    RunEffects(250, 10);
    EXPECT_EQ(RedOf(TakeDraws().sprites.at(0).color), 95);
    RunEffects(250, 11);
    EXPECT_TRUE(TakeDraws().sprites.empty());
    EXPECT_EQ(cl_fx_weather->intValue, 0);
}

// A near flake's alpha is 255, or 255 h / 700 below a height h of 700 over its ground (here at 0), truncated.
TEST_F(WeatherTest, ANearFlakeFadesIntoTheGroundBelowSevenHundred) {
    weather.SetSnow(true, 0.0f);
    RunEffects(20);
    int nearGround = 0;
    for (const auto& flake : TakeDraws().sprites) {
        if (TextureName(flake.texture) != "textures/sfx/snow") continue;
        const float height = flake.position.y;
        nearGround += height < 700.0f;
        const auto alpha = static_cast<uint32_t>(height < 700.0f ? 255.0f * height / 700.0f : 255.0f);
        EXPECT_EQ(flake.color >> 24, alpha) << height;
    }
    EXPECT_GT(nearGround, 0);
}

// A flake a whole box behind the eye along x is wrapped to the box minus the remainder, 0: the far face ahead, 15000
// in front of the eye, where it shows, and not 15000 behind it. The first flake of the table is the only one whose far
// sprite is turned by 0.
TEST_F(WeatherTest, AFlakeAWholeBoxBehindTheEyeWrapsToTheFaceAhead) {
    constexpr float kSnowBox = 30000.0f;
    const XVec3 flake = g_pCLFX->GetNoise().m_NoiseVectors[0][0] * kSnowBox;
    const XVec3 eye{flake.x + kSnowBox, 20000.0f, flake.z};
    ASSERT_EQ(flake.x - eye.x, -kSnowBox);
    world.Look(eye, {1.0f, 0.0f, 0.0f});
    weather.SetSnow(true, 0.0f);
    RunEffects(20, 17);
    std::vector<float> ahead;
    for (const auto& sprite : TakeDraws().sprites) {
        if (TextureName(sprite.texture) == "textures/sfx/snow2" && sprite.rotation == 0.0f) {
            ahead.push_back(sprite.position.x - eye.x);
        }
    }
    ASSERT_EQ(ahead.size(), 1u);
    EXPECT_NEAR(ahead[0], 15000.0f, 750.0f);
}

TEST_F(WeatherTest, FadingRainStartsAgainButFadingDustDoesNot) {
    weather.SetRain(true, 0.0f);
    weather.SetDust(true, 0.0f);
    RunEffects(20);
    EXPECT_EQ(cl_fx_weather->intValue, 5);
    for (const bool on : {false, true}) {
        weather.SetRain(on, 1.0f);
        weather.SetDust(on, 1.0f);
    }
    EXPECT_EQ(weather.GetRain().GetLevel(), 0.0f);
    RunEffects(300, 4);
    EXPECT_EQ(cl_fx_weather->intValue, 1);
}

// The dust's picture is asked for in its first update only, even when the engine has none.
TEST_F(WeatherTest, DustAsksForItsPictureOnceEvenWhenItIsMissing) {
    engine.renderer.textures.Refuse("textures/sfx/beton_boom_smoke");
    weather.SetDust(true, 0.0f);
    RunEffects(20, 3);
    EXPECT_THAT(TakeCalls("LoadTexture(\"textures/sfx/beton_boom_smoke\""),
                testing::ElementsAre(R"(LoadTexture("textures/sfx/beton_boom_smoke", 0, -1))"));
}

TEST_F(WeatherTest, TheVariableShowsTheKindsThatAreOnWhateverWasWrittenIntoIt) {
    weather.SetRain(true, 0.0f);
    cl_fx_weather->SetInt(0);
    weather.SetSnow(true, 0.0f);
    EXPECT_EQ(cl_fx_weather->intValue, 3);

    cl_fx_weather->SetInt(7);
    weather.SetRain(false, 0.0f);
    RunEffects(20, 2);
    EXPECT_EQ(cl_fx_weather->intValue, 2);
}

TEST_F(WeatherTest, RainWetsTheLensAndSurvivesALoadAndBadSettings) {
    weather.SetRain(true, 0.0f);
    RunEffects(100, 7);
    EXPECT_EQ(TakeSpawns(EffectId::ScreenDrop).size(), 3u);
    EXPECT_GT(scene.frame.batches.size(), 100u);

    Save();
    RestartManager();
    SpyOnAll();
    ASSERT_TRUE(Load());
    cl_rain_dy->SetFloat(0.0f);
    RunEffects(20);
    EXPECT_GT(scene.frame.batches.size(), 100u);
    cl_rain_range->SetFloat(0.0f);
    RunEffects(20);
    EXPECT_TRUE(scene.frame.batches.empty());
}

// Corners P0 = P + W + Q, P1 = P - W + Q, P2 = P - W - Q and P3 = P + W - Q go over as P0 P2 P1 P0 P3 P2, where W is
// 30 across and level, and Q runs along the fall.
TEST_F(WeatherTest, ARainStreakHandsItsCornersOverAsItsTwoTriangles) {
    weather.SetRain(true, 0.0f);
    RunEffects(100);
    ASSERT_FALSE(scene.frame.batches.empty());
    const std::vector<MarkVertex>& streak = scene.frame.batches[0].vertices;
    ASSERT_EQ(streak.size(), 6u);
    const std::pair<float, float> texCoords[] = {{0, 0}, {1, 1}, {1, 0}, {0, 0}, {0, 1}, {1, 1}};
    for (size_t index = 0; index < 6; ++index) {
        EXPECT_EQ(std::pair(streak[index].u, streak[index].v), texCoords[index]) << index;
    }
    const XVec3 across = streak[0].position - streak[2].position;
    EXPECT_NEAR(across.Length(), 60.0f, 0.01f);
    EXPECT_NEAR(across.y, 0.0f, 0.01f);
    EXPECT_THAT(streak[0].position + streak[1].position, IsNear(streak[2].position + streak[4].position));
    EXPECT_EQ(streak[3].position, streak[0].position);
    EXPECT_EQ(streak[5].position, streak[1].position);
}

// The speed of a streak's fall is multiplied by 1.0001 from one streak to the next, starting afresh in every frame.
// Long into a level, a speed rounded by a power of its own for each streak would put the later streaks far from there.
TEST_F(WeatherTest, EachStreakFallsFasterThanTheOneBeforeByAStepOfItsSpeed) {
    weather.SetRain(true, 0.0f);
    RunEffects(20);
    g_pCLFX->m_fClock = 3000.0f;
    RunEffects(20);
    const float clock = g_pCLFX->m_fClock;
    const std::vector<host::Batch> streaks = scene.frame.batches;
    ASSERT_GT(streaks.size(), 100u);

    const float box = cl_rain_range->floatValue / 2.0f;
    // A negative offset gives the box minus the remainder of its opposite.
    const auto wrap = [box](float offset) {
        return (offset < 0.0f ? box - std::fmod(-offset, box) : std::fmod(offset, box)) - box / 2.0f;
    };
    const NoiseField& noise = g_pCLFX->GetNoise();
    const XVec3 eye = world.GetViewer().origin;
    std::vector<XVec3> places;
    float speed = cl_rain_dy->floatValue;
    for (int row = 0; row < 32; ++row) {
        for (int column = 0; column < 32; ++column, speed *= 1.0001f) {
            const XVec3 from = noise.m_NoiseVectors[row][column] * box - eye;
            places.push_back(eye + XVec3{wrap(from.x + cl_rain_dx->floatValue * clock), wrap(from.y + speed * clock),
                                         wrap(from.z + cl_rain_dz->floatValue * clock)});
        }
    }
    // The streaks drawn are those of the table in its order, less those behind the eye or under the ground.
    size_t next = 0;
    for (const host::Batch& streak : streaks) {
        const XVec3 centre = (streak.vertices[0].position + streak.vertices[1].position) / 2.0f;
        while (next < places.size() && Distance(places[next], centre) > 1.0f) ++next;
        ASSERT_LT(next, places.size()) << centre.x << " " << centre.y << " " << centre.z;
        ++next;
    }
}

TEST_F(WeatherTest, TheGridCatchesUpWithTheEyeInSixteenFrames) {
    weather.SetSnow(true, 0.0f);
    RunEffects(20);
    const CTraceField& grid = weather.GetGrid();
    EXPECT_TRUE(grid.GetGroundHeight({-32999.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(grid.GetGroundHeight({32000.0f, 0.0f, 0.0f}));

    world.Look({1000.0f, 1600.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
    RunEffects(20, 16);
    EXPECT_FALSE(grid.GetGroundHeight({-32999.0f, 0.0f, 0.0f}));
    EXPECT_NEAR(grid.GetGroundHeight({32000.0f, 0.0f, 0.0f}).value(), 0.0f, 2.0f);
}

TEST_F(WeatherTest, EachLevelCellInRangeGetsOneRipple) {
    // Nine columns lie within 2200 of an eye that is 1600 above the floor.
    world.Look({0.0f, 1600.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
    cl_rain_range->SetFloat(4400.0f);
    weather.SetRain(true, 0.0f);
    RunEffects(20, 30);
    EXPECT_EQ(TakeSpawns(EffectId::RainWave).size(), 9u);
}

TEST_F(WeatherTest, ACellBesideAStepGetsNoRipple) {
    scene.level.AddBlock({{1600.0f, 0.0f, -9000.0f}, {9000.0f, 1000.0f, 9000.0f}});
    world.Look({0.0f, 1600.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
    cl_rain_range->SetFloat(4400.0f);
    weather.SetRain(true, 0.0f);
    RunEffects(20, 30);
    const auto ripples = TakeSpawns(EffectId::RainWave);
    EXPECT_EQ(ripples.size(), 6u);
    for (const Spawned& ripple : ripples) EXPECT_LT(ripple.params.m_vOrigin.x, 1000.0f);
}

}  // namespace
