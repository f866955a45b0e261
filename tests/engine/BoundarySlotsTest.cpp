#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <new>
#include <utility>
#include <vector>

#include "engine/CClEntBase.h"
#include "engine/CSysTimer.h"
#include "engine/DeletingDestructor.h"
#include "engine/ICollision.h"
#include "engine/IConsole.h"
#include "engine/IEngineRenderer.h"
#include "engine/IEngineScene.h"
#include "engine/IItemsTable.h"
#include "engine/ISceneInstance.h"
#include "engine/IScreenTextPrinter.h"
#include "engine/ItemDatabase.h"
#include "tests/support/MockGameSide.h"
#include "tests/support/VirtualSlots.h"

// The host and the game module call these classes by slot, with the numbers that they give them.

namespace {

TEST(BoundarySlots, HoldTheNumbersThatTheEngineCalls) {
    const std::vector<std::pair<std::ptrdiff_t, std::ptrdiff_t>> slots = {
        {SlotOf(&CSysTimer::DeletingDestructor), 0},
        {SlotOf(&CClEntBase::Deactivate), 0},
        {SlotOf(&CClEntBase::Activate), 1},
        {SlotOf(&CClEntBase::OnStateReceived), 2},
        {SlotOf(&IMarkRenderObject::Release), 1},
        {SlotOf(&ICollision::Trace), 5},
        {SlotOf(&ItemDatabase::GetWeaponTag), 10},
        {SlotOf(&ItemDatabase::GetWeaponModel), 17},
        {SlotOf(&ItemDatabase::PrecacheItem), 18},
        {SlotOf(&IItemsTable::GetModelById), 0},
        {SlotOf(&IItemsTable::PrecacheItem), 1},
        {SlotOf(&IItemsTable::GetItemCount), 2},
        {SlotOf(&IItemsTable::FindItem), 3},
        {SlotOf(&IEngineScene::SceneOp47), 47},
        {SlotOf(&IEngineScene::SceneOp59), 59},
        {SlotOf(&IEngineScene::SceneOp60), 60},
        {SlotOf(&IEngineRenderer::VideoOp33), 33},
        {SlotOf(&IEngineRenderer::VideoOp34), 34},
        {SlotOf(&IConsole::SetMiniConsole), 0},
        {SlotOf(&IConsole::SetActive), 1},
        {SlotOf(&IConsole::IsActive), 2},
        {SlotOf(&IConsole::Print), 3},
        {SlotOf(&IConsole::KeyEvent), 4},
        {SlotOf(&IConsole::Frame), 5},
        {SlotOf(&IConsole::PumpMessages), 6},
        {SlotOf(&IConsole::Clear), 7},
        {SlotOf(&IScreenTextPrinter::SetColor), 0},
        {SlotOf(&IScreenTextPrinter::GetColor), 1},
        {SlotOf(&IScreenTextPrinter::Printf), 2},
        {SlotOf(&IScreenTextPrinter::PrintfProp), 3},
        {SlotOf(&IScreenTextPrinter::PrintfWorld), 4},
    };
    for (size_t row = 0; row < slots.size(); ++row) EXPECT_EQ(slots[row].first, slots[row].second) << "row " << row;
}

// The engine's game timer is an object of the same class, so the host may destroy the client's through its one slot.
TEST(BoundarySlots, TheTimersDeletingDestructorFreesOnlyWhenBitZeroAsks) {
    alignas(CSysTimer) std::byte storage[sizeof(CSysTimer)];
    auto* const kept = new (storage) CSysTimer;
    const auto destroy = SlotFunction<void*, uint32_t>(kept, 0);
    EXPECT_EQ(destroy(kept, 0), kept);  // a block that is not the heap's: freeing it would fail

    // The sanitizers' leak check sees a block that this call does not free.
    auto* const freed = new CSysTimer;
    EXPECT_EQ(destroy(freed, kDeleteFreesMemory), freed);
}

// An engine's model instance takes a command's code and then the addresses of its values, as many as the command has,
// so the operation has `...`: its arguments come as a C function's, after the object, and the command reads no more
// than it was given.
TEST(BoundarySlots, AnInstanceCommandTakesItsAddressesAfterTheObjectAsACFunction) {
    testing::StrictMock<MockInstance> instance;
    XVec3 point{1, 2, 3};
    XVec3 normal{0, 0, 1};
    XVec3 direction{1, 0, 0};
    float seconds = 0.25f;
    {
        testing::InSequence order;
        EXPECT_CALL(instance, Commanded(InstanceCommand::Shatter, &point, &normal, &direction))
            .WillOnce(testing::Return(true));
        EXPECT_CALL(instance, Commanded(InstanceCommand::MakeHole, &point, &normal, nullptr))
            .WillOnce(testing::Return(true));
        EXPECT_CALL(instance, Commanded(InstanceCommand::Advance, &seconds, nullptr, nullptr))
            .WillOnce(testing::Return(true));
        EXPECT_CALL(instance, Commanded(InstanceCommand::IsRunning, nullptr, nullptr, nullptr))
            .WillOnce(testing::Return(false));
    }
    const auto command = VariadicSlotFunction<bool, InstanceCommand>(&instance, SlotOf(&ISceneInstance::Command));
    EXPECT_TRUE(command(&instance, InstanceCommand::Shatter, &point, &normal, &direction));
    EXPECT_TRUE(command(&instance, InstanceCommand::MakeHole, &point, &normal));
    EXPECT_TRUE(command(&instance, InstanceCommand::Advance, &seconds));
    EXPECT_FALSE(command(&instance, InstanceCommand::IsRunning));
}

}  // namespace
