/*
 * Checks the form editor's tree rows against live data: the text of a value row, the swatch of a
 * colour row, and the root row through which forms are made and removed. A test changes the data
 * behind a row, runs a frame or updates the row directly, then reads the row's columns, type or
 * swatch. The rows reach their data through pointers, so a plain write to the value is enough for
 * the next update to show it.
 */
#include "cl/Quib/ui_support/EditorNodes.h"
#include "tests/cl/Quib/ui_support/FormEditorRig.h"

namespace {

using Nodes = FormEditorTest;

TEST_F(Nodes, AValueRowShowsItsValueByItsTypeFromTheFirstFrameWhileItIsShown) {
    float duration = 0.5f;
    CTreeNode* formRow = panel->FindFormNode(form);
    formRow->Expand();
    auto* shown = CreateRow<CDefaultVarTreeNode>(formRow);
    shown->column_texts.AddString("float");
    shown->value_ptr = &duration;
    // The type is looked up by the text in the first column. This row has a value but no such
    // text, so it must gain neither a type nor a value column.
    auto* bare = CreateRow<CDefaultVarTreeNode>(formRow);
    bare->value_ptr = &duration;
    auto* hidden = CreateRow<CDefaultVarTreeNode>(formRow);
    hidden->column_texts.AddString("float");
    hidden->column_texts.AddString("kept");
    hidden->value_ptr = &duration;
    Frame();
    ASSERT_EQ(shown->column_texts.Count(), 2);
    EXPECT_STRNE(shown->column_texts.GetAt(1)->c_str(), "");
    EXPECT_NE(shown->var_type, nullptr);
    EXPECT_EQ(bare->column_texts.Count(), 0);
    EXPECT_EQ(bare->var_type, nullptr);

    // The first frame has already filled in both, so they are reset here. Otherwise an update that
    // wrongly ran on a hidden or minimized row would leave no trace.
    hidden->var_type = nullptr;
    hidden->column_texts.SetString(1, "kept");
    for (const auto state : {ControlState::hidden, ControlState::minimized}) {
        hidden->state_flags.Set(state);
        hidden->Update();
        EXPECT_EQ(hidden->var_type, nullptr);
        EXPECT_STREQ(hidden->column_texts.GetAt(1)->c_str(), "kept");
        hidden->state_flags.Clear(state);
    }
    hidden->Update();
    EXPECT_STREQ(hidden->column_texts.GetAt(1)->c_str(), shown->column_texts.GetAt(1)->c_str());
}

TEST_F(Nodes, AColourRowCarriesAnOpaqueSwatchThatFollowsTheValue) {
    CControl& button = Make("button", "b", {0, 0, 10, 10});
    auto* color = dynamic_cast<CPropertyColor*>(button.properties.FindProperty("color_text", Lookup::Quiet));
    ASSERT_NE(color, nullptr);
    color->Set(0x00ff0000);
    CControlInfoTreeNode& row = OpenControlRow(button);
    CPropertyInfoTreeNode& colorRow = PropertyRow(row, "color_text");
    Frame();
    ASSERT_TRUE(colorRow.swatch);
    EXPECT_EQ(colorRow.swatch->window_color, 0xffff0000);
    EXPECT_STREQ(colorRow.column_texts.GetAt(1)->c_str(), "0x00FF0000");
    // The swatch replaces the alpha byte rather than keeping it: 0x8000ff00 shows as 0xff00ff00,
    // just as 0x00ff0000 showed as 0xffff0000. The text column keeps the stored alpha.
    color->Set(0x8000ff00);
    Frame();
    EXPECT_EQ(colorRow.swatch->window_color, 0xff00ff00);
    EXPECT_FALSE(PropertyRow(row, "x").swatch);
}

TEST_F(Nodes, TheFormsRootMakesAndRemovesFormsOfTheManager) {
    auto& root = static_cast<CFormsInfoTreeNode&>(*panel->fp_tv_forms->root);
    EXPECT_STREQ(root.caption.text.c_str(), "Forms");
    EXPECT_TRUE(root.ib_add->Is(ControlState::hidden));
    const int forms = g_pFormManager->GetForms().Count();
    root.NewForm();
    ASSERT_EQ(g_pFormManager->GetForms().Count(), forms + 1);
    CForm* made = g_pFormManager->GetForms().Last();
    EXPECT_TRUE(made->name.IsEmpty());
    ASSERT_NE(root.FindFormNode(made), nullptr);
    EXPECT_FALSE(g_pFormManager->GetCurrentForm() == made);

    root.RemoveForm(made);
    EXPECT_EQ(g_pFormManager->GetForms().Count(), forms);
    EXPECT_EQ(root.FindFormNode(made), nullptr);
    // Runs the tree once more after the removal, so that a row still pointing at the removed form
    // would be used here.
    Frame();
}

}  // namespace
