/*
 * Checks how a level's map is read from a script, how a layer is chosen and world positions become
 * picture positions, and how the map view takes over the screen. Layer and Cube build script text,
 * and Load writes it to a file and has the game's own map read it, so a test spells out just the
 * field it is about. The view tests register their view in the global pointer, give it a level of
 * known size and step whole frames.
 */
#include "base/Format.h"
#include "cl/game/map/CMapView.h"
#include "tests/cl/game/StageFixture.h"
#include "tests/support/MockGameSide.h"

namespace {

using testing::ElementsAre;

/// The world's (0, 0), (100, 0) and `third` lie at (10, 20), (110, 20) and (10, 120).
std::string Layer(const std::string& extent, const std::string& third = "x 0 y 100") {
    // The extent goes in last and as it stands, so it can carry several fields, such as boxes with
    // rooms, or none at all to provoke an error.
    return "{ shader \"plan\" map_width 2 map_height 4 worldpointa { x 0 y 0 } worldpointb { x 100 y 0 } worldpointc "
           "{ " +
           third + " } mappointa { x 10 y 20 } mappointb { x 110 y 20 } mappointc { x 10 y 120 } " + extent + " }";
}

// The box is centred on the origin, so cubes of different sizes all contain it and their size
// decides.
std::string Cube(int half) {
    return Format("boxes { { min { x %d y %d z %d } max { x %d y %d z %d } } }", -half, -half, -half, half, half, half);
}

class LevelMap : public StageTest {
protected:
    bool Load(const std::string& layers) {
        WriteFile("map", "map_layers { " + layers + " }");
        return map.LoadMap("map");
    }

    // This is the map the game owns, so a second Load replaces it in place and shows which state
    // carries over.
    CLevelMap& map = game.m_LevelMap;
};

TEST_F(LevelMap, LayerIsChosenByRoomThenByTheSmallestBox) {
    ASSERT_TRUE(Load(Layer("boxes 0 { }") + Layer(Cube(100)) + Layer(Cube(10)) + Layer(Cube(10)) +
                     Layer(Cube(1) + " rooms { { 4 } { num 5 } }")));
    // Layer 4 has the smallest box but belongs to rooms 4 and 5, so room 0 passes it over. Layers
    // 2 and 3 tie, and the first wins.
    EXPECT_EQ(map.FindLayer({0, 0, 0}, 0), 2);
    // A box's upper bound lies outside it: y = 10 misses the cubes of 10 and falls to the cube of
    // 100. Likewise z = 100 below is in no box and ends at layer 0.
    EXPECT_EQ(map.FindLayer({0, 10, 0}, 0), 1);
    EXPECT_EQ(map.FindLayer({0, 0, 100}, 0), 0);
    EXPECT_EQ(map.FindLayer({0, 0, 0}, 5), 4);
}

TEST_F(LevelMap, NewMapKeepsTheCurrentLayerUnlessItLacksIt) {
    ASSERT_TRUE(Load(Layer(Cube(1)) + Layer(Cube(900))));
    // This makes layer 1 the current one, as the point lies outside layer 0's small cube.
    map.UpdateCompass({50, 0, 50}, 0);

    ASSERT_TRUE(Load(Layer(Cube(1), "x 100 y 200") + Layer(Cube(1))));
    // Layer 1 merely shifts by (10, 20), which gives (60, 70). Layer 0 with its moved third point
    // would give (35, 45). The height of 7 plays no part.
    EXPECT_EQ(map.WorldToMap({50, 7, 50}), (XVec2{60, 70}));

    ASSERT_TRUE(Load(Layer(Cube(1))));
    EXPECT_EQ(map.WorldToMap({50, 7, 50}), (XVec2{60, 70}));
}

TEST_F(LevelMap, TransformIsTheInverseOfTheWorldPointsTimesTheMapPoints) {
    ASSERT_TRUE(Load(Layer(Cube(1), "x 100 y 200")));
    // Through the reciprocal of the determinant 20000, the world point c comes out a little short of (10, 120).
    EXPECT_EQ(map.WorldToMap({100, 7, 200}), (XVec2{10, 119.999992f}));
}

TEST_F(LevelMap, MistakeLeavesItEmpty) {
    // The first case has no boxes. In the second the three world points lie on one line, so the
    // determinant is 0 and there is no inverse.
    const std::pair<std::string, const char*> cases[] = {
        {Layer(""), "Parse map script error, type NecessaryFieldNotLoaded; keyword boxes"},
        {Layer(Cube(1), "x 200 y 0"), "Parse map script error, type CustomError"}};
    for (const auto& [layer, message] : cases) {
        // The good layer in front is dropped along with the faulty one: a failed load leaves no
        // layer to map with.
        EXPECT_FALSE(Load(Layer(Cube(1)) + layer));
        EXPECT_THAT(TakeLog(), ElementsAre(testing::StartsWith(message)));
        EXPECT_EQ(map.WorldToMap({50, 0, 50}), XVec2{});
    }
    EXPECT_FALSE(map.LoadMap("nowhere"));
    EXPECT_THAT(TakeLog(), ElementsAre("[Warning]: level map file not found"));
}

TEST_F(LevelMap, APictureOutsideTheGameIsRefusedAndTheRestIsRead) {
    std::string outside = Layer(Cube(1));
    outside.replace(outside.find("\"plan\""), 6, "\"../outside/plan\"");
    WriteFile("map", "map_layers {\n" + Layer(Cube(10)) + "\n" + outside + "\n}");
    TakeCalls();
    ASSERT_TRUE(map.LoadMap("map"));
    EXPECT_THAT(TakeLog(),
                ElementsAre(R"(map, line 3: "../outside/plan" lies outside the game's folder and is not used)"));
    EXPECT_THAT(TakeCalls("LoadTexture"), ElementsAre(R"(LoadTexture("plan", 0, -1))"));
    // The layer loses its picture but still counts, and its smaller box wins.
    EXPECT_EQ(map.FindLayer({0, 0, 0}, 0), 1);
}

class MapView : public StageTest {
protected:
    MapView() { g_pMapView = &view; }
    ~MapView() override { g_pMapView = nullptr; }

    /// With the origin, the level's diagonal is 50000.
    void AddLevel() {
        // Taken together with the origin, the box spans 30000 by 40000, and the root of the sum of
        // their squares is 50000.
        tower.box = {{20000, 0, 0}, {30000, 40000, 0}};
        view.AddObject(&tower);
        game.LoadingMap("areas/test/", "areas/test/test");
        TakeLog();
    }

    MockInstance tower;
    CMapView view;
};

TEST_F(MapView, NeedsALevelAndSinglePlayer) {
    // The mode is wrong from the start, yet the first message is about the level, so the level is
    // checked first.
    g_gamemode->SetInt(1);
    view.Toggle();
    EXPECT_THAT(TakeLog(), ElementsAre("Map is not available for this level"));
    AddLevel();
    view.Toggle();
    EXPECT_THAT(TakeLog(), ElementsAre("Map not allowed for current game mode"));
    EXPECT_FALSE(view.IsActive());
}

TEST_F(MapView, TakesOverCameraAndInputUntilTheLevelEnds) {
    AddLevel();
    r_vision_mode->SetInt(3);
    view.Toggle();
    Step();
    // Opening the map adds 64 to the vision mode of 3, and the end of the level brings back the 3.
    EXPECT_EQ(r_vision_mode->intValue, 67);
    // The camera starts half the diagonal away, 50000 / 2.
    EXPECT_THAT(Camera().origin, IsAbout(XVec3{25000, 0, 0}));
    EXPECT_EQ(TakeDraws().sprites.size(), 1u);

    game.m_Input.m_fLookLR = game.m_Input.m_fLookLRRaw = 90.0f;
    game.m_Input.ButtonBits = InputButton::Forward;
    Step();
    EXPECT_THAT(Camera().origin, IsAbout(XVec3{0, 0, 10000}));
    Step();
    EXPECT_THAT(Camera().origin, IsAbout(XVec3{0, 0, 7500}));
    // Forward is held and has just moved the map's camera from 10000 to 7500, but the player's own
    // command stays empty.
    EXPECT_TRUE(command.forward == 0.0f && command.lookLR == 0.0f && command.buttons.IsEmpty());

    game.FreeResources();
    EXPECT_FALSE(view.IsActive());
    EXPECT_EQ(r_vision_mode->intValue, 3);
}

}  // namespace
