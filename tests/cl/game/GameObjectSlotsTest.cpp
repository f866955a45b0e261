/*
 * Calls the game object through its table of virtual functions, the way the host does, and checks
 * that positions, deletion and argument passing agree with what the host expects. SlotOf gives the
 * position of a method, and SlotFunction fetches the function at a position so that it can be
 * called with plain arguments. The object under test is passed explicitly as the first argument of
 * such a call.
 */
#include <array>
#include <bit>

#include "engine/DeletingDestructor.h"
#include "engine/GameInterface.h"
#include "engine/ICollision.h"
#include "tests/cl/game/GameFixture.h"
#include "tests/support/VirtualSlots.h"

// The host calls the game object by position. These tests read the positions and call them as the platform's compiler
// does, through the table of pointers.

namespace {

using namespace testing;

// The list is the contract: an entry's index is its position in the table, from ProcessInput at 0
// to DeletingDestructor at 45. A virtual method inserted, removed or moved in the base shifts
// those behind it, and the host would then call the wrong ones.
TEST(GameObjectSlots, StandInTheHostsOrder) {
    using B = CClEntManagerBase;
    const std::array slots = {
        SlotOf(&B::ProcessInput),
        SlotOf(&B::SetPlayerState),
        SlotOf(&B::FirstEntity),
        SlotOf(&B::NextEntity),
        SlotOf(&B::GetEntityCount),
        SlotOf(&B::GetEntity),
        SlotOf(&B::EntityExists),
        SlotOf(&B::CreateEntity),
        SlotOf(&B::AdvanceEntityState),
        SlotOf(&B::SetEntityFromState),
        SlotOf(&B::RemoveEntity),
        SlotOf(&B::Trace),
        SlotOf(&B::SetLerpFactor),
        SlotOf(&B::SetLocalPlayer),
        SlotOf(&B::ShowBriefing),
        SlotOf(&B::PrecacheEffects),
        SlotOf(&B::SetBriefingAutoDeactivate),
        SlotOf(&B::PrepareUpdate),
        SlotOf(&B::PrecacheSounds),
        SlotOf(&B::SetEntityAuxRecord),
        SlotOf(&B::SetEntityEffect),
        SlotOf(&B::SetEntitySound),
        SlotOf(&B::PlayPlayerSound),
        SlotOf(&B::HandleServerEvent),
        SlotOf(&B::Reserved24),
        SlotOf(&B::AllocResources),
        SlotOf(&B::LoadingMap),
        SlotOf(&B::FreeResources),
        SlotOf(&B::PostEvent),
        SlotOf(&B::Archive),
        SlotOf(&B::IsMainMenuRequested),
        SlotOf(&B::ClearMainMenuRequest),
        SlotOf(&B::ReturnToMainMenu),
        SlotOf(&B::IsScreenDrawn),
        SlotOf(&B::SetSaving),
        SlotOf(&B::SetHudStateValue),
        SlotOf(&B::ParseHudControlAction),
        SlotOf(&B::ShowMessageBox),
        SlotOf(&B::ReadGameConfig),
        SlotOf(&B::GetGameConfigVarCount),
        SlotOf(&B::GetGameConfigVar),
        SlotOf(&B::FindGameConfigVar),
        SlotOf(&B::UpdateGameConfigVar),
        SlotOf(&B::GetHudSlotId),
        SlotOf(&B::WriteGameConfig),
        SlotOf(&B::DeletingDestructor),
    };
    for (std::ptrdiff_t position = 0; position < std::ssize(slots); ++position) {
        EXPECT_EQ(slots[position], position);
    }
}

// The slot destroys the object in both cases and returns its address; bit zero of the argument
// decides whether the memory goes too. The constructor sets g_pGame and the destructor clears it,
// which makes the destruction visible.
TEST(GameObjectDeletion, DestroysAndFreesOnlyWhenBitZeroAsks) {
    GameRig rig;
    HudScope hud;
    // Raw memory that the test owns, so the object can be destroyed in it without being freed. The
    // rig and the HUD come first because the game object needs them around it.
    auto* const storage = static_cast<CClEntManager*>(::operator new(sizeof(CClEntManager)));
    CClEntManager* const kept = new (storage) CClEntManager;
    ASSERT_EQ(g_pGame, kept);
    // Fetched while the object is alive, since its table must not be read through it after
    // destruction. The pointer stays usable for the second object, which is of the same class.
    const auto destroy = SlotFunction<void*, uint32_t>(kept, 45);
    EXPECT_EQ(destroy(kept, 0), kept);
    EXPECT_EQ(g_pGame, nullptr);
    ::operator delete(storage);  // still ours: the slot freed nothing

    // The sanitizers' leak check sees a block that this call does not free.
    CClEntManager* const freed = new (MemoryTag::Default) CClEntManager;
    // The object was allocated with a memory tag, so the slot has to release it in the matching
    // way.
    EXPECT_EQ(destroy(freed, kDeleteFreesMemory), freed);
    EXPECT_EQ(g_pGame, nullptr);
}

/// Keeps what slot 5 was handed.
struct RecordingCollision final : ICollision {
    void Trace(TraceResult* result, const int32_t* ignoredEntity, XVec3 start, XVec3 end, XBBox box, TraceMask mask,
               bool solidOnly, bool activeOnly) override {
        // Keeps the two pointers as addresses, so the test can tell whether the caller's own
        // objects were passed on or copies of them.
        seen = {result, ignoredEntity, start, end, box, mask, solidOnly, activeOnly};
        result->fraction = 0.25f;
        // An entity that the client does not hold, together with a fraction above 0, so the game
        // object has to replace the number after the call.
        result->entity = 9;
    }
    struct Arguments {
        TraceResult* result;
        const int32_t* ignoredEntity;
        XVec3 start, end;
        XBBox box;
        TraceMask mask;
        bool solidOnly, activeOnly;
    } seen{};
};

// On 64 bits a box or a point by value is a pointer to a copy, so only the 32-bit builds see the words.
#if defined(__i386__)
using GameObjectTrace = GameTest;

TEST_F(GameObjectTrace, HandsItsFourteenWordsToTheCollisionUnchanged) {
    RecordingCollision collision;
    side.GetGameInterface()->pCollision = &collision;
    game.AllocResources();
    const int32_t ignored = 3;
    const auto word = [](float value) { return std::bit_cast<uint32_t>(value); };
    // The words as they lie in the call: one pointer, three floats each for start and end, six for
    // the box, which makes 13, and a last one that carries the mask and both flags together.
    const std::array<uint32_t, 14> words = {
        std::bit_cast<uint32_t>(&ignored),
        word(1.0f),
        word(2.0f),
        word(3.0f),
        word(4.0f),
        word(5.0f),
        word(6.0f),
        word(-7.0f),
        word(-8.0f),
        word(-9.0f),
        word(7.0f),
        word(8.0f),
        word(9.0f),
        0x4D,
    };
    TraceResult result;
    // The signature spells out the result pointer and fourteen separate words instead of points
    // and a box. A change in how those are laid out or passed would therefore show up as shifted
    // values below.
    const auto trace =
        SlotFunction<TraceResult*, TraceResult*, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t,
                     uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t>(
            static_cast<CClEntManagerBase*>(&game), 11);
    const auto& [w0, w1, w2, w3, w4, w5, w6, w7, w8, w9, w10, w11, w12, w13] = words;
    EXPECT_EQ(trace(&game, &result, w0, w1, w2, w3, w4, w5, w6, w7, w8, w9, w10, w11, w12, w13), &result);

    const RecordingCollision::Arguments& seen = collision.seen;
    EXPECT_EQ(seen.result, &result);
    EXPECT_EQ(seen.ignoredEntity, &ignored);
    EXPECT_EQ(seen.start, (XVec3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(seen.end, (XVec3{4.0f, 5.0f, 6.0f}));
    EXPECT_EQ(seen.box.min, (XVec3{-7.0f, -8.0f, -9.0f}));
    EXPECT_EQ(seen.box.max, (XVec3{7.0f, 8.0f, 9.0f}));
    EXPECT_EQ(seen.mask, TraceMask::Shot);
    EXPECT_TRUE(seen.solidOnly && seen.activeOnly);
    // The collision wrote 9. The mapping to kNoEntity is done by the game object on the way back.
    EXPECT_EQ(result.entity, kNoEntity);  // the client holds no entity 9
}
#endif

}  // namespace
