/*
 * Works the rows for event blocks and their commands in the forms inspector by clicking their
 * buttons, choosing keywords and typing into the value editors, and compares the rows with the
 * `FormBlock` records of the form. A block must be added before its "Commands" row exists, and a
 * typed value reaches its record when the editors are detached. Rows and records are kept in step
 * by the buttons, so the last tests take records or selected rows away and check that nothing is
 * left pointing at them.
 */
#include "tests/cl/Quib/ui_support/FormScriptRig.h"

namespace {

using BlockRows = FormScriptTest;

std::vector<std::string> Items(const CComboBox& combo) {
    std::vector<std::string> items;
    for (int index = 0; index < combo.GetItemCount(); ++index)
        items.emplace_back(combo.GetItem(index)->caption.text.c_str());
    return items;
}

// An entry's place in the chooser follows its id, so the counts and a few places fix the order:
// "on_leftclick" is at 9, and "choice_actions" at 34 comes right before "connect" at 35.
TEST_F(BlockRows, TheChoosersListTheKeywordsInIdOrder) {
    auto& blocks = Group<CBlocksInfoTreeNode>();
    const std::vector<std::string> types = Items(*blocks.cb_kind);
    ASSERT_EQ(types.size(), 17u);
    EXPECT_EQ(types.front(), "on_activate");
    EXPECT_EQ(types[9], "on_leftclick");
    EXPECT_EQ(types.back(), "direct_exec");

    blocks.cb_kind->text.text = "on_leftclick";
    // The chooser of commands hangs below a block's row, so a block has to be added before it can
    // be looked at.
    Click(blocks.ib_add, Button::Left);
    auto& commands = Child<CBlockCommandsInfoTreeNode>(*Rows<CBlockInfoTreeNode>(blocks).front(), "Commands");
    const std::vector<std::string> keywords = Items(*commands.cb_kind);
    ASSERT_EQ(keywords.size(), 53u);
    EXPECT_EQ(keywords.front(), "activate_form");
    EXPECT_EQ(keywords[34], "choice_actions");
    EXPECT_EQ(keywords[35], "connect");
    EXPECT_EQ(keywords.back(), "apply_form_data");
}

// Their remove buttons stand at the right end of the rows, as on the rows of controls, transitions and actions.
TEST_F(BlockRows, TheEditorOverABlockOrACommandReachesTheRightEdge) {
    panel->SetActivePage(panel->pg_forms_page);
    inspector->SetSize(800, 600);
    for (int frame = 0; frame < 3; ++frame) Frame();  // the new width reaches the tree's client a level a frame
    auto& blocks = Group<CBlocksInfoTreeNode>();
    blocks.cb_kind->text.text = "on_leftclick";
    Click(blocks.ib_add, Button::Left);
    CBlockInfoTreeNode* block = Rows<CBlockInfoTreeNode>(blocks).front();
    auto& commands = Child<CBlockCommandsInfoTreeNode>(*block, "Commands");
    commands.cb_kind->text.text = "execute";
    Click(commands.ib_add, Button::Left);
    CBlockCommandInfoTreeNode* command = Rows<CBlockCommandInfoTreeNode>(commands).front();

    const CScrolledControl& client = *panel->fp_tv_forms->client_ctrl;
    for (CTreeNode* row : std::initializer_list<CTreeNode*>{block, command}) {
        SelectRow(*row);
        Frame();
        // The open editor is held in one of two places, so `__pec` is taken when `__ec` is empty.
        const CBaseControl* editor =
            panel->values.__ec ? static_cast<CBaseControl*>(panel->values.__ec.Get()) : panel->values.__pec.Get();
        ASSERT_NE(editor, nullptr) << row->GetClassName();
        // The editor starts at the third header column and takes all the width left in the client
        // area. With an area of 700 and a start at 300, it would have to be 400 wide.
        EXPECT_EQ(editor->pos.x, panel->fp_tv_forms->header->GetItem(2)->pos.x) << row->GetClassName();
        EXPECT_EQ(editor->size.x, client.GetClientRect(kClientArea).Width() - editor->pos.x) << row->GetClassName();
        // Closes this row's editor, so that the next round measures the one opened for its own
        // row.
        panel->DetachValueEditors();
    }
}

TEST_F(BlockRows, ANewBlockRunsOnceItNamesItsControl) {
    Make("button", "go", {0, 0, 100, 30});
    auto& blocks = Group<CBlocksInfoTreeNode>();
    // Neither an empty keyword nor an unknown one may add a record.
    blocks.cb_kind->text.text = "";
    Click(blocks.ib_add, Button::Left);
    blocks.cb_kind->text.text = "no_such_event";
    Click(blocks.ib_add, Button::Left);
    EXPECT_TRUE(form->blocks.IsEmpty());

    blocks.cb_kind->text.text = "on_leftclick";
    EXPECT_EQ(Click(blocks.ib_add, Button::Left), 0);
    ASSERT_EQ(form->blocks.Count(), 1);
    FormBlock& block = *form->blocks.First();
    EXPECT_EQ(block.type, EEvent::OnLeftClick);
    EXPECT_TRUE(block.element.IsEmpty());

    CBlockInfoTreeNode* row = Rows<CBlockInfoTreeNode>(blocks).front();
    auto& element = Child<CDefaultVarTreeNode>(*row, "Control Name");
    // Selecting the row opens its editor. The text is changed only there, and detaching the
    // editors copies it into the block.
    SelectRow(element);
    ASSERT_TRUE(panel->values.__ec);
    *panel->values.__ec->GetTextPtr() = "go";
    panel->DetachValueEditors();
    EXPECT_EQ(block.element, "go");

    auto& commands = Child<CBlockCommandsInfoTreeNode>(*row, "Commands");
    commands.cb_kind->text.text = "execute";
    EXPECT_EQ(Click(commands.ib_add, Button::Left), 0);
    ASSERT_EQ(block.commands.Count(), 1);
    CBlockCommandInfoTreeNode* command = Rows<CBlockCommandInfoTreeNode>(commands).front();
    SelectRow(Child<CDefaultVarTreeNode>(*command, "Formal Args"));
    *panel->values.__ec->GetTextPtr() = "cl_debug_drawuirects 1";
    panel->DetachValueEditors();
    EXPECT_EQ(block.commands.First()->argumentText, "cl_debug_drawuirects 1");
    // The second column is read after a frame has run.
    Frame();
    EXPECT_STREQ(row->column_texts.GetAt(1)->c_str(), "on_leftclick");
    EXPECT_STREQ(command->column_texts.GetAt(1)->c_str(), "execute");

    TSmartStr script;
    form->WriteScript(script);
    EXPECT_NE(std::string(script.c_str()).find("on_leftclick"), std::string::npos);
    // The block is found by both its event and its control's name, so this works only because "go"
    // was entered above.
    EXPECT_TRUE(form->ExecuteBlock(EEvent::OnLeftClick, "go"));
}

TEST_F(BlockRows, TheClicksOfTheButtons) {
    auto& blocks = Group<CBlocksInfoTreeNode>();
    blocks.cb_kind->text.text = "on_select";
    // An event without any flags is reported as not handled, yet its click still does its work:
    // this one and the `Click` after it make the two blocks counted below.
    CMouseEvent unstoppable;
    unstoppable.sender = blocks.ib_add;
    unstoppable.butons = Button::Left;
    unstoppable.cn_mouse_clicked_at = blocks.ib_add;
    unstoppable.send_event_flags = {};
    EXPECT_EQ(blocks.ib_add->CallExternalHandler(EV_THIS_CONTROL_MOUSE_CLICK, &unstoppable), kNotHandled);
    Click(blocks.ib_add, Button::Left);
    EXPECT_EQ(form->blocks.Count(), 2);

    CBlockInfoTreeNode* row = Rows<CBlockInfoTreeNode>(blocks).front();
    auto& commands = Child<CBlockCommandsInfoTreeNode>(*row, "Commands");
    commands.cb_kind->text.text = "execute";
    Click(commands.ib_add, Button::Left);
    Click(commands.ib_add, Button::Left);
    // With `&commands` as the third argument the buttons of the command rows do nothing, so both
    // commands remain after these two clicks. The buttons of the block rows further down work in
    // spite of `&blocks`.
    EXPECT_EQ(Click(commands.ib_add, Button::Right | Button::Ctrl, &commands), kNotHandled);
    CBlockCommandInfoTreeNode* command = Rows<CBlockCommandInfoTreeNode>(commands).front();
    Click(command->ib_remove, Button::Left, &commands);
    EXPECT_EQ(row->block->commands.Count(), 2);
    Click(commands.ib_add, Button::Right | Button::Ctrl);
    EXPECT_TRUE(row->block->commands.IsEmpty());

    // Clearing asks for exactly the right button with Ctrl; with Shift added both blocks stay.
    Click(blocks.ib_add, Button::Right | Button::Ctrl | Button::Shift);
    EXPECT_EQ(form->blocks.Count(), 2);
    Click(row->ib_remove, Button::Left, &blocks);
    EXPECT_EQ(form->blocks.Count(), 1);
    Click(blocks.ib_add, Button::Right | Button::Ctrl, &blocks);
    EXPECT_TRUE(form->blocks.IsEmpty());
    EXPECT_TRUE(Rows<CBlockInfoTreeNode>(blocks).empty());
}

// A running block goes on with the commands that are left.
TEST_F(BlockRows, RemovingLetsGoOfEditorsBelowAndLeavesARunningBlockRunning) {
    FormBlock& block = form->blocks.Emplace();
    block.type = EEvent::OnLeftClick;
    for (int i = 0; i < 3; ++i) block.commands.Emplace().id = EEventCommand::Execute;
    auto& blocks = Group<CBlocksInfoTreeNode>();
    CBlockInfoTreeNode* row = Rows<CBlockInfoTreeNode>(blocks).front();
    auto& commands = Child<CBlockCommandsInfoTreeNode>(*row, "Commands");
    std::vector<CBlockCommandInfoTreeNode*> rows = Rows<CBlockCommandInfoTreeNode>(commands);

    // Puts the running block at its second command of three. Removing the last one must neither
    // stop it nor move the position, as 1 is still a valid place among the two that are left.
    block.Start({});
    block.position = 1;
    // The open editor belongs to a row below the command that is removed, so removal has to close
    // it as well.
    SelectRow(Child<CDefaultVarTreeNode>(*rows.back(), "Formal Args"));
    ASSERT_TRUE(panel->values.IsOpen());
    Click(rows.back()->ib_remove, Button::Left);
    EXPECT_FALSE(panel->values.IsOpen());
    EXPECT_EQ(block.commands.Count(), 2);
    EXPECT_TRUE(block.running);
    EXPECT_EQ(block.position, 1);

    SelectRow(*rows.front());
    ASSERT_TRUE(panel->values.IsOpen());
    Click(commands.ib_add, Button::Right | Button::Ctrl);
    EXPECT_FALSE(panel->values.IsOpen());
    EXPECT_TRUE(block.commands.IsEmpty());

    // The selected row lies below the block that goes, so the selection must be dropped with it.
    // The detaching and the frame after it would otherwise touch a row that is gone.
    SelectRow(Child<CDefaultVarTreeNode>(*row, "Control Name"));
    Click(blocks.ib_add, Button::Right | Button::Ctrl);
    EXPECT_FALSE(panel->values.IsOpen());
    EXPECT_EQ(panel->fp_tv_forms->selected_node.Get(), nullptr);
    panel->DetachValueEditors();
    Frame();
}

// A row whose record has already left its list still goes; the list is left as it is.
TEST_F(BlockRows, RemovingARecordThatIsNoLongerListedDropsItsRows) {
    FormBlock& listed = form->blocks.Emplace();
    listed.type = EEvent::OnLeftClick;
    listed.commands.Emplace().id = EEventCommand::Execute;
    listed.commands.Emplace().id = EEventCommand::Execute;
    auto& blocks = Group<CBlocksInfoTreeNode>();
    CBlockInfoTreeNode* row = Rows<CBlockInfoTreeNode>(blocks).front();
    auto& commands = Child<CBlockCommandsInfoTreeNode>(*row, "Commands");
    ASSERT_EQ(Rows<CBlockCommandInfoTreeNode>(commands).size(), 2u);

    // `TakeAt` hands over the record, and the local pointer keeps it alive, so the row can still
    // be matched with it although the list holds only the other command.
    const std::unique_ptr<FormBlockCommand> command = listed.commands.TakeAt(0);
    commands.RemoveCommand(command.get());
    EXPECT_EQ(Rows<CBlockCommandInfoTreeNode>(commands).size(), 1u);
    EXPECT_EQ(listed.commands.Count(), 1);

    const std::unique_ptr<FormBlock> block = form->blocks.TakeAt(0);
    // Another block now stands where the taken one was. Removal has to go by the record and not by
    // its place, or this one would be lost.
    form->blocks.Emplace().type = EEvent::OnSelect;
    blocks.RemoveBlock(block.get());
    EXPECT_TRUE(Rows<CBlockInfoTreeNode>(blocks).empty());
    EXPECT_EQ(form->blocks.Count(), 1);
}

}  // namespace
