// Events and types go by their numbers here, which are what the server and saved games know.

#include <algorithm>
#include <utility>

#include "cl/effects/EffectKit.h"
#include "engine/EntityRawData.h"
#include "engine/Surface.h"
#include "tests/cl/effects/EffectsRig.h"
#include "tests/support/EngineCallRecorder.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Three different non-zero coordinates, so that a swapped, dropped or replaced one shows up in a
// comparison.
constexpr XVec3 kOrigin{100.0f, 5000.0f, 300.0f};
// Of length 20 and not 1, so that an event which passes the vector on as it is can be told from
// one which normalises it: the first gives 20 along z, the second gives kUnitSecond.
constexpr XVec3 kSecond{0.0f, 0.0f, 20.0f};
constexpr XVec3 kUnitSecond{0.0f, 0.0f, 1.0f};

// Events reach the effects by two ways that share a numbering: the server's through SendEvent and
// an entity's own through OnEntityEvent. Both return whether the code was taken. That is a
// separate matter from the spawns, since an event can be taken and still show nothing, as 148 does
// with blood off.
class EventMappingTest : public EffectsTest {
protected:
    // The entities below are member initialisers, so they have been added by the time this body
    // runs.
    EventMappingTest() { SpyOnAll(); }

    // Returns the spawns of a single event. The defaults name the fixture's two entities, 1 as the
    // event's entity and 2 as its other one, so a test can tell from an owner which field it was
    // read from.
    std::vector<Spawned> Send(int code, int param = 0, int entity = 1, int other = 2) {
        // Effects left by an earlier event would get in the way: a unique effect that still runs
        // is not spawned again, and a full pool has no room.
        g_pCLFX->ClearPools();
        SendEvent(code, {.entity = entity, .param = param, .origin = kOrigin, .start = kSecond, .other = other});
        return TakeSpawns();
    }

    std::vector<int> TypesOf(const std::vector<Spawned>& spawns) {
        std::vector<int> types;
        for (const Spawned& spawn : spawns) types.push_back(static_cast<int>(spawn.type));
        return types;
    }

    // Goes past the server's records straight to the entity's handler, so codes such as 24 are
    // taken here although SendEvent refuses them.
    bool SendToEntity(CClEnt& entity, int code, int param = 0) {
        return g_pCLFX->OnEntityEvent(&entity, EventCode{code}, param, EntityLife::Active);
    }

    // These numbers must match the defaults of Send. The second entity stands away from the
    // world's origin and from kOrigin, so a position taken from it cannot pass for the event's.
    CClEnt& first = AddEntity(1);
    CClEnt& second = AddEntity(2, {1000.0f, 0.0f, 0.0f});
};

TEST_F(EventMappingTest, LeavesTheGamesOwnEventsAlone) {
    // Both ends of a range are included. The span up to 82 covers the codes of entity events too:
    // 24 is refused when it comes from the server, yet spawns type 87 when it comes from an
    // entity.
    const std::pair<int, int> foreign[] = {{-5, 82},   {115, 115}, {124, 131}, {136, 136}, {138, 138},
                                           {163, 172}, {182, 201}, {204, 206}, {208, 213}, {216, 300}};
    for (const auto& [from, to] : foreign) {
        for (int code = from; code <= to; ++code) EXPECT_FALSE(SendEvent(code, {.entity = 1})) << code;
    }
    EXPECT_THAT(TakeSpawns(), IsEmpty());
}

TEST_F(EventMappingTest, EachEventSpawnsItsTypeWithItsDirectionAndVariant) {
    // Differs from the fixed variants in the rows (0, 1, 2 and INT32_MIN), so a variant of 7 can
    // only have come from the event's parameter.
    constexpr int kParam = 7;
    constexpr XVec3 kNone;
    // The code that the effect is filed under is by default the event's own, so it has to be
    // declared after event. Four rows give another: 89 files under 88, 102 under 101, 104 under
    // 103 and 146 under 145, so that both events of such a pair are found by one code.
    const struct {
        int event, type;
        XVec3 direction;
        int variant = 0;
        int code = event;
    } rows[] = {
        {85, 147, kWorldUp},
        {86, 21, kNone, 2},
        {88, 35, kNone},
        {89, 150, kNone, 0, 88},
        {90, 31, kNone, kParam},
        {91, 32, kWorldUp},
        {92, 24, kUnitSecond},
        {93, 26, kUnitSecond},
        {94, 58, kUnitSecond},
        {95, 57, kUnitSecond},
        {96, 70, kNone},
        {97, 71, kSecond},
        {98, 73, kSecond},
        {99, 79, kSecond, kParam},
        {100, 1, {20000, 5, 0}},
        {101, 96, kUnitSecond, kParam},
        {102, 97, kUnitSecond, kParam, 101},
        {103, 104, kNone, INT32_MIN},
        {104, 104, kNone, 1, 103},
        {105, 109, kNone},
        {106, 95, kNone},
        {108, 86, kSecond},
        {109, 144, kSecond},
        {110, 145, kSecond},
        {114, 65, kNone},
        {132, 14, kNone},
        {133, 14, kNone, 1},
        {135, 91, kNone, kParam},
        {140, 94, kNone},
        {141, 59, kWorldUp, kParam},
        {142, 93, kNone, kParam},
        {143, 100, kUnitSecond},
        {144, 98, kUnitSecond, kParam},
        {145, 99, kSecond, kParam},
        {146, 99, kSecond, INT32_MIN, 145},
        {149, 103, kSecond},
        {150, 106, kUnitSecond, kParam},
        {152, 111, kSecond},
        {153, 112, kSecond, 1},
        {154, 113, kSecond, 1},
        {156, 118, kSecond, 1},
        {157, 121, kSecond},
        {158, 122, kSecond, kParam},
        {160, 128, kSecond},
        {161, 129, kSecond},
        {162, 130, kUnitSecond},
        {173, 146, kSecond},
        {174, 149, kUnitSecond},
        {175, 157, {0, 0, 2}, kParam},
        {177, 158, kNone, kParam},
        {178, 162, kNone},
        {179, 163, kNone},
        {180, 153, kSecond, 1},
        {202, 140, kNone},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.event);
        const auto spawns = Send(row.event, kParam);
        // The checks below read the first spawn, so a wrong count must end the test here.
        ASSERT_THAT(TypesOf(spawns), ElementsAre(row.type));
        EXPECT_EQ(spawns[0].code, EventCode{row.code});
        EXPECT_EQ(spawns[0].params.m_vOrigin, kOrigin);
        // Compared with a tolerance because many of these directions are normalised; the origin
        // above has to come through unchanged.
        EXPECT_THAT(spawns[0].params.m_vDir, IsNear(row.direction));
        EXPECT_EQ(spawns[0].params.m_nVariant, row.variant);
    }
}

// A storm's direction is the second vector divided by its length and doubled, to the last bit, where 4673 times the
// inverse of 4673 is not 1; a second vector no longer than 1e-6 gives none.
TEST_F(EventMappingTest, AStormsDirectionIsTheSecondVectorDividedByItsLengthAndDoubled) {
    // The first vector must give exactly 2 along z. The second has a length of 5e-7, below the
    // limit, and so gives the zero vector instead of a division by almost nothing.
    for (const auto& [second, direction] :
         {std::pair{XVec3{0, 0, 4673}, XVec3{0, 0, 2}}, {XVec3{0, 5e-7f, 0}, XVec3{}}}) {
        g_pCLFX->ClearPools();
        SendEvent(175, {.origin = kOrigin, .start = second});
        const auto spawns = TakeSpawns();
        ASSERT_THAT(TypesOf(spawns), ElementsAre(157));
        // Exact on purpose, unlike the table's row for 175: a tolerance would hide the last bit
        // that this test is about.
        EXPECT_EQ(spawns[0].params.m_vDir, direction);
    }
}

// The event lies at a height of 300 and its second vector points straight down, so the probe meets
// the floor at 200 before the rig's own. Changing that floor's surface is then all that separates
// the rows.
TEST_F(EventMappingTest, ABlastTakesItsKindFromTheSurfaceThatItsProbeMeets) {
    // A floor below the event, above the rig's. Type 26 is the blast on open ground, 24 the other; sparks are 64.
    host::Block& floor = scene.level.AddFloor(200.0f);
    const struct {
        Surface surface;
        int type;
        bool sparks;
    } rows[] = {
        {Surface::Sand, 26, false},
        {Surface::Steel, 24, true},
        {Surface::Concrete, 24, false},
    };
    for (const auto& row : rows) {
        // The block is changed in place through the reference, so the next event already meets the
        // new surface.
        floor.surface = row.surface;
        for (const int code : {83, 84}) {
            SCOPED_TRACE(testing::Message() << code << " on " << static_cast<int>(row.surface));
            g_pCLFX->ClearPools();
            SendEvent(code, {.origin = {0.0f, 300.0f, 0.0f}, .start = -kWorldUp});
            const std::vector<int> types = TypesOf(TakeSpawns());
            ASSERT_FALSE(types.empty());
            // The blast is the first spawn. Sparks may follow it in any number, so only their
            // presence is checked.
            EXPECT_EQ(types[0], row.type);
            EXPECT_EQ(std::ranges::count(types, 64) > 0, row.sparks);
        }
    }
}

// With the arguments of Send, an owner of first means that the event's entity field was read, and
// an owner of second means the other field. Spawns are read with at(0), which throws and fails the
// test if an event spawned nothing, where an index would read past the end.
TEST_F(EventMappingTest, OwnersComeFromTheFieldThatTheEventNames) {
    for (const int code : {120, 149, 158, 176, 180, 214, 215})
        EXPECT_EQ(Send(code).at(0).params.m_pOwner, &first) << code;
    for (const int code : {135, 153, 203}) EXPECT_EQ(Send(code, 1).at(0).params.m_pOwner, &second) << code;
    // Event 153 has an owner only when its parameter asks for one: with 1 it is the other entity,
    // with 0 there is none, but the effect is still spawned.
    EXPECT_EQ(Send(153, 0).at(0).params.m_pOwner, nullptr);
    // These three need their entities: when neither number leads to one, nothing is spawned, not
    // even an effect without an owner.
    for (const int code : {146, 176, 203}) EXPECT_THAT(Send(code, 0, -77, kNoEntity), IsEmpty()) << code;

    // Event 176 uses both entities: the first owns the effect, as checked above, and the second
    // gives its place.
    EXPECT_EQ(Send(176).at(0).params.m_vOrigin, second.GetWorldBounds().Centre());
    // Event 214 keeps the x and z of the event and changes the height, from 5000 to 10000.
    EXPECT_EQ(Send(214).at(0).params.m_vOrigin, (XVec3{100.0f, 10000.0f, 300.0f}));
    // Raised by 300 over the event's height of 5000.
    EXPECT_EQ(Send(104).at(0).params.m_vOrigin.y, 5300.0f);
    // For event 120 the x of the origin does not carry the event's 100: parameter 0 gives 8 and
    // parameter 1 gives FLT_MAX.
    EXPECT_EQ(Send(120, 0).at(0).params.m_vOrigin.x, 8.0f);
    EXPECT_EQ(Send(120, 1).at(0).params.m_vOrigin.x, FLT_MAX);
    EXPECT_EQ(ParamColor(Send(132, 1).at(0).params.m_nParam), 0x80808080);
    EXPECT_EQ(Send(132, 0).at(0).params.m_nParam, 0);
}

// Checks how many effects an event throws and that none is faster than its limit. The limit is
// only an upper bound, so slower throws pass, but a limit of 0 demands a direction of exactly
// zero.
TEST_F(EventMappingTest, ShowersThrowTheirCountAtTheirSpeeds) {
    cl_blood->SetInt(1);
    // Event 112 shows how the parameter chooses: 250 gives 50 of type 29, while 7 gives 7 of type
    // 80, one for each unit. A negative parameter must give none rather than become a huge count,
    // and the type and speed of that row are then not used.
    const struct {
        int event, param, type;
        size_t count;
        float topSpeed;
    } rows[] = {
        {87, 0, 22, 3, 2001},      {107, 0, 127, 10, 120000}, {111, 0, 29, 30, 36000},
        {112, 250, 29, 50, 10000}, {112, 7, 80, 7, 34000},    {112, -7, 80, 0, 0},
        {147, 0, 101, 70, 0},      {148, 0, 101, 20, 0},      {181, 0, 101, 120, 0},
    };
    for (const auto& row : rows) {
        const auto spawns = Send(row.event, row.param);
        // The round brackets matter: they build count copies of the type, where braces would build
        // a list of the two numbers.
        EXPECT_EQ(TypesOf(spawns), std::vector<int>(row.count, row.type)) << row.event;
        for (const Spawned& spawn : spawns) EXPECT_LE(spawn.params.m_vDir.Length(), row.topSpeed) << row.event;
    }
    cl_blood->SetInt(0);
    // With blood off the event still counts as taken, though it spawns nothing.
    EXPECT_TRUE(SendEvent(148));
    EXPECT_THAT(TakeSpawns(), IsEmpty());
}

// Event 147 files its drops under its own code and starts them at once. Events 148 and 181 file
// theirs under 72 with variant 1 and spread their starts over a delay of up to 0.2 or 4 seconds.
// The drops of 181 have the zero vector as their origin, not the event's place.
TEST_F(EventMappingTest, WoundDropsStartAtTheEventAndTheShowerAtNoPlace) {
    cl_blood->SetInt(1);
    const struct {
        int event;
        XVec3 origin;
        int code, variant;
        float longestDelay;
    } rows[] = {{147, kOrigin, 147, 0, 0.0f}, {148, kOrigin, 72, 1, 0.2f}, {181, {}, 72, 1, 4.0f}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.event);
        const auto drops = Send(row.event);
        ASSERT_FALSE(drops.empty());
        for (const Spawned& drop : drops) {
            EXPECT_EQ(drop.code, EventCode{row.code});
            EXPECT_EQ(drop.params.m_vOrigin, row.origin);
            EXPECT_EQ(drop.params.m_nVariant, row.variant);
            EXPECT_GE(drop.params.m_fParam, 0.0f);
            // The longest delay of 147 is 0, so together with the check above its drops must have
            // exactly 0.
            EXPECT_LE(drop.params.m_fParam, row.longestDelay);
        }
    }
}

// The parameter of event 113 is the kind of tracer. The kind sets the numbers in m_vAux and the
// chance that a shot shows at all; the player, slow motion and the console variable then change
// that chance.
TEST_F(EventMappingTest, TracersGoByKindChanceAndSlowMotion) {
    const FxSpawnParams ownerless = Send(113, 2, kNoEntity).at(0).params;
    // Without an entity the tracer starts at the second vector and its direction is the whole way
    // from there to the event's origin, (100, 5000, 280), not normalised.
    EXPECT_EQ(ownerless.m_vOrigin, kSecond);
    EXPECT_EQ(ownerless.m_vDir, kOrigin - kSecond);
    EXPECT_EQ(ownerless.m_vAux, (XVec3{20, 3000, 100000}));
    EXPECT_EQ(Send(113, 3).at(0).params.m_vAux, (XVec3{200, 15000, 300000}));
    EXPECT_EQ(Send(113, 3).at(0).params.m_vOrigin, kOrigin);
    EXPECT_EQ(Send(113, 1).size(), 3u);

    // Adds up the spawns of 200 shots, since the chance cannot be seen in one. The sum is returned
    // as a double for EXPECT_NEAR.
    const auto countOf200 = [&](int kind, int entity = 1) {
        size_t count = 0;
        for (int shot = 0; shot < 200; ++shot) count += Send(113, kind, entity).size();
        return static_cast<double>(count);
    };
    // At a chance of one half, 200 shots give 100 on average with a standard deviation of about 7,
    // so a margin of 30 is over four deviations wide and chance alone hardly ever fails the test.
    EXPECT_NEAR(countOf200(0), 100, 30);
    // The same kind gave three streaks a shot for entity 1 above; from the player it gives about
    // one for every two shots.
    EXPECT_NEAR(countOf200(1, AddPlayerEntity().GetNumber()), 100, 30);
    EXPECT_EQ(countOf200(4), 200);
    // From here on time runs at half speed, which makes kind 0 show with every shot instead of
    // every second one. The scale also holds for the last check.
    engine.timer.SetTimeScale(0.5f);
    EXPECT_EQ(countOf200(0), 200);
    cl_fx_tracers->SetInt(0);
    EXPECT_EQ(countOf200(2), 0);
}

// The number of streaks comes from a console variable and can be absurd. The burst has to stop at
// the size of the pool: it fills the pool exactly, does not log that the limit was reached, and
// does not count its way up to INT32_MAX.
TEST_F(EventMappingTest, ABurstTriesNoMoreStreaksThanThePoolHolds) {
    for (const int streaks : {100000, INT32_MAX}) {
        cl_fx_mgun_tracers->SetInt(streaks);
        EXPECT_TRUE(SendEvent(113, {.param = 1, .origin = kOrigin, .start = kSecond})) << streaks;
        EXPECT_EQ(CountEffects(EffectId::Tracer), cl_maxeffects->intValue) << streaks;
        EXPECT_THAT(TakeLog(), testing::Not(testing::Contains("[Warning] cl_maxeffects reached!"))) << streaks;
        // Empties the pool so that the next count starts from zero.
        g_pCLFX->ClearPools();
    }
}

TEST_F(EventMappingTest, ABodyHitSpraysByItsKind) {
    // Packs a hit into one list of numbers: a spray of type 4 appears as its variant, any other
    // type as its number negated. Thus -148 in the list for kind 2 is a spawn of type 148, which
    // no variant can be mistaken for.
    const auto variantsOf = [&](int kind) {
        std::vector<int> variants;
        for (const Spawned& spawn : Send(116, kind)) {
            variants.push_back(spawn.type == EffectId{4} ? spawn.params.m_nVariant : -static_cast<int>(spawn.type));
        }
        return variants;
    };
    cl_blood->SetInt(0);
    EXPECT_THAT(variantsOf(0), IsEmpty());
    cl_blood->SetInt(1);
    EXPECT_THAT(variantsOf(0), ElementsAre(3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4));
    EXPECT_THAT(variantsOf(1), ElementsAre(2, 0, 0, 0, 0));
    EXPECT_THAT(variantsOf(2), ElementsAre(-148, 2, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4));
    EXPECT_THAT(variantsOf(9), IsEmpty());
    // The same kind 9 that shows nothing on entity 1 shows type 5 on the player, so the entity
    // decides here and not the kind alone.
    EXPECT_THAT(TypesOf(Send(116, 9, AddPlayerEntity().GetNumber())), ElementsAre(5));
}

// The player is added before the first check, so events for entity 1 are refused because of their
// entity and not because there is no player.
TEST_F(EventMappingTest, TheViewsEffectsNeedTheLocalPlayer) {
    const int player = AddPlayerEntity().GetNumber();
    for (const int code : {118, 151}) EXPECT_THAT(Send(code), IsEmpty()) << code;
    EXPECT_THAT(TypesOf(Send(151, 0, player)), ElementsAre(110));
    EXPECT_THAT(TypesOf(Send(118, 0, player)), ElementsAre(20));
    cl_fx_onscreenblood->SetInt(0);
    // The console variable silences 118 only with parameter 0; with parameter 1 the effect comes
    // regardless.
    EXPECT_THAT(Send(118, 0, player), IsEmpty());
    EXPECT_THAT(TypesOf(Send(118, 1, player)), ElementsAre(20));
}

// The event's second vector is not a direction here: it holds two radii and a mode. The event lies
// 500 from the player, so in mode 1 a first radius of 600 encloses the player and gives a shield,
// while 400 does not and gives a sphere.
TEST_F(EventMappingTest, TheSceneEffectIsAShieldOnlyAroundThePlayer) {
    const struct {
        XVec3 radiiAndMode;
        SceneEffectMode mode;
    } rows[] = {{{600, 700, 1}, SceneEffectMode::Shield},
                {{400, 700, 1}, SceneEffectMode::Sphere},
                {{600, 700, 2}, SceneEffectMode::Sphere},
                {{600, 700, 0}, SceneEffectMode::Off}};
    for (const auto& row : rows) {
        SendEvent(119, {.origin = world.player.origin + XVec3{500, 0, 0}, .start = row.radiiAndMode});
        EXPECT_EQ(gm->pScene->GetEffectMode(), row.mode);
        // The second radius reaches the scene in every row, even in the one that turns the effect
        // off.
        EXPECT_EQ(*gm->pScene->GetEffectRadiusB(), 700.0f);
        // Only the sphere is an effect of its own; the shield and the off state live in the scene
        // alone.
        EXPECT_EQ(TakeSpawns().size(), row.mode == SceneEffectMode::Sphere ? 1u : 0u);
    }
}

TEST_F(EventMappingTest, ASplashGoesByTheSizeOfWhatFellIn) {
    // The boxes extend along one axis only, so the size is 3000 or 8000 whether it is taken as a
    // side or as a diagonal.
    first.current.box = {{}, {3000.0f, 0.0f, 0.0f}};
    second.current.box = {{}, {8000.0f, 0.0f, 0.0f}};
    // Parameters 1 to 3 give fixed sizes; parameter 0 measures the entity, and takes 13000 if
    // there is no such entity, as with 9. Type 115 goes with sizes up to 3000 here and type 114
    // with those from 6000. The sound is played only for a large splash with parameter 0.
    const struct {
        int param, entity, type;
        float size;
        size_t sounds;
    } rows[] = {{3, 1, 115, 500, 0},  {2, 1, 114, 6000, 0},  {0, 1, 115, 3000, 0},
                {0, 2, 114, 8000, 1}, {1, 1, 114, 13000, 0}, {0, 9, 114, 13000, 1}};
    for (const auto& row : rows) {
        const Spawned splash = Send(155, row.param, row.entity).at(0);
        EXPECT_EQ(splash.type, EffectId{row.type});
        EXPECT_EQ(splash.params.m_fParam, row.size);
        EXPECT_EQ(TakeCalls("Play3D(\"waves/items/big_splash_water\"").size(), row.sounds);
    }
}

TEST_F(EventMappingTest, ReleasingARagdollForgetsItsTags) {
    const uint16_t record[] = {edmtRagdollTagTable, 4, 5, 6};
    first.ReadRawData(sizeof(record), record);
    // Makes sure that there are tags to forget; without them the count of 0 below would prove
    // nothing.
    ASSERT_EQ(first.GetRagdollTags()->count, 2);
    EXPECT_TRUE(SendEvent(137, {.entity = 1}));
    EXPECT_EQ(first.GetRagdollTags()->count, 0);
}

TEST_F(EventMappingTest, TheSystemOnAnEntitysModelStopsEmittingAndTheSceneIsAskedEvenForNoModel) {
    const host::Instance& brazier = scene.CreateEntityInstance("mifs/props/brazier.mif");
    // The particles are read through these pointers below, so a model without a system must end
    // the test here.
    ASSERT_TRUE(brazier.attachedSystem && brazier.attachedSystem->particles);
    first.current.instance = brazier.handle;
    EXPECT_TRUE(SendEvent(139, {.entity = 1}));
    EXPECT_TRUE(brazier.attachedSystem->particles->IsStopped());

    first.current.instance = kNoHandle;
    // Made after the first event, so what it records belongs to the second, whose entity has the
    // handle -1. The handle must reach the scene as it is, without an early return.
    EngineCallRecorder recorder(*gm);
    EXPECT_TRUE(SendEvent(139, {.entity = 1}));
    EXPECT_THAT(recorder.Take(), Contains("GetInstance(-1)"));
}

TEST_F(EventMappingTest, TheServerDetachesOneEventsEffectsOrTheOthersButWounds) {
    // Starts three owned effects, sends one detaching event that names 42, and lists the codes
    // still found for entity 1. An effect that was detached is no longer found by its owner.
    const auto ownedAfter = [&](int event) {
        g_pCLFX->ClearPools();
        for (const int code : {42, 59, 68}) SendToEntity(first, code);
        SendEvent(event, {.entity = 1, .other = 42});
        std::vector<int> owned;
        // The effect of event 68 is looked up under 67: the two share type 168 and differ in the
        // variant.
        for (const int code : {42, 59, 67}) {
            if (g_pCLFX->FindEffectByEvent(EventCode{code}, 1)) owned.push_back(code);
        }
        return owned;
    };
    EXPECT_THAT(ownedAfter(121), ElementsAre(59, 67));
    // Naming 42 has the opposite result here: 42 stays and 59 goes, while 67 stays after either
    // event.
    EXPECT_THAT(ownedAfter(122), ElementsAre(42, 67));
}

TEST_F(EventMappingTest, AVideosFilesGetTheirSuffixesWhereTheyFit) {
    SendEvent(207, {.text = "intro"});
    EXPECT_THAT(TakeCalls("VideoOp33"), ElementsAre(R"(VideoOp33("introv.ogg", "intros.ogg"))"));
    EXPECT_THAT(TypesOf(TakeSpawns()), ElementsAre(143));

    ServerEventRecord unterminated;
    // Fills the whole array, so no terminator is left to end the text.
    std::ranges::fill(unterminated.text.text, 'a');
    SendEvent(207, unterminated);
    // The text is cut at 127 characters. No room is left for a suffix, so both names are the bare
    // text.
    const std::string name(127, 'a');
    EXPECT_THAT(TakeCalls("VideoOp33"), ElementsAre("VideoOp33(\"" + name + "\", \"" + name + "\")"));
}

// Sends every event twice: a plain one spawns twice, while a unique one finds its effect still
// running and spawns once. Codes 25 and 48 are in neither table and are sent to the player at the
// end.
TEST_F(EventMappingTest, EntityEventsSpawnOwnedEffectsOfWhichSomeAreUnique) {
    const std::map<int, int> plain = {{24, 87},  {27, 37},  {28, 38}, {29, 39},  {30, 40},  {31, 41},  {32, 43},
                                      {33, 44},  {34, 45},  {35, 46}, {36, 47},  {37, 48},  {38, 49},  {39, 50},
                                      {40, 50},  {41, 42},  {45, 68}, {46, 78},  {47, 81},  {49, 83},  {50, 83},
                                      {51, 82},  {52, 84},  {53, 92}, {63, 164}, {64, 165}, {65, 166}, {66, 167},
                                      {67, 168}, {68, 168}, {69, 170}};
    const std::map<int, int> unique = {{26, 10},  {42, 66},  {43, 67},  {44, 67},  {54, 116}, {55, 120}, {56, 123},
                                       {57, 124}, {58, 133}, {59, 135}, {60, 137}, {61, 155}, {62, 161}};
    // The parameter sent is 9, and only 41 passes it on as its variant. The others listed have a
    // fixed variant, and codes that are not listed have 0.
    const std::map<int, int> variants = {{40, 1}, {41, 9}, {44, 2}, {50, 1}, {68, 1}};
    for (const auto* table : {&plain, &unique}) {
        for (const auto& [code, type] : *table) {
            SCOPED_TRACE(code);
            g_pCLFX->ClearPools();
            EXPECT_TRUE(SendToEntity(first, code, 9));
            SendToEntity(first, code, 9);
            const auto spawns = TakeSpawns();
            ASSERT_EQ(TypesOf(spawns), std::vector<int>(table == &plain ? 2 : 1, type));
            EXPECT_EQ(spawns[0].params.m_pOwner, &first);
            EXPECT_EQ(spawns[0].params.m_nVariant, variants.contains(code) ? variants.at(code) : 0);
        }
    }
    // 23 and 70 lie just outside the range of codes in the tables.
    for (const int code : {1, 23, 70, 73}) EXPECT_FALSE(SendToEntity(first, code)) << code;

    CClEnt& player = AddPlayerEntity();
    RunFrame(400);
    // On the player 24 and 26 do not show the types 87 and 10 that the tables have for other
    // entities. All five events are taken, though they do not spawn one effect each.
    for (const int code : {24, 25, 25, 26, 48}) EXPECT_TRUE(SendToEntity(player, code));
    EXPECT_THAT(TypesOf(TakeSpawns()), ElementsAre(51, 142, 22, 22, 22));
}

TEST_F(EventMappingTest, ActivationStartsTheEffectOfTheFireCode) {
    const std::map<int, int> types = {{1, 3},    {2, 116},  {12, 89},  {13, 89}, {14, 136},
                                      {15, 154}, {16, 159}, {17, 160}, {18, 169}};
    // The fire code sits in the entity's flags from bit 5 up, so code 13 is stored as 416. The
    // loop runs through every value of six bits, and those without an entry must spawn nothing.
    for (int code = 0; code < 64; ++code) {
        SCOPED_TRACE(code);
        first.current.flags = EntityFlags::FromBits(code << 5);
        first.Activate();
        const auto spawns = TakeSpawns();
        ASSERT_EQ(spawns.size(), types.count(code));
        if (spawns.empty()) continue;
        EXPECT_EQ(spawns[0].type, EffectId{types.at(code)});
        // Code 13 is filed under 12 and differs from it only by its variant of 1.
        EXPECT_EQ(spawns[0].code, EventCode{code == 13 ? 12 : code});
        EXPECT_EQ(spawns[0].params.m_nVariant, code == 13);
    }
}

}  // namespace
