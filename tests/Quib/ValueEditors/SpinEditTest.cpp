/*
 * Checks a spin edit, in its 64-bit integer and its floating-point form, with keys, the wheel,
 * held buttons and timed waits. The tests set limits, value, step and flags in spin_data and read
 * the result from there or from the shown text. Steps and entered numbers fire the value event
 * that the fixture counts. Time matters, because the step of a held button grows the longer it is
 * held.
 */
#include "Quib/Controls/Button.h"
#include "Quib/Controls/ScrollBar.h"
#include "Quib/EventSystem/KeyCodes.h"
#include "Quib/VisualDataEditors/NumericSpin.h"
#include "tests/support/ToolkitDesktop.h"

namespace {

class SpinEditTest : public DeskTopTest {
protected:
    template <class Spin>
    Spin* AddSpin() {
        Spin* spin = Add<Spin>({100, 200}, {120, 34});
        spin->RegisterExternalHandler(
            EV_VALUE_CHANGED, [this] { ++commits; }, spin);
        spin->SetFocus(true);
        return spin;
    }

    // Replaces the whole text and ends with Enter, so a text that is accepted adds one to commits
    // and a refused one adds nothing. The spin must have the focus, since the keys are not
    // addressed to it.
    void Enter(CSpinEdit* spin, const char* typed) {
        spin->SelectAll();
        spin->DeleteSelection();
        Type(typed);
        PressKey(kKeyEnter);
    }

    int commits = 0;
};

TEST_F(SpinEditTest, TheButtonsGrowWithTheClientHeightInAStripAtLeast8Wide) {
    const std::tuple<int, int, int> cases[] = {{14, 6, 8}, {30, 13, 13}};  // client height, button side, strip width
    for (const auto& [height, side, strip] : cases) {
        auto* spin = Add<CSpinEdit>({100, 100}, {120, 40});
        // The frame takes size.y minus the client height, and adding that to the wanted height
        // makes the client area exactly as high as the case asks.
        spin->SetSize(120, height + spin->size.y - spin->GetClientRect(kClientArea).Height());
        Settle();
        EXPECT_EQ(spin->GetClientRect(kClientArea).Height(), height);
        EXPECT_EQ(spin->ctrl_right->size.x, strip);
        EXPECT_EQ(BoundsOf(spin->ib_up), TRect2D(0, 0, side, side));
        EXPECT_EQ(BoundsOf(spin->ib_down), TRect2D(0, side + 2, side, 2 * side + 2));
        DestroyControl(spin);
    }
}

TEST_F(SpinEditTest, AHeldButtonRepeatsAfterASecondWithGrowingSteps) {
    auto* spin = AddSpin<CSpinEdit64>();
    EXPECT_EQ(BoundsOf(spin->ib_down), TRect2D(0, 15, 13, 28));
    MoveTo(spin->ib_up);
    Press();
    Wait(900);
    EXPECT_EQ(spin->text.text, "1");
    Wait(300);
    // The press itself gives 1. The later steps are 5, 25, 25 and 50, seen 1.2, 1.7, 2.2 and 2.7
    // seconds after the press, which makes five commits together with the first. The last value is
    // not waited on, so that the release comes before a further step.
    for (const int expected : {6, 31, 56, 106}) {
        EXPECT_EQ(spin->spin_data.value, expected);
        if (expected != 106) Wait(500);
    }
    Release();
    Wait(1000);
    EXPECT_EQ(commits, 5);
}

TEST_F(SpinEditTest, ASecondButtonOnAHeldButtonLetsItRepeat) {
    auto* spin = AddSpin<CSpinEdit64>();
    MoveTo(spin->ib_up);
    Press();
    Wait(100);
    // The right button would open the popup if nothing were held. Here it must neither do that nor
    // end the hold: after 1.2 seconds the value is 1 + 5 = 6.
    Press(Button::Right);
    Wait(1100);
    EXPECT_EQ(spin->spin_data.value, 6);
    EXPECT_FALSE(spin->popup->IsVisible());
}

TEST_F(SpinEditTest, AfterFiveSecondsAMinimumStepsByATenthOfTheRangeCutTo32Bits) {
    auto* spin = AddSpin<CSpinEdit64>();
    auto* real = Add<CDoubleSpinEdit>({300, 200}, {120, 34});
    MoveTo(spin->ib_up);
    Press();
    Wait(6000);
    // The fields are lower limit, upper limit, value, step and flags. A range from -10 to 90 gives
    // 100 / 10 = 10. A tenth of 100'000'000'000 is 10'000'000'000, and taking off 2 *
    // 4'294'967'296 leaves 1'410'065'408. A step that is set, such as the 7, wins over the tenth.
    // The button stays held throughout, as the step depends on the time held.
    const std::tuple<TSpinData64, int32_t> cases[] = {
        {{-10, 90, 0, 0, SpinFlag::min_limit}, 10},
        {{0, 100'000'000'000, 0, 0, SpinFlag::min_limit}, 1'410'065'408},
        {{0, 1000, 0, 0, SpinFlag::max_limit}, 100},
        {{0, 1000, 0, 7, SpinFlag::min_limit}, 7},
    };
    for (const auto& [data, expected] : cases) {
        spin->spin_data = data;
        EXPECT_EQ(spin->GetStep(), expected);
    }
    Release();
    MoveTo(real->ib_up);
    Press();
    Wait(6000);
    real->spin_data = {0.0f, 3.0f, 0.0f, 0.0f, SpinFlag::min_limit};
    EXPECT_FLOAT_EQ(real->GetStep(), 0.3f);
}

TEST_F(SpinEditTest, AButtonReleasedOverAModalWindowThatItsStepOpenedStopsRepeating) {
    auto* spin = AddSpin<CSpinEdit64>();
    CBaseControl* box = Add({400, 100}, {100, 60});
    spin->RegisterExternalHandler(
        EV_VALUE_CHANGED,
        [this, box] {
            // The first step opens the window, so the release that follows happens while it is
            // modal. If the spin missed that release, it would go on stepping during the 3
            // seconds.
            if (!box->Is(ControlState::modal)) desktop->ShowModal(box, nullptr);
        },
        spin);
    MoveTo(spin->ib_up);
    Press();
    Release();
    Wait(3000);
    EXPECT_EQ(spin->spin_data.value, 1);
}

TEST_F(SpinEditTest, StepsKeepToTheirOwnLimitAndNeverOverflow) {
    auto* spin = AddSpin<CSpinEdit64>();
    // A limit counts only if its flag is set: 95 + 7 is cut to 100, but with the upper limit alone
    // a step down from 0 passes the lower one and gives -1. At either end of 64 bits the value
    // stays where it is instead of wrapping round.
    const std::tuple<TSpinData64, uint32_t, int64_t> cases[] = {
        {{0, 100, 95, 7, SpinFlag::max_limit}, kKeyUp, 100}, {{0, 100, 0, 0, SpinFlag::max_limit}, kKeyDown, -1},
        {{0, 100, 0, 0, SpinFlag::min_limit}, kKeyDown, 0},  {{0, 0, INT64_MAX - 2, 0, {}}, kKeyUp, INT64_MAX - 1},
        {{0, 0, INT64_MAX, 0, {}}, kKeyUp, INT64_MAX},       {{0, 0, INT64_MIN, 0, {}}, kKeyDown, INT64_MIN},
    };
    for (const auto& [data, key, expected] : cases) {
        spin->spin_data = data;
        PressKey(key);
        EXPECT_EQ(spin->spin_data.value, expected);
    }
    spin->spin_data = {};
    MoveTo(spin);
    TurnWheel(120);
    EXPECT_EQ(spin->text.text, "-1");
}

TEST_F(SpinEditTest, CommitsOnlyNumbers) {
    auto* spin = AddSpin<CSpinEdit64>();
    Enter(spin, "1a2");
    EXPECT_EQ(spin->spin_data.value, 12);
    spin->spin_data.flags = SpinFlag::allow_non_digits;
    Enter(spin, "0x10");
    EXPECT_EQ(spin->text.text, "16");
    Enter(spin, "abc");
    EXPECT_EQ(commits, 2);
}

TEST_F(SpinEditTest, ParsingTheTextTellsWhetherItIsANumberAndLeavesTheValue) {
    auto* spin = AddSpin<CSpinEdit64>();
    auto* real = Add<CDoubleSpinEdit>({300, 200}, {120, 34});
    spin->spin_data.value = 5;
    Settle();
    // Starts with a value that is neither of the two expected results, so the check of 0 proves
    // that a successful parse writes it.
    int error = 1;
    spin->text.text = "0x10";
    EXPECT_EQ(spin->ParseTextValue(&error), 16);
    EXPECT_EQ(error, 0);
    Settle();
    EXPECT_EQ(spin->text.text, "5");
    spin->text.text = "abc";
    EXPECT_EQ(spin->ParseTextValue(&error), 0);
    EXPECT_EQ(error, -1);

    real->text.text = "2.5";
    EXPECT_FLOAT_EQ(real->ParseTextValue(&error), 2.5f);
    EXPECT_EQ(error, 0);
    real->text.text = "2.5.1";
    EXPECT_FLOAT_EQ(real->ParseTextValue(nullptr), 0.0f);
    EXPECT_EQ(real->spin_data.value, 0.0f);
}

// Cut to their low 32 bits, the limits of a "dword" would be 0 and -1: the bar would span nothing, and its first move
// would write -1. The bar spans what 32 bits can hold instead.
TEST_F(SpinEditTest, ThePopUpOfAnIntegerWhoseLimitsPass32BitsSpansWhatItCan) {
    auto* spin = AddSpin<CSpinEdit64>();
    spin->spin_data = {0, 0xFFFFFFFF, 5, 0, SpinFlag::max_limit};
    Click(spin->ib_up, Button::Right);
    ASSERT_TRUE(spin->popup->IsVisible());
    const CScrollBar& bar = *spin->popup->scroll_bar;
    EXPECT_EQ(bar.min, 0);
    EXPECT_EQ(bar.max, INT32_MAX);
    EXPECT_EQ(bar.value, 5);
    Drag(CenterOf(spin->popup->scroll_bar->scroller), {0, 300});
    EXPECT_EQ(spin->spin_data.value, INT32_MAX);
}

TEST_F(SpinEditTest, ThePopUpSpansTheRangeOfAFloatWithoutCommitting) {
    auto* spin = AddSpin<CDoubleSpinEdit>();
    Enter(spin, "2.5.1");
    Enter(spin, "2.5");
    EXPECT_EQ(commits, 1);
    Click(spin->ib_up, Button::Right);
    EXPECT_FALSE(spin->popup->IsVisible());

    spin->spin_data.max = 10;
    spin->spin_data.flags = SpinFlag::max_limit;
    Click(spin->ib_up, Button::Right);
    // 2.5 is a quarter of the way from 0 to 10, and 16383 is a quarter of 65535 rounded down.
    // Pulling the bar to its end gives the limit itself, and the count of commits stays at 1.
    EXPECT_EQ(spin->popup->scroll_bar->value, 16383);
    Drag(CenterOf(spin->popup->scroll_bar->scroller), {0, 300});
    EXPECT_EQ(spin->text.text, "10.000000");
    EXPECT_EQ(commits, 1);
}

}  // namespace
