/*
 * Tests the round trip between a form and its script text: fetching it into the editor, applying
 * it, saving it to a file and loading it back. The fixture makes one button and stores its script
 * values, so a test can move the live control away from them and see which of the two a command
 * uses. Script and SetScript read and write the editor's text directly.
 */
#include "platform/AnsiLiteral.h"
#include "platform/FileSystem.h"
#include "tests/cl/Quib/ui_support/FormScriptRig.h"

namespace {

class ScriptPage : public FormScriptTest {
protected:
    ScriptPage() {
        Make("button", "b", {10, 20, 100, 30});
        form->StoreScriptProperties();
    }

    std::string Script() const { return panel->se_ae->text.text.c_str(); }
    void SetScript(const std::string& text) { panel->se_ae->text.text = text.c_str(); }
};

TEST_F(ScriptPage, GetThenSetReplacesTheFormByWhatTheTextSays) {
    // This change is not stored, so fetching the script must write 10 and also put the live
    // control back to 10.
    Control("b").x.Set(99);
    panel->OnScriptGet();
    EXPECT_EQ(Control("b").x.Get(), 10);
    std::string script = Script();
    const size_t x = script.find("x\t10");
    ASSERT_NE(x, std::string::npos) << script;
    script.replace(x, 4, "x\t250");
    SetScript(script);

    // Kept for its address alone. Setting the script builds new controls, so this pointer must not
    // be dereferenced afterwards.
    const CControl* before = &Control("b");
    panel->OnScriptSet();
    EXPECT_EQ(MessageText(), "Состояние формы из скрипта\nзагружено успешно."_ansi);
    ASSERT_EQ(form->GetControls().Count(), 1);
    CControl& after = Control("b");
    EXPECT_NE(&after, before);
    EXPECT_EQ(after.form, form);
    EXPECT_EQ(after.x.Get(), 250);
    EXPECT_EQ(after.scriptValues.FindProperty("x", Lookup::Quiet)->GetInt(), 250);
    EXPECT_EQ(panel->FindControlNode(&after)->control, &after);
    Frame();
}

TEST_F(ScriptPage, ATextThatDoesNotReadLeavesTheFormAndListsEveryFault) {
    panel->OnScriptGet();
    std::string broken = Script();
    // Removes the four letters of the word and leaves the brace, so the block opens without its
    // keyword and the text cannot be read.
    broken.erase(broken.find("form\n{"), 4);
    SetScript(broken);
    const CControl* before = &Control("b");
    panel->OnScriptSet();
    const std::string message = MessageText();
    EXPECT_EQ(message.rfind("Ошибка чтения скрипта, код -1\n"_ansi, 0), 0u) << message;
    EXPECT_NE(message.find(" -> "), std::string::npos) << message;
    EXPECT_EQ(&Control("b"), before);
    EXPECT_EQ(form->GetControls().Count(), 1);
}

TEST_F(ScriptPage, SaveDuringThePreviewWritesTheScriptValues) {
    FormTransition& slide = MakeTransition("slide", 1.0f);
    panel->SetActivePage(panel->pg_forms_page);
    panel->fp_tv_forms->ToggleNodeCheck(Rows<CTransitionInfoTreeNode>(Group<CTransitionsInfoTreeNode>()).front());
    ASSERT_TRUE(g_GUIModeFlags.Has(GUIMode::keep_script_values));
    // The live x is now 77 while the script value is still 10, so the saved file shows which of
    // them was written.
    Control("b").x.Set(77);
    // The file exists with other content, so saving has to overwrite it for the checks to hold.
    WriteFile("ui/mainmenu.form", "old");
    panel->OnScriptSave();
    const std::string saved = platform::ReadWholeFile("ui/mainmenu.form").value_or("");
    EXPECT_NE(saved.find("x\t10"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("x\t77"), std::string::npos);
    EXPECT_NE(saved.find(slide.name.c_str()), std::string::npos);
}

TEST_F(ScriptPage, LoadingAMissingFileSaysSoAndLeavesTheFormEmpty) {
    panel->OnScriptLoad();
    EXPECT_THAT(TakeLog(), testing::Contains(testing::HasSubstr("Script Load Error !")));
    // The fixture's button is gone too: a failed load does not keep the controls the form had
    // before.
    EXPECT_TRUE(form->GetControls().IsEmpty());
}

}  // namespace
