/*
 * Checks what an entity carries: the weapon and items it hangs on the tags of its body, and the
 * marks it keeps in a pool and submits to a model or a static instance. The attachment tests put
 * small tables in place of the game's item interfaces and read the result from the models added to
 * the scene. The mark tests steer the pool through cl_maxentitymarks, which is settled at an
 * allocation and then stays until ForgetMarkChoices. Two of them derive that setting from the
 * memory free at the moment and skip where the system does not tell it.
 */
#include <algorithm>
#include <cstdint>

#include "base/Format.h"
#include "cl/entity/EntityMarkNode.h"
#include "cl/entity/ItemSlots.h"
#include "engine/ItemDatabase.h"
#include "platform/Environment.h"
#include "tests/cl/entity/EntityFixture.h"
#include "tests/support/EngineCallRecorder.h"

namespace {

using namespace testing;

/// Weapon n has the model 100 + n.
struct Weapons final : ItemDatabase {
    const ItemRecord* GetItem(TWeaponId) override { return nullptr; }
    const ItemRecord* FindRecord(int32_t) override { return nullptr; }
    int32_t GetWeaponGroup(TWeaponId) override { return 0; }
    bool IsWeaponExcluded(TWeaponId) override { return false; }
    ModelHandle GetWeaponModel(int32_t index) override { return 100 + index; }
    const char* GetWeaponTag(int32_t) override { return "tag_pistol"; }
    void PrecacheItem(int32_t) override {}
};

struct Items final : IItemsTable {
    ModelHandle GetModelById(int32_t) override { return kNoHandle; }
    ModelHandle PrecacheItem(int32_t) override { return kNoHandle; }
    int32_t GetItemCount() override { return 2; }
    // Any name but helmet gives the charm, so a lookup by name finds a record here. The two differ
    // in the NotDrawn flag, which keeps the charm out of the scene.
    const SlotItemRecord* FindItem(const char* name) override { return helmet.name == name ? &helmet : &charm; }

    SlotItemRecord helmet{.name = "helmet", .model = 55};
    SlotItemRecord charm{.name = "charm", .model = 56, .flags = SlotItemFlag::NotDrawn};
};

class Attachments : public EntityTest {
protected:
    Attachments() {
        side.GetGameInterface()->pItemDatabase = &weapons;
        side.GetGameInterface()->pItemsTable = &items;
        // Slots 1 and 2 carry an item; slot 31, which a test below asks for as well, gets no
        // answer here.
        ON_CALL(instance, GetItemInSlot(StrEq("itemslot1"))).WillByDefault(Return("helmet"));
        ON_CALL(instance, GetItemInSlot(StrEq("itemslot2"))).WillByDefault(Return("charm"));
    }

    Weapons weapons;
    Items items;
    MockInstance& body = side.scene.models[kNumber];
};

TEST_F(Attachments, AWeaponHangsOnItsOwnTagOrOnTheUsualOne) {
    entity.current.flags = EntityFlags::FromBits(5);
    entity.current.renderFlags = RenderFlag::Highlighted | RenderFlag::Visible;
    // A weapon is a scene model of its own, numbered 4095 above its body: 7 + 4095 = 4102.
    MockInstance& weapon = side.scene.models[kNumber + 4095];
    // The two answers drive the two AttachWeapon calls: with 3 the body has tag_pistol and the
    // weapon hangs there, with -1 the tag is missing and tag_weapon1 takes its place.
    EXPECT_CALL(body, FindTag(StrEq("tag_pistol"))).WillOnce(Return(3)).WillOnce(Return(-1));
    EXPECT_CALL(weapon, AttachTo(&body, StrEq("tag_weapon1"), StrEq("tag_pistol")));
    EXPECT_CALL(weapon, AttachTo(&body, StrEq("tag_weapon1"), StrEq("tag_weapon1")));
    entity.AttachWeapon();
    entity.AttachWeapon();

    // By the rule of Weapons, 104 is 100 + 4, so the flag bits 5 led to weapon index 4.
    EXPECT_EQ(side.scene.added.at(0).handle, 104);
    EXPECT_EQ(side.scene.added.at(0).flags.Bits(), 0x8040u);
}

TEST_F(Attachments, ItemsAreAddedUnlessHiddenOrMissing) {
    // Three slots are asked for, with three outcomes: the helmet in slot 1 is added, the charm in
    // slot 2 is passed over without a message, and slot 31 gives the warning.
    entity.current.itemMask = 1u << 1 | 1u << 2 | 1u << 31;
    ON_CALL(body, GetModelFlags).WillByDefault(Return(0x83u));
    // Item models are numbered above the bodies and weapons, in blocks of 32 for an entity: slot 1
    // of entity 7 is 8190 + 224 + 1 = 8415.
    EXPECT_CALL(side.scene.models[8190 + 32 * kNumber + 1], AttachTo(&body, StrEq("attach"), StrEq("itemslot1")));
    entity.AttachItems();

    ASSERT_THAT(side.scene.added, SizeIs(1));
    EXPECT_EQ(side.scene.added[0].handle, 55);
    EXPECT_EQ(side.scene.added[0].flags.Bits(), 0xC0u);
    EXPECT_THAT(TakeLog(), ElementsAre("WARNING: Model 'mifs/test' has item attached to missing slot 'itemslot31'"));
}

TEST_F(Attachments, ItemsAskTheSceneForTheEntitysInstanceEvenWithoutAHandle) {
    entity.current.itemMask = 1u << 1;
    entity.current.instance = kNoHandle;
    EngineCallRecorder recorder(*gm);
    entity.AttachItems();
    // The missing handle is passed on as -1 instead of being caught before the call; the scene's
    // answer then decides that nothing is added.
    EXPECT_THAT(recorder.Take(), ElementsAre("GetInstance(-1)"));
    EXPECT_THAT(side.scene.added, IsEmpty());
}

TEST_F(Attachments, SlotsAndModesAreFoundByName) {
    // Slots run from 0 to 31, and 32 is the answer for "not found". The name must match exactly:
    // itemslot32 lies past the last slot, and Itemslot1 fails by its capital letter.
    EXPECT_EQ(FindItemSlotIndex(GetItemSlotName(31)), 31);
    EXPECT_EQ(FindItemSlotIndex("itemslot32"), 32);
    EXPECT_EQ(FindItemSlotIndex("Itemslot1"), 32);
    EXPECT_EQ(FindItemSlotOfItem(instance, "charm"), 2);
    EXPECT_EQ(FindItemSlotOfItem(instance, nullptr), 32);

    EXPECT_EQ(static_cast<int>(ParseSlotMode("JointedItem")), 5);
    // An unknown word still gives a usable mode, 0, and is reported on the error channel, which is
    // read apart from the ordinary log.
    EXPECT_EQ(static_cast<int>(ParseSlotMode("jointed")), 0);
    EXPECT_THAT(TakeLog(host::LogChannel::Error), ElementsAre("Bad slot mode jointed"));
}

TEST_F(Attachments, AGameWithoutAnItemsTableGivesDefaults) {
    side.GetGameInterface()->pItemsTable = nullptr;
    EXPECT_EQ(GetItemModel("helmet"), -1);
    EXPECT_EQ(ItemsTableOp1(1), 0);
    // Two calls leave a single line, so a caller cannot count on a message for each default it
    // gets.
    EXPECT_THAT(TakeLog(), ElementsAre("No itemstable manager !!"));
}

class Marks : public EntityTest {
protected:
    /// How many marks of 860 bytes a pool of each of the 4095 entities may hold at once in the memory that is free
    /// now; 0 when the system does not say.
    static uint64_t CountThatFitsEveryEntity() {
        constexpr uint64_t kPoolsAtOnce = 4095;
        constexpr uint64_t kBytesPerMark = 860;
        // The product is 3,521,700 bytes, worked out in 64 bits like the division. With 8 GiB free
        // the result is 2439. Less free memory than one such product also gives 0, and the callers
        // skip then too.
        return platform::AvailableMemory() / (kPoolsAtOnce * kBytesPerMark);
    }

    // Needs a setting that lets AllocMark succeed, since the result is used without a check. The
    // write to the last texture coordinate comes after SetTriangleCount, because that call decides
    // how many there are.
    void Add(TextureHandle texture, size_t triangles) {
        EntityMarkNode* mark = entity.AllocMark();
        mark->texture = texture;
        mark->SetTriangleCount(triangles);
        mark->TexCoords().back() = 1.0f;
    }
};

TEST_F(Marks, TheOldestGivesWayAndAStaticInstanceGetsThemOnlyAfterAChange) {
    gm->pCvars->SetInt("cl_maxentitymarks", 2);
    // The pool holds two, so the third mark takes the place of the first. The triangle counts
    // differ, which lets the expectations below tell the marks apart and makes the newcomer, with
    // 200, larger than the one of 31 that it replaces. Submission goes from the newest to the
    // oldest.
    Add(1, 31);
    Add(2, 30);
    Add(3, 200);

    const InSequence inOrder;
    EXPECT_CALL(instance, BeginMarks);
    EXPECT_CALL(instance, AddMarks(Pointee(3), _, Pointee(200), _, _));
    EXPECT_CALL(instance, AddMarks(Pointee(2), _, Pointee(30), _, _));
    EXPECT_CALL(instance, EndMarks);
    entity.UpdateMarks(true);
    // Each expectation stands for exactly one call, so this second submit fails the test if it
    // sends the unchanged marks again.
    entity.UpdateMarks(true);
}

TEST_F(Marks, AStaticInstanceIsLookedUpAtEachSubmitThoughNothingChanged) {
    Add(1, 1);
    entity.UpdateMarks(true);
    // Recording starts after the first submit, so what is compared comes from the second alone:
    // first the model by entity number, then the instance by handle.
    EngineCallRecorder recorder(*gm);
    entity.UpdateMarks(true);
    EXPECT_THAT(recorder.Take(), ElementsAre("GetModel(7)", "GetInstance(40)"));
}

TEST_F(Marks, AreDroppedWhenTheEntityIsIdleFarAndInNoNearRoom) {
    Add(1, 1);
    entity.current.origin = {10000.0f, 0.0f, 0.0f};
    EXPECT_CALL(side.scene.models[kNumber], BeginMarks).Times(2);
    // The marks survive 29 idle seconds; two seconds later they are past that age, but the near
    // room keeps them; after 31 more in a room that is not near they are gone. That makes two
    // submits, both to the model in the frame, which gets the marks again even though none was
    // added.
    for (const auto& [seconds, room] : {std::pair{29, 1}, {2, nearRoom}, {31, 1}}) {
        for (int second = 0; second < seconds; ++second) RunFrame(1000);
        entity.current.room = room;
        entity.ReleaseMarksIfFar();
        entity.UpdateMarks(true);
    }
}

// Each entity would have a pool of that many marks, which no memory holds.
TEST_F(Marks, ACountThatMemoryCannotHoldIsRefusedForTheChoiceByMemory) {
    gm->pCvars->SetInt("cl_maxentitymarks", INT32_MAX);
    CClEnt::ForgetMarkChoices();
    // The refusal does not cost the caller its mark: the setting falls back to -1, the choice by
    // memory, and the allocation goes on with that.
    EXPECT_NE(entity.AllocMark(), nullptr);
    EXPECT_EQ(gm->pCvars->GetInt("cl_maxentitymarks"), -1);
    EXPECT_THAT(TakeLog(), testing::Contains(testing::AllOf(
                               testing::StartsWith("cl_maxentitymarks can't be 2147483647: its limit is "),
                               testing::EndsWith(" here, and it stays -1"))));
}

// Each of the 4095 entities may come to hold a pool of that many marks, all at once: a count that one pool takes but
// not all of them would run out of memory a few entities later.
TEST_F(Marks, ACountIsHeldToWhatThePoolsOfEveryEntityTakeAtOnce) {
    const uint64_t fitting = CountThatFitsEveryEntity();
    if (fitting == 0) GTEST_SKIP() << "the system does not say how much memory is free";
    // Keeps fitting * 4 + 1 within an int32_t. The factors of four up and down leave room for the
    // free memory to change between this measurement and the one made by the code under test. With
    // 2439 fitting, 9757 is refused and 609 accepted.
    ASSERT_LT(fitting, uint64_t{INT32_MAX / 4});

    const int32_t tooMany = static_cast<int32_t>(fitting * 4 + 1);
    gm->pCvars->SetInt("cl_maxentitymarks", tooMany);
    EXPECT_NE(entity.AllocMark(), nullptr);
    EXPECT_EQ(gm->pCvars->GetInt("cl_maxentitymarks"), -1);
    EXPECT_THAT(TakeLog(), Contains(StartsWith(Format("cl_maxentitymarks can't be %d: its limit is ", tooMany))));

    // A choice once made would outlast the new setting, so both the pool and the choice are
    // dropped before the second half.
    entity.ReleaseMarks();
    CClEnt::ForgetMarkChoices();
    // At least 1, because a small machine could round this to 0, and 0 turns the marks off.
    const int32_t enough = static_cast<int32_t>(std::max<uint64_t>(fitting / 4, 1));
    gm->pCvars->SetInt("cl_maxentitymarks", enough);
    EXPECT_NE(entity.AllocMark(), nullptr);
    EXPECT_EQ(gm->pCvars->GetInt("cl_maxentitymarks"), enough);
    EXPECT_THAT(TakeLog(), IsEmpty());

    // As the console gives it, for the next run.
    gm->pCvars->SetInt("cl_maxentitymarks", tooMany);
    // A refused count typed later falls back to the count in use, not to -1 as at the first
    // allocation.
    CClEnt::WatchMarkSetting();
    EXPECT_EQ(gm->pCvars->GetInt("cl_maxentitymarks"), enough);
    EXPECT_THAT(TakeLog(), ElementsAre(EndsWith(Format(" here, and it stays %d", enough))));
}

// At the next start only the pools that there are now give their memory back, not one for each of the 4095 entities:
// with one pool of three quarters of what fits, half as many again would not fit then.
TEST_F(Marks, ACountTypedIsHeldToWhatThePoolsThatThereAreGiveBack) {
    const uint64_t fitting = CountThatFitsEveryEntity();
    if (fitting == 0) GTEST_SKIP() << "the system does not say how much memory is free";
    // Above 8 the integer fractions stay well apart: 9 gives 6 and 13.
    ASSERT_GT(fitting, 8u);
    ASSERT_LT(fitting, uint64_t{INT32_MAX / 2});

    // With 2439 fitting, 1829 are taken and 3658 asked for. Counting the return of one pool adds
    // less than one mark per entity, so 3658 is refused; counting 4095 such pools would give 2439
    // + 1829 = 4268 and let it through.
    const auto taken = static_cast<int32_t>(fitting * 3 / 4);
    gm->pCvars->SetInt("cl_maxentitymarks", taken);
    EXPECT_NE(entity.AllocMark(), nullptr);
    EXPECT_THAT(TakeLog(), IsEmpty());

    const auto tooMany = static_cast<int32_t>(fitting * 3 / 2);
    gm->pCvars->SetInt("cl_maxentitymarks", tooMany);
    CClEnt::WatchMarkSetting();
    EXPECT_EQ(gm->pCvars->GetInt("cl_maxentitymarks"), taken);
    EXPECT_THAT(TakeLog(), ElementsAre(AllOf(StartsWith(Format("cl_maxentitymarks can't be %d: ", tooMany)),
                                             EndsWith(Format(" here, and it stays %d", taken)))));
}

// Without a model in the frame, the marks go to what the scene answers for the instance handle, and so does their
// release; the scene is asked even when there is no handle.
TEST_F(Marks, TheSceneIsAskedForTheEntitysInstanceEvenWithoutAHandle) {
    struct : IMarkRenderObject {
        void AddRef() override {}
        void Release() override {}
    } renderObject;
    // BeginMarks hands the object back through its reference parameter. AddRef and Release can be
    // empty because the object lives on the test's stack and is not freed by its count.
    ON_CALL(instance, BeginMarks).WillByDefault([&](IMarkRenderObject*& object) { object = &renderObject; });
    Add(1, 1);
    entity.UpdateMarks(true);

    entity.current.instance = kNoHandle;
    Add(2, 1);
    EngineCallRecorder recorder(*gm);
    entity.UpdateMarks(true);
    EXPECT_THAT(recorder.Take(), ElementsAre("GetModel(7)", "GetInstance(-1)"));
    // Take has emptied the recorder, so the next list shows the release alone, which asks by
    // handle without trying the model first.
    entity.ReleaseMarks();
    EXPECT_THAT(recorder.Take(), ElementsAre("GetInstance(-1)"));
}

TEST_F(Marks, CanBeTurnedOff) {
    gm->pCvars->SetInt("cl_maxentitymarks", 0);
    // Callers must therefore expect null from AllocMark, and 0 must not be mixed up with -1, which
    // still gives marks.
    EXPECT_EQ(entity.AllocMark(), nullptr);
}

}  // namespace
