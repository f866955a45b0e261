/*
 * Drives the form manager through its public calls and through simulated input, and checks which
 * form is current, whether the game is paused, and what was logged, executed or drawn. Forms live
 * in a numbered list, and the stack of forms to return to holds those numbers, not the forms.
 * ActivateForm with null goes back to the form on top of the stack, or to the game when the stack
 * is empty. Message boxes lie over the current form and hold it up until they are dismissed.
 */
#include "tests/cl/ui/FormRig.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using FormManager = FormTest;

TEST_F(FormManager, MakesTheFixedFormsInTheirOrder) {
    std::string names;
    // Tests below push forms by these positions: 0 is "mainmenu", 1 "ingamemenu" and 11 "skills",
    // and the first custom form gets 12.
    for (int index = 0; index < 12; ++index) names += std::string(manager->GetForms()[index]->name.View()) + " ";
    EXPECT_EQ(names,
              "mainmenu ingamemenu loadgame savegame mp_create mp_main options_controls options_video options_audio "
              "briefing tutorial skills ");
}

TEST_F(FormManager, ReturnsThroughTheStackAndThenToTheGame) {
    Show("block on_activate form {\npush_form\nactivate_form skills\n}");
    EXPECT_EQ(CurrentName(), "skills");
    EXPECT_TRUE(gm->IsPaused());
    manager->ActivateForm("no such form");
    EXPECT_EQ(CurrentName(), "test");
    manager->ActivateForm(nullptr);
    EXPECT_EQ(CurrentName(), "");
    EXPECT_FALSE(gm->IsPaused());

    // The stack is empty here, so these 30 fill it. The next push is logged and dropped, and the
    // top stays 1.
    for (int i = 0; i < 30; ++i) manager->PushForm(1);
    manager->PushForm(2);
    EXPECT_THAT(TakeLog(), ElementsAre("CFormManager::PushForm : stack overflow"));
    EXPECT_EQ(manager->PopForm(), 1);
}

TEST_F(FormManager, AnIndexThatNamesNoFormReturnsToTheGame) {
    // PushForm takes the number unchecked; that it names no form only shows on the way back.
    manager->PushForm(99);
    manager->ActivateForm("skills");
    manager->ActivateForm(nullptr);
    EXPECT_EQ(CurrentName(), "");
    EXPECT_FALSE(gm->IsPaused());
}

TEST_F(FormManager, OnlyTheBriefingPausesAGameThatMustGoOn) {
    g_gamemode->SetInt(2);
    manager->PushForm(0);
    manager->ActivateForm("skills");
    manager->ActivateForm(nullptr);
    EXPECT_FALSE(gm->IsPaused());
    manager->ActivateForm("briefing");
    EXPECT_TRUE(gm->IsPaused());
}

TEST_F(FormManager, PlaysMusicOverTheStartScene) {
    game.mainMenuRequested = true;
    manager->ActivateForm("mainmenu");
    // Activating the form that is already current must not start the music again.
    manager->ActivateForm("mainmenu");
    EXPECT_EQ(TakeCalls("PlayStream(\"menu.ogg\"").size(), 1u);
    EXPECT_FALSE(gm->IsPaused());
}

TEST_F(FormManager, OffersNoReturnToALostGame) {
    const CControl* back = CFormManager::CreateControl("button", "return", manager->FindForm("ingamemenu"));
    game.dying = true;
    manager->ActivateForm("loadgame");
    // Nothing was pushed, so null would normally lead to the game. While the player is dying it
    // leads to the in-game menu instead, with its way back hidden.
    manager->ActivateForm(nullptr);
    EXPECT_EQ(CurrentName(), "ingamemenu");
    EXPECT_FALSE(back->visible.Get());
}

// The return is looked up in the first form of that name, whichever one is current.
TEST_F(FormManager, ALostGameHidesTheReturnOfTheFirstInGameMenu) {
    const CControl* back = CFormManager::CreateControl("button", "return", manager->FindForm("ingamemenu"));
    Load("", "ingamemenu");
    // The second form of this name is the last in the list and has to be pushed by number, since a
    // lookup by name finds the first.
    manager->PushForm(manager->GetForms().Count() - 1);
    manager->ActivateForm("skills");
    sv_levelresult->SetInt(5);
    TakeLog();
    manager->ActivateForm(nullptr);
    EXPECT_EQ(manager->GetCurrentForm(), form);
    EXPECT_FALSE(back->visible.Get());
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(FormManager, TheMenuKeyOpensWhatSuitsTheGame) {
    const struct {
        int mode;
        int result;
        bool hasRules;
        const char* opened;
        Lines commands;
    } rows[] = {
        {0, 0, false, "ingamemenu", {}}, {0, 3, false, "", {"shutdown"}},
        {0, 1, false, "", {}},           {2, 0, true, "ui/ctf.form", {}},
        {2, 0, false, "", {}},           {2, 3, true, "mainmenu", {"shutdown", "changemode single"}},
    };
    for (const auto& row : rows) {
        // The key closes an open form instead of opening one, so each row has to start with none.
        manager->CloseAllForms();
        game.soundsPaused = false;
        g_gamemode->SetInt(row.mode);
        sv_levelresult->SetInt(row.result);
        gameSide.rules.reset();
        if (row.hasRules) gameSide.rules = {.customForm = "ui/ctf.form"};

        manager->ToggleMenu();
        EXPECT_EQ(CurrentName(), row.opened) << row.mode << ' ' << row.result;
        EXPECT_EQ(TakeCommands(), row.commands);
        // Holds for every row, even where no form opens.
        EXPECT_TRUE(game.soundsPaused);
    }
}

TEST_F(FormManager, TheMenuKeyUnwindsTheWholeStackOnlyInSinglePlayer) {
    for (const int mode : {0, 1}) {
        g_gamemode->SetInt(mode);
        manager->PushForm(1);
        manager->ActivateForm("tutorial");
        manager->MessageBox(u"one", u"");
        manager->MessageBox(u"two", u"");
        manager->ToggleMenu();
        // In mode 0 the key drops the current form and the stack under it. In mode 1 it goes back
        // one step, to the pushed form 1. The message boxes are gone in both.
        EXPECT_EQ(CurrentName(), mode == 0 ? "" : "ingamemenu");
        EXPECT_FALSE(manager->CloseMessageBox());
    }
    sv_levelresult->SetInt(1);
    manager->ActivateForm("skills");
    manager->ToggleMenu();
    EXPECT_EQ(CurrentName(), "skills");
}

TEST_F(FormManager, FollowsTheConnection) {
    using enum ConnectionState;
    const struct {
        ConnectionState state;
        bool mapLoading;
        bool suppressed;
        const char* before;
        const char* after;
    } rows[] = {
        {NoGame, false, false, "", "mainmenu"},
        {NoGame, false, false, "briefing", "mainmenu"},
        {NoGame, false, false, "skills", "skills"},
        {Loading, false, false, "mainmenu", "briefing"},
        {Loading, false, true, "", ""},
        {ConnectedLoading, false, false, "", ""},
        {ConnectedLoading, true, false, "", "briefing"},
        {InGame, true, false, "", ""},
    };
    // Without a game, "skills" may stay open, but no form or the briefing gives way to the main
    // menu. Loading opens the briefing unless it is suppressed, and the connected state does so
    // only while a map loads.
    for (const auto& row : rows) {
        gameSide.state = row.state;
        gameSide.briefingSuppressed = row.suppressed;
        game.mapLoading = row.mapLoading;
        manager->ActivateForm(row.before);
        manager->UpdateConnectionState();
        EXPECT_EQ(CurrentName(), row.after) << &row - rows;
    }
}

TEST_F(FormManager, RemovingAFormKeepsStackAndCurrentFormRight) {
    Load("");
    for (const int index : {11, 12, 0}) manager->PushForm(index);
    manager->ActivateForm("tutorial");
    // Every later form moves down by one, so the stack 11, 12, 0 must become 10, 11 without the
    // removed entry, and the current form's number must shift as well.
    manager->RemoveForm(*manager->FindForm("mainmenu"));

    EXPECT_EQ(manager->GetForms().Count(), 12);
    EXPECT_EQ(CurrentName(), "tutorial");
    manager->ActivateForm(nullptr);
    EXPECT_EQ(CurrentName(), "test");
    manager->ActivateForm(nullptr);
    EXPECT_EQ(CurrentName(), "skills");
    EXPECT_EQ(manager->PopForm(), -1);
}

TEST_F(FormManager, TheStackKeepsTheNumbersOfRemovedCustomFormsAndClosingOntoOneReturnsToTheGame) {
    Load("");
    Load("", "second");
    for (const int index : {11, 12, 13}) manager->PushForm(index);
    manager->ActivateForm("tutorial");
    manager->RemoveCustomForms();
    EXPECT_EQ(manager->GetForms().Count(), 12);
    EXPECT_EQ(CurrentName(), "tutorial");

    // The stack still holds 11, 12, 13 while the list ends at 11. Number 13 is taken off and names
    // no form, which leads to the game; 12 is left for PopForm and 11 for the last return.
    manager->ActivateForm(nullptr);
    EXPECT_EQ(CurrentName(), "");
    EXPECT_FALSE(gm->IsPaused());
    EXPECT_EQ(manager->PopForm(), 12);
    manager->ActivateForm(nullptr);
    EXPECT_EQ(CurrentName(), "skills");
}

TEST_F(FormManager, AFormThatIsRemovedInItsOwnUpdateIsDrawnOnceMore) {
    struct SelfRemoving : CForm {
        using CForm::CForm;
        bool Update() override {
            g_pFormManager->RemoveCustomForms();
            // The form goes on running after its own removal, so the manager has to keep it alive
            // until the frame is over.
            return CForm::Update();
        }
    };
    CFormManager::CreateControl("sprite", "", &manager->AddForm(std::make_unique<SelfRemoving>("doomed")));
    manager->ActivateForm("doomed");
    Frame();
    EXPECT_EQ(TakeQuads().size(), 1u);
    EXPECT_FALSE(manager->HasCurrentForm());
}

TEST_F(FormManager, WithoutTheToolkitTheEditorLeavesThePointerWhereItWas) {
    MoveTo(100, 50);
    cl_show_ui_editor->SetInt(1);
    MoveTo(300, 200);
    EXPECT_EQ(manager->GetPointer(), XVec2(100, 50));
}

TEST_F(FormManager, ACustomFormNeedsAScript) {
    manager->ActivateCustomForm("new", nullptr);
    EXPECT_THAT(TakeLog(), ElementsAre("Can't activate new custom form."));
    EXPECT_FALSE(manager->HasCurrentForm());
}

// Names are kept to 127 characters.
TEST_F(FormManager, ACustomFormIsFoundByWhatItsNameKeeps) {
    const std::string name(200, 'n');
    // The second call has to find the form under its shortened name. Comparing the full 200
    // characters would miss it and add a fourteenth form.
    for (int i = 0; i < 2; ++i) manager->ActivateCustomForm(name.c_str(), "ui/none.form");
    EXPECT_EQ(manager->GetForms().Count(), 13);
    EXPECT_EQ(CurrentName(), name.substr(0, 127));
}

// Message boxes

TEST_F(FormManager, AMessageBoxIsLaidOutAroundItsWrappedText) {
    Show("");
    cl_msgbox_max_width->SetInt(300);
    // The 61 characters would need 390.4 units, more than the 300 allowed, so the text breaks at
    // its space. The longer part sets the width, about 41 glyphs plus 10.
    manager->MessageBox(std::u16string(40, u'a') + u" " + std::u16string(20, u'b'), u"Title");
    Frame();

    // A glyph is 6.4 by 12.8 here.
    const auto quads = TakeQuads();
    EXPECT_EQ(quads[0].color, 0xffffee9c);
    EXPECT_NEAR(quads[0].size.x, 41 * 6.4f + 10, 6.5f);
    EXPECT_NEAR(quads[0].size.y, 50 + 3 * 12.8f, 0.01f);
    EXPECT_EQ(quads[1].color, 0xff202020);
    EXPECT_NEAR(quads[1].Top() - quads[0].Top(), 2.0f, 0.01f);

    const auto texts = ReadTexts(quads, engine.renderer);
    EXPECT_EQ(texts.front().text, "Title");
    EXPECT_NEAR(texts.front().position.y, quads[0].Top(), 0.01f);
    EXPECT_EQ(texts.back().text, "OK");
    EXPECT_NEAR(texts.back().position.y, quads[0].Bottom() - 12.8f - 4, 0.01f);
}

TEST_F(FormManager, AMessageBoxWithoutItsPictureStillDrawsItsPanel) {
    Show("");
    engine.renderer.textures.requireFiles = true;
    manager->MessageBox(u"Text", u"Title");
    Frame();

    const auto quads = TakeQuads();
    ASSERT_GE(quads.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        // A texture that cannot be loaded leaves no handle, and the two panel quads are drawn
        // without one.
        EXPECT_EQ(quads[i].texture, kNoHandle);
        EXPECT_EQ(quads[i].centre, XVec2(320, 240));
    }
    EXPECT_EQ(quads[0].color, 0xffffee9c);
    EXPECT_EQ(quads[1].color, 0xff202020);
}

TEST_F(FormManager, MessageBoxesHoldTheFormUntilTheLastIsDismissed) {
    Show(
        "text t { }\nblock on_activate form {\ninc_prop t int0\nrun_block more\n}\n"
        "block direct_exec more {\nexecute tick\nrun_block more\n}");
    // The full stack is reported twice, yet "4" still gets its turn below; "5" does not.
    for (const char16_t* text : {u"1", u"2", u"3", u"4", u"5"}) manager->MessageBox(text, u"T");
    EXPECT_THAT(TakeLog(), Contains("CFormManager::MessageBox : Can't create Message Box, stack is full").Times(2));
    TakeCommands();

    for (const Key key : {Key::Enter, Key::Space}) {
        Press(key);
        Release(key);
    }
    // This click misses the button, so "3" stays. The next one hits it.
    Click(320, 200);
    EXPECT_THAT(Wording(TakeTexts()), Contains("3"));
    Click(320, 267);
    EXPECT_THAT(Wording(TakeTexts()), Contains("4"));
    Press(Key::Enter);
    // The script would issue one "tick" per frame, so none may appear up to and including the
    // frame that dismisses the last box.
    EXPECT_THAT(TakeCommands(), IsEmpty());
    Frame();
    EXPECT_THAT(TakeCommands(), ElementsAre("tick"));
}

}  // namespace
