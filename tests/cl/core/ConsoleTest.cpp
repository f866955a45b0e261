/*
 * Types keys into a console and compares the commands, drawn texts and log lines that result.
 * Enter queues the input line and a later Frame runs it, so tests of editing go through Submit,
 * which does both and returns the command. Drawing depends on whether the console is open: open,
 * it shows a scrollable window of output; closed, a few recent lines that drift away with the
 * clock. The last tests create the console again as a dedicated server, with its output going to a
 * system window and the log.
 */
#include "cl/core/console/Console.h"

#include <cerrno>

#include "base/Format.h"
#include "platform/Clipboard.h"
#include "tests/support/CoreRig.h"

namespace {

using namespace CharCode;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Tells output lines apart from the input line, status lines and hints, which are drawn in other
// colours.
constexpr uint32_t kOutputColor = 0xff2060ff;

class ConsoleTest : public CoreTest {
protected:
    ConsoleTest() {
        engine.renderer.SetScreenSize(640, 480);
        console.Create(0, nullptr);
    }

    /// Takes texts and editing codes.
    template <class... Keys>
    void Type(const Keys&... keys) {
        std::u16string typed;
        ((typed += keys), ...);
        for (const char16_t code : typed) console.KeyEvent(&code);
    }

    /// Enters the input line, and returns the command that it became.
    std::string Submit() {
        // Runs and discards a command entered earlier, so that the first one taken below comes
        // from the current line.
        console.Frame();
        TakeCommands();
        Type(Enter);
        console.Frame();
        return TakeCommands().at(0);
    }

    void PrintNumbers(int first, int last) {
        for (int number = first; number <= last; ++number) console.Print(vaW(u"%d", number));
    }

    std::vector<DrawnText> Draw(bool formOpen = false) {
        console.Draw(formOpen);
        return TakeTexts();
    }

    /// The oldest and the newest line of the open console.
    std::string ShownRange() {
        // Leaves the console open for the rest of the test. Lines are drawn from the newest up, so
        // the oldest comes last.
        console.SetActive(true);
        auto texts = Draw();
        std::erase_if(texts, [](const DrawnText& text) { return text.color != kOutputColor; });
        return texts.at(texts.size() - 1).text + ".." + texts.at(0).text;
    }

    Console console;
};

TEST_F(ConsoleTest, EditsTheInputLine) {
    // The backquote is not entered. Right at the end, and Left and Backspace at the start, do
    // nothing, so the line grows to "abcd" and Delete then takes the "a".
    Type(u"ac`", Left, u"b", End, Right, u"d", Home, Left, Backspace, Delete, Insert);
    EXPECT_EQ(Submit(), "bcd");
    Type(u"abc", Backspace);
    EXPECT_EQ(Submit(), "ab");
    // With the cursor at the end, Delete empties the whole line, and Enter on an empty line still
    // yields a command.
    Type(u"abc", Delete);
    EXPECT_EQ(Submit(), "");
    Type(std::u16string(300, u'x'));
    EXPECT_EQ(Submit(), std::string(254, 'x'));
}

TEST_F(ConsoleTest, CutsAndPastesAnyTextOfTheCodePage) {
    Type(u"abЖ");
    PressKey(Key::LeftShift);
    // Selects "bЖ". Cutting leaves "a", and pasting at the start gives "bЖa", where 'Ж' is 0xC6.
    // The final 'a' is written as \x61 because a plain one would be read as part of the hex
    // escape.
    Type(Left, Left);
    ReleaseKey(Key::LeftShift);
    PressKey(Key::RightCtrl);
    Type(Cut, Home, Paste);
    EXPECT_EQ(Submit(), "b\xC6\x61");

    // A control character in the pasted text is dropped.
    platform::clipboard::SetText("x\x16y");
    Type(Paste);
    EXPECT_EQ(Submit(), "xy");
}

TEST_F(ConsoleTest, ErasingAnEmptySelectionTakesNoCharacterAndEndsIt) {
    // Shift with Home or End starts a selection at the cursor, which then stays where it is.
    const auto selectNothingAt = [this](char16_t key) {
        PressKey(Key::LeftShift);
        Type(key);
        ReleaseKey(Key::LeftShift);
    };
    Type(u"abc");
    selectNothingAt(End);
    // The first Backspace merely ends the empty selection; the second erases the "c".
    Type(Backspace, Backspace);
    EXPECT_EQ(Submit(), "ab");

    Type(u"abc", Home);
    selectNothingAt(Home);
    Type(Delete, Delete);
    EXPECT_EQ(Submit(), "bc");

    Type(u"abc");
    selectNothingAt(End);
    PressKey(Key::RightCtrl);
    Type(Cut);
    ReleaseKey(Key::RightCtrl);
    // Lands after the "c", which shows that the cursor has not moved; one step to the left would
    // have given "abdc".
    Type(u"d");
    EXPECT_EQ(Submit(), "abcd") << "the cut took the place of the move to the left";
}

TEST_F(ConsoleTest, ReplacingTheLineEndsTheSelection) {
    Type(u"ab", Enter, u"a long line");
    PressKey(Key::LeftShift);
    // Left selects the "e" of the long line, then Up puts "ab" in its place. The selected
    // positions lie beyond the new text, so Backspace must erase a single character instead of the
    // old range.
    Type(Left, Up, Backspace);
    EXPECT_EQ(Submit(), "a");
}

TEST_F(ConsoleTest, RunsFourLinesAFrameAndRemembersSixtyThree) {
    for (int number = 1; number <= 70; ++number) Type(vaW(u"%d", number), Enter);
    console.Frame();
    EXPECT_THAT(TakeCommands(), ElementsAre("1", "2", "3", "4"));

    // The empty line is not remembered: the history still ends with '70'. Of 70 lines the first 7
    // have been dropped, so it starts at '8'.
    Type(Enter);
    console.PrintHistory();
    EXPECT_THAT(*ReadFile("kavlo.log"), testing::StartsWith("0: '8'\n1: '9'\n"));
    EXPECT_THAT(*ReadFile("kavlo.log"), testing::EndsWith("62: '70'\nTotal entries in history: 63\n"));

    // More Ups than there are entries stop at the oldest, '8', and Down moves on to '9'.
    Type(std::u16string(80, Up), Down);
    EXPECT_EQ(Submit(), "9");
    Type(Up, Down);
    EXPECT_EQ(Submit(), "");
}

// One to four tabs are pressed on "zz". A completion adds a space, the third tab restores the
// typed prefix, and the fourth starts over. Without a match the line stays as it is, and a name of
// 302 characters is cut to the line's limit of 254.
TEST_F(ConsoleTest, TabStepsThroughCompletionsAndBackToThePrefix) {
    for (const std::string& name : {std::string("zz_a"), std::string("zz_b"), "zy" + std::string(300, 'y')}) {
        engine.commands.Add(name, [](CVarsContainer&) {});
    }
    size_t tabs = 0;
    for (const char* expected : {"zz_a ", "zz_b ", "zz", "zz_a "}) {
        Type(u"zz", std::u16string(++tabs, Tab));
        EXPECT_EQ(Submit(), expected);
    }
    Type(u"zx", Tab);
    EXPECT_EQ(Submit(), "zx");
    Type(u"zy", Tab);
    EXPECT_EQ(Submit().size(), 254u);
}

TEST_F(ConsoleTest, ScrollsWithinTheLinesThatItKeeps) {
    PrintNumbers(0, 4);
    // Five lines do not fill the window, so there is nothing to scroll.
    Type(PageUp);
    EXPECT_EQ(ShownRange(), "0..4");

    PrintNumbers(5, 299);
    EXPECT_EQ(ShownRange(), "283..299");
    // Moves the view back by 10 lines, from 283 to 273. A line printed meanwhile does not shift
    // it.
    Type(PageUp);
    PrintNumbers(300, 300);
    EXPECT_EQ(ShownRange(), "273..289");
    EXPECT_THAT(Wording(Draw()), testing::IsSupersetOf({"PgUp", "PgDn"}));

    Type(std::u16string(30, PageUp));
    EXPECT_EQ(ShownRange(), "45..61");
    PrintNumbers(301, 301);
    EXPECT_EQ(ShownRange(), "46..62");
    Type(std::u16string(30, PageDown));
    EXPECT_EQ(ShownRange(), "285..301");
}

TEST_F(ConsoleTest, TextStartsAtTheRealEdgeOfAWideScreen) {
    // The extra 200 units are split between both sides, so the real left edge is -100 and text
    // starts 10 further in. The cursor is drawn 4 to the left of "b", half a glyph, so that it
    // straddles the gap between the letters.
    engine.renderer.screen.virtualWidth = 840;
    engine.statusLines = {"ping"};
    console.SetActive(true);
    console.Print(u"out");
    Type(u"ab", Left);
    EXPECT_THAT(Draw(), ElementsAre(DrawnText{"out", {-90, 197}, kOutputColor},
                                    DrawnText{"ping", {312, 460}, 0xffff2030}, DrawnText{"a", {-90, 226}, 0xffff8040},
                                    DrawnText{"|", {-86, 226}, 0xffffffff}, DrawnText{"b", {-82, 226}, 0xffff8040}));
}

TEST_F(ConsoleTest, MiniConsoleLinesDriftAway) {
    PrintNumbers(1, 7);
    EXPECT_THAT(Draw(true), IsEmpty());
    // Five of the seven lines are shown, newest first. An open form hides them, as the check above
    // shows.
    EXPECT_THAT(Wording(Draw()), ElementsAre("7", "6", "5", "4", "3"));

    RunFrame(1000);
    EXPECT_THAT(Draw(), Contains(DrawnText{"7", {10, 42}, 0xffc0c0c0}));
    RunFrame(1000);
    // The oldest line, "3", has gone while the others remain.
    EXPECT_THAT(Wording(Draw()), ElementsAre("7", "6", "5", "4"));

    console.SetMiniConsole(false);
    EXPECT_THAT(Draw(), IsEmpty());
}

TEST_F(ConsoleTest, WithoutAStepTimeTheMiniConsoleLosesALineAtEachDrawing) {
    engine.cvars.SetFloat("cl_miniconsoletime", 0.0f);
    PrintNumbers(1, 7);
    // Four of the five lines are left, the newest a full line lower than where the block rests.
    EXPECT_THAT(Draw(), ElementsAre(DrawnText{"7", {10, 36}, 0xffc0c0c0}, testing::_, testing::_, testing::_));
    // No frame has run since the last drawing; drawing alone took away "4".
    EXPECT_THAT(Wording(Draw()), ElementsAre("7", "6", "5"));
}

TEST_F(ConsoleTest, MiniConsoleStaysAtTheTopWhenTheClockIsSetBack) {
    RunFrame(60000);
    PrintNumbers(1, 7);
    // The lines now carry a time later than the clock's, so their age comes out below zero. They
    // must stand undrifted, with the newest at 48.
    timer.Reset();
    EXPECT_THAT(Draw(), Contains(DrawnText{"7", {10, 48}, 0xffc0c0c0}));
}

/// Stands for the system's console window, and hands its owner to the test.
class FakeConsoleWindow : public platform::IConsoleWindow {
public:
    void Print(std::u16string_view line) override { printed.emplace_back(line); }
    std::vector<std::u16string> printed;
};

TEST_F(ConsoleTest, ADedicatedServersWindowTypesIntoTheLineAndClosingItExits) {
    // Has to be set before Create. The fixture has already created the console once as an ordinary
    // one, so this second call is what makes the window.
    sv_dedicated->SetInt(1);
    platform::IConsoleOwner* owner = nullptr;
    FakeConsoleWindow* window = nullptr;
    // Its address serves merely as a recognisable handle to check that the parent is passed
    // through.
    int hostsWindow = 0;
    platform::SystemWindowHandle parent = nullptr;
    EXPECT_EQ(console.Create(0, &hostsWindow,
                             [&](platform::IConsoleOwner& made, platform::SystemWindowHandle given) {
                                 owner = &made;
                                 parent = given;
                                 auto fake = std::make_unique<FakeConsoleWindow>();
                                 // The console owns the window; this pointer is valid for as long
                                 // as the console keeps it.
                                 window = fake.get();
                                 return fake;
                             }),
              1);
    ASSERT_TRUE(owner);
    EXPECT_EQ(parent, &hostsWindow);

    // Looping over the literal also visits its terminating null, which becomes a Backspace and
    // removes the "x".
    for (const char16_t code : u"say hix") owner->KeyEvent(code ? code : Backspace);
    EXPECT_EQ(owner->InputText(), "say hi");
    owner->KeyEvent(Enter);
    console.Frame();
    // The exit command is there without another frame.
    owner->OnClose();
    EXPECT_THAT(TakeCommands(), ElementsAre("say hi", "exit"));

    console.Print(u"hi");
    EXPECT_THAT(window->printed, ElementsAre(u"hi"));
    EXPECT_THAT(Draw(), IsEmpty());

    // The window shows what the log holds: the line in the code page, cut where a conversion's 2048 bytes end.
    window->printed.clear();
    // 'ü' and 'ß' are not in code page 1251 and become '?', while the Cyrillic letters take one
    // byte each in the log and are turned back for the window.
    console.Print(u"Grüße, мир");
    console.Print(std::u16string(3000, u'x').c_str());
    EXPECT_THAT(window->printed, ElementsAre(u"Gr??e, мир", std::u16string(2047, u'x')));
    EXPECT_THAT(*ReadFile("kavlo.log"), testing::EndsWith("Gr??e, \xec\xe8\xf0\n" + std::string(2047, 'x') + "\n"));
}

/// A window whose own calls fail.
class FailingConsoleWindow : public platform::IConsoleWindow {
public:
    void Print(std::u16string_view /*line*/) override { errno = EIO; }
};

TEST_F(ConsoleTest, PrintingLeavesTheCallersErrorAsItWas) {
    sv_dedicated->SetInt(1);
    console.Create(0, nullptr, [](platform::IConsoleOwner&, platform::SystemWindowHandle) {
        return std::make_unique<FailingConsoleWindow>();
    });
    // Set right before printing, since Create may change errno itself. Print must restore it after
    // the window's call has put EIO there.
    errno = EACCES;
    console.Print(u"after a failed call");
    EXPECT_EQ(errno, EACCES);
}

// Create still returns 1 when the maker yields no window, so the server goes on; printing must
// then cope with the null window, and nothing is drawn on the screen in its place.
TEST_F(ConsoleTest, ADedicatedServerWithoutAWindowSaysSoAndPrintsOnlyToTheLog) {
    sv_dedicated->SetInt(1);
    EXPECT_EQ(
        console.Create(0, nullptr, [](platform::IConsoleOwner&, platform::SystemWindowHandle) { return nullptr; }), 1);
    EXPECT_THAT(TakeLog(), Contains(testing::HasSubstr("Can't create console window")));
    console.Print(u"kept");
    EXPECT_THAT(Draw(), IsEmpty());
    EXPECT_THAT(*ReadFile("kavlo.log"), testing::EndsWith("kept\n"));
}

}  // namespace
