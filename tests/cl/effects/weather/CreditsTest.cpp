/*
 * Runs the opening credits, the final credits and the cutscene messages from small books written
 * by the tests, and checks the texts, quads, commands and music that result. The fixture loads a
 * book before each test; a test then starts a sequence by number and advances it in frames, mostly
 * of 250 ms, so that four frames make a second. Title lines and book parsing are also tested on
 * their own, without the running credits.
 */
#include "cl/effects/credits/Credits.h"

#include <algorithm>

#include "tests/cl/effects/EffectsRig.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class CreditsTest : public EffectsTest {
protected:
    CreditsTest() {
        // A -1 closes each list. The ten equal letters of the first line let a settled letter be
        // told from a scrambled one.
        WriteFile("scripts/fxmsgs.book", R"(
            start_credits { 100 0 5 1 "AAAAAAAAAA" 200 0 0 0 "never" -1 }
            finish_credits { 2 2 1 1 0 "one" 1 "two" 3 "three" -1 }
            cutscenes { 9 "a" "b" "c" -1 }
        )");
        credits.LoadBook();
    }

    // Initialised after the base class and before the constructor's body, which already uses it to
    // load the book.
    Credits& credits = g_pCLFX->GetCredits();
};

TEST_F(CreditsTest, FinalCreditsScrollAndTheirEndShutsTheGameDown) {
    credits.StartCredits(Credits::kFinal);
    RunEffects(250, 20);
    EXPECT_THAT(TakeTexts(), testing::IsSupersetOf({DrawnText{"one", {308, 400}, 0x80ffffff},
                                                    DrawnText{"two", {296, 461}, 0x80ffffff},
                                                    DrawnText{"three", {120, 477}, 0x80ffffff}}));
    // Together with the 20 frames above this makes 138, or 34.5 seconds, and nothing has been
    // commanded yet. The next frame, at 34.75 seconds, must bring the shutdown.
    RunEffects(250, 118);
    EXPECT_THAT(TakeCommands(), IsEmpty());
    RunEffects(250);
    EXPECT_THAT(TakeCommands(), ElementsAre("shutdown"));
    EXPECT_EQ(world.roomSoundRestarts, 1);
}

TEST_F(CreditsTest, EscapeEndsThemAfterHalfASecondAndTheMainMenuStays) {
    // With the main menu requested, the end of the credits must not shut the game down, as it does
    // in the test above.
    world.isMainMenuRequested = true;
    credits.StartCredits(Credits::kFinal);
    PressKey(Key::Escape);
    // 400 ms after the key the credits still run; the next frame reaches 600 ms and passes the
    // half second.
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

// A line of one character, from its start, for 4 seconds. It is drawn with its glows, and before 2.5 seconds with its
// ghosts; its two main copies are white with the main alpha and with half of it.
TEST_F(CreditsTest, AScrambledLineSnapsInAndLeavesAsAWideFlatLine) {
    struct Row {
        float progress;
        // The width grows by 30 times the flatness and the height shrinks by it. At a flatness of
        // 0.375 that is 1 + 30 x 0.375 = 12.25 and 1 - 0.375 = 0.625.
        XVec2 stretch;
        // 255 x (1 - flatness), cut to a whole number: 255 x 0.625 = 159.375 gives 159, and 255 x
        // 0.375 = 95.625 gives 95.
        int mainAlpha;
        int secondAlpha;
    };
    // A 32nd into the line the flatness is 1 - 20 / 32; a 32nd past its 0.95 it is 20 / 32.
    const Row rows[] = {{1.0f / 32.0f, {12.25f, 0.625f}, 159, 79},
                        {0.95f + 1.0f / 32.0f, {19.75f, 0.375f}, 95, 47},
                        {0.5f, {1.0f, 1.0f}, 255, 127}};
    TitleFonts fonts;
    fonts.Load("font/credits");
    for (const Row& row : rows) {
        const XStringW text(u"A");
        TitleLine::At(4.0f * row.progress, {100.0f, 0.0f, 4.0f}, text, fonts)->DrawScrambled(kNoHandle);
        const auto quads = TakeQuads();
        for (const int alpha : {row.mainAlpha, row.secondAlpha}) {
            // The glows and ghosts are among the quads too, so the two main copies are picked out
            // by their exact colour.
            const auto copy = std::ranges::find(quads, WithAlphaByte(kColorWhite, alpha), &host::DrawnQuad::color);
            ASSERT_NE(copy, quads.end()) << row.progress << ' ' << alpha;
            EXPECT_EQ(copy->size, (XVec2{kTestGlyphSize.x * row.stretch.x, kTestGlyphSize.y * row.stretch.y}))
                << row.progress << ' ' << alpha;
        }
    }
}

TEST_F(CreditsTest, ALineWithoutDurationIsNeverLive) {
    TitleFonts fonts;
    fonts.Load("font/credits");
    const XStringW text(u"A");
    // The moment asked for is the line's very start. With no length it is not live even then,
    // while half a second of length makes the same moment count.
    EXPECT_FALSE(TitleLine::At(2.0f, {100.0f, 2.0f, 0.0f}, text, fonts));
    EXPECT_TRUE(TitleLine::At(2.0f, {100.0f, 2.0f, 0.5f}, text, fonts));
}

TEST_F(CreditsTest, AMessageWrapsRoundAndANegativeNumberShowsNothing) {
    // The book has three cutscene texts, so 4 runs past the last and must come round to one of
    // them. A negative number must not be wrapped into the list.
    for (const int number : {4, -5}) {
        credits.StartCredits(number);
        RunEffects(250, 32);
        EXPECT_EQ(TakeQuads().size(), number > 0 ? 12u : 0u);
    }
}

TEST_F(CreditsTest, TheyRunOnTheEnginesTimeWhileTheClientsTimerStands) {
    credits.StartCredits(4);
    // Only the client's timer is stopped. The same 12 quads as in the test above show that the
    // credits advanced regardless.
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
    // The other 173 characters must still be skipped up to the closing quote, or the record after
    // it could not be read.
    EXPECT_EQ(book.m_FinalCredits[0].m_szText.Length(), 127);
    EXPECT_TRUE(book.m_FinalCredits[1].m_szText.View() == u"é");
}

TEST_F(CreditsTest, ATextWithoutItsQuoteIsEmptyAndABookWithoutMessagesShowsNone) {
    WriteFile("scripts/fxmsgs.book",
              "start_credits { -1 } finish_credits { 1 1 1 1 0 \"one\" 0 -1 } cutscenes { -1 }\n");
    FxMessageBook book;
    book.Load("scripts/fxmsgs.book");
    // The second record has its number but no quoted text. The -1 after it must still be seen as
    // the end of the list and not be taken for the text.
    ASSERT_EQ(book.m_FinalCredits.size(), 2u);
    EXPECT_TRUE(book.m_FinalCredits[1].m_szText.IsEmpty());

    // Loads the new book over the one from the constructor. With no messages at all there is no
    // count to wrap the number by, so nothing may be drawn.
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
    // At this second start the credits' own music is playing. Were it remembered as the music of
    // before, stopping would bring back credits.ogg and not level.ogg.
    credits.StartCredits(Credits::kFinal);
    credits.StopCredits();
    EXPECT_STREQ(gm->pSound->GetStreamName(), "level.ogg");
}

}  // namespace
