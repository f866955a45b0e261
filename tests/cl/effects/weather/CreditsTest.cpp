#include "cl/effects/credits/Credits.h"

#include "tests/cl/effects/EffectsRig.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class CreditsTest : public EffectsTest {
protected:
    CreditsTest() {
        WriteFile("scripts/fxmsgs.book", R"(
            start_credits { 100 0 5 1 "AAAAAAAAAA" 200 0 0 0 "never" -1 }
            finish_credits { 2 2 1 1 0 "one" 1 "two" 3 "three" -1 }
            cutscenes { 9 "a" "b" "c" -1 }
        )");
        credits.LoadBook();
    }

    Credits& credits = g_pCLFX->GetCredits();
};

TEST_F(CreditsTest, FinalCreditsScrollAndTheirEndShutsTheGameDown) {
    credits.StartCredits(Credits::kFinal);
    RunEffects(250, 20);
    EXPECT_THAT(TakeTexts(), testing::IsSupersetOf({DrawnText{"one", {308, 400}, 0x80ffffff},
                                                    DrawnText{"two", {296, 461}, 0x80ffffff},
                                                    DrawnText{"three", {120, 477}, 0x80ffffff}}));
    RunEffects(250, 118);
    EXPECT_THAT(TakeCommands(), IsEmpty());
    RunEffects(250);
    EXPECT_THAT(TakeCommands(), ElementsAre("shutdown"));
    EXPECT_EQ(world.roomSoundRestarts, 1);
}

TEST_F(CreditsTest, EscapeEndsThemAfterHalfASecondAndTheMainMenuStays) {
    world.isMainMenuRequested = true;
    credits.StartCredits(Credits::kFinal);
    PressKey(Key::Escape);
    RunEffects(200, 2);
    EXPECT_TRUE(credits.AreFinalCreditsRunning());
    RunEffects(200);
    EXPECT_FALSE(credits.AreFinalCreditsRunning());
    EXPECT_THAT(TakeCommands(), testing::Not(Contains("shutdown")));
}

TEST_F(CreditsTest, AScrambledLineSettlesFromTheLeft) {
    credits.StartCredits(Credits::kOpening);
    RunEffects(250, 67);
    EXPECT_THAT(TakeTexts(), IsEmpty());
    RunEffects(250, 5);
    EXPECT_THAT(Wording(TakeTexts()), Contains("AAAAKKKKKK"));
}

TEST_F(CreditsTest, AMessageWrapsRoundAndANegativeNumberShowsNothing) {
    for (const int number : {4, -5}) {
        credits.StartCredits(number);
        RunEffects(250, 32);
        EXPECT_EQ(TakeQuads().size(), number > 0 ? 12u : 0u);
    }
}

TEST_F(CreditsTest, TheyRunOnTheEnginesTimeWhileTheClientsTimerStands) {
    credits.StartCredits(4);
    timer.Pause();
    RunEffects(250, 32);
    EXPECT_EQ(TakeQuads().size(), 12u);
}

TEST_F(CreditsTest, AnOverlongTextIsCutAndTheNextRecordIsRead) {
    WriteFile("long.book", "start_credits { -1 } finish_credits { 1 1 1 1 0 \"" + std::string(300, 'x') +
                               "\" 2 \"é\" -1 } cutscenes { -1 }\n");
    FxMessageBook book;
    book.Load("long.book");
    ASSERT_EQ(book.m_FinalCredits.size(), 2u);
    EXPECT_EQ(book.m_FinalCredits[0].m_szText.Length(), 127);
    EXPECT_TRUE(book.m_FinalCredits[1].m_szText.View() == u"é");
}

TEST_F(CreditsTest, ATextWithoutItsQuoteIsEmptyAndABookWithoutMessagesShowsNone) {
    WriteFile("scripts/fxmsgs.book",
              "start_credits { -1 } finish_credits { 1 1 1 1 0 \"one\" 0 -1 } cutscenes { -1 }\n");
    FxMessageBook book;
    book.Load("scripts/fxmsgs.book");
    ASSERT_EQ(book.m_FinalCredits.size(), 2u);
    EXPECT_TRUE(book.m_FinalCredits[1].m_szText.IsEmpty());

    credits.LoadBook();
    credits.StartCredits(1);
    RunEffects(250, 32);
    EXPECT_THAT(TakeQuads(), IsEmpty());
}

TEST_F(CreditsTest, TheMusicOfBeforeComesBackEvenAfterASecondStart) {
    credits.StartCredits(Credits::kFinal);
    credits.StopCredits();
    EXPECT_STREQ(gm->pSound->GetStreamName(), "credits.ogg") << "silence has no name to go back to";

    gm->pSound->PlayStream("level.ogg", true);
    credits.StartCredits(Credits::kFinal);
    credits.StartCredits(Credits::kFinal);
    credits.StopCredits();
    EXPECT_STREQ(gm->pSound->GetStreamName(), "level.ogg");
}

}  // namespace
