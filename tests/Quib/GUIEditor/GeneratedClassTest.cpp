/*
 * Saves a designed form and checks the class compiled from kept copies of such a save in two ways:
 * that it opens the saved form with the same controls, and that its text still equals what the
 * designer writes. Both tests save the fixture's form, so the fixture and the kept copies have to
 * agree.
 */
#include "Quib/GUIEditor/GUIEditorSaveForm.h"
#include "platform/FileSystem.h"
#include "tests/Quib/GUIEditor/DesignerFixture.h"
#include "tests/Quib/GUIEditor/generated/common.h"

namespace {

/// Opens the generated members to the test.
struct MembersOf : CCustomMainForm {
    using CCustomMainForm::m_pButton1;
    using CCustomMainForm::m_pEdit1;
};

/// The form that generated/CustomMainForm was saved from.
class GeneratedClassTest : public DesignerTest {
protected:
    // A control added or removed here changes the generated members, so the kept copies must then
    // be written again.
    GeneratedClassTest() {
        form = Design("CMainForm", {350, 100}, {300, 200});
        button = Design("CButton", {20, 40}, {80, 24}, form);
        edit = Design("CEdit", {20, 80}, {120, 20}, form);
    }

    CBaseControl* form;
    CBaseControl* button;
    CBaseControl* edit;
};

TEST_F(GeneratedClassTest, TheGeneratedClassOpensItsFormOnTheDesktop) {
    designer->SaveForm();
    Settle();
    ASSERT_EQ(designer->save_form->OnSave(), 0);
    CCustomMainForm::Register();
    EXPECT_FALSE(CreateControl<CCustomMainForm>(desktop)) << "the class looks for its file under its whole name";
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("\"editor/CCustomMainForm.cff\"")));

    // The save wrote CustomMainForm.cff, while the class asks for CCustomMainForm.cff, so the same
    // text is put under that name.
    files.Put("editor/CCustomMainForm.cff", files.Get("editor/CustomMainForm.cff").value_or(""));
    auto* opened = CreateControl<CCustomMainForm>(desktop);
    ASSERT_TRUE(opened);
    Settle();
    // The using-declaration names the base member, so the pointer has the type CButton*
    // CCustomMainForm::* and applies to opened without a cast.
    CButton* openedButton = opened->*&MembersOf::m_pButton1;
    CEdit* openedEdit = opened->*&MembersOf::m_pEdit1;
    ASSERT_TRUE(openedButton && openedEdit);
    EXPECT_EQ(openedButton->parent, opened);
    EXPECT_EQ(openedButton->pos, button->pos);
    EXPECT_EQ(openedEdit->size, edit->size);
    EXPECT_EQ(opened->size, form->size);
    EXPECT_TRUE(opened->IsShownInTree());
}

// The class compiled above is a copy of what the designer writes; it must stay what the designer writes today.
TEST_F(GeneratedClassTest, TheCompiledCopyIsWhatTheDesignerWrites) {
    designer->SaveForm();
    Settle();
    ASSERT_EQ(designer->save_form->OnSave(), 0);

    const std::pair<const char*, const char*> copies[] = {
        {"editor/CustomMainForm.cpp", "CustomMainForm.cppgen"},
        {"editor/CustomMainForm.h", "CustomMainForm.hgen"},
    };
    for (const auto& [written, copy] : copies) {
        const std::optional<std::string> kept = platform::ReadWholeFile(std::string(KAVLO_GENERATED_COPIES "/") + copy);
        // Stops here when a copy is missing, since the comparison below reads *kept.
        ASSERT_TRUE(kept) << copy;
        EXPECT_EQ(files.Get(written).value_or(""), *kept) << copy << " differs from the designer's " << written;
    }
}

}  // namespace
