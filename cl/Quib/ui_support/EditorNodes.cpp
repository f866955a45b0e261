/*
 * Supplies the common parts of the editor's rows: making them, filling them on first opening,
 * placing buttons and choosers, showing a typed value and letting go of a freed item. A
 * placeholder child with a fixed caption marks a row whose children are still to be built, and
 * that caption is the only record of the state. Rows are matched to items by address through
 * `user_data`, so a row has to be bound before ReleaseRowsOf can find it.
 */
#include "cl/Quib/ui_support/EditorNodes.h"

#include "Quib/Controls/Button.h"
#include "Quib/Controls/DispatchScope.h"
#include "Quib/Controls/TreeView.h"
#include "Quib/PropSystem/Registration.h"
#include "Quib/PropSystem/TypesList.h"
#include "cl/Quib/QXControls/ClientClassTag.h"
#include "cl/Quib/ui_support/UIEditorControl.h"

OBJ_WITH_PROPS_CPP_DECL(CDefaultVarTreeNode);

namespace {

constexpr int kComboMargin = 6;

}  // namespace

CTreeNode* CreateRow(const char* className, CTreeNode* parent) {
    auto* row = dynamic_cast<CTreeNode*>(CreateControl(className, parent));
    // The tree link is set apart from the control parent that CreateControl was given. Null is
    // also returned when the class is not a tree node.
    if (row) row->parent_node = parent;
    return row;
}

bool IsInRow(const CBaseControl* control, const CBaseControl* row) {
    return control && row && (control == row || control->IsChildOf(row));
}

CUIEditorControl* FindPanel(const CBaseControl* control) {
    // The climb starts at the parent, so a panel passed in does not find itself.
    for (CBaseControl* above = control ? control->parent : nullptr; above; above = above->parent) {
        if (auto* panel = dynamic_cast<CUIEditorControl*>(above)) return panel;
    }
    return nullptr;
}

bool AddPlaceholder(CTreeNode& row) {
    CTreeNode* placeholder = CreateRow(CTreeNode::kClassName, &row);
    if (placeholder) placeholder->caption.text = kPlaceholderCaption;
    return placeholder != nullptr;
}

bool HasPlaceholder(const CTreeNode& row) {
    return row.FindChild(kPlaceholderCaption, CTreeNode::kClassName) != nullptr;
}

bool TakePlaceholder(CTreeNode& row) {
    if (!HasPlaceholder(row)) return false;
    // Rows added before the first opening go along with the placeholder. The caller then rebuilds
    // from the item list, so such an item does not appear twice.
    row.DestroyChildren(CTreeNode::kClassName);
    return true;
}

CImageButton* AddRowButton(CTreeNode& row, const RowButtonLook& look) {
    return row.draw_object ? AddButtonOn(*row.draw_object, look) : nullptr;
}

CImageButton* AddButtonOn(CBaseControl& parent, const RowButtonLook& look) {
    auto* button = parent.CreateChild<CImageButton>();
    if (!button) return nullptr;
    button->SetSize(look.width, button->size.y);
    if (look.docked) button->SetAlign(TAlign::right);
    // Tinting can only set bits: a button colour of 0xff202020 OR-ed with 0xffc0c07f gives
    // 0xffe0e07f.
    button->window_color = look.tinted ? button->window_color | look.color : look.color;
    if (look.caption) button->caption.text = look.caption;
    if (look.image && button->im_default) {
        button->im_default->SetFileName(look.image);
        button->im_default->align = kStretched;
    }
    return button;
}

CComboBox* AddRowCombo(CTreeNode& row, TColor32 color) {
    CComboBox* combo = AddRowCombo(row);
    if (combo) combo->window_color = color;
    return combo;
}

CComboBox* AddRowCombo(CTreeNode& row) {
    if (!row.draw_object) return nullptr;
    auto* combo = row.draw_object->CreateChild<CComboBox>();
    if (!combo) return nullptr;
    combo->SetAlign(TAlign::right);
    combo->draw_flags.Clear(ControlDraw::border);
    combo->state_flags.Set(ControlState::read_only);
    // Nothing can be typed, so a click anywhere opens the list.
    combo->combo_box_flags.Set(ComboBoxFlag::drop_down);
    combo->caption.font.color = kColorBlack;
    return combo;
}

std::optional<int> RowComboWidth(const CTreeNode& row, const CBaseControl* button) {
    const CTreeView* tree = row.GetTreeView();
    const CHeaderItem* nameColumn = tree && tree->header ? tree->header->GetItem(0) : nullptr;
    if (!nameColumn || !tree->client_ctrl) return std::nullopt;
    // With a client area of 400, a first column of 150 and a button of 16, the chooser gets 400 -
    // 150 - 6 - 16 = 228.
    int width = tree->client_ctrl->GetClientRect(kClientArea).Width() - nameColumn->size.x - kComboMargin;
    if (button) width -= button->size.x;
    return width;
}

void FitRowCombo(const CTreeNode& row, CComboBox* combo, const CBaseControl* button) {
    // No chooser, or a row outside a tree with a header, gives no width, and the size is left as
    // it is.
    const std::optional<int> width = combo ? RowComboWidth(row, button) : std::nullopt;
    if (width) combo->SetSize(*width, combo->size.y);
}

void ReleaseRowsOf(CTreeNode& list, const void* item, const char* rowClass) {
    const DispatchScope scope;
    // The panel is told first, while the rows still exist. The item is passed and compared as an
    // address only and is not read here.
    if (CUIEditorControl* panel = FindPanel(&list)) panel->ItemGoing(nullptr, item);
    for (auto* row : list.ChildrenOf<CTreeNode>(ChildOrder::LastToFirst)) {
        // The loop does not stop at the first match, so duplicate rows go too. A null item would
        // match every unbound row of the class; RemoveBlock and RemoveCommand return early on
        // null.
        if (!row->IsClass(rowClass) || BoundItem(row) != item) continue;
        row->Unselect();
        DestroyControl(row);
    }
}

void CDefaultVarTreeNode::Register() {
    REGISTER_TOOL_CLASS(CDefaultVarTreeNode, CTreeNode, kEditorClassFlags);
}

int CDefaultVarTreeNode::InitInstance() {
    if (const int result = CTreeNode::InitInstance()) return result;
    draw_object->window_color = kRowColor;
    return 0;
}

void CDefaultVarTreeNode::Update() {
    CTreeNode::Update();
    if (!IsVisible()) return;
    // The type is kept once found; a failed lookup is tried again at the next Update.
    if (!var_type && column_texts.Count() > 0) var_type = FindRegisteredType(column_texts.GetAt(0)->c_str());
    if (!var_type || !value_ptr) return;
    TSmartStr value;
    // The text is made afresh from the live value on each visible update, so changes made
    // elsewhere show up too.
    var_type->ValueToText(value_ptr, value);
    column_texts.SetString(1, value.c_str());
}
