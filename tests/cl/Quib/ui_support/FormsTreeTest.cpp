/*
 * Checks the Forms tree of the editor panel against the forms it shows. Tests create controls,
 * then click the buttons of the rows or send the desktop a notice, and compare three things that
 * have to agree: the form's own controls, the rows, and the selection with its open editor. Much
 * of this concerns lifetime, so controls, forms and the panel itself are destroyed while rows or
 * editors still refer to them, and a frame is run afterwards to show that nothing reaches the
 * freed objects.
 */
#include <utility>

#include "Quib/Controls/DispatchScope.h"
#include "Quib/Controls/Header.h"
#include "Quib/GUIShared/Toolkit.h"
#include "cl/Quib/ui_support/EditorNodes.h"
#include "cl/Quib/ui_support/FormNodes.h"
#include "cl/Quib/ui_support/TransitionNodes.h"
#include "cl/ui/base/IFormToolkit.h"
#include "tests/cl/Quib/ui_support/FormEditorRig.h"
#include "tests/support/GameData.h"

using testing::ElementsAre;

namespace {

// The helpers look rows up anew on each call, so their answers stay right after a rebuild, while a
// row pointer kept by a test may not.
class FormsTree : public FormEditorTest {
protected:
    CControlsInfoTreeNode& ControlsRow(const CForm& shown) {
        CFormInfoTreeNode* formRow = panel->FindFormNode(&shown);
        EXPECT_NE(formRow, nullptr);
        auto* row =
            dynamic_cast<CControlsInfoTreeNode*>(formRow->FindChild(nullptr, CControlsInfoTreeNode::kClassName));
        EXPECT_NE(row, nullptr);
        return *row;
    }

    /// The names in the Value column of the control rows, from the top.
    std::vector<std::string> RowNames(const CForm& shown) {
        std::vector<std::string> names;
        for (const CBaseControl* child : ControlsRow(shown).children) {
            // The list also holds children that are no control rows, such as the group's own row
            // object; the cast passes over them.
            if (auto* row = dynamic_cast<const CControlInfoTreeNode*>(child)) {
                names.emplace_back(row->column_texts.GetAt(1)->c_str());
            }
        }
        return names;
    }

    int Click(CImageButton* button, TButtonMask buttons) {
        CMouseEvent event;
        event.sender = button;
        event.butons = buttons;
        event.cn_mouse_clicked_at = button;
        // Returns the handler's answer, 0 for a click it took and kNotHandled for one it did not.
        return button->CallExternalHandler(EV_THIS_CONTROL_MOUSE_CLICK, &event);
    }
};

TEST_F(FormsTree, WithoutTheToolkitManagerNoColumnIsMadeAndARebuildStillClosesTheGroups) {
    CFormInfoTreeNode* formRow = panel->FindFormNode(form);
    ASSERT_NE(formRow, nullptr);
    auto* transitions = dynamic_cast<CTreeNode*>(formRow->FindChild(nullptr, CTransitionsInfoTreeNode::kClassName));
    ASSERT_NE(transitions, nullptr);
    // Opened first, so that the rebuild has something to close.
    transitions->Expand();
    ASSERT_TRUE(transitions->expanded);
    const int columns = panel->cp_sel_tv_sel->header->children.Count();

    // The manager is missing for just the two calls below and is put back before the checks, so
    // later code finds it again even if one of them fails.
    CQuib_Manager* const manager = std::exchange(g_toolkit.pManager, nullptr);
    const bool made = CUIEditorControl::CreateTreeColumns(panel->cp_sel_tv_sel);
    panel->BuildFormNode(formRow, form);
    g_toolkit.pManager = manager;

    EXPECT_FALSE(made);
    EXPECT_EQ(panel->cp_sel_tv_sel->header->children.Count(), columns);
    EXPECT_FALSE(transitions->expanded);
}

TEST_F(FormsTree, ListsEveryFormAndColoursTheShownOne) {
    const CFormList& forms = g_pFormManager->GetForms();
    ASSERT_EQ(forms.Count(), 12);
    EXPECT_EQ(panel->fp_cb_select_form->GetItemCount(), 12);
    // The panel updates in a frame, so the colours are checked after one.
    Frame();
    for (const CForm* listed : forms) {
        const CFormInfoTreeNode* row = panel->FindFormNode(listed);
        ASSERT_NE(row, nullptr) << listed->name.c_str();
        EXPECT_EQ(row->draw_object->window_color, listed == form ? 0xff7f0000 : 0x7f404040) << listed->name.c_str();
    }
    EXPECT_STREQ(panel->fp_cb_select_form->text.text.c_str(), "mainmenu");
}

TEST_F(FormsTree, ANewControlIsListedFirstButACompanionIsNot) {
    Make("button", "a", {0, 0, 10, 10});
    Make("sprite", "b", {0, 0, 10, 10});
    // Rows run from the newest control to the oldest, the reverse of the order of creation.
    EXPECT_THAT(RowNames(*form), ElementsAre("b", "a"));
    CControlInfoTreeNode* row = panel->FindControlNode(&Control("b"));
    EXPECT_STREQ(row->caption.text.c_str(), "sprite");

    CFormManager::CreateControl("key_pair", "keys", form);
    // "a", "b" and "keys" make three, so a count above three proves that the key pair brought a
    // companion control, which the rows below leave out.
    EXPECT_GT(form->GetControls().Count(), 3);
    EXPECT_THAT(RowNames(*form), ElementsAre("keys", "b", "a"));
}

TEST_F(FormsTree, AddingGoesToTheCurrentFormAndRightClickWithCtrlEmptiesTheRowsForm) {
    ASSERT_EQ(g_pFormManager->GetCurrentForm(), form);
    CForm& other = *g_pFormManager->FindForm(FormName::InGameMenu);
    ASSERT_TRUE(CFormManager::CreateControl("box", "kept", &other));
    const int before = other.GetControls().Count();
    CControlsInfoTreeNode& controls = ControlsRow(other);
    controls.cb_kind->text.text = "box";
    // The button sits in the row of the other form, yet the new control goes to the current one.
    // Its name is the kind from the combo box with a number, "box0".
    Click(controls.ib_add, Button::Left);
    EXPECT_EQ(other.GetControls().Count(), before);
    ASSERT_EQ(form->GetControls().Count(), 1);
    EXPECT_EQ(form->GetControls().Last()->name, "box0");
    EXPECT_EQ(RowNames(*form).front(), "box0");

    // Without Ctrl the right click is taken, as the 0 shows, but removes nothing.
    EXPECT_EQ(Click(controls.ib_add, Button::Right), 0);
    EXPECT_EQ(other.GetControls().Count(), before);
    EXPECT_EQ(Click(controls.ib_add, Button::Right | Button::Ctrl), 0);
    EXPECT_TRUE(other.GetControls().IsEmpty());
    EXPECT_TRUE(RowNames(other).empty());
    EXPECT_EQ(Click(controls.ib_add, Button::Middle), kNotHandled);
}

TEST_F(FormsTree, EmptyingAFormLetsGoOfItsSelectionAndEditorsFirst) {
    CControl& a = Make("button", "a", {0, 0, 10, 10});
    CControl& b = Make("button", "b", {0, 0, 10, 10});
    Select({&a, &b});
    CControlInfoTreeNode& row = OpenControlRow(a);
    panel->fp_tv_forms->SelectNode(&PropertyRow(row, "x"), false);
    ASSERT_TRUE(panel->values.IsOpen());
    Click(ControlsRow(*form).ib_add, Button::Right | Button::Ctrl);
    EXPECT_FALSE(panel->values.IsOpen());
    EXPECT_TRUE(panel->GetSelectionRoot()->controls.IsEmpty());
    EXPECT_STREQ(panel->status_bar->text.text.c_str(), "No Selection");
    EXPECT_EQ(form->GetFocus(), nullptr);
    // The controls are freed by now. Detaching the editors and running a frame would touch them if
    // the panel still held one.
    panel->DetachValueEditors();
    Frame();
    EXPECT_TRUE(desktop.selection.IsEmpty());
}

// Without an event queue the desktop is still told, or its design selection would keep the freed controls. Without
// the queue no control can be destroyed, and a row taken off would be lost, so the rows go while the queue is there.
TEST_F(FormsTree, EmptyingAFormWithoutAnEventQueueEmptiesTheDesignSelectionToo) {
    CControl& a = Make("button", "a", {0, 0, 10, 10});
    Select({&a});
    CControlsInfoTreeNode& controls = ControlsRow(*form);
    controls.DestroyChildren(CControlInfoTreeNode::kClassName);
    panel->ClearSelection();
    Frame();
    // Makes sure that the desktop still has the control selected although the panel has let go of
    // it; otherwise the last check would prove nothing.
    ASSERT_FALSE(desktop.selection.IsEmpty());
    CEventQueue* const queue = std::exchange(g_toolkit.pEventQueue, nullptr);
    EXPECT_EQ(Click(controls.ib_add, Button::Right | Button::Ctrl), 0);
    // Restored before the checks, since the fixture needs the queue to destroy its controls.
    g_toolkit.pEventQueue = queue;
    EXPECT_TRUE(form->GetControls().IsEmpty());
    EXPECT_TRUE(desktop.selection.IsEmpty());
}

TEST_F(FormsTree, OrderMovesTheRowAndTheControlEachOnePlaceInItsOwnList) {
    for (const char* name : {"a", "b", "c"}) Make("button", name, {0, 0, 10, 10});
    ASSERT_THAT(RowNames(*form), ElementsAre("c", "b", "a"));
    CControlInfoTreeNode* b = panel->FindControlNode(&Control("b"));
    // A left click moves one place forward in both lists, which are ordered differently: the
    // controls go from a, b, c to b, a, c and the rows from c, b, a to b, c, a.
    Click(b->ib_order, Button::Left);
    EXPECT_THAT(ControlNames(), ElementsAre("b", "a", "c"));
    EXPECT_THAT(RowNames(*form), ElementsAre("b", "c", "a"));
    // At the front of both lists, it stays. Moved by its index alone, it would go in front of its parent's own row
    // object, which its parent's list holds before the child rows; the next row's click would then pass that object
    // and leave the row where it was, though its control moved.
    Click(b->ib_order, Button::Left);
    EXPECT_THAT(ControlNames(), ElementsAre("b", "a", "c"));
    EXPECT_THAT(RowNames(*form), ElementsAre("b", "c", "a"));
    Click(panel->FindControlNode(&Control("c"))->ib_order, Button::Left);
    EXPECT_THAT(ControlNames(), ElementsAre("b", "c", "a"));
    EXPECT_THAT(RowNames(*form), ElementsAre("c", "b", "a"));
    // Two right clicks bring "b" from its place to the end of both lists; for the controls b, c, a
    // becomes c, b, a and then c, a, b. The third finds it at the end and changes nothing.
    for (int click = 0; click < 3; ++click) Click(b->ib_order, Button::Right);
    EXPECT_THAT(ControlNames(), ElementsAre("c", "a", "b"));
    EXPECT_THAT(RowNames(*form), ElementsAre("c", "a", "b"));
}

// Removed through the current form, a control of another form would stay there without the button that OnRemove has
// already taken away.
TEST_F(FormsTree, RemovingAControlOfAFormThatIsNotShownTakesItWithItsDependents) {
    CForm& other = *g_pFormManager->FindForm(FormName::InGameMenu);
    CFormManager::CreateControl("key_pair", "keys", &other);
    // The key pair made this button along with itself, so removing "keys" has to take both.
    ASSERT_NE(other.FindControl(Lookup::Quiet, "keys_button"), nullptr);
    Click(panel->FindControlNode(other.FindControl(Lookup::Quiet, "keys"))->ib_remove, Button::Left);
    EXPECT_EQ(other.FindControl(Lookup::Quiet, "keys"), nullptr);
    EXPECT_EQ(other.FindControl(Lookup::Quiet, "keys_button"), nullptr);
}

TEST_F(FormsTree, RemovingASelectedControlRebuildsTheSelectedPageInTheNextFrame) {
    CControl& a = Make("button", "a", {0, 0, 10, 10});
    CControl& b = Make("button", "b", {0, 0, 10, 10});
    CControl& c = Make("text", "c", {0, 0, 10, 10});
    Select({&a, &b, &c});
    Click(panel->FindControlNode(&c)->ib_remove, Button::Left);
    // Checked before the frame: the rows of the remaining controls must be intact while the
    // Selected page still waits for its rebuild.
    EXPECT_EQ(panel->FindControlNode(&Control("a"))->control, &a);
    EXPECT_EQ(form->FindControl(Lookup::Quiet, "c"), nullptr);
    Frame();
    EXPECT_STREQ(panel->status_bar->text.text.c_str(), "Selected 2 Items");
    EXPECT_NE(panel->GetSelectionRoot()->FindChild("text", CMSPropertyInfoTreeNode::kClassName), nullptr);
    (void)b;
}

// The root keeps the controls of a multiple selection only while that selection lasts. Kept past it, the removal of
// one of them would rebuild the Selected page from the old selection in place of the one shown.
TEST_F(FormsTree, RemovingAControlOfAnEarlierSelectionLeavesTheShownOne) {
    CControl& a = Make("button", "a", {0, 0, 10, 10});
    CControl& b = Make("button", "b", {0, 0, 10, 10});
    CControl& c = Make("text", "c", {0, 0, 10, 10});
    Select({&a, &b});
    // Replaces the selection of two with a single control, so "a" no longer belongs to what the
    // page shows.
    Select({&c});
    Click(panel->FindControlNode(&a)->ib_remove, Button::Left);
    Frame();
    EXPECT_EQ(SelectedControlRow().control, &c);
    EXPECT_STREQ(panel->status_bar->text.text.c_str(), "Selected 'text' 'c'");
    (void)b;
}

TEST_F(FormsTree, AFormReadAgainGetsItsRowsAnewAndItsEditorIsDiscarded) {
    CControl& a = Make("button", "a", {0, 0, 10, 10});
    Select({&a});
    CControlInfoTreeNode& row = OpenControlRow(a);
    panel->fp_tv_forms->SelectNode(&PropertyRow(row, "x"), false);
    // The controls go first and the notice follows, so the panel hears of it when the edited
    // property no longer exists and must drop the editor without reading it.
    form->RemoveAllControls();
    NotifyDesktop(DesktopNotice::FormCleared, form);
    EXPECT_FALSE(panel->values.IsOpen());
    EXPECT_TRUE(RowNames(*form).empty());
    EXPECT_STREQ(panel->status_bar->text.text.c_str(), "No Selection");

    Make("button", "again", {0, 0, 10, 10});
    NotifyDesktop(DesktopNotice::FormRead, form);
    EXPECT_THAT(RowNames(*form), ElementsAre("again"));
    Frame();
}

TEST_F(FormsTree, AnotherFormClearedAndReadAgainLeavesTheSelectionOfTheShownOne) {
    CControl& a = Make("button", "a", {0, 0, 10, 10});
    CControl& b = Make("button", "b", {0, 0, 10, 10});
    Select({&a, &b});
    CForm& other = *g_pFormManager->FindForm(FormName::InGameMenu);
    // With the current form in its place the test would say nothing about a form that is not
    // shown.
    ASSERT_NE(&other, g_pFormManager->GetCurrentForm());
    CFormManager::CreateControl("button", "gone", &other);
    other.Clear();
    CFormManager::CreateControl("button", "again", &other);
    NotifyDesktop(DesktopNotice::FormRead, &other);
    Frame();
    // Both selected controls belong to the shown form, so clearing and reading the other one must
    // leave the count at 2.
    EXPECT_EQ(panel->GetSelectionRoot()->controls.Count(), 2);
    EXPECT_STREQ(panel->status_bar->text.text.c_str(), "Selected 2 Items");
    EXPECT_NE(panel->GetSelectionRoot()->FindChild("x", CMSPropertyInfoTreeNode::kClassName), nullptr);
}

TEST_F(FormsTree, AFormThatTheManagerFreesLeavesTheTreeBeforeAnyRowReadsIt) {
    CForm& custom = g_pFormManager->AddForm(std::make_unique<CForm>("custom"));
    CFormManager::CreateControl("button", "b", &custom);
    // The form was added after the panel had been filled, so the tree is filled again to give it a
    // row and to raise the list from 12 to 13 entries.
    panel->FillFormsTree();
    CControlInfoTreeNode& row = OpenControlRow(*custom.GetControls().First());
    panel->fp_tv_forms->SelectNode(&PropertyRow(row, "x"), false);
    ASSERT_TRUE(panel->values.IsOpen());
    EXPECT_EQ(panel->fp_cb_select_form->GetItemCount(), 13);

    // Frees the form, its controls and the property under edit; the references taken above are
    // dead from here on and are not used again.
    g_pFormManager->RemoveCustomForms();
    Frame();
    EXPECT_FALSE(panel->values.IsOpen());
    EXPECT_EQ(panel->fp_cb_select_form->GetItemCount(), 12);
    int formRows = 0;
    for (const CBaseControl* child : panel->fp_tv_forms->root->children)
        formRows += child->IsClass("CFormInfoTreeNode");
    EXPECT_EQ(formRows, 12);
}

TEST_F(FormsTree, ADeadPanelHearsNothing) {
    {
        const DispatchScope scope;
        DestroyControl(panel);
    }
    EXPECT_FALSE(inspector->editor_panel);
    // The desktop hears of the new control with no panel left to pass it to, and the inspector
    // must likewise cope with clearing a selection.
    Make("button", "after", {0, 0, 10, 10});
    inspector->ClearSelection();
}

}  // namespace

namespace {

TEST_F(FormsTree, TheSampleFormShowsItsControlsAndValues) {
    CopyGameData("ui/editor_sample.form");
    WriteFile("font/menu.jfn", TestFontBytes("menu"));
    CForm& sample = g_pFormManager->AddForm(std::make_unique<CForm>("editor_sample"));
    sample.ReadScript("ui/editor_sample.form");
    EXPECT_THAT(TakeLog(), testing::IsEmpty());
    EXPECT_EQ(sample.fonts.Count(), 1);
    EXPECT_EQ(sample.GetTransitions().Count(), 2);
    EXPECT_EQ(sample.blocks.Count(), 1);
    panel->FillFormsTree();
    EXPECT_THAT(RowNames(sample), ElementsAre("right", "left", "title", "panel"));

    CControlInfoTreeNode& title = OpenControlRow(*sample.FindControl(Lookup::Quiet, "title"));
    CPropertyInfoTreeNode& text = PropertyRow(title, "text");
    EXPECT_STREQ(text.column_texts.GetAt(0)->c_str(), "text");
    EXPECT_STREQ(text.column_texts.GetAt(1)->c_str(), "Sample");

    // Read again by the toolkit's reader, while a value of the old controls is being edited.
    panel->fp_tv_forms->SelectNode(&text, false);
    ASSERT_TRUE(panel->values.IsOpen());
    // Reading again replaces the contents instead of adding to them, so the counts below stay at
    // 1, 2 and 1. The row references from before the load are not used after it.
    EXPECT_EQ(sample.Load("ui/editor_sample.form"), 0);
    EXPECT_FALSE(panel->values.IsOpen());
    EXPECT_THAT(TakeLog(), testing::IsEmpty());
    EXPECT_EQ(sample.fonts.Count(), 1);
    EXPECT_EQ(sample.GetTransitions().Count(), 2);
    EXPECT_EQ(sample.blocks.Count(), 1);
    EXPECT_THAT(RowNames(sample), ElementsAre("right", "left", "title", "panel"));
    Frame();
}

}  // namespace

namespace {

TEST_F(FormsTree, ARightDoubleClickAloneShowsTheRowsForm) {
    CForm& other = *g_pFormManager->FindForm(FormName::Skills);
    CFormInfoTreeNode& row = *panel->FindFormNode(&other);
    // The case that shows the form comes last, because the form then stays current and a later
    // case could not tell whether its own click did nothing. Left and right together do not count
    // as a right click.
    for (const auto& [buttons, shows] : {std::pair{TButtonMask(Button::Left), false},
                                         {Button::Left | Button::Right, false},
                                         {TButtonMask(Button::Right), true}}) {
        CMouseEvent event;
        event.sender = row.draw_object;
        event.butons = buttons;
        row.draw_object->CallExternalHandler(EV_THIS_CONTROL_MOUSE_DBL_CLICK, &event);
        EXPECT_EQ(g_pFormManager->GetCurrentForm() == &other, shows) << shows;
    }
}

}  // namespace

namespace {

TEST_F(FormsTree, TheOutermostFormRowNamesTheRowsFormEvenWhenItIsBoundToNone) {
    CForm& other = *g_pFormManager->FindForm(FormName::Skills);
    // On this page a row under no form row falls back to the current form, so the null expected
    // below shows that an unbound form row does not.
    panel->SetActivePage(panel->pg_selected);
    auto* outer = CreateRow<CFormInfoTreeNode>(nullptr);
    ASSERT_NE(outer, nullptr);
    auto* inner = CreateRow<CFormInfoTreeNode>(outer);
    auto* leaf = CreateRow<CTreeNode>(inner);
    ASSERT_NE(leaf, nullptr);
    inner->form = &other;
    struct Case {
        CForm* outerForm;
        CForm* expected;
    };
    // The leaf's nearest form row is bound to the other form throughout, while the answer follows
    // the outer row: with null there the result is null, and with the main menu it is the main
    // menu.
    for (const auto& [outerForm, expected] : {Case{&other, &other}, Case{nullptr, nullptr}, Case{form, form}}) {
        outer->form = outerForm;
        EXPECT_EQ(panel->GetNodeForm(leaf), expected);
    }
    // A row under no form row takes the current form on the Selected page only.
    auto* loose = CreateRow<CTreeNode>(nullptr);
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(panel->GetNodeForm(loose), g_pFormManager->GetCurrentForm());
    panel->SetActivePage(panel->pg_forms_page);
    EXPECT_EQ(panel->GetNodeForm(loose), nullptr);
    // These rows were made without a parent, so the test destroys them itself.
    DestroyControl(loose);
    DestroyControl(outer);
}

}  // namespace
