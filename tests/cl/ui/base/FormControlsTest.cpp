#include <vector>

#include "cl/core/Script.h"
#include "cl/ui/ControlTypes.h"
#include "cl/ui/base/IFormToolkit.h"
#include "tests/cl/ui/FormRig.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

namespace {

using FormControls = FormTest;

struct Listener : CControl {
    using CControl::CControl;

    bool Notify(CControl&, const ControlEvent& event) override {
        heard.push_back(event.id);
        return true;
    }

    std::vector<ControlEventId> heard;
};

struct Toolkit final : IFormToolkit {
    Toolkit() { g_pFormToolkit = this; }
    ~Toolkit() { g_pFormToolkit = nullptr; }

    platform::Point GetMousePos() override { return {15, 25}; }
    bool IsWindowAt(platform::Point) override { return covered; }
    void Notify(DesktopNotice notice, void* sender) override { notices.emplace_back(notice, sender); }

    bool covered = false;
    std::vector<std::pair<DesktopNotice, void*>> notices;
};

TEST_F(FormControls, ActivationRestoresTheScriptValues) {
    Show("sprite s { x 50 y 60 }");
    Control("s").y.Set(70);
    form->StoreScriptProperties();
    Control("s").x.Set(300);
    manager->ActivateForm("test");
    EXPECT_EQ(Value("s", "x"), "50");
    EXPECT_EQ(Value("s", "y"), "70");
}

TEST_F(FormControls, KeepASetOfScriptValuesForEveryReadOfTheirSection) {
    Load("sprite s { x 50 }");
    CControl& sprite = Control("s");
    const int perRead = sprite.properties.Count();
    EXPECT_EQ(sprite.scriptValues.Count(), perRead);

    CScript script;
    script.LoadMemory("x 60 }");
    sprite.ReadScript(script);
    EXPECT_EQ(sprite.scriptValues.Count(), 2 * perRead);
    sprite.x.Set(300);
    EXPECT_TRUE(sprite.SendEvent(ControlEventId::UpdateData));
    EXPECT_EQ(sprite.x.Get(), 60);
}

TEST_F(FormControls, AreFoundByPositionOnAWideScreen) {
    engine.renderer.SetScreenSize(854, 480);
    Load("sprite low { x 0 y 0 width 10 height 10 } sprite hidden { x 5 y 0 width 5 height 10 visible false }");
    EXPECT_EQ(form->FindControlAt({106, 0}), nullptr);
    EXPECT_EQ(form->FindControlAt({107, 0}), &Control("low"));
    EXPECT_EQ(form->FindControlAt({116, 9}), &Control("low"));
    EXPECT_EQ(form->FindControlAt({116, 9}, AlsoFind::Hidden), &Control("hidden"));
    EXPECT_EQ(form->FindControlAt({117, 9}), nullptr);
    EXPECT_EQ(form->FindControlAt({116, 10}), nullptr);
}

TEST_F(FormControls, AreFoundByNamePropertyAndRole) {
    Load("sprite twin { } text twin { text \"second\" }");
    form->properties.Add<CPropertyText>("label", u"twin");
    EXPECT_EQ(Value("twin", "text"), "second");
    EXPECT_EQ(form->FindControlProperty("label", "x"), &form->GetControls().First()->x);
    EXPECT_EQ(form->FindControl(Lookup::Reported, "nobody"), nullptr);
    EXPECT_THAT(TakeLog(), ElementsAre("Warning : control 'nobody' has not been found in form 'test'"));
}

TEST_F(FormControls, GetFreeNames) {
    Show("button button0 { } button button3 { }");
    EXPECT_EQ(CFormManager::CreateControl("button", "")->name, "button1");
    CControl* pasted = CFormManager::CreateControl("button", "button3");
    pasted->MakeNameUnique();
    EXPECT_EQ(pasted->name, "button2");
}

TEST_F(FormControls, APastedCopyCountsPastTheNumbersOfNewControls) {
    Show("");
    for (int number = 0; number < 10000; ++number) {
        form->AddControl(std::make_unique<CControl>(form, Format("b%d", number), ControlType::Button));
    }
    CControl& pasted = form->AddControl(std::make_unique<CControl>(form, "b7", ControlType::Button));
    pasted.MakeNameUnique();
    EXPECT_EQ(pasted.name, "b10000");
}

TEST_F(FormControls, OnlyTheKeyPairsCreatorPutsAControlIntoTheForm) {
    Show("");
    Toolkit toolkit;
    for (int index = 0; const ControlTypeEntry* entry = GetControlType(index); ++index) {
        if (entry->type == ControlType::KeyPair) continue;
        NewControl made = entry->create(*form, "made");
        ASSERT_NE(made.unlisted, nullptr) << entry->keyword;
        EXPECT_EQ(made.unlisted->type, entry->type) << entry->keyword;
        EXPECT_EQ(form->GetControls().Count(), 0) << entry->keyword;
    }
    EXPECT_THAT(toolkit.notices, IsEmpty());

    // The key pair's slot comes through the manager, which lists and announces it; its button is listed directly.
    const NewControl pair = CreateControlByKeyword(*form, "key_pair", "keys");
    ASSERT_NE(pair.listed, nullptr);
    EXPECT_EQ(pair.unlisted, nullptr);
    ASSERT_EQ(form->GetControls().Count(), 2);
    EXPECT_EQ(form->GetControls()[0], pair.listed);
    EXPECT_EQ(form->GetControls()[1]->name, "keys_button");
    EXPECT_THAT(toolkit.notices, ElementsAre(Pair(DesktopNotice::ControlAdded, pair.listed)));
    const CControl* more = CFormManager::CreateControl("key_pair", "more");
    EXPECT_EQ(more, form->GetControls()[2]);
    EXPECT_THAT(toolkit.notices, SizeIs(2));
}

TEST_F(FormControls, PassTheirEventsOnUntilTheListenerLeaves) {
    Load("sprite s { redirect_mouse \"target\" }");
    auto& target = static_cast<Listener&>(form->AddControl(std::make_unique<Listener>(form, "target")));
    CControl& listener = form->AddControl(std::make_unique<Listener>(form, "listener"));
    Control("s").SetListener(&listener);
    Control("s").SendEvent(ControlEventId::Draw);
    Control("s").SendEvent(ControlEventId::Click);
    EXPECT_THAT(static_cast<Listener&>(listener).heard, ElementsAre(ControlEventId::Click));

    form->RemoveControl(listener);
    Control("s").SendEvent(ControlEventId::LeftUp);
    EXPECT_THAT(target.heard, ElementsAre(ControlEventId::Click, ControlEventId::LeftUp));
}

TEST_F(FormControls, RemovingOneTellsTheDesktopAndTakesItsFocus) {
    Show("");
    Toolkit toolkit;
    CControl* field = CFormManager::CreateControl("text", "field");
    form->SetFocus(*field);

    CFormManager::RemoveControl(field, manager->FindForm("skills"));
    EXPECT_THAT(errors.Take(), ElementsAre("control not a child of form\n"));
    CFormManager::RemoveControl(field);
    EXPECT_THAT(toolkit.notices,
                ElementsAre(Pair(DesktopNotice::ControlAdded, field), Pair(DesktopNotice::ControlRemoved, field)));
    EXPECT_EQ(form->GetFocus(), nullptr);
}

TEST_F(FormControls, GoAfterTheFormsOwnPropertiesWhenTheFormIsDestroyed) {
    auto owned = std::make_unique<CForm>("owned");
    owned->pointer.Set(u"textures/ui/pointer");
    CControl& control = owned->AddControl(std::make_unique<CControl>(owned.get(), "c", ControlType::Sprite));
    control.properties.Add<CPropertyImage>("picture").Set(u"textures/ui/picture");
    TakeCalls();
    owned.reset();
    EXPECT_THAT(TakeCalls("ReleaseTexture"),
                ElementsAre("ReleaseTexture(\"textures/ui/pointer\")", "ReleaseTexture(\"textures/ui/picture\")"));
}

TEST_F(FormControls, AreOutOfReachUnderAWindowOfTheEditor) {
    Toolkit toolkit;
    toolkit.covered = true;
    Show("");
    EXPECT_EQ(manager->GetPointer(), (XVec2{15, 25}));
    cl_show_ui_editor->SetInt(1);
    Frame();
    EXPECT_EQ(manager->GetPointer(), (XVec2{-10000, -10000}));
}

}  // namespace
