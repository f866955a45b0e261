/*
 * Checks the small accessors of the records, which unpack numbers from flag words, item bits and
 * halves of an integer, or judge a trace. The inputs set the neighbouring bits too, so that a mask
 * too wide or a sign carried along would show.
 */
#include <gtest/gtest.h>

#include "engine/EntityState.h"
#include "engine/PlayerState.h"
#include "engine/ServerEventRecord.h"
#include "engine/TraceResult.h"

// Included for the layouts that they assert.
#include "engine/AuxRecord.h"
#include "engine/CClEntBase.h"
#include "engine/EntityRawData.h"
#include "engine/GameInterface.h"
#include "engine/IEngineScene.h"
#include "engine/IItemsTable.h"
#include "engine/LuaBreakPointTable.h"
#include "engine/MeansOfDeath.h"
#include "engine/ModelLinkBlock.h"
#include "engine/RenderEntityRecord.h"
#include "engine/UserCommand.h"
#include "engine/XGameRules.h"
#include "engine/XMapInfo.h"
#include "engine/XServerInfo.h"

TEST(EntityState, UnpacksTheNumbersInItsFlagWords) {
    EntityState state;
    EXPECT_EQ(state.GetWeaponIndex(), -1);

    // Bits 0 to 4 hold the weapon's index plus one, so 31 gives 30 and an empty state -1. Bits 5
    // to 10 hold the 18.
    state.flags = EntityFlags::FromBits(0xFFFFF800 | 18 << 5 | 31);
    // The texture set is the four bits from bit 2 on; all the other low 16 bits are set.
    state.renderFlags = RenderFlags::FromBits(0xFFC3 | 9 << 2);
    EXPECT_EQ(state.GetWeaponIndex(), 30);
    EXPECT_EQ(state.GetFireCode(), EventCode::GlassesGlint);
    EXPECT_EQ(GetTextureSet(state.renderFlags), 9);
}

TEST(EntityState, NoInstanceIsNotAStaticOneAlthoughAllItsBitsAreSet) {
    EXPECT_FALSE(EntityState{.instance = -1}.HasStaticInstance());
    EXPECT_FALSE(EntityState{.instance = 7}.HasStaticInstance());
    // Bit 28 marks a static instance. It is set in -1 too, so the bit alone cannot decide.
    EXPECT_TRUE(EntityState{.instance = 0x10000007}.HasStaticInstance());
}

TEST(PlayerState, HoldsOnlyTheItemsOfItsSeventeenBytes) {
    PlayerState state;
    state.itemSlots.fill(0xFF);
    // Bit 10 is bit 2 of byte 1, so its neighbours 9 and 11 are clear. The last item is 16 * 8 + 7
    // = 135.
    state.itemSlots[1] = 0x04;
    for (const int32_t bit : {0, 10, 135}) EXPECT_TRUE(state.HasItem(bit)) << bit;
    for (const int32_t bit : {-1, 9, 11, 136, 144}) EXPECT_FALSE(state.HasItem(bit)) << bit;
}

TEST(ServerEventRecord, PacksTwoUnsignedHalvesLowFirst) {
    ServerEventRecord event;
    // Both halves have their top bit set, so extending a sign would spoil the other half or the
    // value read back.
    event.SetOtherHalves(0x8001, 0xF002);
    EXPECT_EQ(static_cast<uint32_t>(event.other), 0xF0028001);
    EXPECT_EQ(event.GetOtherLow(), 0x8001);
    EXPECT_EQ(event.GetOtherHigh(), 0xF002);
}

TEST(TraceResult, HitsASurfaceOnlyFromTheOpen) {
    EXPECT_FALSE(TraceResult{}.HitSurface());
    EXPECT_TRUE(TraceResult{.fraction = 0.5f}.HitSurface());
    // The extra parentheses keep the macro from splitting its argument at the comma between the
    // braces.
    EXPECT_FALSE((TraceResult{.allSolid = true, .fraction = 0.0f}.HitSurface()));
    EXPECT_FALSE((TraceResult{.startSolid = true, .fraction = 0.5f}.HitSurface()));
}
