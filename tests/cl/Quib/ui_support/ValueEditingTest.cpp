/*
 * Follows a value from a row in the editor's trees into an editor and back. Selecting a row opens
 * an editor for it; typing into a property editor changes the live control at once, and closing it
 * stores the control's values as script values, unless preview mode keeps them. Closing happens by
 * selecting another row, by DetachValueEditors, by collapsing a parent or when the row goes away.
 * Properties are edited through panel->values.__pec, names and plain values through __ec. The
 * later tests cover several controls selected together, the remembered property and the editor's
 * placement.
 */
#include "Quib/Controls/TreeView.h"
#include "base/Text.h"
#include "cl/Quib/ui_support/EditorNodes.h"
#include "platform/AnsiLiteral.h"
#include "tests/cl/Quib/ui_support/FormEditorRig.h"

namespace {

using ValueEditing = FormEditorTest;

// Keeps two copies of x apart: the live one follows the typing, 200, while the script value stays
// at 10 until the editor closes.
TEST_F(ValueEditing, APropertyRowEditsTheLiveValueAndClosingStoresTheScriptValues) {
    CControl& button = Make("button", "start", {10, 20, 100, 30});
    form->StoreScriptProperties();
    inspector->Show(true);
    panel->SetActivePage(panel->pg_forms_page);
    CControlInfoTreeNode& row = OpenControlRow(button);
    panel->fp_tv_forms->SelectNode(&PropertyRow(row, "x"), false);
    EXPECT_STREQ(EditorText(), "10");
    ASSERT_TRUE(panel->values.__pec);
    EXPECT_EQ(panel->values.__pec->parent, panel->fp_tv_forms->client_ctrl.Get());
    // The keys typed next reach the control that edits, inside the editor.
    const CBaseControl* focused = desktop.GetFocusedControl();
    EXPECT_TRUE(focused && focused->IsChildOf(panel->values.__pec));

    TypeIntoEditor("200");
    EXPECT_EQ(button.x.Get(), 200);
    EXPECT_EQ(button.scriptValues.FindProperty("x", Lookup::Quiet)->GetInt(), 10);

    // Selecting another row closes the editor on x, and that stores 200; no explicit save takes
    // part.
    panel->fp_tv_forms->SelectNode(&PropertyRow(row, "y"), false);
    EXPECT_EQ(button.scriptValues.FindProperty("x", Lookup::Quiet)->GetInt(), 200);
    EXPECT_STREQ(EditorText(), "20");
}

// The second text equals the one the editor was opened with. Comparing against that first text
// alone would take it for unchanged and leave the control at 200, so the comparison has to move
// along with each edit.
TEST_F(ValueEditing, TypingTheLoadedValueAgainAfterAnEditWritesItBack) {
    CControl& button = Make("button", "start", {10, 20, 100, 30});
    CControlInfoTreeNode& row = OpenControlRow(button);
    panel->fp_tv_forms->SelectNode(&PropertyRow(row, "x"), false);
    TypeIntoEditor("200");
    TypeIntoEditor("10");
    EXPECT_EQ(button.x.Get(), 10);
    panel->DetachValueEditors();
    EXPECT_EQ(button.x.Get(), 10);
}

TEST_F(ValueEditing, WhilePreviewingClosingAnEditorKeepsTheScriptValues) {
    CControl& button = Make("button", "start", {10, 20, 100, 30});
    form->StoreScriptProperties();
    CControlInfoTreeNode& row = OpenControlRow(button);
    panel->fp_tv_forms->SelectNode(&PropertyRow(row, "x"), false);
    // Set before typing and closing. The edit still reaches the live control, 30, but closing does
    // not store it and the script value stays at 10.
    g_GUIModeFlags.Set(GUIMode::keep_script_values);
    TypeIntoEditor("30");
    panel->DetachValueEditors();
    EXPECT_EQ(button.x.Get(), 30);
    EXPECT_EQ(button.scriptValues.FindProperty("x", Lookup::Quiet)->GetInt(), 10);
}

// The property holds UTF-16 and the editor a narrow string, and a conversion there and back can
// lose letters. A text that was shown but not typed over must therefore not be written back.
TEST_F(ValueEditing, LookingAtATextWritesNothingBackInAnyCodePage) {
    CControl& text = Make("text", "title", {0, 0, 100, 30});
    CProperty* caption = text.properties.FindProperty("text", Lookup::Quiet);
    ASSERT_NE(caption, nullptr);
    caption->SetText(u"Привет, мир");
    CControlInfoTreeNode& row = OpenControlRow(text);
    panel->fp_tv_forms->SelectNode(&PropertyRow(row, "text"), false);
    EXPECT_STREQ(EditorText(), "Привет, мир"_ansi);
    TypeIntoEditor("Пока"_ansi);
    EXPECT_EQ(caption->GetText(), std::u16string_view(u"Пока"));

    // Changes the text behind the open editor. After the refresh and the deselection the new text
    // must stand: neither the earlier "Пока" nor a converted copy may replace it.
    caption->SetText(u"Ещё раз");
    panel->RefreshValueEditors();
    panel->fp_tv_forms->SelectNode(nullptr, false);
    EXPECT_EQ(caption->GetText(), std::u16string_view(u"Ещё раз"));
}

// The row can go by itself or along with its control's row. In both cases the typed 55 is stored
// as a script value and the editor is taken out of the tree, with no reference left to the row or
// the form.
TEST_F(ValueEditing, AnEditorWhoseRowGoesStoresTheScriptValuesAndOutlivesItUnwritten) {
    for (const bool throughAncestor : {false, true}) {
        CControl& button = Make("button", "gone", {10, 20, 100, 30});
        form->StoreScriptProperties();
        CControlInfoTreeNode& row = OpenControlRow(button);
        CPropertyInfoTreeNode& x = PropertyRow(row, "x");
        panel->fp_tv_forms->SelectNode(&x, false);
        TypeIntoEditor("55");
        ASSERT_TRUE(panel->values.__pec);
        // Kept as a plain pointer because __pec is empty after the second pass destroys the row,
        // and the editor itself still has to be looked at.
        const CBaseControl* editor = panel->values.__pec;
        // Destroying the control's row takes its property rows along without telling the panel of each.
        DestroyControl(throughAncestor ? static_cast<CBaseControl*>(&row) : &x);
        // Through an ancestor the selected row goes as well, and its deselection closes the editor.
        EXPECT_EQ(panel->values.__pec.Get(), throughAncestor ? nullptr : editor) << throughAncestor;
        // Reads the editor after its row is gone: it is detached from its parent but must still
        // exist until the panel lets go of it.
        EXPECT_EQ(editor->parent, nullptr) << throughAncestor;
        EXPECT_FALSE(panel->values.prop_editors.edited_node) << throughAncestor;
        EXPECT_FALSE(panel->values.prop_editors.edited_form) << throughAncestor;
        EXPECT_EQ(button.scriptValues.FindProperty("x", Lookup::Quiet)->GetInt(), 55) << throughAncestor;
        // Takes the control out of the form so that the next pass can make a new one with the same
        // name.
        CFormManager::RemoveControl(&button, form);
        panel->DetachValueEditors();
        Frame();
    }
}

// A control's own row edits its name, through __ec. Here the value is committed by EditorToValue
// without closing, so the editor is still open when the control is removed.
TEST_F(ValueEditing, TheNameEditorOfAControlRowRenamesItAndLetsGoWhenTheControlIsRemoved) {
    CControl& button = Make("button", "old", {0, 0, 10, 10});
    CControlInfoTreeNode& row = OpenControlRow(button);
    panel->fp_tv_forms->SelectNode(&row, false);
    ASSERT_TRUE(panel->values.__ec);
    EXPECT_EQ(panel->values.prop_editors.edited_node.Get(), &row);
    *panel->values.__ec->GetTextPtr() = "renamed";
    panel->values.__ec->EditorToValue();
    EXPECT_EQ(button.name, "renamed");

    button.OnRemove();
    CFormManager::RemoveControl(&button, form);
    // Checked before DetachValueEditors: the removal itself has to close the editor, which
    // otherwise would hold on to the name of a control that is gone.
    EXPECT_FALSE(panel->values.IsOpen());
    panel->DetachValueEditors();
    Frame();
}

// Unlike a property editor, the name editor must not store script values on closing. The live x is
// set to 40 beforehand so that a store would show up as 40 in place of 10.
TEST_F(ValueEditing, ClosingTheNameEditorOfAControlRowStoresNoScriptValues) {
    CControl& button = Make("button", "old", {10, 0, 10, 10});
    form->StoreScriptProperties();
    button.properties.FindProperty("x", Lookup::Quiet)->SetInt(40);
    CControlInfoTreeNode& row = OpenControlRow(button);
    panel->fp_tv_forms->SelectNode(&row, false);
    ASSERT_TRUE(panel->values.__ec);
    panel->DetachValueEditors();
    EXPECT_FALSE(panel->values.IsOpen());
    EXPECT_EQ(button.x.Get(), 40);
    EXPECT_EQ(button.scriptValues.FindProperty("x", Lookup::Quiet)->GetInt(), 10);
}

// Collapsing the control's row closes the editor lying over its child and stores the typed 77, as
// any other closing does. The property row itself must still report that it is visible.
TEST_F(ValueEditing, OpeningOrClosingARowAroundTheEditorClosesItAndKeepsTheRowShown) {
    CControl& button = Make("button", "start", {10, 20, 100, 30});
    CControlInfoTreeNode& row = OpenControlRow(button);
    CPropertyInfoTreeNode& x = PropertyRow(row, "x");
    panel->fp_tv_forms->SelectNode(&x, false);
    TypeIntoEditor("77");
    row.Collapse();
    EXPECT_FALSE(panel->values.IsOpen());
    EXPECT_TRUE(x.IsVisible());
    EXPECT_EQ(button.scriptValues.FindProperty("x", Lookup::Quiet)->GetInt(), 77);
}

// A leading \1 marks a text that is a message and not a value, so that it cannot be mistaken for
// what a property holds. Values come back plain: two controls with x = 10 give "10", and a third
// with 12 gives the marked message.
TEST_F(ValueEditing, TheCommonTextOfSeveralControlsSaysWhyThereIsNone) {
    CControl& a = Make("button", "a", {10, 0, 10, 10});
    CControl& b = Make("button", "b", {10, 0, 10, 10});
    CControl& c = Make("text", "c", {12, 0, 10, 10});
    const struct {
        std::vector<CControl*> controls;
        const char* name;
        const char* expected;
    } cases[] = {
        {{&a, &b}, "x", "10"},
        {{&a, &b, &c}, "x", "\1разные значения"_ansi},
        {{&a, &c}, "image", "\1property not found"},
        {{&a}, "x", "\1ошибка. not multyselect"_ansi},
    };
    for (const auto& [controls, name, expected] : cases) {
        DesignControlList list;
        for (CControl* control : controls) list.Add(control);
        TSmartStr out;
        CUIEditorControl::GetCommonPropertyText(out, &list, name);
        EXPECT_STREQ(out.c_str(), expected) << name;
    }
    // Without a list the function leaves the output as it was, so the caller's text survives.
    TSmartStr kept("kept");
    CUIEditorControl::GetCommonPropertyText(kept, nullptr, "x");
    EXPECT_STREQ(kept.c_str(), "kept");
}

// The root offers the properties that all selected controls have, and one edit is written to each
// of them: y starts as 1, 2 and 3 and ends as 5 everywhere.
TEST_F(ValueEditing, SeveralSelectedControlsShareTheirPropertiesAndTakeOneEditEach) {
    CControl& a = Make("button", "a", {10, 1, 10, 10});
    CControl& b = Make("button", "b", {10, 2, 10, 10});
    CControl& sprite = Make("sprite", "s", {10, 3, 10, 10});
    Select({&a, &b, &sprite});
    CSelRootTreeNode& root = *panel->GetSelectionRoot();
    EXPECT_STREQ(root.caption.text.c_str(), "Multyselection");
    EXPECT_STREQ(panel->status_bar->text.text.c_str(), "Selected 3 Items");
    EXPECT_EQ(root.FindChild("text", CMSPropertyInfoTreeNode::kClassName), nullptr);  // a sprite has none

    auto* y = dynamic_cast<CTreeNode*>(root.FindChild("y", CMSPropertyInfoTreeNode::kClassName));
    ASSERT_NE(y, nullptr);
    Frame();
    // The row shows the message without its \1 mark, and the editor opens empty, so the message
    // cannot be written back as a value.
    EXPECT_STREQ(y->column_texts.GetAt(1)->c_str(), "разные значения"_ansi);
    panel->cp_sel_tv_sel->SelectNode(y, false);
    EXPECT_STREQ(EditorText(), "");
    TypeIntoEditor("5");
    for (const CControl* control : {&a, &b, &sprite}) EXPECT_EQ(control->y.Get(), 5) << control->name.c_str();

    // A single control after a multiple selection leaves nothing of the old list behind.
    Select({&a});
    EXPECT_TRUE(root.controls.IsEmpty());
    // Removing a control from the former selection must not disturb the present one; the status
    // bar still names "a".
    b.OnRemove();
    CFormManager::RemoveControl(&b, form);
    Frame();
    EXPECT_STREQ(panel->status_bar->text.text.c_str(), "Selected 'button' 'a'");
}

// What is remembered is the property's name, not its row: the rows of "a" give way to those of
// "b", and the editor opens on x again with 30 in place of 10.
TEST_F(ValueEditing, TheRememberedPropertyIsSelectedOnTheNextControl) {
    CControl& a = Make("button", "a", {10, 1, 10, 10});
    CControl& b = Make("button", "b", {30, 2, 10, 10});
    Select({&a});
    EXPECT_STREQ(panel->status_bar->text.text.c_str(), "Selected 'button' 'a'");
    panel->cp_sel_tv_sel->SelectNode(&PropertyRow(SelectedControlRow(), "x"), false);
    EXPECT_STREQ(EditorText(), "10");
    Select({&b});
    ASSERT_NE(panel->cp_sel_tv_sel->selected_node.Get(), nullptr);
    EXPECT_STREQ(panel->cp_sel_tv_sel->selected_node->caption.text.c_str(), "x");
    EXPECT_STREQ(EditorText(), "30");
    Select({});
    EXPECT_STREQ(panel->status_bar->text.text.c_str(), "No Selection");
    EXPECT_STREQ(panel->GetSelectionRoot()->caption.text.c_str(), "no selection");
}

}  // namespace

namespace {

// The editor for such a row offers the names of the form's controls. Unlike a property editor it
// does not write while open: the choice reaches the value when the editor closes.
TEST_F(ValueEditing, AValueRowThatNamesAControlOffersTheControlsOfItsForm) {
    Make("button", "first", {0, 0, 10, 10});
    Make("sprite", "second", {0, 0, 10, 10});
    XString target("first");
    // Made under the form's row, which is where the editor gets the form whose controls it lists.
    // Texts and value_ptr are set before the selection, because selecting opens the editor.
    auto* row = CreateRow<CDefaultVarTreeNode>(panel->FindFormNode(form));
    row->caption.text = "Control Name";
    row->column_texts.AddString("_ui_control_");
    row->value_ptr = &target;
    panel->fp_tv_forms->SelectNode(row, false);

    auto* names = dynamic_cast<CSelectControlNameEditorControl*>(panel->values.__ec.Get());
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(names->controls_form, form);
    EXPECT_STREQ(EditorText(), "first");
    // Opening the list is what fills it, so the event is raised by hand before the items are
    // counted.
    names->combo->CallExternalHandler(EV_OPEN_POP_UP, names->combo);
    ASSERT_EQ(names->combo->GetItemCount(), 2);
    names->combo->SelectItem(names->combo->GetItem(1));
    EXPECT_EQ(target, "first");
    panel->DetachValueEditors();
    EXPECT_EQ(target, "second");
}

// Placement is tested on the control's own row, which opens the name editor. The tree gets a fixed
// size and a Frame is run, so that the columns are laid out before they are compared.
TEST_F(ValueEditing, TheEditorLiesOverTheValueColumnAndLeavesRoomForTheRowsButtons) {
    CControl& button = Make("button", "b", {0, 0, 10, 10});
    Select({&button});
    panel->SetActivePage(panel->pg_selected);
    panel->cp_sel_tv_sel->SetSize(340, 400);
    CControlInfoTreeNode& row = SelectedControlRow();
    panel->cp_sel_tv_sel->SelectNode(&row, false);
    Frame();
    const CBaseControl* editor = panel->values.__ec;
    ASSERT_NE(editor, nullptr);
    const CScrolledControl& client = *panel->cp_sel_tv_sel->client_ctrl;
    EXPECT_EQ(editor->pos.x, panel->cp_sel_tv_sel->header->GetItem(2)->pos.x);
    // The last 16 pixels stay free for the row's buttons. With a client width of 340 and the
    // column starting at 200, the editor is 340 - 200 - 16 = 124 wide.
    EXPECT_EQ(editor->size.x, client.GetClientRect(kClientArea).Width() - editor->pos.x - 16);
    // The editor starts 2 pixels above the row. Screen positions are compared since the two have
    // different parents.
    EXPECT_EQ(editor->GetScreenPos().y, row.GetScreenPos().y - 2);
}

}  // namespace
