/*
 * Opens action menus on the HUD and checks the key commands they bind, what they draw and how they
 * pass answers to the callback. A menu stays up until the callback accepts an item; then its keys
 * are released and a waiting menu takes its place. The fixture's callback refuses item 1 and
 * answers again from inside, so the tests also cover a call that comes back into the HUD.
 */
#include "cl/hud/menus/ActionMenuRequest.h"
#include "tests/cl/hud/HudFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The missing second text still takes a number and a key, and the "%s" must be drawn as it is.
constexpr const char* kTexts[] = {"Snow", nullptr, "100%s"};

class ActionMenuTest : public HudTest {
protected:
    ActionMenuTest() { Load(""); }

    /// Refuses item 1. Like a command that runs at once, it answers again from inside.
    static bool Answer(int item, void* user) {
        static_cast<ActionMenuTest*>(user)->answers.push_back(item);
        // This inner answer must be ignored: were it passed on, the callback would call itself
        // without end, and a 0 would be among the recorded answers.
        HUD()->SelectActionMenuItem(0);
        return item != 1;
    }

    std::vector<int> answers;
    // The request holds pointers to the texts and to the fixture, which both outlast the menu.
    ActionMenuRequest request{.texts = kTexts, .onAnswer = Answer, .user = this, .x = 20, .y = 150};
};

}  // namespace

TEST_F(ActionMenuTest, ShowsNumberedRowsUntilAnAnswerIsAccepted) {
    ASSERT_TRUE(HUD()->ShowActionMenu(request));
    EXPECT_THAT(TakeCommands(), ElementsAre("sbind +DIK_1 (actionmenu 1)", "sbind +DIK_2 (actionmenu 2)",
                                            "sbind +DIK_3 (actionmenu 3)"));
    const Quads quads = Draw();
    EXPECT_EQ(quads.at(0).size, (XVec2{74, 47}));
    EXPECT_THAT(quads[0], IsAt(52, 168.5));
    // The third row stands 21 below the first at 150, two rows of 10.5, so the row without a text
    // keeps its place.
    EXPECT_THAT(DrawTexts(), testing::Contains(DrawnText{"3: 100%s", {20, 171}, kColorWhite}));

    // -1 and 3 lie outside the items 0 to 2 and do not reach the callback. 1 is refused and leaves
    // the menu up, and 2 closes it.
    for (const int item : {-1, 3, 1, 2}) HUD()->SelectActionMenuItem(item);
    EXPECT_THAT(answers, ElementsAre(1, 2));
    EXPECT_THAT(TakeCommands(), ElementsAre("sbind +DIK_1", "sbind +DIK_2", "sbind +DIK_3"));
    EXPECT_THAT(Draw(), IsEmpty());
}

// The first row lies in the band that would follow the corner of a wide screen, the second below it.
TEST_F(ActionMenuTest, StaysInOnePieceOnAWideScreen) {
    engine.renderer.screen.virtualWidth = 853;
    ASSERT_TRUE(HUD()->ShowActionMenu(request));
    const Quads quads = Draw();
    // The same place as on a screen of normal width.
    EXPECT_THAT(quads.at(0), IsAt(52, 168.5));
    EXPECT_THAT(DrawTexts(), testing::IsSupersetOf({DrawnText{"1: Snow", {20, 150}, kColorWhite},
                                                    DrawnText{"3: 100%s", {20, 171}, kColorWhite}}));
}

// The menu's elements are made with empty names: the first takes the next index, and the others find it.
TEST_F(ActionMenuTest, AMenuTakesOneIndexForAllItsElements) {
    Load(Sprite("s"));
    ASSERT_TRUE(HUD()->ShowActionMenu(request));
    EXPECT_TRUE(HUD()->IsElementValid(1));
    EXPECT_FALSE(HUD()->IsElementValid(2));
    EXPECT_EQ(Index(""), 1);
}

TEST_F(ActionMenuTest, MenusQueueUnlessOneIsExclusive) {
    const char* const keys[] = {"Y", "N", "F1"};
    ASSERT_TRUE(HUD()->ShowActionMenu(request));
    request.keys = keys;
    request.exclusive = true;
    ASSERT_TRUE(HUD()->ShowActionMenu(request));
    // The callback refuses item 1, so the first menu stays and the exclusive one still waits; a
    // third is turned away because of it.
    HUD()->SelectActionMenuItem(1);
    EXPECT_FALSE(HUD()->ShowActionMenu(request));

    HUD()->SelectActionMenuItem(0);
    EXPECT_EQ(TakeCommands().back(), "sbind +DIK_F1 (actionmenu 3)");
    // Rows with keys of their own carry no number, so the bare text shows that the second menu is
    // up.
    EXPECT_THAT(Wording(DrawTexts()),
                testing::AllOf(testing::Contains("100%s"), testing::Not(testing::Contains("1: Snow"))));
}

TEST_F(ActionMenuTest, RefusesKeysThatCouldChangeTheCommand) {
    // The key becomes part of the bind command, where a bracket or semicolon would start another
    // one. The bad key is the last of three, so all have to be checked before the first is bound.
    for (const char* key : {"A (exit);", "", "TWENTY_CHARACTERS_XX", static_cast<const char*>(nullptr)}) {
        const char* const keys[] = {"A", "B", key};
        request.keys = keys;
        EXPECT_FALSE(HUD()->ShowActionMenu(request));
    }
    EXPECT_THAT(TakeCommands(), IsEmpty());
}

TEST_F(ActionMenuTest, MakesDoWithTheElementsThatAreLeft) {
    std::string slots;
    for (int i = 0; i < 63; ++i) slots += Sprite("s") + R"(text { name "t" } )";
    Load(slots);
    EXPECT_TRUE(HUD()->ShowActionMenu(request));
    // The open menu has taken the elements that were left, so a second one is refused at once and
    // not queued. Closing the first gives them back.
    EXPECT_FALSE(HUD()->ShowActionMenu(request));
    HUD()->SelectActionMenuItem(2);
    EXPECT_TRUE(HUD()->ShowActionMenu(request));
}
