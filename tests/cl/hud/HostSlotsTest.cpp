/*
 * Calls the HUD the way the host does, through numbered virtual slots, and checks that the numbers
 * fit the class and that the calls give the right answers. SlotOf turns a member pointer into its
 * slot number, while SlotFunction and VariadicSlotFunction fetch a callable from a HUD object,
 * which is then passed as the first argument. Moving, adding or removing a virtual method shifts
 * the slots behind it, and that is what these tests notice.
 */
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/CHUDBase.h"
#include "tests/cl/hud/HudFixture.h"
#include "tests/support/VirtualSlots.h"

// The host reaches the HUD through ClientTable::pHUD and calls it by slot, as the platform's compiler calls a class
// of those slots: the object first, and for SetTextf, whose arguments vary, the C convention.

TEST_F(HudTest, TheHostFindsTheHudsOperationsAtTheirSlots) {
    // The left side is the slot that the compiler gave the method, the right side the number the
    // host uses. GetElementSize is overloaded, so the cast picks the version that writes through
    // two float pointers.
    const std::vector<std::pair<std::ptrdiff_t, std::ptrdiff_t>> slots = {
        {SlotOf(&CHUDBase::Initialize), 0},
        {SlotOf(&CHUDBase::GetElementIndex), 4},
        {SlotOf(&CHUDBase::ShowActionMenu), 6},
        {SlotOf(&CHUDBase::IsElementVisible), 14},
        {SlotOf(&CHUDBase::SetTextf), 17},
        {SlotOf(&CHUDBase::ListDamageDetectorShaders), 24},
        {SlotOf(&CHUDBase::SetRenderMask), 29},
        {SlotOf(static_cast<bool (CHUD::*)(int, float*, float*) const>(&CHUD::GetElementSize)), 30},
        {SlotOf(&CHUD::GetElementText), 31},
        {SlotOf(&CHUD::DeletingDestructor), 32},
    };
    for (size_t row = 0; row < slots.size(); ++row) EXPECT_EQ(slots[row].first, slots[row].second) << "row " << row;
}

TEST_F(HudTest, TheHostSetsATextAndReadsAnElementBackThroughTheSlots) {
    // The colour 16711680 is 0xFF0000, and it is read back below without any alpha added.
    Load(R"(text { name "t" xpos 12 ypos 34 color 16711680 } )" + Sprite("s"));
    CHUDBase* const hud = HUD();
    const auto getIndex = SlotFunction<int, const char*>(hud, 4);
    const auto setTextf = VariadicSlotFunction<bool, int, const char16_t*>(hud, 17);
    const int text = getIndex(hud, "t");
    ASSERT_EQ(text, Index("t"));

    // In this wide format %s takes a char16_t string and %S a char string.
    EXPECT_TRUE(setTextf(hud, text, u"%d of %s and %S", 3, u"five", "six"));
    // A sprite has no text to set, so the call answers false.
    EXPECT_FALSE(setTextf(hud, getIndex(hud, "s"), u"%d", 1));
    Draw();
    EXPECT_EQ(std::u16string(SlotFunction<const char16_t*, int>(hud, 31)(hud, text)), u"3 of five and six");

    bool visible = false;
    uint32_t color = 0;
    float x = 0.0f;
    float y = 0.0f;
    EXPECT_TRUE((SlotFunction<bool, int, bool*>(hud, 14)(hud, text, &visible)));
    EXPECT_TRUE(visible);
    EXPECT_TRUE((SlotFunction<bool, int, uint32_t*>(hud, 15)(hud, text, &color)));
    EXPECT_EQ(color, 0x00FF0000u);
    EXPECT_TRUE((SlotFunction<bool, int, float*, float*>(hud, 16)(hud, text, &x, &y)));
    EXPECT_EQ(std::pair(x, y), std::pair(12.0f, 34.0f));

    // A bad index answers false and leaves what the pointers point at.
    EXPECT_FALSE((SlotFunction<bool, int, bool*>(hud, 14)(hud, 128, &visible)));
    EXPECT_FALSE((SlotFunction<bool, int, float*, float*>(hud, 16)(hud, -1, &x, &y)));
    EXPECT_TRUE(visible);
    EXPECT_EQ(std::pair(x, y), std::pair(12.0f, 34.0f));
}

// Slot 30 answers true for any element. A group, and a text without a font, have no size: the values stay.
TEST_F(HudTest, TheHostReadsASizeOnlyWhereTheElementHasOne) {
    // Negative values cannot be mistaken for a real size, so a pair that still equals this one was
    // not written to.
    constexpr std::pair kUntouched(-1.0f, -2.0f);
    const std::string withFont = R"(fonts { { name "test" file "font/test" } }
        slots { sprite { name "s" sizex 30 sizey 20 shaders { { file "s" } } } text { name "t" text "ab" } }
        groups { { groupe_name "g" hud_slots { { "s" } } } })";
    const std::string withoutFont = R"(slots { text { name "t" text "ab" } })";
    // Two glyphs of 8 by 16 make "ab" 16 by 16. The same text without a font in its script has
    // nothing to be measured with.
    const std::tuple<const std::string*, const char*, std::pair<float, float>> kCases[] = {
        {&withFont, "s", {30.0f, 20.0f}},
        {&withFont, "t", {16.0f, 16.0f}},
        {&withFont, "g", kUntouched},
        {&withoutFont, "t", kUntouched},
    };
    for (const auto& [script, element, expected] : kCases) {
        LoadScript(*script);
        // LoadScript builds a new HUD, so the pointer and the slot function have to be fetched
        // again after it in each round.
        CHUDBase* const hud = HUD();
        const auto getSize = SlotFunction<bool, int, float*, float*>(hud, 30);
        std::pair size = kUntouched;
        EXPECT_TRUE(getSize(hud, Index(element), &size.first, &size.second)) << element;
        EXPECT_EQ(size, expected) << element;
    }
}
