/*
 * Clicks the buttons of the form editor's transition rows, types into their editors and checks
 * what happened to the form itself. The rig's MakeTransition supplies a transition with one
 * control action, which takes x of the control "b" to 100. The rows nest: the transitions group
 * holds transition rows, each with an actions group, whose action rows hold a modifiers group with
 * a row for each pair of from and to values. Rows point at the live objects, so many checks
 * compare addresses and not just values. Frame is run before reading texts or positions that are
 * refreshed by the update.
 */
#include "Quib/PropSystem/TypesList.h"
#include "platform/AnsiLiteral.h"
#include "tests/cl/Quib/ui_support/FormScriptRig.h"

using testing::ElementsAre;

namespace {

using TransitionRows = FormScriptTest;

// Collects the names in list order, so that one ElementsAre checks count, order and naming
// together. A transition without a name gives an empty string, which is how a freshly added one
// shows up in the expectations.
std::vector<std::string> Names(const FormTransitionList& transitions) {
    std::vector<std::string> names;
    for (const FormTransition* transition : transitions) names.emplace_back(transition->name.c_str());
    return names;
}

// Rows and list entries are not in the same order. Adding appends the transition to the list but
// puts its row in front; copying puts the copy ahead of its source in both. After one add and one
// copy the list reads "fade1", "fade", "" while the rows read "", "fade1", "fade".
TEST_F(TransitionRows, AddCopyAndRemoveAllGoToTheLiveList) {
    MakeTransition("fade", 2.0f);
    auto& list = Group<CTransitionsInfoTreeNode>();
    Click(list.ib_add, Button::Left);
    ASSERT_EQ(form->GetTransitions().Count(), 2);
    // The new row comes first although its transition comes last, so a row has to be matched
    // through its pointer and not through its index.
    EXPECT_EQ(Rows<CTransitionInfoTreeNode>(list).front()->transition, form->GetTransitions().Last());

    CTransitionInfoTreeNode* fade = Rows<CTransitionInfoTreeNode>(list).back();
    Click(fade->ib_copy, Button::Left);
    EXPECT_THAT(Names(form->GetTransitions()), ElementsAre("fade1", "fade", ""));
    const FormTransition& copy = *form->GetTransitions().First();
    EXPECT_EQ(copy.duration, 2.0f);
    ASSERT_EQ(copy.actions.Count(), 1);
    // A copy must own its actions. If both transitions shared one action, editing or removing it
    // in one would change the other, so the addresses must differ while the value, 100, is the
    // same.
    EXPECT_NE(copy.actions.First(), fade->transition->actions.First());
    EXPECT_EQ(copy.actions.First()->toValues.GetAt(0)->GetInt(), 100);
    std::vector<CTransitionInfoTreeNode*> rows = Rows<CTransitionInfoTreeNode>(list);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1]->transition, &copy);
    EXPECT_EQ(rows[2], fade);
    // The suffix is appended to the whole name and not counted up: copying "fade1" gives "fade11",
    // not "fade2".
    Click(rows[1]->ib_copy, Button::Left);
    EXPECT_THAT(Names(form->GetTransitions()), ElementsAre("fade11", "fade1", "fade", ""));

    // A right click clears the list when Ctrl is held with it. Without Ctrl, or with Shift added,
    // the click returns 0 and all four transitions stay, which guards against clearing the list by
    // a slip.
    EXPECT_EQ(Click(list.ib_add, Button::Right), 0);
    EXPECT_EQ(Click(list.ib_add, Button::Right | Button::Ctrl | Button::Shift), 0);
    EXPECT_EQ(form->GetTransitions().Count(), 4);
    Click(list.ib_add, Button::Right | Button::Ctrl);
    EXPECT_TRUE(form->GetTransitions().IsEmpty());
    EXPECT_TRUE(Rows<CTransitionInfoTreeNode>(list).empty());
}

// A short name gains a "1" when copied, but this one of 126 characters is expected to come through
// unchanged. The copy stands first in the list, so First() is the entry to look at.
TEST_F(TransitionRows, ACopyOfALongNameKeepsIt) {
    const std::string longName(126, 'n');
    MakeTransition(longName.c_str(), 1.0f);
    auto& list = Group<CTransitionsInfoTreeNode>();
    Click(Rows<CTransitionInfoTreeNode>(list).front()->ib_copy, Button::Left);
    EXPECT_EQ(form->GetTransitions().First()->name.View(), longName);
}

// The editor and the selection both refer to a row beneath the one being removed, and must be
// released during the click. Two transitions are needed because the first pass removes one through
// its own button and the second clears what is left through the group's button.
TEST_F(TransitionRows, RemovingWithAnEditorOpenBelowLetsGoOfEditorAndSelection) {
    Make("button", "b", {0, 0, 10, 10});
    MakeTransition("a", 1.0f);
    MakeTransition("b", 1.0f);
    auto& list = Group<CTransitionsInfoTreeNode>();
    for (const bool all : {false, true}) {
        CTransitionInfoTreeNode* row = Rows<CTransitionInfoTreeNode>(list).front();
        // Selecting the Duration row opens the editor on a child of the transition row, so the
        // removal has to notice an editor further down and not just one on the row itself.
        SelectRow(Child<CDefaultVarTreeNode>(*row, "Duration"));
        ASSERT_TRUE(panel->values.IsOpen()) << all;
        Click(all ? list.ib_add.Get() : row->ib_remove.Get(), all ? Button::Right | Button::Ctrl : Button::Left);
        // Checked before DetachValueEditors, since that call would close the editor anyway and
        // hide a removal that had left it open.
        EXPECT_FALSE(panel->values.IsOpen()) << all;
        EXPECT_EQ(panel->fp_tv_forms->selected_node.Get(), nullptr) << all;
        panel->DetachValueEditors();
        // Runs an update with the row gone, where a reference left behind to the removed row or
        // transition would be used.
        Frame();
    }
    EXPECT_TRUE(form->GetTransitions().IsEmpty());
}

// The editor shows six decimals, fewer than the float holds. Writing the shown 0.123457 back on
// closing would change 0.1234567, so an editor that was not typed into must leave the value alone.
// The comparison is exact for that reason.
TEST_F(TransitionRows, ClosingAnUntouchedDurationEditorKeepsTheExactValue) {
    FormTransition& fade = MakeTransition("fade", 0.1234567f);
    CTransitionInfoTreeNode* row = Rows<CTransitionInfoTreeNode>(Group<CTransitionsInfoTreeNode>()).front();
    SelectRow(Child<CDefaultVarTreeNode>(*row, "Duration"));
    ASSERT_TRUE(panel->values.__ec);
    EXPECT_STREQ(EditorText(), "0.123457");
    panel->DetachValueEditors();
    EXPECT_EQ(fade.duration, 0.1234567f);
}

// With ten seconds to run and no update in between, x can reach 100 here only because the removal
// takes the transition to its end. The control is thus left in its final state and not halfway,
// and the last Frame shows that nothing goes on using the removed transition.
TEST_F(TransitionRows, RemovingARunningTransitionFinishesItFirst) {
    Make("button", "b", {0, 0, 10, 10});
    FormTransition& running = MakeTransition("run", 10.0f);
    form->StartTransition(running, {});
    auto& list = Group<CTransitionsInfoTreeNode>();
    Click(Rows<CTransitionInfoTreeNode>(list).front()->ib_remove, Button::Left);
    EXPECT_EQ(Control("b").x.Get(), 100);
    EXPECT_TRUE(form->GetTransitions().IsEmpty());
    Frame();
}

// The counterpart of the previous test: work on the list must not finish or stop a transition that
// it does not remove. That x is still different from 100 shows that "run" was not hurried to its
// end.
TEST_F(TransitionRows, CopyingOrRemovingAnotherTransitionLeavesARunningOneRunning) {
    Make("button", "b", {0, 0, 10, 10});
    FormTransition& running = MakeTransition("run", 10.0f);
    MakeTransition("other", 1.0f);
    form->StartTransition(running, {});
    auto& list = Group<CTransitionsInfoTreeNode>();
    std::vector<CTransitionInfoTreeNode*> rows = Rows<CTransitionInfoTreeNode>(list);
    ASSERT_EQ(rows.size(), 2u);
    // Taken before the copy, which inserts a row and so shifts the indexes; the pointer keeps
    // naming the same row.
    CTransitionInfoTreeNode* other = rows[1];

    Click(rows[0]->ib_copy, Button::Left);
    EXPECT_TRUE(form->IsRunning(&running)) << "copy";
    Click(other->ib_remove, Button::Left);
    EXPECT_TRUE(form->IsRunning(&running)) << "remove";
    EXPECT_NE(Control("b").x.Get(), 100);
    EXPECT_THAT(Names(form->GetTransitions()), ElementsAre("run1", "run"));
}

// Each value row has the type in column text 0 and the value in column text 1, and its value_ptr
// is the address of the field itself. An edit through the row therefore reaches the transition
// without a further step.
TEST_F(TransitionRows, ATransitionOpensIntoItsDurationAndArgumentsWithTheirTexts) {
    FormTransition& transition = MakeTransition("t", 2.5f);
    transition.parameters = "menu 3";
    auto& list = Group<CTransitionsInfoTreeNode>();
    CTransitionInfoTreeNode& row = *Rows<CTransitionInfoTreeNode>(list).front();
    const struct {
        const char* title;
        const char* type;
        const char* value;
        const void* shown;
    } values[] = {
        {"Duration", "float", "2.500000", &transition.duration},
        {"Args", "XString", "menu 3", &transition.parameters},
    };
    for (const auto& value : values) {
        auto& valueRow = Child<CDefaultVarTreeNode>(row, value.title);
        ASSERT_EQ(valueRow.column_texts.Count(), 2) << value.title;
        EXPECT_STREQ(valueRow.column_texts.GetAt(0)->c_str(), value.type) << value.title;
        EXPECT_STREQ(valueRow.column_texts.GetAt(1)->c_str(), value.value) << value.title;
        EXPECT_EQ(valueRow.value_ptr, value.shown) << value.title;
    }
    // The actions row points at the transition's own list, not at a copy, so adding or removing
    // there acts on the transition directly.
    EXPECT_EQ(Child<CActionsInfoTreeNode>(row).actions, &transition.actions);
}

// Update does part of its work for a hidden row. The name text is not refreshed and stays "before"
// although the transition is now "after", while the copy button still goes from 14 by 30 to 14 by
// 14.
TEST_F(TransitionRows, AHiddenTransitionRowKeepsItsNameTextButSquaresItsCopyButton) {
    FormTransition& transition = MakeTransition("before", 1.0f);
    auto& list = Group<CTransitionsInfoTreeNode>();
    CTransitionInfoTreeNode& row = *Rows<CTransitionInfoTreeNode>(list).front();
    row.state_flags.Set(ControlState::hidden);
    transition.name = "after";
    row.ib_copy->SetSize(14, 30);
    row.Update();
    EXPECT_STREQ(row.column_texts.GetAt(1)->c_str(), "before");
    EXPECT_EQ(row.ib_copy->size, TPoint2D(14, 14));
}

// Passes another control, the row's draw_object, as the third argument of Click, for a release
// away from the button. Five buttons then answer kNotHandled and change nothing; the copy button
// is left out of the array because it behaves differently.
TEST_F(TransitionRows, AButtonReleasedElsewhereDoesNothingButACopyButtonCopies) {
    FormTransition& transition = MakeTransition("t", 1.0f);
    auto& list = Group<CTransitionsInfoTreeNode>();
    CTransitionInfoTreeNode& row = *Rows<CTransitionInfoTreeNode>(list).front();
    auto& actions = Child<CActionsInfoTreeNode>(row);
    CActionInfoTreeNode& action = *Rows<CActionInfoTreeNode>(actions).front();
    CImageButton* const buttons[] = {list.ib_add, row.ib_remove, actions.ib_add, action.ib_remove, action.ib_check};
    for (size_t index = 0; index < std::size(buttons); ++index) {
        ASSERT_NE(buttons[index], nullptr) << index;
        EXPECT_EQ(Click(buttons[index], Button::Left, row.draw_object), kNotHandled) << index;
    }
    EXPECT_EQ(form->GetTransitions().Count(), 1);
    EXPECT_EQ(transition.actions.Count(), 1);
    // The kind box was among the buttons tried; had it acted, it would have switched this flag to
    // false.
    EXPECT_TRUE(action.action->isControl);

    // The copy button checks neither the mouse button nor the place of release: a right click
    // released elsewhere still returns 0 and makes a copy.
    EXPECT_EQ(Click(row.ib_copy, Button::Right, row.draw_object), 0);
    EXPECT_EQ(form->GetTransitions().Count(), 2);
}

// The caption counts the actions in brackets and follows adding and removing at once. An action
// row's own caption tells its kind, "action" or "element", and is read after a Frame.
TEST_F(TransitionRows, ActionsCountAndSwitchTheirKind) {
    FormTransition& transition = MakeTransition("t", 1.0f);
    transition.actions.Emplace().isControl = false;
    auto& list = Group<CTransitionsInfoTreeNode>();
    auto& actions = Child<CActionsInfoTreeNode>(*Rows<CTransitionInfoTreeNode>(list).front());
    EXPECT_STREQ(actions.caption.text.c_str(), "Actions [2]");
    Frame();
    // This list stays as it was when a row is added below, so rows[0] and rows[1] still name the
    // two original actions at the end, whatever their places among the rows are by then.
    std::vector<CActionInfoTreeNode*> rows = Rows<CActionInfoTreeNode>(actions);
    EXPECT_STREQ(rows[1]->caption.text.c_str(), "element");

    Click(actions.ib_add, Button::Left);
    EXPECT_STREQ(actions.caption.text.c_str(), "Actions [3]");
    CActionInfoTreeNode* added = Rows<CActionInfoTreeNode>(actions).front();
    EXPECT_TRUE(added->action->isControl);
    Frame();
    EXPECT_STREQ(added->caption.text.c_str(), "action");
    // Each click on the kind box flips isControl, so two clicks bring the action back to the kind
    // it was added with.
    Click(added->ib_check, Button::Left);
    Frame();
    EXPECT_STREQ(added->caption.text.c_str(), "element");
    Click(added->ib_check, Button::Left);
    Frame();
    EXPECT_STREQ(added->caption.text.c_str(), "action");

    Click(rows[0]->ib_remove, Button::Left);
    Click(rows[1]->ib_remove, Button::Left);
    EXPECT_STREQ(actions.caption.text.c_str(), "Actions [1]");
    EXPECT_EQ(transition.actions.Count(), 1);
}

TEST_F(TransitionRows, TheTransitionButtonsAddGreenToTheirOwnColourAndTheActionButtonsKeepIt) {
    MakeTransition("t", 1.0f);
    // A button made on its own gives the untinted colour, so the test does not depend on a fixed
    // default. The colour is read before the button is destroyed.
    auto* plain = CreateControl<CImageButton>(nullptr);
    ASSERT_NE(plain, nullptr);
    const TColor32 own = plain->window_color;
    DestroyControl(plain);
    // The tint is a bitwise OR: it makes the colour opaque and sets the low seven bits of green,
    // leaving red and blue alone. An own colour of 0xff808080 would become 0xff80ff80.
    const TColor32 tinted = own | 0xff007f00;

    auto& list = Group<CTransitionsInfoTreeNode>();
    CTransitionInfoTreeNode& transition = *Rows<CTransitionInfoTreeNode>(list).front();
    auto& actions = Child<CActionsInfoTreeNode>(transition);
    CActionInfoTreeNode& action = *Rows<CActionInfoTreeNode>(actions).front();
    const std::pair<const CImageButton*, TColor32> buttons[] = {
        {list.ib_add, tinted}, {transition.ib_remove, tinted}, {transition.ib_copy, tinted},
        {actions.ib_add, own}, {action.ib_remove, own},        {action.ib_check, own},
    };
    for (size_t index = 0; index < std::size(buttons); ++index) {
        const auto& [button, color] = buttons[index];
        ASSERT_NE(button, nullptr) << index;
        EXPECT_EQ(button->window_color, color) << index;
    }
}

// Checks the layout in both states of the row: the copy button with the transition collapsed, then
// the kind box of an action once the transition is expanded.
TEST_F(TransitionRows, TheCopyButtonStandsAtTheLeftOfTheRowAndTheKindBoxAtTheEndOfTheNameColumn) {
    MakeTransition("t", 1.0f);
    auto& list = Group<CTransitionsInfoTreeNode>();
    CTransitionInfoTreeNode& transition = *Rows<CTransitionInfoTreeNode>(list).front();
    CActionInfoTreeNode& action = *Rows<CActionInfoTreeNode>(Child<CActionsInfoTreeNode>(transition)).front();
    transition.Collapse();
    Frame();
    Frame();

    ASSERT_NE(transition.ib_copy.Get(), nullptr);
    EXPECT_EQ(transition.ib_copy->parent, &transition);
    EXPECT_STREQ(transition.ib_copy->caption.text.c_str(), "C");
    EXPECT_EQ(transition.ib_copy->pos, TPoint2D(0, 0));
    EXPECT_EQ(transition.ib_copy->size, TPoint2D(14, 14));
    // The row's drawn part starts at 14, the width of the copy button, so the two do not overlap.
    EXPECT_EQ(transition.draw_object->pos, TPoint2D(14, 0));

    transition.Expand();
    Frame();
    Frame();
    const CHeaderItem* nameColumn = panel->fp_tv_forms->header->GetItem(0);
    ASSERT_NE(nameColumn, nullptr);
    // Positions are relative to the parent, and the action row is indented in the tree. The offset
    // turns the end of the column into the row's own coordinates.
    const int offset = action.GetScreenPos().x - nameColumn->GetScreenPos().x;
    // The box is 14 wide and ends 2 before the column does. With a column 200 wide and a row
    // indented by 40, x is 200 - 14 - 2 - 40 = 144, which puts the right edge at 198 in the
    // column.
    EXPECT_EQ(action.ib_check->pos, TPoint2D(nameColumn->size.x - 14 - 2 - offset, 2));
}

// An element has no control whose properties could give a type, so the type box supplies it and
// the name is free. Keys are sent one by one to the name box, which shows that it can be typed
// into and not just chosen from.
TEST_F(TransitionRows, AnElementsModifierTakesTheNameTypedIntoItsNameBox) {
    FormAction& element = *MakeTransition("t", 1.0f).actions.First();
    element.isControl = false;
    auto& list = Group<CTransitionsInfoTreeNode>();
    auto& actions = Child<CActionsInfoTreeNode>(*Rows<CTransitionInfoTreeNode>(list).front());
    auto& modifiers = Child<CActionModifiersTreeNode>(*Rows<CActionInfoTreeNode>(actions).front());
    modifiers.cb_type->text.text = "float";
    for (const char key : std::string_view("alpha")) {
        auto event = MakeEvent<CKeyboardEvent>(EV_THIS_CONTROL_KEY_PRESS, modifiers.cb_name, modifiers.cb_name);
        // The cast keeps a character above 127 from becoming a negative key where char is signed.
        event.key = static_cast<unsigned char>(key);
        SendEvent(&event);
    }
    EXPECT_STREQ(modifiers.cb_name->text.text.c_str(), "alpha");
    Click(modifiers.ib_add, Button::Left);
    const CProperty* added = element.fromValues.FindProperty("alpha", Lookup::Quiet);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->GetType(), PropertyType::Float);
}

// The edited name must end up in targetName, which is what the transition acts on. The duration is
// 0, so a single Update carries x of "other" to 100, while "b" staying at 0 shows that the old
// target was dropped.
TEST_F(TransitionRows, AControlActionRunsOnTheNameItIsGiven) {
    Make("button", "b", {0, 0, 10, 10});
    Make("button", "other", {0, 0, 10, 10});
    FormTransition& transition = MakeTransition("t", 0.0f);
    FormAction& action = *transition.actions.First();
    auto& list = Group<CTransitionsInfoTreeNode>();
    auto& actions = Child<CActionsInfoTreeNode>(*Rows<CTransitionInfoTreeNode>(list).front());
    CActionInfoTreeNode* row = Rows<CActionInfoTreeNode>(actions).front();
    Frame();
    SelectRow(*row);
    ASSERT_TRUE(panel->values.__ec);
    *panel->values.__ec->GetTextPtr() = "other";
    // Closing the editor is the step that hands the typed name over to the action.
    panel->DetachValueEditors();
    Frame();
    EXPECT_EQ(action.targetName, "other");
    form->StartTransition(transition, {});
    form->Update();
    EXPECT_EQ(Control("other").x.Get(), 100);
    EXPECT_EQ(Control("b").x.Get(), 0);

    // Switching from element back to control must take the target from scriptName again.
    // targetName still holds "other" here, so getting "b" proves that it was replaced.
    action.isControl = false;
    action.scriptName = "b";
    Click(row->ib_check, Button::Left);
    EXPECT_EQ(action.targetName, "b");
}

// For a control action the new modifier takes type and value from the target's property; for an
// element it takes the type from the type box. Where neither works, a message gives the reason and
// nothing is added.
TEST_F(TransitionRows, ModifiersComeFromTheTargetOrSayWhyNot) {
    CControl& b = Make("button", "b", {7, 0, 10, 10});
    FormTransition& transition = MakeTransition("t", 1.0f);
    FormAction& control = *transition.actions.First();
    FormAction& element = transition.actions.Emplace();
    // "$1" names no control made here, so this action cannot take its types from a target even
    // though it starts as a control action.
    element.scriptName = "$1";
    element.isControl = true;
    auto& list = Group<CTransitionsInfoTreeNode>();
    auto& actions = Child<CActionsInfoTreeNode>(*Rows<CTransitionInfoTreeNode>(list).front());
    std::vector<CActionInfoTreeNode*> rows = Rows<CActionInfoTreeNode>(actions);
    auto& controlModifiers = Child<CActionModifiersTreeNode>(*rows[0]);
    auto& elementModifiers = Child<CActionModifiersTreeNode>(*rows[1]);
    // The expected colour comes from the class's default instance, so the test follows the default
    // if it changes.
    const auto* plainCombo =
        static_cast<const CComboBox*>(g_toolkit.pTypesList->FindClassInfo("CComboBox")->GetDefaultInstance());
    const TColor32 comboColor = plainCombo->window_color;
    EXPECT_EQ(controlModifiers.cb_name->window_color, comboColor) << "the name box keeps the combo box's colour";
    EXPECT_EQ(controlModifiers.cb_type->window_color, comboColor) << "so does the type box";

    controlModifiers.cb_name->text.text = "y";
    Click(controlModifiers.ib_add, Button::Left);
    // One value is the x that MakeTransition put there, the other the new y. Its to value starts
    // as the control's present y, so the new modifier changes nothing until it is edited.
    ASSERT_EQ(control.fromValues.Count(), 2);
    EXPECT_EQ(control.toValues.FindProperty("y", Lookup::Quiet)->GetInt(), b.y.Get());
    Frame();
    CActionModifierTreeNode* modifier = Rows<CActionModifierTreeNode>(controlModifiers).back();
    EXPECT_STREQ(modifier->column_texts.GetAt(1)->c_str(), "y");
    EXPECT_STREQ(modifier->row_from->column_texts.GetAt(0)->c_str(), "int");

    const struct {
        CActionModifiersTreeNode* row;
        const char* type;
        const char* name;
        std::string message;
    } failures[] = {
        {&controlModifiers, "", "nothing",
         "Не валидное имя модификатора для\nэлемента UI с именем 'b' и типом 'button'"_ansi},
        {&elementModifiers, "font", "f", "Не могу создать проперти типа 'font' с именем 'f'"_ansi},
    };
    for (const auto& failure : failures) {
        failure.row->cb_type->text.text = failure.type;
        failure.row->cb_name->text.text = failure.name;
        // A failed add must leave the values as they were, so the count is taken anew for each
        // case.
        const int before = failure.row->action->fromValues.Count();
        Click(failure.row->ib_add, Button::Left);
        EXPECT_EQ(MessageText(), failure.message) << failure.name;
        EXPECT_EQ(failure.row->action->fromValues.Count(), before) << failure.name;
        CloseMessages();
    }
    // The boxes are left as they were; the message now has to be about the target that cannot be
    // found and name it.
    control.scriptName = "missing";
    Click(controlModifiers.ib_add, Button::Left);
    EXPECT_NE(MessageText().find("'missing'"), std::string::npos);

    elementModifiers.cb_type->text.text = "float";
    elementModifiers.cb_name->text.text = "alpha";
    Click(elementModifiers.ib_add, Button::Left);
    // Adding a modifier by type settles the kind: the action becomes an element by itself, and
    // after the next Frame its caption and the visible type box follow.
    EXPECT_FALSE(element.isControl);
    EXPECT_EQ(element.toValues.FindProperty("alpha", Lookup::Quiet)->GetType(), PropertyType::Float);
    Frame();
    EXPECT_STREQ(rows[1]->caption.text.c_str(), "element");
    EXPECT_TRUE(elementModifiers.cb_type->IsVisible());
    EXPECT_FALSE(controlModifiers.cb_type->IsVisible());
}

// The list is filled when the box is about to open, so the test calls that handler directly. It
// offers one entry for each property of the target, beginning with the control's first.
TEST_F(TransitionRows, TheNameBoxOffersTheTargetsProperties) {
    CControl& b = Make("button", "b", {0, 0, 10, 10});
    MakeTransition("t", 1.0f);
    auto& actions =
        Child<CActionsInfoTreeNode>(*Rows<CTransitionInfoTreeNode>(Group<CTransitionsInfoTreeNode>()).front());
    auto& modifiers = Child<CActionModifiersTreeNode>(*Rows<CActionInfoTreeNode>(actions).front());
    modifiers.OnNamePopUp();
    ASSERT_EQ(modifiers.cb_name->GetItemCount(), b.properties.Count());
    EXPECT_STREQ(modifiers.cb_name->GetItem(0)->caption.text.c_str(), b.properties.GetAt(0)->name.c_str());
}

// The form is found by climbing the parents to a form row, not by asking the panel. The plain row
// in between makes sure that the search goes past parents of another kind.
TEST_F(TransitionRows, TheTargetIsFoundInTheFormOfTheFormRowAboveEvenOutsideThePanel) {
    CControl& b = Make("button", "b", {0, 0, 10, 10});
    FormAction& action = *MakeTransition("t", 1.0f).actions.First();
    auto* formRow = CreateRow<CFormInfoTreeNode>(nullptr);
    ASSERT_NE(formRow, nullptr);
    formRow->form = form;
    auto* between = CreateRow<CTreeNode>(formRow);
    auto* modifiers = CreateRow<CActionModifiersTreeNode>(between);
    ASSERT_NE(modifiers, nullptr);
    modifiers->action = &action;
    XString name;
    EXPECT_EQ(modifiers->FindTargetControl(&name), &b);
    EXPECT_EQ(name, "b");
    // Without a form there is nothing to search, and the result is null. The name argument can be
    // left out, as here.
    formRow->form = nullptr;
    EXPECT_EQ(modifiers->FindTargetControl(), nullptr);
    // These rows hang under no parent in the panel, so the test has to destroy them itself.
    DestroyControl(formRow);
}

// Covers both layouts: an element shares the free width between name and type, while a control
// action gives all of it to the name. The row is hidden before Update, so the sizes have to be
// computed without it being shown.
TEST_F(TransitionRows, TheNameAndTypeBoxesFillTheRowAlsoWhileItIsHidden) {
    const FormAction* control = MakeTransition("t", 1.0f).actions.First();
    FormAction& element = *MakeTransition("e", 1.0f).actions.First();
    element.isControl = false;
    const CTreeView& tree = *panel->fp_tv_forms;
    CHeaderItem* nameColumn = tree.header->GetItem(0);
    // A narrow name column leaves enough width for both boxes.
    nameColumn->SetSize(20, nameColumn->size.y);
    int checked = 0;
    for (CTransitionInfoTreeNode* transition : Rows<CTransitionInfoTreeNode>(Group<CTransitionsInfoTreeNode>())) {
        const std::vector<CActionInfoTreeNode*> rows =
            Rows<CActionInfoTreeNode>(Child<CActionsInfoTreeNode>(*transition));
        if (rows.empty()) continue;
        auto& modifiers = Child<CActionModifiersTreeNode>(*rows.front());
        if (modifiers.action != control && modifiers.action != &element) continue;
        const bool isElement = modifiers.action == &element;
        // Both boxes are squeezed first, so that a right width afterwards can only come from
        // Update.
        modifiers.cb_name->SetSize(1, modifiers.cb_name->size.y);
        modifiers.cb_type->SetSize(1, modifiers.cb_type->size.y);
        // Read back and not taken to be 1, as this is the width that a control action's type box
        // must keep.
        const int typeWidth = modifiers.cb_type->size.x;
        modifiers.state_flags.Set(ControlState::hidden);
        modifiers.Update();
        // With a client width of 340, a column of 20 and a button of 14, this is 340 - 20 - 6 - 14
        // = 300: one box of 300, or two of 150.
        const int width =
            tree.client_ctrl->GetClientRect(kClientArea).Width() - nameColumn->size.x - 6 - modifiers.ib_add->size.x;
        ASSERT_GT(width / 2, 8);
        EXPECT_EQ(modifiers.cb_name->size.x, isElement ? width / 2 : width) << isElement;
        EXPECT_EQ(modifiers.cb_type->size.x, isElement ? width / 2 : typeWidth) << isElement;
        ++checked;
    }
    // The loop skips rows that do not belong to the two actions, so without this count it could
    // pass having checked nothing.
    EXPECT_EQ(checked, 2);
}

// A modifier is a pair, one value in each group at the same index, and both must go together.
// Removing x from x, y, width moves width from index 2 to 1, and the lookup by name has to follow
// that shift in both groups.
TEST_F(TransitionRows, RemovingAModifierKeepsTheOthersFoundByName) {
    Make("button", "b", {0, 0, 10, 10});
    FormAction& action = *MakeTransition("t", 1.0f).actions.First();
    for (const char* name : {"y", "width"}) {
        action.fromValues.Add<CPropertyInt>(name, 1);
        action.toValues.Add<CPropertyInt>(name, 2);
    }
    auto& actions =
        Child<CActionsInfoTreeNode>(*Rows<CTransitionInfoTreeNode>(Group<CTransitionsInfoTreeNode>()).front());
    auto& modifiers = Child<CActionModifiersTreeNode>(*Rows<CActionInfoTreeNode>(actions).front());
    CActionModifierTreeNode* first = Rows<CActionModifierTreeNode>(modifiers).front();
    first->Expand();
    Frame();
    // Puts an editor on the to value that is about to be removed, so the click must close it as
    // well.
    SelectRow(*first->row_to);
    ASSERT_TRUE(panel->values.IsOpen());
    Click(first->ib_remove, Button::Left);
    EXPECT_FALSE(panel->values.IsOpen());
    panel->DetachValueEditors();
    EXPECT_EQ(Rows<CActionModifierTreeNode>(modifiers).size(), 2u);
    for (const CPropertyGroup* group : {&action.fromValues, &action.toValues}) {
        EXPECT_EQ(group->FindProperty("x", Lookup::Quiet), nullptr);
        EXPECT_EQ(group->FindProperty("width", Lookup::Quiet), group->GetAt(1));
    }
}

// The from values are now x and y but the to values just x. Rows are built from pairs, so the
// group shows none at all, not even for x, and logs the mismatch.
TEST_F(TransitionRows, MismatchedModifiersShowNoRows) {
    FormAction& action = *MakeTransition("t", 1.0f).actions.First();
    action.fromValues.Add<CPropertyInt>("y", 1);
    auto& actions =
        Child<CActionsInfoTreeNode>(*Rows<CTransitionInfoTreeNode>(Group<CTransitionsInfoTreeNode>()).front());
    auto& modifiers = Child<CActionModifiersTreeNode>(*Rows<CActionInfoTreeNode>(actions).front());
    EXPECT_TRUE(Rows<CActionModifierTreeNode>(modifiers).empty());
    EXPECT_THAT(TakeLog(), testing::Contains(testing::HasSubstr("size missmatch")));
}

}  // namespace
