/*
 * Checks that forms survive the way from text to objects and back, and that faulty text, missing
 * files and failed writes leave a defined state. Round trips compare two written texts with each
 * other, so they hold whatever layout the writer uses. Faulty texts go through the section parser
 * directly, because its messages stay in the interpreter that the caller owns; the other tests
 * read, load and save through the form itself. Desktop notices are heard through a global pointer
 * that is set only while a listener object lives.
 */
#include "Quib/Interpreter/Interpriter.h"
#include "base/Format.h"
#include "base/SmartStr.h"
#include "cl/ui/base/IFormToolkit.h"
#include "platform/AnsiLiteral.h"
#include "platform/FileSystem.h"
#include "tests/cl/ui/FormRig.h"
#include "tests/cl/ui/base/ScriptSample.h"
#include "tests/support/FullDisk.h"
#include "tests/support/GameData.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

using FormTextReader = FormTest;

/// The sample with a key pair, whose button is made again and never written, and a block for a parameter.
const std::string kSample = std::string(kSampleSections) + R"(
    key_pair keys { x -20 y 30 }
    block on_mouseover $1 {
        run_transition slide $1
    })";

// Records the notices that forms send to the desktop. The constructor puts the object into the
// global pointer and the destructor clears it, so only one may live at a time, and notices sent
// before or after its life go unheard.
struct Notices final : IFormToolkit {
    Notices() { g_pFormToolkit = this; }
    ~Notices() { g_pFormToolkit = nullptr; }

    platform::Point GetMousePos() override { return {}; }
    bool IsWindowAt(platform::Point) override { return false; }
    void Notify(DesktopNotice notice, void* sender) override { heard.emplace_back(notice, sender); }

    // The senders are plain addresses for comparison; they own nothing and may point to controls
    // that are already gone.
    std::vector<std::pair<DesktopNotice, void*>> heard;
};

std::string Write(CForm& form) {
    return WriteScriptText(form);
}

/// The messages that a read left in the interpreter's list.
std::vector<std::string> ParseErrors(CForm& form, const std::string& text, int* result = nullptr) {
    CInterpriter source;
    source.SetText(text.c_str());
    const int read = form.ParseSections(source);
    if (result) *result = read;
    std::vector<std::string> messages;
    // The texts are copied, since the error list ends with the interpreter at the end of this
    // function.
    for (const TInterpriterError& error : source.GetErrors()) messages.emplace_back(error.message.c_str());
    return messages;
}

TEST_F(FormTextReader, ReadsWhatTheWriterWroteToTheSameText) {
    const std::string text = Write(Load(kSample));
    CForm reread("test");
    ASSERT_EQ(reread.ReadFromText(text.c_str()), 0);
    EXPECT_EQ(Write(reread), text);

    // The first action names the control ok and is tied to it. The second targets $1, a parameter
    // that is known only when the transition starts, so its name is kept as text.
    const FormTransition& slide = *reread.GetTransitions().First();
    EXPECT_TRUE(slide.actions[0]->isControl);
    EXPECT_FALSE(slide.actions[1]->isControl);
    EXPECT_STREQ(slide.actions[1]->targetName.c_str(), "$1");
    ASSERT_EQ(reread.blocks.Count(), 2);
    const FormBlock& click = *reread.blocks.First();
    ASSERT_EQ(click.commands.Count(), 2);
    EXPECT_STREQ(click.commands[0]->argumentText.c_str(), "");
    // The argument of execute runs to the end of its line, so // begins no comment there, unlike
    // after the overlay value in the same sample.
    EXPECT_STREQ(click.commands[1]->argumentText.c_str(), "echo one // two");
    EXPECT_STREQ(reread.blocks[1]->element.c_str(), "$1");
    EXPECT_EQ(reread.GetControls().Count(), 3);  // the key slot's button comes again, but is not written
}

TEST_F(FormTextReader, ABraceAfterACommandOnItsLineEndsTheBlock) {
    CForm form("test");
    // push_form is followed by a tab and end_block by a brace on its own line. Neither may end up
    // in the argument text, and the sprite that follows can only be read as a section if the brace
    // really closed the block.
    ASSERT_EQ(form.ReadFromText("form { block on_input a { push_form\t\nend_block }\n sprite s { } }"), 0);
    const FormBlock& block = *form.blocks.First();
    ASSERT_EQ(block.commands.Count(), 2);
    EXPECT_STREQ(block.commands[0]->argumentText.c_str(), "");
    EXPECT_EQ(block.commands[1]->id, EEventCommand::EndBlock);
    EXPECT_STREQ(block.commands[1]->argumentText.c_str(), "");
    EXPECT_EQ(form.GetControls().Count(), 1);
}

TEST_F(FormTextReader, EveryFaultEndsTheReadWithItsMessage) {
    const struct {
        const char* text;
        std::string message;
        // Controls left in the form after the failed read. A control joins before its body is
        // read, so "button b { z 1 }" leaves one, while the unknown type in "Button b" leaves
        // none.
        int controls;
    } rows[] = {
        {"{ button b { } }", "Ожидалось слово 'form', а найдено '{'"_ansi, 0},
        {"form button b { } }", "Ожидался символ начала блока '{', а найдено 'button'"_ansi, 0},
        {"form { Button b { } }", "Элемент UI не создан. Тип Button, имя b"_ansi, 0},
        {"form { button b { z 1 } }", "Не могу найти свойство 'z' у элемента UI b"_ansi, 1},
        {"form { button", "Обнагужен конец файла при попытке получения имени элемента UI"_ansi, 0},
        {"form { font f { size 3 } }", "Обнаружен не распознанный токен при загрузке настроек шрифта 'size'"_ansi, 0},
        {"form { font f { file \"font/none\" } }", "Шрифт 'font/none' не загружен, FontState 3"_ansi, 0},
        {"form { font f { file \"../font/menu\" } }", "\"../font/menu\" lies outside the game's folder and is not used",
         0},
        {"form { font f { file \"C:/font/menu\" } }", "\"C:/font/menu\" lies outside the game's folder and is not used",
         0},
        {"form { button b { image \"../x\" } }", "\"../x\" lies outside the game's folder and is not used", 1},
        {"form { button b { click_sound \"/x.xsa\" } }", "\"/x.xsa\" lies outside the game's folder and is not used",
         1},
        {"form { transition t { speed 1 } }", "Не распознанный токен при чтении транзиции. speed"_ansi, 0},
        {"form { transition t { action late { x 0 1 } } }", "Не могу найти элемент UI late"_ansi, 0},
        {"form { button b { } transition t { action b { z 0 1 } } }", "Не могу найти свойство z у элемента UI b"_ansi,
         1},
        {"form { transition t { element e { sound s \"a\" \"b\" } } }",
         "Не могу создать свойство s типа sound у элемента UI e"_ansi, 0},
        {"form { block on_hover a { } }", "Не распознанный тип события 'on_hover'"_ansi, 0},
        {"form { block on_input a {\njump\n} }", "Неизвестный тип блока 'jump'."_ansi, 0},
        {"form { block on_input a { push_form", "Конец файла. Ожидались параметры."_ansi, 0},
        {"form { block on_input a { push_form \t ", "Конец файла. Ожидались параметры."_ansi, 0},
    };
    for (const auto& row : rows) {
        CForm form("test");
        int result = 0;
        // Exactly one message per row shows that the read stops at its first fault instead of
        // stumbling on and reporting what follows from it.
        EXPECT_THAT(ParseErrors(form, row.text, &result), ElementsAre(row.message)) << row.text;
        EXPECT_EQ(result, -1) << row.text;
        EXPECT_EQ(form.GetControls().Count(), row.controls) << row.text;
    }
}

TEST_F(FormTextReader, SectionsJoinTheFormBeforeTheirBodiesAreRead) {
    CForm form("test");
    ParseErrors(form, "form { font f { file \"font/none\" } }");
    EXPECT_EQ(form.fonts.Count(), 1);
    // No control c exists, so the read ends at the second action, yet both actions are already in
    // the transition. The second read also adds to the form that the first one left behind.
    ParseErrors(form, "form { button b { } transition t { action b { x 0 1 } action c { } } }");
    ASSERT_EQ(form.GetTransitions().Count(), 1);
    EXPECT_EQ(form.GetTransitions().First()->actions.Count(), 2);
    EXPECT_EQ(form.ReadFromText(""), -1);
}

TEST_F(FormTextReader, ScriptValuesAreStoredAndTheDesktopHearsOfControlsAndTheRead) {
    // Declared before the form and so destroyed after it, which keeps the listener in place for
    // the form's whole life.
    Notices notices;
    CForm form("test");
    ASSERT_EQ(form.ReadFromText("form { sprite s { x 5 } }"), 0);
    CControl& sprite = *form.GetControls().First();
    sprite.x.Set(99);
    // Set changes only the current value. The 5 that was read is kept apart from it, and restoring
    // brings it back without a further notice.
    sprite.RestoreScriptProperties();
    EXPECT_EQ(sprite.x.Get(), 5);
    EXPECT_THAT(notices.heard,
                ElementsAre(Pair(DesktopNotice::ControlAdded, &sprite), Pair(DesktopNotice::FormRead, &form)));
}

TEST_F(FormTextReader, ClearingFinishesTransitionsAndForgetsFocusAndClicks) {
    Show(
        "button b { x 0 y 100 width 100 height 100 }\n"
        "transition t { duration 5 action b { x 0 300 } }");
    Click(50, 150);
    ASSERT_NE(form->GetLastClicked(), nullptr);
    form->SetFocus(Control("b"));
    // No frame runs between this start and Clear, so Clear meets a transition that is still under
    // way and holds an action on a control about to go.
    form->StartTransition(*form->GetTransitions().First(), {});
    // Made only now, so that the notices of reading the form are not heard and FormCleared must be
    // the only one.
    Notices notices;
    form->overlay.Set(1);
    form->Clear();
    EXPECT_EQ(form->GetFocus(), nullptr);
    EXPECT_EQ(form->GetLastClicked(), nullptr);
    EXPECT_TRUE(form->GetControls().IsEmpty());
    EXPECT_TRUE(form->GetTransitions().IsEmpty());
    EXPECT_TRUE(form->fonts.IsEmpty());
    // Clear empties the lists of the form but leaves the values of its own properties alone.
    EXPECT_EQ(form->overlay.Get(), 1);
    EXPECT_THAT(notices.heard, ElementsAre(Pair(DesktopNotice::FormCleared, form)));
}

TEST_F(FormTextReader, LoadingClearsFirstAlsoWhenTheFileIsMissing) {
    Load("sprite s { }");
    form->Save();
    EXPECT_EQ(form->Load(), 0);
    // One sprite, not two: the load cleared the form before it read the file that Save had just
    // written.
    EXPECT_EQ(form->GetControls().Count(), 1);
    EXPECT_EQ(form->Load("ui/none.form"), -1005);
    // A missing file does not bring the old contents back, because the clearing comes before the
    // attempt to open it.
    EXPECT_TRUE(form->GetControls().IsEmpty());
    EXPECT_THAT(errors.Take(), ElementsAre("failure to open stream"));
}

TEST_F(FormTextReader, EveryShippedFormComesBackFromItsFileAsTheGameReadIt) {
    // The forms name these fonts, and a font that cannot be loaded ends the read with an error.
    for (const char* font : {"font/menu", "font/password", "font/text", "font/title"}) WriteTestFont(font);
    for (const char* name : {"briefing", "ingamemenu", "loadgame", "mainmenu", "mp_create", "mp_main", "options_audio",
                             "options_controls", "options_video", "savegame", "skills", "tutorial"}) {
        const std::string path = Format("ui/%s.form", name);
        CopyGameData(path);
        CForm* shipped = manager->FindForm(name);
        // A form that the manager already has is used again; only an unknown name gets a new one.
        if (!shipped) shipped = &manager->AddForm(std::make_unique<CForm>(name));
        shipped->ReadOwnScript();
        ASSERT_EQ(shipped->Save(), 0) << name;
        // The first save replaces the shipped file, so this text, and not the shipped one, is what
        // the second save must repeat byte for byte.
        const std::optional<std::string> saved = platform::ReadWholeFile(path);

        ASSERT_EQ(shipped->Load(), 0) << name;
        ASSERT_EQ(shipped->Save(), 0) << name;
        EXPECT_EQ(platform::ReadWholeFile(path), saved) << name;
    }
    EXPECT_THAT(errors.Take(), IsEmpty());
}

TEST_F(FormTextReader, ASaveThatCannotOpenItsFileChangesNothing) {
    Load("sprite s { }");
    // Root may write to any file, but not replace a folder by one.
    WriteFile("ui/taken.form/old", "old");
    // The folder made above is called taken.form in lower case, and it is still met: names are
    // matched without regard to case and with either slash.
    EXPECT_EQ(form->Save("ui\\TAKEN.form"), -1);
    EXPECT_EQ(platform::ReadWholeFile("ui/taken.form/old"), "old");
    EXPECT_EQ(form->Save("missing/x.form"), -1);

    // Save without a path builds ui/<name>.form from the form's name, so a name could lead out of
    // that folder. Each of these is refused, while two dots inside a longer name, as below, are
    // ordinary characters.
    for (const char* name : {"../escape", "ui\\..\\x", ".."}) {
        form->name = name;
        EXPECT_EQ(form->Save(), -1) << name;
    }
    form->name = "dots..in..name";
    EXPECT_EQ(form->Save(), 0);
    EXPECT_TRUE(platform::Exists("ui/dots..in..name.form"));
    // Five failures: the folder in the way, the missing folder and the three refused names.
    EXPECT_EQ(errors.Take(), std::vector<std::string>(5, "failure to open stream for writing"));
    EXPECT_THAT(TakeLog(), testing::IsSupersetOf({R"(Can't write 'ui\TAKEN.form')", "Can't write 'missing/x.form'"}));
}

TEST_F(FormTextReader, ASaveWhoseDataCannotBeWrittenKeepsTheOldFile) {
    SKIP_WITHOUT_FULL_DISK();
    Load("sprite s { }");
    WriteFile("ui/full.form", "old");
    int result = 0;
    {
        // The disk is full only within this scope, so the checks below can read files as usual.
        const FullDisk fullDisk(8);
        result = form->Save("ui\\full.form");
    }

    EXPECT_EQ(result, -1);
    EXPECT_EQ(platform::ReadWholeFile("ui/full.form"), "old");
    // One match means that the failed save left no half-written file beside the old one under a
    // similar name.
    EXPECT_EQ(platform::ListFolder("ui/full*").size(), 1u);
    // A different message from the one for a file that cannot be opened: here the opening worked
    // and the writing failed.
    EXPECT_EQ(errors.Take(), std::vector<std::string>{"failure to save data"});
    EXPECT_THAT(TakeLog(), testing::Contains(R"(Can't write 'ui\full.form')"));
}

}  // namespace
