/*
 * Follows marks from AddMark to what the scene receives: batches in the frame for marks on the
 * level, and triangles handed over by the entity for marks on entities. Most tests add marks, run
 * a frame and read the result back, with texture numbers serving as labels that tell the marks
 * apart. The triangle selection beneath entity marks is also called directly. Batches come newest
 * first, and many expected lists rely on that order. Which of the two ways a mark takes depends on
 * the event passed with it.
 */
#include <algorithm>

#include "cl/effects/EffectKit.h"
#include "cl/effects/marks/MarkSelection.h"
#include "tests/cl/effects/EffectsRig.h"
#include "tests/support/EngineCallRecorder.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// A mark is traced from its position minus the ray to its position plus the ray, so this one
// covers 500 above and 500 below. From the height 0 it runs from 500 to -500 and crosses the floor
// at 0.
constexpr XVec3 kDown{0.0f, -500.0f, 0.0f};
constexpr ServerEventRecord kHitOnLevel{};
// Goes with an entity that the test has added under number 1.
constexpr ServerEventRecord kHitOnEntity{.entity = 1, .flags = ServerEventFlag::HitEntity};

class MarksTest : public EffectsTest {
protected:
    // With no event the trace decides what is hit; an event settles whether it was the level or an
    // entity.
    void MarkFloor(TextureHandle texture, const ServerEventRecord* event = nullptr) {
        g_pCLFX->AddMark({.texture = texture, .ray = kDown, .size = 100.0f, .event = event});
    }

    // Runs one frame and copies the textures out in the order in which the batches were drawn,
    // newest mark first.
    std::vector<TextureHandle> TexturesOfAFrame() {
        RunEffects(10);
        std::vector<TextureHandle> textures;
        for (const host::Batch& batch : scene.frame.batches) textures.push_back(batch.texture);
        return textures;
    }

    /// What the entity hands to the scene after a frame.
    std::vector<host::Mark> MarksOn(CClEnt& entity) {
        RunEffects(10);
        // Marks on an entity reach the scene only through this call, so reading before it would
        // find none.
        entity.UpdateMarks(true);
        const auto& onInstance = scene.GetInstance(entity.current.instance)->marks;
        // The marks are either on the entity's instance or on the model that the scene holds under
        // the entity's number; the second is read when the first has none.
        return onInstance.empty() ? scene.GetModel(entity.GetNumber())->marks : onInstance;
    }
};

TEST_F(MarksTest, AMarkIsASquareTwentyAboveTheSurfaceTurnedByItsAngle) {
    for (const float angle : {0.0f, 90.0f}) {
        g_pCLFX->AddMark(
            {.texture = 5, .position = {1000, 30, 0}, .ray = kDown, .size = 100, .color = 7, .angle = angle});
    }
    RunEffects(10);
    ASSERT_EQ(scene.frame.batches.size(), 2u);
    // The mark added first, with angle 0, is the last batch.
    const host::Batch& upright = scene.frame.batches[1];
    EXPECT_EQ(upright.mode, BatchMode::Mark);

    // On a floor u runs along -z and v along +x.
    const auto corner = [](float u, float v) {
        // The size is half a side: with 100 around x = 1000 the square runs from 900 to 1100. The
        // corner with u = 1 and v = 1 thus lies at (1100, 20, -100).
        return testing::FieldsAre(IsNear({900 + 200 * v, 20, 100 - 200 * u}, 0.5f), 7u, u, v);
    };
    EXPECT_THAT(upright.vertices,
                ElementsAre(corner(1, 1), corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0), corner(0, 0)));
    // The quarter turn carries that same first corner from z = -100 to z = 100.
    EXPECT_THAT(scene.frame.batches[0].vertices[0].position, IsNear({1100, 20, 100}, 0.5f));
}

TEST_F(MarksTest, AMarksTextureIsLaidByTheOffsetsOfItsCornersAsTheyWereSummed) {
    // A size and an angle that do not come out even, so that rounding shows in the coordinates.
    constexpr float kSize = 70.0f;
    constexpr float kAngle = 30.0f;
    const Mark mark{.texture = 5, .position = {1000, 30, 0}, .ray = kDown, .size = kSize, .color = 7, .angle = kAngle};
    g_pCLFX->AddMark(mark);
    RunEffects(10);
    ASSERT_EQ(scene.frame.batches.size(), 1u);

    // The square's frame at the hit: C = E + 20 N, D = -N, U0 = (Dx Dy - Dz^2, Dy Dz - Dx^2, Dx Dz - Dy^2).
    const TraceResult hit = TraceLine(mark.position - mark.ray, mark.position + mark.ray, TraceMask::Marks);
    const XVec3 centre = hit.endPos + hit.normal * 20.0f;
    const XVec3 d = -hit.normal;
    // On a floor N is (0, 1, 0) and D is (0, -1, 0), which gives U0 = (0, 0, -1) and, before the
    // turn, V = D x U = (1, 0, 0): the directions used in the test above.
    const XVec3 u0{d.x * d.y - d.z * d.z, d.y * d.z - d.x * d.x, d.x * d.z - d.y * d.y};
    const XVec3 u = XVec3::RotateAroundAxis(d, u0, kAngle).Normalized();
    const XVec3 v = Cross(d, u).Normalized();
    const auto corner = [&](float alongU, float alongV) {
        const XVec3 place = centre + u * (alongU * kSize) + v * (alongV * kSize);
        // Taking the centre away again does not quite give back what was added to it, because the
        // sum was rounded. The coordinates must be worked out from this rounded offset, in this
        // order, since they are compared exactly.
        const XVec3 offset = place - centre;
        return testing::FieldsAre(place, 7u, Dot(offset, u) * 0.5f / kSize + 0.5f,
                                  Dot(offset, v) * 0.5f / kSize + 0.5f);
    };
    const auto& vertices = scene.frame.batches[0].vertices;
    EXPECT_THAT(vertices,
                ElementsAre(corner(1, 1), corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1), corner(-1, -1)));
    // Set to 0 and 1 exactly, as the ideal corners have them, the coordinates would differ from these.
    EXPECT_TRUE(
        std::ranges::any_of(vertices, [](const MarkVertex& vertex) { return vertex.u != 0.0f && vertex.u != 1.0f; }));
}

TEST_F(MarksTest, AFullPoolGivesUpItsOldestMarkAndAnEmptyOneKeepsNone) {
    cl_maxmarks->SetInt(4);
    // The manager is started anew so that its pool is built with the changed capacity.
    RestartManager();
    for (const TextureHandle texture : {1, 2, 3, 4, 5}) MarkFloor(texture);
    // Five marks for four places: texture 1, the oldest, is gone.
    EXPECT_THAT(TexturesOfAFrame(), ElementsAre(5, 4, 3, 2));
    g_pCLFX->ClearPools();
    EXPECT_THAT(TexturesOfAFrame(), IsEmpty());

    for (const int capacity : {0, -3}) {
        cl_maxmarks->SetInt(capacity);
        RestartManager();
        MarkFloor(1);
        EXPECT_THAT(TexturesOfAFrame(), IsEmpty());
    }
}

TEST_F(MarksTest, NothingIsKeptOfAMissAMarkDrawnOnceOrWithMarksOff) {
    // The trace runs from 1001 down to 1 and ends just above the floor.
    g_pCLFX->AddMark({.texture = 1, .position = {0, 501, 0}, .ray = kDown, .size = 100});
    g_pCLFX->AddMark({.texture = 2, .ray = kDown, .size = 100, .drawOnce = true});
    cl_fx_enablemarks->SetInt(0);
    MarkFloor(3);
    // No frame has been run yet, so this one batch is the mark that is drawn once, straight from
    // AddMark.
    EXPECT_EQ(scene.frame.batches.size(), 1u);
    EXPECT_THAT(TexturesOfAFrame(), IsEmpty());
}

TEST_F(MarksTest, AnEntityShieldsTheLevelUnlessTheEventSaysThatTheLevelWasHit) {
    AddPlayerEntity();
    MarkFloor(1);
    // The box lies across the ray at heights from 100 to 200, so a trace without an event meets it
    // before the floor and texture 2 leaves no mark there.
    AddEntity(1).current.box = {{-50, 100, -50}, {50, 200, 50}};
    MarkFloor(2);
    MarkFloor(3, &kHitOnLevel);
    EXPECT_THAT(TexturesOfAFrame(), ElementsAre(3, 1));
}

TEST_F(MarksTest, ThirtyTwoMarksAFrameGoOnEntities) {
    AddEntity(1, {3000, 0, 0});
    cl_debugmarks->SetInt(1);
    // The event puts each mark on the entity, even though the ray is 3000 away from it. The first
    // 32 are tried there and log 0 triangles each; the 33rd exceeds the frame's limit and is laid
    // on the level instead.
    for (int mark = 0; mark < 33; ++mark) MarkFloor(1, &kHitOnEntity);
    // Their rays miss the entity, and the last has gone to the floor.
    EXPECT_THAT(TexturesOfAFrame(), ElementsAre(1));
    EXPECT_EQ(TakeLog(), Lines(32, "Triangles: 0"));
}

TEST_F(MarksTest, AMarkOnAPropIsAimedInItsOwnSpaceAndCentredOnTheHit) {
    // A box of 800, which shows the shot its +x face once it is turned.
    CClEnt& crate = AddEntity(1, {0, 0, 3000});
    crate.current.instance = scene.CreateEntityInstance("mifs/props/crate.mif").handle;
    // The shot comes along +z and meets the crate's near side at z = 2600. Without turning the ray
    // into the crate's space the mark would land on another face.
    crate.m_vAngles.pitch = 90.0f;
    g_pCLFX->AddMark(
        {.texture = 9, .position = {0, 400, 2600}, .ray = {0, 0, 300}, .size = 100, .event = &kHitOnEntity});

    const auto marks = MarksOn(crate);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].texture, 9);
    // Two whole triangles, the entire face: the face is not cut down to the size of the mark.
    ASSERT_EQ(marks[0].vertices.size(), 6u);
    for (const MarkVertex& vertex : marks[0].vertices) {
        EXPECT_NEAR(vertex.position.x, 400.0f, 25.0f);
        // The corners of the face lie 400 from the hit along either axis, and 400 * 0.5 / 100 = 2.
        // Coordinates outside 0 to 1 are therefore normal for marks on entities.
        EXPECT_NEAR(std::fabs(vertex.u - 0.5f), 2.0f, 0.01f);
        EXPECT_NEAR(std::fabs(vertex.v - 0.5f), 2.0f, 0.01f);
    }
}

TEST_F(MarksTest, AnEntityMarksTextureIsMeasuredOnItsAxesFromTheHitsPlaceOnThem) {
    // Unturned at the origin, so that the crate's own space is the world's.
    CClEnt& crate = AddEntity(1, {});
    crate.current.instance = scene.CreateEntityInstance("mifs/props/crate.mif").handle;
    constexpr float kSize = 100.0f;
    constexpr float kAngle = 30.0f;
    const Mark mark{.position = {380, 900, 10}, .ray = kDown, .size = kSize, .angle = kAngle, .event = &kHitOnEntity};
    g_pCLFX->AddMark(mark);
    const auto marks = MarksOn(crate);
    ASSERT_EQ(marks.size(), 1u);

    // The frame at the hit H with normal N: U0 = (Nx Ny - Nz^2, Ny Nz - Nx^2, Nx Nz - Ny^2), V0 = N x U0, both turned
    // about N; a corner P has u = (dot(P, U) - dot(U, H)) * 0.5 / size + 0.5.
    int32_t buffer[12];
    // Repeats the selection to learn the hit point and the normal, which the entity's marks do not
    // carry. The search must be the same as the mark's own, or the exact comparison below would
    // use another frame.
    const MarkSelection hit = SelectMarkTriangles(MarkMesh(*scene.GetInstance(crate.current.instance)),
                                                  {.start = mark.position - mark.ray,
                                                   .ray = mark.ray,
                                                   .maxDistance = kSize * 0.7071f,
                                                   .maxAngle = cl_fx_mark_common_angle->floatValue},
                                                  buffer);
    const XVec3 n = hit.normal;
    // Normalised before the turn, whereas the level's frame is normalised after it; the order
    // affects the last bits.
    const XVec3 u0 = XVec3{n.x * n.y - n.z * n.z, n.y * n.z - n.x * n.x, n.x * n.z - n.y * n.y}.Normalized();
    const XVec3 u = XVec3::RotateAroundAxis(n, u0, kAngle);
    const XVec3 v = XVec3::RotateAroundAxis(n, Cross(n, u0).Normalized(), kAngle);
    ASSERT_FALSE(marks[0].vertices.empty());
    for (const MarkVertex& vertex : marks[0].vertices) {
        // Subtracts two dot products, where marks on the level take the dot product of an offset.
        // The results are equal on paper but round differently, so the two formulas cannot be
        // exchanged.
        EXPECT_EQ(vertex.u, (Dot(vertex.position, u) - Dot(u, hit.hitPoint)) * 0.5f / kSize + 0.5f);
        EXPECT_EQ(vertex.v, (Dot(vertex.position, v) - Dot(v, hit.hitPoint)) * 0.5f / kSize + 0.5f);
    }
}

TEST_F(MarksTest, ATagAimsTheMarkOnASkin) {
    CClEnt& guard = AddEntity(1, {3000, 0, 0});
    // The trace covers heights from 9500 down to 8500, far above the guard, so only a tag can
    // bring the mark onto it.
    Mark astray{.position = {0, 9000, 0}, .ray = kDown, .size = 50, .event = &kHitOnEntity};
    g_pCLFX->AddMark(astray);
    EXPECT_THAT(MarksOn(guard), IsEmpty());

    astray.tag = FindEntityModel(guard)->FindTag("tag_blood_shot0");
    g_pCLFX->AddMark(astray);
    EXPECT_EQ(MarksOn(guard).size(), 1u);
}

TEST_F(MarksTest, AnEntityWithoutAModelInTheFrameHasTheSceneAskedForItsInstanceEvenWithoutAHandle) {
    AddEntity(1, {3000, 0, 0}).current.instance = kNoHandle;
    // The model that the entity showed was of this frame, and the next shows none.
    scene.EndFrame();
    g_pCLFX->AddMark({.texture = 1, .ray = kDown, .size = 100.0f, .event = &kHitOnEntity});
    // Made after the mark was added, so the call it records comes from running the frame.
    EngineCallRecorder recorder(*gm);
    RunEffects(10);
    EXPECT_THAT(recorder.Take(), Contains("GetInstance(-1)"));
}

TEST_F(MarksTest, TrianglesAreSelectedByAngleDistanceAndEdges) {
    host::Instance& crate = scene.CreateEntityInstance("mifs/props/crate.mif");
    const MarkMesh mesh(crate);
    int32_t buffer[12];
    // Down onto the lid, 20 from one side and well inside one of the lid's two triangles.
    MarkSearch search{.start = {380, 1000, 0}, .ray = kDown, .maxDistance = 30.0f, .maxAngle = 1.0f};
    // Captures the search by reference, so each change below counts for the next call and stays in
    // force after it.
    const auto count = [&] { return SelectMarkTriangles(mesh, search, buffer).triangles.size(); };

    EXPECT_THAT(SelectMarkTriangles(mesh, search, buffer).hitPoint, IsNear({380, 800, 0}));
    EXPECT_EQ(count(), 1u);
    search.maxAngle = kPi;
    EXPECT_EQ(count(), 2u);  // and the side's upper triangle
    // The side is 20 away and now out of reach, whatever its angle.
    search.maxDistance = 10.0f;
    EXPECT_EQ(count(), 1u);
    search.relaxed = true;
    // Relaxed, the search takes all twelve triangles of the box in spite of the distance of 10.
    EXPECT_EQ(count(), 12u);
    // The length of the buffer limits the result: the search stops at three instead of writing
    // past the end.
    EXPECT_EQ(SelectMarkTriangles(mesh, search, std::span(buffer, 3)).triangles.size(), 3u);
    // Starts below the crate and points down, so there is no hit, and without one even the relaxed
    // search selects nothing.
    search.start.y = -100.0f;
    EXPECT_EQ(count(), 0u);
}

TEST_F(MarksTest, OnlyWaterAndGlassAreFoundAheadOfAMark) {
    XVec3 point, normal;
    // Only the rig's floor is there to be met, and it does not count.
    EXPECT_FALSE(g_pCLFX->TraceMarkSurface({0, 900, 0}, {0, -100, 0}, point, normal));
    scene.level.AddBlock({{-500, 0, -500}, {500, 300, 500}}, Surface::Water);
    EXPECT_TRUE(g_pCLFX->TraceMarkSurface({0, 900, 0}, {0, -100, 0}, point, normal));
    EXPECT_THAT(point, IsNear({0, 300, 0}, 0.5f));
    EXPECT_EQ(normal, kWorldUp);
}

}  // namespace
