/*
 * Checks how a rendered scene is composed into a picture of solids, vertices and runs. Each test
 * adds sprites or instances, then composes, which renders the scene first and hands the draws
 * taken from it to the composer.
 */
#include "host/driver/ScenePicture.h"

#include "host/services/StandInPictures.h"
#include "tests/support/EngineRig.h"

namespace {

class ScenePictureTest : public EngineTest {
protected:
    ScenePictureTest() {
        // With files required, a missing texture loads as no handle, unless it is one that the
        // host makes up.
        engine.renderer.textures.requireFiles = true;
        scene.level.AddFloor();
    }

    host::ScenePicture Compose() {
        XViewer viewer;
        scene.SetViewEntity(viewer);
        scene.RenderScene();
        host::ScenePicture picture;
        const auto fileOf = [this](TextureHandle texture) { return engine.renderer.textures.Find(texture)->file; };
        host::ComposeScene(scene, TakeDraws(), fileOf, picture);
        return picture;
    }
};

TEST_F(ScenePictureTest, SpritesOfOneTextureAreDrawnInOneGoWithItsBlend) {
    // The second name mixes backslashes and capitals, yet must still find its blend.
    for (const char* name : {"textures/sfx/white_smoke", "textures\\SFX\\wpn\\fire1"}) {
        const TextureHandle texture = engine.renderer.LoadTexture(name);
        for (int i = 0; i < 5000; ++i) DrawSprite({.texture = texture, .position = {1000, 0, 0}, .size = {40, 20}});
    }
    const host::ScenePicture picture = Compose();

    ASSERT_EQ(picture.runs.size(), 2u);
    EXPECT_EQ(picture.runs[0].blend, host::Blend::Alpha);
    EXPECT_EQ(picture.runs[1].blend, host::Blend::Add);
    // Each sprite takes six vertices, two triangles, so 5000 of them make 30000 in a single run.
    EXPECT_EQ(picture.runs[1].count, 6u * 5000);
    EXPECT_LT(Distance(picture.vertices[0].position, {1000, 10, 20}), 0.01f);
}

TEST_F(ScenePictureTest, AnEntitysInstanceShowsOnlyWhenItIsAdded) {
    const InstanceHandle crate = scene.CreateEntityInstance("models/crate.mif").handle;
    scene.CreateAttachedInstance("mifs/sfx/brick1.mif");
    // The two solids are the fixture's floor and the attached instance; the crate has been created
    // but not added.
    EXPECT_EQ(Compose().solids.size(), 2u);
    scene.AddEntity({.handle = crate, .renderId = 5});
    EXPECT_EQ(Compose().solids.size(), 3u);
}

TEST_F(ScenePictureTest, OnlyTheEffectsTexturesAreMadeUp) {
    EXPECT_EQ(engine.renderer.LoadTexture("textures/ui/missing"), kNoHandle);
    const TextureHandle hole = engine.renderer.LoadTexture("textures/marks/bullet_wood_mrk1");
    const std::vector<uint32_t> pixels = host::PaintStandIn(engine.renderer.textures.Find(hole)->file);
    EXPECT_EQ(AlphaOf(pixels.front()), 0);
    // The index is the middle pixel: for a side of 64 it is 65 * 32 = 2080, row 32 and column 32.
    EXPECT_EQ(AlphaOf(pixels[(host::kStandInSize + 1) * host::kStandInSize / 2]), 255);
}

}  // namespace
