/*
 * Checks how HUD elements change over time, through transitions started by name and through
 * changes that the game requests. A request is only recorded when it is made; a later frame
 * applies it, and the events before and after it can start transitions of their own. Time moves by
 * the milliseconds given to Draw, so each test is a sequence of requests and frames whose order
 * decides the result. Completion is announced a frame after the end value is reached, which
 * explains the extra Draw calls.
 */
#include <functional>

#include "cl/hud/elements/CHUDGameItem.h"
#include "cl/hud/transitions/HudValue.h"
#include "tests/cl/hud/HudFixture.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Builds one transition with a single action. No start value is written, so the action runs from
// the element's current value to value2. The text in "more" lands inside the transition's own
// braces and can therefore carry flags as well as events.
std::string Transition(const char* name, float duration, const char* type, const char* to,
                       const std::string& more = {}) {
    return Format(R"({ name "%s" duration %g actions { { type "%s" value2 "%s" } } %s } )", name, duration, type, to,
                  more);
}

// The helpers work on element 0, so a test that uses them must put the element it watches first in
// its script. LoadText does so with a text that starts as "old" in colour 0.
class TransitionTest : public HudTest {
protected:
    void LoadText(const std::string& transitions) {
        Load(R"(text { name "t" text "old" color 0 transitions { )" + transitions + "} }");
    }

    static bool Start(const char* name) { return HUD()->StartTransition(0, name); }

    // The frame has to run before the position is read, because transitions and recorded changes
    // take effect in it.
    XVec2 PositionAfter(uint32_t milliseconds) {
        Draw(milliseconds);
        return *HUD()->GetElementPos(0);
    }
};

}  // namespace

TEST_F(TransitionTest, OnlyTextsSpritesBarsRowsAndTheCompassTakeWhatTheGameChanges) {
    struct Case {
        std::string entry;
        bool takesChanges;
    };
    // The others keep their script's values; a group passes only colour and visibility on to its members.
    const Case kCases[] = {
        {R"(text { name "e" xpos 10 })", true},
        {Sprite("e", "xpos 10"), true},
        {R"(progress_bar { name "e" xpos 10 })", true},
        {R"(rep_sprite { name "e" xpos 10 })", true},
        {R"(compas { name "e" xpos 10 })", true},
        {R"(game_item { name "e" xpos 10 })", false},
        {R"(wpn_slots { name "e" xpos 10 })", false},
        {R"(crosshair { name "e" xpos 10 })", false},
        {R"(damage_detector { name "e" xpos 10 })", false},
        {R"(help { name "e" xpos 10 })", false},
        {R"(aim_scale { name "e" xpos 10 })", false},
    };
    for (const auto& [entry, takesChanges] : kCases) {
        Load(entry);
        const int element = Index("e");
        // The setters also return true for kinds that ignore the change, so their result does not
        // tell whether the value will arrive.
        EXPECT_TRUE(HUD()->SetElementPosX(element, 100.0f)) << entry;
        EXPECT_TRUE(HUD()->SetElementColor(element, 0x12345678)) << entry;
        EXPECT_TRUE(HUD()->SetElementVisible(element, false)) << entry;
        Draw();
        // A second frame shows that the kinds which ignore a change do not take it one frame late
        // either.
        Draw();
        EXPECT_EQ(HUD()->GetElementPos(element)->x, takesChanges ? 100.0f : 10.0f) << entry;
        EXPECT_EQ(HUD()->GetElementColor(element) == 0x12345678u, takesChanges) << entry;
        EXPECT_EQ(HUD()->IsElementVisible(element), !takesChanges) << entry;
    }

    Load(Sprite("member"), R"(groups { { groupe_name "g" hud_slots { { "member" } } } })");
    HUD()->SetElementPosX(Index("g"), 100.0f);
    Draw();
    EXPECT_EQ(HUD()->GetElementPos(Index("g"))->x, 0.0f);
}

TEST_F(TransitionTest, AGameItemRunsItsTransitionsButNoChangeStartsThem) {
    // "drop" is the probe: if the requested x raised its change event, y would jump to 99. The
    // item also needs a picture, or there would be no quad to look at.
    Load(R"(game_item { name "item_slot_0" xpos 10 sizex 8 sizey 8 transitions { )" +
         Transition("slide", 0, "commonposx", "50") +
         Transition("drop", 0, "commonposy", "99", R"(events { { event "beforechangeposx" } })") + "} }");
    ElementCast<CHUDGameItem>(HUD()->FindElement("item_slot_0"))->SetPicture(gm->pRenderer->LoadTexture("item"));
    HUD()->SetElementPosX(0, 200.0f);
    EXPECT_THAT(Draw(), ElementsAre(IsAt(10, 0)));
    EXPECT_THAT(Draw(), ElementsAre(IsAt(10, 0)));
    EXPECT_TRUE(Start("slide"));
    EXPECT_THAT(Draw(), ElementsAre(IsAt(50, 0)));
}

// The request for "new" first starts "out", and the old wording stays until that has run its
// second and one more frame has passed. Only then does the text switch, still in the full colour,
// and "in" fades it back, reaching 0x7f per channel after half a second.
TEST_F(TransitionTest, AChangeWaitsBetweenItsTransitions) {
    LoadText(Transition("out", 1, "commoncolor", "HFFFFFFFF", R"(events { { event "beforechangetext" } })") +
             Transition("in", 1, "commoncolor", "0", R"(events { { event "afterchangetext" } })"));
    cl_hud_debuging->SetInt(1);
    // "old" is already the text, so this is no change. The second "new" equals the change that is
    // waiting, so one line is logged for the three calls.
    HUD()->SetElementText(0, u"old");
    HUD()->SetElementText(0, u"new");
    HUD()->SetElementText(0, u"new");
    EXPECT_THAT(TakeLog(), ElementsAre("HUD change TextBody 'new'"));

    Draw();
    EXPECT_THAT(DrawTexts(500), ElementsAre(DrawnText{"old", {}, 0x7f7f7f7f}));
    EXPECT_THAT(DrawTexts(500), ElementsAre(DrawnText{"old", {}, 0xffffffff}));
    EXPECT_THAT(Wording(DrawTexts()), ElementsAre("old"));
    EXPECT_THAT(DrawTexts(), ElementsAre(DrawnText{"new", {}, 0xffffffff}));
    EXPECT_THAT(DrawTexts(500), ElementsAre(DrawnText{"new", {}, 0x7f7f7f7f}));
}

TEST_F(TransitionTest, EachRecordedChangeReportsItsValueOnceWhileAskedTo) {
    Load(R"(text { name "t" } progress_bar { name "p" } sprite { name "s" shaders { { file "0" } { file "1" } } })");
    const int text = Index("t");
    const int bar = Index("p");
    const int sprite = Index("s");
    struct Case {
        std::function<bool()> change;
        const char* line;
    };
    const Case kCases[] = {
        {[&] { return HUD()->SetElementVisible(text, false); }, "HUD change CommonVisible false"},
        {[&] { return HUD()->SetElementPosX(text, 12.5f); }, "HUD change CommonPosX 12.50"},
        {[&] { return HUD()->SetElementPosY(text, -3.5f); }, "HUD change CommonPosY -3.50"},
        {[&] { return HUD()->SetElementColor(text, 0xabcdef12); }, "HUD change CommonColor abcdef12"},
        {[&] { return HUD()->SetTextVAlign(text, 2); }, "HUD change TextVAlign 2"},
        {[&] { return HUD()->SetTextHAlign(text, 2); }, "HUD change TextHAlign 2"},
        {[&] { return HUD()->SetElementText(text, u"word"); }, "HUD change TextBody 'word'"},
        {[&] { return HUD()->SetSpriteSizeX(sprite, 3.25f); }, "HUD change SpriteSizeX 3.25"},
        {[&] { return HUD()->SetSpriteSizeY(sprite, 4.5f); }, "HUD change SpriteSizeY 4.50"},
        {[&] { return HUD()->SetSpriteShader(sprite, 1); }, "HUD change SpriteShader 1"},
        {[&] { return HUD()->SetProgressWidth(bar, 7.5f); }, "HUD change ProgressBarWidth 7.50"},
    };
    cl_hud_debuging->SetInt(1);
    TakeLog();
    for (const auto& [change, line] : kCases) {
        EXPECT_TRUE(change()) << line;
        // Repeating a value that is still waiting succeeds but records nothing new, hence one line
        // for two calls.
        EXPECT_TRUE(change()) << line;
        EXPECT_THAT(TakeLog(), ElementsAre(line));
    }
    // Once applied, the element has each value, and setting it again is no change.
    Draw();
    for (const auto& [change, line] : kCases) EXPECT_TRUE(change()) << line;
    EXPECT_THAT(TakeLog(), ElementsAre());
}

TEST_F(TransitionTest, IntegersRoundAndTextsSwitchHalfWay) {
    Load(R"(sprite { name "s" shaders { { file "0" } { file "1" } { file "2" } { file "3" } } transitions { )" +
         Transition("go", 1, "spriteshaderid", "3") + Transition("beyond", 0, "spriteshaderid", "40") + "} }");
    Start("go");
    // The first frame adds no time and the others 251 ms each, which gives 0, 0.753, 1.506, 2.259
    // and the end value 3, rounded to the nearest picture.
    for (uint32_t step = 0; const char* picture : {"0", "1", "2", "2", "3"}) {
        EXPECT_THAT(Pictures(Draw(std::exchange(step, 251))), ElementsAre(picture));
    }
    // The sprite has pictures 0 to 3, so 40 names none of them and the last picture must stay.
    Start("beyond");
    EXPECT_THAT(Pictures(Draw()), ElementsAre("3"));

    LoadText(Transition("go", 1, "textbody", "new"));
    Start("go");
    Draw();
    EXPECT_THAT(Wording(DrawTexts(490)), ElementsAre("old"));
    EXPECT_THAT(Wording(DrawTexts(20)), ElementsAre("new"));
}

TEST_F(TransitionTest, AStepTakesItsShareOfTheTimesThatTheStartSet) {
    // Started at 0.201 s, the end lies a hair more than 0.3 s later on the float timer, and 20 ms later the share of
    // that span gives each channel 17, a fifteenth of 255.
    LoadText(Transition("fade", 0.3f, "commoncolor", "HFFFFFFFF"));
    // The expected colour depends on how these exact times round as floats, so loading must not
    // have moved the timer.
    ASSERT_EQ(timer.GetTotalMs(), 0u);
    Start("fade");
    Draw(201);
    Draw(20);
    // 20 ms of 300 ms is a fifteenth, and 255 / 15 = 17 = 0x11 in each of the four channels.
    EXPECT_EQ(HUD()->GetElementColor(0), 0x11111111u);
}

TEST_F(TransitionTest, FlagsDecideWhoMayStart) {
    struct Case {
        const char* running;
        const char* other;
        bool restarts;
        bool otherStarts;
    };
    // The first text holds the flags of "x", which is running, and the second those of "y".
    // "exclusive" on the running one bars both its own restart and the other; "startonlyexclusive"
    // bars its owner while something else runs.
    for (const Case& row : {Case{"", "", true, true},
                            {"norestart true", "", false, true},
                            {"exclusive true", "", false, false},
                            {"", "startonlyexclusive true", true, false}}) {
        LoadText(Transition("x", 1, "commonposx", "100", row.running) +
                 Transition("y", 1, "commonposy", "100", row.other));
        ASSERT_TRUE(Start("x"));
        // No frame has been drawn since the first start, so a transition counts as running from
        // the moment it is started.
        EXPECT_EQ(Start("x"), row.restarts) << row.running;
        EXPECT_EQ(Start("y"), row.otherStarts) << row.running << row.other;
    }
}

TEST_F(TransitionTest, ForcingHurriesOnlyTheCurrentRun) {
    // "x" begins at a fixed 0 rather than at the current value. Otherwise its second run would
    // start from 100 and look the same as one cut short.
    LoadText(R"({ name "x" duration 1 actions { { type "commonposx" fromcurrent false value2 "100" } } } )" +
             Transition("y", 1, "commonposy", "100", "allowforcecomplete false") +
             Transition("force", 0, "textscale", "2", "forcecompleteother true"));
    Start("x");
    Start("y");
    Draw();
    Start("force");
    EXPECT_EQ(PositionAfter(500).x, 100.0f);
    // "y" refuses to be hurried, so after half its second it is half way, while "x" is already at
    // its end.
    EXPECT_NEAR(HUD()->GetElementPos(0)->y, 50.0f, 0.01f);

    // "x" has reached its end but is not yet announced complete. The request that reaches it now must not cut its next
    // run short.
    Start("force");
    Draw();
    Start("x");
    EXPECT_EQ(PositionAfter(0).x, 0.0f);
}

TEST_F(TransitionTest, ChainsStartFromAnActivatorFurtherDown) {
    // Both followers stand before "first", so activators can only be matched once the whole list
    // is known. "with" moves x in the frame where "first" begins, even though "first" is
    // exclusive. "after" moves y one frame after "first" has reached its end.
    LoadText(Transition("after", 0, "commonposy", "7", R"(events { { event "endtransition" activator "first" } })") +
             Transition("with", 0, "commonposx", "5", R"(events { { event "begintransition" activator "first" } })") +
             Transition("first", 1, "textscale", "2", "exclusive true"));
    Start("first");
    EXPECT_EQ(PositionAfter(0), (XVec2{5, 0}));
    EXPECT_EQ(PositionAfter(1000), (XVec2{5, 0}));
    EXPECT_EQ(PositionAfter(0), (XVec2{5, 7}));
}

TEST_F(TransitionTest, ADebuggingTransitionReportsEachFrameOnlyWhileAskedTo) {
    // "q" runs alongside without the flag, so each single line expected below also shows that "q"
    // stays silent.
    LoadText(Transition("d", 2, "commonposx", "100", "debuging true") + Transition("q", 2, "commonposy", "100"));
    Start("d");
    Start("q");
    Draw();
    EXPECT_THAT(TakeLog(), testing::IsEmpty());

    cl_hud_debuging->SetInt(1);
    Draw(500);
    EXPECT_THAT(TakeLog(), ElementsAre(Format("transition 't:d' state: 'processed';  remaining time: %.2f", 1.5)));
    Draw(1500);
    EXPECT_THAT(TakeLog(), ElementsAre("transition 't:d' state: 'processed';  remaining time: 0.00"));
    Draw();
    Draw();
    // The state moves on by one per frame: the end was reached as "processed", then come
    // "complete" and "idle".
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("state: 'complete';"), HasSubstr("state: 'idle';")));
    // Before its first start, a transition's end lies its duration after the timer's zero.
    LoadText(Transition("d", 2, "commonposx", "100", "debuging true"));
    Draw();
    EXPECT_THAT(TakeLog(), ElementsAre(Format("transition 't:d' state: 'idle';  remaining time: %.2f",
                                              2.0 - static_cast<double>(timer.GetTime()))));
}

TEST_F(TransitionTest, ValuesAreReadAsTheirTypeSays) {
    struct Case {
        ValueCode code;
        const char* text;
        std::optional<HudValue> value;
    };
    using enum ValueCode;
    // The prefixes H and b, in either case, mean hexadecimal and binary, so b101 is 5. A lone H
    // and an empty position read as zero, but trailing characters make a value fail. Words must
    // match in lower case and belong to their own type, so "left" is no vertical alignment.
    for (const Case& row : {
             Case{CommonColor, "HFF", 255u},      {CommonColor, "hff", 255u},
             {CommonColor, "b101", 5u},           {CommonColor, "B101", 5u},
             {CommonColor, "255", 255u},          {CommonColor, "H", 0u},
             {CommonColor, "HFFG", std::nullopt}, {CommonPosX, "", 0.0f},
             {CommonPosX, "-2.5", -2.5f},         {CommonPosX, "12px", std::nullopt},
             {SpriteShader, "-3", int32_t{-3}},   {SpriteShader, "1.5", std::nullopt},
             {TextVAlign, "bottom", int32_t{2}},  {TextVAlign, "left", std::nullopt},
             {TextHAlign, "center", int32_t{1}},  {TextHAlign, "Right", std::nullopt},
             {CommonVisible, "yes", true},        {CommonVisible, "\u00ed\u00e5\u00f2", false},
             {CommonVisible, "", std::nullopt},   {CommonVisible, "On", std::nullopt},
         }) {
        EXPECT_EQ(GetValueCodeInfo(row.code).parse(row.text), row.value) << row.text;
    }
}

TEST_F(TransitionTest, LoadingReportsAndGoesOn) {
    const std::pair<std::string, const char*> kCases[] = {
        {Transition("", 1, "commonposx", "1"), "detected empty transition name"},
        {Transition("good", 1, "commonposx", "1"), "detected duplicate transition name 'good'"},
        {Transition("x", -0.5f, "commonposx", "1"), "transition duration is incorrect"},
        {Transition("x", 1, "commonPosx", "1"), "transition action type name 'commonPosx' is bad"},
        {Transition("x", 1, "commonposx", "12px"), "transition action value2 load fail"},
        {Transition("x", 1, "commoncolor", "b12"), "transition action value2 load fail"},
        {R"({ name "x" duration 1 actions { { type "commonvisible" fromcurrent false value2 "on" } } } )",
         "transition action value1 load fail"},
        {Transition("x", 1, "commonposx", "", R"(events { { event "never" } })"), "event name 'never' is incorrect "},
        {Transition("x", 1, "textvalign", "top", R"(events { { event "endtransition" } })"), "activator '' is unknown"},
        {Transition("x", 1, "commonvisible", "\u00e4\u00e0", R"(events { { event "none" activator "x" } })"),
         "activator 'x' is superfluous"},
    };
    for (const auto& [bad, message] : kCases) {
        // "good" comes first so that the duplicate has something to clash with, and "last" comes
        // after the fault so that starting it proves the loader went on.
        const std::string transitions =
            Transition("good", 1, "commonposx", "1") + bad + Transition("last", 1, "commonposy", "1");
        EXPECT_THAT(TryLoad(R"(text { name "t" transitions { )" + transitions + "} }").at(0), HasSubstr(message));
        EXPECT_TRUE(Start("last")) << message;
    }
}

TEST_F(TransitionTest, AChangeEventWithAnActivatorIsReportedAndStillFires) {
    EXPECT_THAT(
        TryLoad(R"(text { name "t" transitions { )" +
                Transition("x", 0, "commonposx", "5", R"(events { { event "afterchangecolor" activator "x" } })") +
                "} }"),
        ElementsAre("HUD loading error: transition activator 'x' is superfluous",
                    "HUD loading warning: loading transition event 0 for transition x"));
    HUD()->SetElementColor(0, 0x12345678);
    // One frame applies the colour, raises the event and finishes the transition, whose duration
    // is 0.
    EXPECT_EQ(PositionAfter(0).x, 5.0f);
}

TEST_F(TransitionTest, TransitionsAndTextBlocksRunOut) {
    std::string transitions;
    // There is room for 96 transitions, so "n96" is the one refused. The first 64 each carry a
    // text and use up the text blocks, which is why the later request for "new" leaves "old" on
    // the screen.
    for (int i = 0; i < 97; ++i) transitions += Transition(va("n%d", i), 1, i < 64 ? "textbody" : "textscale", "1");
    EXPECT_THAT(TryLoad(R"(text { name "t" text "old" transitions { )" + transitions + "} }"),
                ElementsAre("HUD loading error: cant create transition limit exceed 'n96'", "\t\t transition skiped"));
    HUD()->SetElementText(0, u"new");
    EXPECT_THAT(Wording(DrawTexts()), ElementsAre("old"));
}
