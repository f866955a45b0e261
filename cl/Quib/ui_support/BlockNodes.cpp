/*
 * Builds the tree rows through which a form's command blocks, and the commands in them, are
 * listed, added, edited and removed. A list row makes its item rows on its first opening:
 * InitInstance leaves a placeholder, and Expand calls BuildChildren, which swaps it for one row
 * per item. The rows hold plain pointers into the form's live lists, so the code that removes
 * items takes the rows away before it frees what they point at. An item row does not remove
 * itself; it asks its parent list row, which owns that order of steps. Each item row binds its id
 * anew in Update, before the base class turns the value into text.
 */
#include "cl/Quib/ui_support/BlockNodes.h"

#include "Quib/Controls/DispatchScope.h"
#include "Quib/EventSystem/Notice.h"
#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/Registration.h"
#include "Quib/PropSystem/TypesList.h"
#include "cl/Quib/QXControls/ClientClassTag.h"
#include "cl/Quib/ui_support/ListRows.h"
#include "cl/ui/base/CForm.h"

OBJ_WITH_PROPS_CPP_DECL(CBlocksInfoTreeNode);
OBJ_WITH_PROPS_CPP_DECL(CBlockInfoTreeNode);
OBJ_WITH_PROPS_CPP_DECL(CBlockCommandsInfoTreeNode);
OBJ_WITH_PROPS_CPP_DECL(CBlockCommandInfoTreeNode);

namespace {

constexpr TColor32 kBlockButtonColor = 0xffc0c07f;
constexpr TColor32 kBlockKindColor = 0xffc0c0c0;
/// The type name that makes the panel edit a row's value with a chooser of the form's control names.
constexpr const char* kControlNamePicker = "_ui_control_";

// The chooser works with plain ints, so this adapts the form's table to the signature that
// BuildListRow takes. CommandKeyword does the same for commands.
const char* BlockTypeKeyword(int id) {
    return CForm::GetBlockTypeName(static_cast<EEvent>(id));
}

const char* CommandKeyword(int id) {
    return CForm::GetCommandName(static_cast<EEventCommand>(id));
}

/// The look that the list rows of blocks and commands share: a colour, "+" and a chooser of keywords. The caller adds
/// the placeholder child once the row has its caption.
template <class Row>
bool BuildListRow(Row& row, TColor32 buttonColor, TColor32 kindColor, int count, const char* (*keyword)(int)) {
    // Written without a null test, so the base InitInstance must have succeeded before this runs.
    // Any false result here makes the caller's InitInstance return -1.
    row.draw_object->window_color = Row::kRowColor;
    row.ib_add = AddRowButton(row, {.image = kPlusImage, .color = buttonColor}, &Row::OnAddClick, &row);
    if (!row.ib_add) return false;
    row.cb_kind = AddKeywordCombo(row, kindColor, count, keyword);
    return row.cb_kind != nullptr;
}

/// The look that the item rows share: a colour, "-", a caption, and the type through which the value is edited.
template <class Row>
bool BuildItemRow(Row& row, const char* title, const char* typeName) {
    row.draw_object->window_color = Row::kRowColor;
    row.ib_remove = AddRowButton(row, {.image = kMinusImage, .color = Row::kRowColor}, &Row::OnRemoveClick, &row);
    if (!row.ib_remove) return false;
    row.caption.text = title;
    // The order is fixed: text 0 names the type that BindIdRow looks up, and the empty text 1 is
    // the slot that CDefaultVarTreeNode::Update overwrites with the value.
    row.column_texts.AddString(typeName);
    row.column_texts.AddString("");
    return AddPlaceholder(row);
}

/// The chooser's keyword as an id of its table, or `None` for an empty or unknown one.
template <class Id>
Id ChosenKeyword(const CComboBox* combo, Id (*lookup)(std::string_view)) {
    // An empty chooser and an unknown keyword end alike in `None`, so AddBlock and AddCommand need
    // a single test before they create anything.
    if (!combo || combo->text.text.IsEmpty()) return Id::None;
    const XString keyword(combo->text.text.c_str());
    return lookup(keyword.View());
}

/// The row's value is the item's id, which its type shows and edits as a keyword.
void BindIdRow(CDefaultVarTreeNode& row, void* id) {
    // A null id is allowed: the base Update then returns before it converts anything, and the
    // value's text stays as it was.
    row.value_ptr = id;
    if (row.column_texts.Count() > 0) row.var_type = FindRegisteredType(row.column_texts.GetAt(0)->c_str());
}

}  // namespace

// The blocks of a form

void CBlocksInfoTreeNode::Register() {
    REGISTER_TOOL_CLASS(CBlocksInfoTreeNode, CTreeNode, kEditorClassFlags);
}

int CBlocksInfoTreeNode::InitInstance() {
    if (const int result = CTreeNode::InitInstance()) return result;
    // The number of `EEvent::None` is passed as the count of keywords, so in the enum `None` has
    // to follow the events that are to be offered.
    if (!BuildListRow(*this, kBlockButtonColor, kBlockKindColor, static_cast<int>(EEvent::None), BlockTypeKeyword)) {
        return -1;
    }
    caption.text = "blocks";
    return AddPlaceholder(*this) ? 0 : -1;
}

void CBlocksInfoTreeNode::Update() {
    CTreeNode::Update();
    FitRowCombo(*this, cb_kind, ib_add);
}

void CBlocksInfoTreeNode::Expand() {
    // The rows must exist before the base class opens the node. On later openings the placeholder
    // is gone, so BuildChildren returns at once and no block is listed twice.
    BuildChildren();
    CTreeNode::Expand();
}

void CBlocksInfoTreeNode::BuildChildren() {
    // The form is tested first: without one the placeholder stays, and a later opening can still
    // build the rows.
    if (!form || !TakePlaceholder(*this)) return;
    for (FormBlock* block : form->blocks) AddBlockNode(block);
}

CBlockInfoTreeNode* CBlocksInfoTreeNode::AddBlockNode(FormBlock* block) {
    return AddItemRow(*this, block, &CBlockInfoTreeNode::block);
}

// Creates the block in the form first and then its row, since the row only points at the block.
// Should the row fail, the block still stays in the form.
void CBlocksInfoTreeNode::AddBlock() {
    const EEvent type = ChosenKeyword(cb_kind.Get(), &CForm::GetBlockTypeId);
    if (!form || type == EEvent::None) return;
    FormBlock* block = form->blocks.TryEmplace();
    if (!block) return;
    block->type = type;
    // Only the row is moved to the front; the order of the form's own list is not touched here.
    if (CBlockInfoTreeNode* row = AddBlockNode(block)) MoveToFirstRow(*row);
}

void CBlocksInfoTreeNode::RemoveBlock(FormBlock* block) {
    // The rows go even when the block is no longer in the form; the form's list is left as it is then.
    if (!block) return;
    // The callback frees the block only after its rows are gone, because a row's value_ptr points
    // at the `type` inside the block.
    RemoveRowsOf(*this, block, CBlockInfoTreeNode::kClassName, [&] {
        if (form) form->blocks.Remove(block);
    });
}

// Needs a non-null form, which OnAddClick checks before the call. The rows are released while the
// blocks they point at still exist.
void CBlocksInfoTreeNode::RemoveAllBlocks() {
    const DispatchScope scope;
    ReleaseAllRows(*this, CBlockInfoTreeNode::kClassName);
    form->blocks.RemoveAll();
}

int CBlocksInfoTreeNode::OnAddClick(CMouseEvent* event) {
    if (!event) return kNotHandled;
    // The modifier keys are masked out, so Ctrl with the left button still compares equal to Left
    // and adds a block. The test for Ctrl below therefore reads the unmasked buttons.
    const TButtonMask button = PressedButton(event->butons);
    if (button == Button::Left && event->cn_mouse_clicked_at == ib_add.Get()) {
        AddBlock();
        return event->send_event_flags.Has(ProcessEventFlag::interrupt_if_handled) ? 0 : kNotHandled;
    }
    // Emptying does not ask where the button was released.
    if (button == Button::Right && IsCtrlOnly(event->butons) && form) RemoveAllBlocks();
    return kNotHandled;
}

// One block

void CBlockInfoTreeNode::Register() {
    REGISTER_TOOL_CLASS(CBlockInfoTreeNode, CDefaultVarTreeNode, kEditorClassFlags);
}

int CBlockInfoTreeNode::InitInstance() {
    if (const int result = CDefaultVarTreeNode::InitInstance()) return result;
    return BuildItemRow(*this, "block", "EEvent") ? 0 : -1;
}

void CBlockInfoTreeNode::Update() {
    // Must come before the base Update, which reads value_ptr and var_type to write the row's
    // text.
    BindIdRow(*this, block ? &block->type : nullptr);
    CDefaultVarTreeNode::Update();
}

void CBlockInfoTreeNode::Expand() {
    BuildChildren();
    CDefaultVarTreeNode::Expand();
}

void CBlockInfoTreeNode::BuildChildren() {
    if (!block || !TakePlaceholder(*this)) return;
    CDefaultVarTreeNode* element = AddValueRow(*this, "Control Name", kControlNamePicker, &block->element);
    if (!element) return;
    // The value is converted as an XString although the type name asks for the control chooser.
    // The setting lasts, because the base Update looks a type up only while var_type is null.
    element->var_type = FindRegisteredType("XString");
    if (auto* commands = CreateRow<CBlockCommandsInfoTreeNode>(this)) {
        commands->block = block;
        commands->caption.text = "Commands";
    }
}

int CBlockInfoTreeNode::OnRemoveClick(CMouseEvent* event) {
    // A press on the button removes the block wherever it is released.
    if (!event || PressedButton(event->butons) != Button::Left) return kNotHandled;
    // The call destroys this very row, so no member may be used after it. Under any other kind of
    // parent the click does nothing.
    if (auto* list = dynamic_cast<CBlocksInfoTreeNode*>(parent)) list->RemoveBlock(block);
    return kNotHandled;
}

// The commands of a block

void CBlockCommandsInfoTreeNode::Register() {
    REGISTER_TOOL_CLASS(CBlockCommandsInfoTreeNode, CTreeNode, kEditorClassFlags);
}

int CBlockCommandsInfoTreeNode::InitInstance() {
    if (const int result = CTreeNode::InitInstance()) return result;
    // As with the events, `None` has to come after the real commands, since its number is the
    // count of keywords.
    const int count = static_cast<int>(EEventCommand::None);
    return BuildListRow(*this, kRowColor, kRowColor, count, CommandKeyword) && AddPlaceholder(*this) ? 0 : -1;
}

void CBlockCommandsInfoTreeNode::Update() {
    CTreeNode::Update();
    FitRowCombo(*this, cb_kind, ib_add);
}

void CBlockCommandsInfoTreeNode::Expand() {
    BuildChildren();
    CTreeNode::Expand();
}

void CBlockCommandsInfoTreeNode::BuildChildren() {
    // A row without a block keeps its placeholder, as CBlocksInfoTreeNode does without a form.
    if (!block || !TakePlaceholder(*this)) return;
    for (FormBlockCommand* command : block->commands) AddCommandNode(command);
}

CBlockCommandInfoTreeNode* CBlockCommandsInfoTreeNode::AddCommandNode(FormBlockCommand* command) {
    return AddItemRow(*this, command, &CBlockCommandInfoTreeNode::command);
}

void CBlockCommandsInfoTreeNode::AddCommand() {
    const EEventCommand id = ChosenKeyword(cb_kind.Get(), &CForm::GetCommandId);
    if (!block || id == EEventCommand::None) return;
    // The command is stored in the block before its row is made, and it gets its id first, so the
    // row never shows an unset one.
    FormBlockCommand* command = block->commands.TryEmplace();
    if (!command) return;
    command->id = id;
    if (CBlockCommandInfoTreeNode* row = AddCommandNode(command)) MoveToFirstRow(*row);
}

void CBlockCommandsInfoTreeNode::RemoveCommand(FormBlockCommand* command) {
    if (!command) return;
    RemoveRowsOf(*this, command, CBlockCommandInfoTreeNode::kClassName, [&] {
        if (block) block->commands.Remove(command);
    });
}

void CBlockCommandsInfoTreeNode::RemoveAllCommands() {
    const DispatchScope scope;
    // The notice goes out while the block still holds its commands, so a receiver can look at
    // them. Without an event queue it is skipped and the removal goes on.
    if (g_toolkit.pEventQueue) NotifyDeskTop<FormBlock>(EV_UI_BLOCK_CLEARED, block, ProcessEventFlag::send_to_childs);
    // Handlers of the notice may have destroyed this row or unset its block, so both are checked
    // again before the rows and commands go.
    if (!IsAlive() || !block) return;
    ReleaseAllRows(*this, CBlockCommandInfoTreeNode::kClassName);
    block->commands.RemoveAll();
}

int CBlockCommandsInfoTreeNode::OnAddClick(CMouseEvent* event) {
    // The click must end on "+" for both actions, so clearing the commands also needs the pointer
    // on the button, unlike clearing the blocks.
    if (!event || event->cn_mouse_clicked_at != ib_add.Get()) return kNotHandled;
    const TButtonMask button = PressedButton(event->butons);
    if (button == Button::Left) {
        AddCommand();
        return 0;
    }
    if (button == Button::Right && IsCtrlOnly(event->butons)) RemoveAllCommands();
    return kNotHandled;
}

// One command

void CBlockCommandInfoTreeNode::Register() {
    REGISTER_TOOL_CLASS(CBlockCommandInfoTreeNode, CDefaultVarTreeNode, kEditorClassFlags);
}

int CBlockCommandInfoTreeNode::InitInstance() {
    if (const int result = CDefaultVarTreeNode::InitInstance()) return result;
    return BuildItemRow(*this, "command", "EEventCommand") ? 0 : -1;
}

void CBlockCommandInfoTreeNode::Update() {
    // Without a command the value pointer becomes null and the base Update leaves the text alone.
    BindIdRow(*this, command ? &command->id : nullptr);
    CDefaultVarTreeNode::Update();
}

void CBlockCommandInfoTreeNode::Expand() {
    BuildChildren();
    CDefaultVarTreeNode::Expand();
}

void CBlockCommandInfoTreeNode::BuildChildren() {
    if (!command || !TakePlaceholder(*this)) return;
    // Here the type name serves for both showing and editing, so var_type needs no setting by hand
    // as it does for the control name.
    AddValueRow(*this, "Formal Args", "XString", &command->argumentText);
}

int CBlockCommandInfoTreeNode::OnRemoveClick(CMouseEvent* event) {
    // Unlike a block's row, this one removes its command only when the click ends on the "-"
    // button itself.
    if (!event || PressedButton(event->butons) != Button::Left || event->cn_mouse_clicked_at != ib_remove.Get()) {
        return kNotHandled;
    }
    if (auto* list = dynamic_cast<CBlockCommandsInfoTreeNode*>(parent)) list->RemoveCommand(command);
    return kNotHandled;
}
