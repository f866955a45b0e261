/*
 * Checks the thin layers over the engine's services: a Texture that owns one reference, drawing
 * calls that hand on a record's fields, and the reading of a whole file. The rig's fake services
 * record what reaches them, and the tests compare those records.
 */
#include <utility>

#include "engine/Draw.h"
#include "engine/EngineFile.h"
#include "engine/Texture.h"
#include "tests/support/EngineRig.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using ServiceWrappers = EngineTest;

TEST_F(ServiceWrappers, ATextureIsReleasedOnceThroughMovesAndReloads) {
    engine.renderer.textures.Refuse("broken");
    {
        Texture first("a");
        Texture second(std::move(first));
        second = Texture("b");
        EXPECT_TRUE(second.Load("c"));
        EXPECT_EQ(engine.renderer.textures.CountReferences(), 1);
        // A load that fails still gives up the texture held before it, which is why "c" is
        // released before "d" is loaded.
        EXPECT_FALSE(second.Load("broken") || second.IsLoaded());
        second.Load("d");
    }
    EXPECT_THAT(TakeCalls("ReleaseTexture"), ElementsAre("ReleaseTexture(\"a\")", "ReleaseTexture(\"b\")",
                                                         "ReleaseTexture(\"c\")", "ReleaseTexture(\"d\")"));
}

TEST_F(ServiceWrappers, EachFieldOfAQuadOrSpriteReachesItsArgument) {
    // Passed by pointer, but recorded as its value.
    const uint32_t rightColor = 14;
    // The numbers differ, so two arguments exchanged on the way would show.
    DrawOverlay({1, {2, 3}, {4, 5}, 6, 7, QuadFlag::Pixels, {8, 9, 10, 11}, 12, 13, &rightColor});
    DrawSprite({1, {2, 3, 4}, {5, 6}, 7, 8, SpriteMode::Animated, 9});

    const host::DrawList drawn = TakeDraws();
    EXPECT_THAT(drawn.quads, ElementsAre(FieldsAre(true, 1, FieldsAre(2, 3), FieldsAre(4, 5), 6u, 7, QuadFlag::Pixels,
                                                   FieldsAre(8, 9, 10, 11), 12, 13, rightColor)));
    ASSERT_EQ(drawn.sprites.size(), 1u);
    const Sprite& sprite = drawn.sprites[0];
    EXPECT_THAT(sprite, FieldsAre(1, XVec3{2, 3, 4}, FieldsAre(5, 6), 7u, 8, SpriteMode::Animated, 9));
}

TEST_F(ServiceWrappers, AWholeFileIsReadAndClosed) {
    // The length is given because the text holds a zero byte, at which it would otherwise end.
    const std::string bytes("a\0b", 3);
    WriteFile("full", bytes);
    WriteFile("empty", "");
    EXPECT_EQ(ReadEngineFile("full"), bytes);
    // An empty file gives an empty text, a missing one no text at all.
    EXPECT_EQ(ReadEngineFile("empty"), "");
    EXPECT_EQ(ReadEngineFile("missing"), std::nullopt);
    EXPECT_EQ(engine.files.GetOpenCount(), 0u);
}

}  // namespace
