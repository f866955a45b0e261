// The Forms tree in step with the form manager's forms, and the chooser of the shown form.

#include "cl/Quib/ui_support/FormsTree.h"

#include "Quib/Controls/DispatchScope.h"
#include "cl/Quib/ui_support/BlockNodes.h"
#include "cl/Quib/ui_support/ControlNodes.h"
#include "cl/Quib/ui_support/EditorNodes.h"
#include "cl/Quib/ui_support/FontNodes.h"
#include "cl/Quib/ui_support/ListRows.h"
#include "cl/Quib/ui_support/PropertyNodes.h"
#include "cl/Quib/ui_support/TransitionNodes.h"
#include "cl/Quib/ui_support/UIEditorControl.h"
#include "cl/ui/CFormManager.h"
#include "cl/ui/ControlTypes.h"
#include "cl/ui/base/CForm.h"

namespace {

constexpr TColor32 kFormRowColor = 0xff1f1f1f;

/// One group of rows under a form row, bound to a part of the live form when it is made. Its item rows are made at once
/// by `fill`, or at its first opening; the control rows are made once every group stands.
struct FormGroup {
    // Picks both the existing row in BuildFormNode and the class to create, so it must name the
    // type that `bind` and `fill` cast to without a check.
    const char* className;
    const char* itemClass;
    // Called only for a group row that has just been made; a row that is rebuilt keeps its
    // binding.
    void (*bind)(CTreeNode& group, CForm& form);
    // Null for a group whose item rows BuildFormNode does not make through the table.
    void (*fill)(CTreeNode& group, CForm& form) = nullptr;
};

void BindFonts(CTreeNode& group, CForm& form) {
    static_cast<CUIFontsInfoTreeNode&>(group).form = &form;
}

void FillFonts(CTreeNode& group, CForm& form) {
    for (CNamedFont* font : form.fonts) static_cast<CUIFontsInfoTreeNode&>(group).AddFontNode(font);
}

void BindTransitions(CTreeNode& group, CForm& form) {
    auto& transitions = static_cast<CTransitionsInfoTreeNode&>(group);
    transitions.form = &form;
    transitions.transitions = &form.GetTransitions();
}

void BindBlocks(CTreeNode& group, CForm& form) {
    static_cast<CBlocksInfoTreeNode&>(group).form = &form;
}

void BindControls(CTreeNode& group, CForm& form) {
    static_cast<CControlsInfoTreeNode&>(group).form = &form;
}

/// In the order in which they stand under the form row. The control rows come once all four groups stand.
constexpr FormGroup kFormGroups[] = {
    {CUIFontsInfoTreeNode::kClassName, CUIFontInfoTreeNode::kClassName, BindFonts, FillFonts},
    {CTransitionsInfoTreeNode::kClassName, CTransitionInfoTreeNode::kClassName, BindTransitions},
    {CControlsInfoTreeNode::kClassName, CControlInfoTreeNode::kClassName, BindControls},
    {CBlocksInfoTreeNode::kClassName, CBlockInfoTreeNode::kClassName, BindBlocks},
};

/// The first row below `from`, depth first, for which `matches` holds.
template <class Row, class Predicate>
Row* FindRowBelow(const CBaseControl* from, const Predicate& matches) {
    // A tree without a root gives no row instead of a crash, so callers may pass the root
    // unchecked.
    if (!from) return nullptr;
    for (CBaseControl* child : from->children) {
        auto* node = dynamic_cast<CTreeNode*>(child);
        // Children that are no tree rows, such as buttons and boxes, are skipped with all that
        // lies in them.
        if (!node) continue;
        // A row of the right class that does not match is still searched below, so rows of one
        // class may be nested.
        if (auto* row = dynamic_cast<Row*>(node); row && matches(*row)) return row;
        if (Row* found = FindRowBelow<Row>(node, matches)) return found;
    }
    return nullptr;
}

}  // namespace

// The part

void FormsTreeUpkeep::FillFormsTree() {
    // Clears the rows and the chooser's entries together, because AddFormRow makes one of each per
    // form. Refilling only one of the two would list forms twice in the other.
    if (!g_pFormManager || !m_panel.fp_tv_forms || !m_panel.fp_tv_forms->root) return;
    const DispatchScope scope;
    m_panel.fp_tv_forms->root->DestroyChildren(CTreeNode::kClassName);
    if (CComboBox* chooser = m_panel.fp_cb_select_form; chooser && chooser->popup) {
        chooser->popup->DestroyChildren(CComboBoxPopUpWindowItem::kClassName);
    }
    for (CForm* form : g_pFormManager->GetForms()) {
        // A null form or a failed row ends the fill, and the forms after it stay unlisted.
        if (!form || !AddFormRow(*form)) return;
    }
}

bool FormsTreeUpkeep::AddFormRow(CForm& form) {
    auto* row = CreateRow<CFormInfoTreeNode>(m_panel.fp_tv_forms->root);
    if (!row) return false;
    row->form = &form;
    BindRow(*row, &form);
    if (auto* own = CreateRow<CProperyGroupInfoTreeNode>(row)) {
        own->caption.text = "Form Propertys";
        own->group = &form.properties;
    }
    if (CComboBox* chooser = m_panel.fp_cb_select_form; chooser && chooser->popup) {
        CComboBoxPopUpWindowItem* entry = chooser->AddItem(form.name.c_str());
        if (!entry) return false;
        // DropRemovedForms finds the entries of removed forms by this address, not by the name
        // shown.
        entry->user_data = &form;
    }
    row->caption.text = form.name.c_str();
    if (row->draw_object) row->draw_object->window_color = kFormRowColor;
    BuildFormNode(row, &form);
    return true;
}

// Serves new and existing form rows alike: a missing group is created and bound, while an existing
// one is closed and emptied. Either way the item rows are then made from the form's present
// content.
void FormsTreeUpkeep::BuildFormNode(CFormInfoTreeNode* row, CForm* form) {
    if (!row || !form) return;
    const DispatchScope scope;
    CControlsInfoTreeNode* controls = nullptr;
    for (const FormGroup& kind : kFormGroups) {
        auto* group = dynamic_cast<CTreeNode*>(row->FindChild(nullptr, kind.className));
        if (!group) {
            if (!(group = CreateRow(kind.className, row))) return;
            kind.bind(*group, *form);
        } else {
            // A group that was opened before may have lost its placeholder. It gets one back
            // before it is closed, and the check keeps it from getting a second.
            if (!HasPlaceholder(*group)) AddPlaceholder(*group);
            if (group->expanded) group->Collapse();
        }
        group->DestroyChildren(kind.itemClass);
        if (kind.fill) kind.fill(*group, *form);
        // The cast succeeds only for the Controls group, so the variable stays null until that
        // group comes up and keeps it afterwards. Passing it on spares AddControlNode a search of
        // the tree for every control.
        if (!controls) controls = dynamic_cast<CControlsInfoTreeNode*>(group);
    }
    for (CControl* control : form->GetControls()) {
        if (!control) break;
        // Each new row is moved before the others, so the rows stand in reverse order: controls A,
        // B, C are listed as C, B, A.
        m_panel.AddControlNode(control, controls);
    }
}

void FormsTreeUpkeep::RebuildFormNode(CForm* form) {
    // A form without a row is fine here, since BuildFormNode returns at once on a null row.
    BuildFormNode(m_panel.FindFormNode(form), form);
}

void FormsTreeUpkeep::SetFormNodesHidden(int mode) {
    if (!m_panel.fp_tv_forms || !m_panel.fp_tv_forms->root) return;
    for (auto* row : m_panel.fp_tv_forms->root->ChildrenOf<CFormInfoTreeNode>()) {
        // The toggle works row by row: with one row hidden and one shown, mode 2 swaps them.
        const bool hide = mode == 0 ? true : mode == 1 ? false : !row->Is(ControlState::hidden);
        row->state_flags.Set(ControlState::hidden, hide);
    }
}

void FormsTreeUpkeep::DropRemovedForms() {
    if (!m_panel.fp_tv_forms || !m_panel.fp_tv_forms->root) return;
    const DispatchScope scope;
    // A form that has gone is known by its address alone.
    for (auto* row : m_panel.fp_tv_forms->root->ChildrenOf<CFormInfoTreeNode>()) {
        if (!row->form || CUIEditorControl::IsLiveForm(row->form)) continue;
        // The panel lets go of the form and the row is unselected before the row is destroyed, so
        // that neither the editor nor the selection is left on it.
        m_panel.ItemGoing(row->form, nullptr);
        row->Unselect();
        DestroyControl(row);
    }
    if (CComboBox* chooser = m_panel.fp_cb_select_form; chooser && chooser->popup) {
        for (auto* entry : chooser->popup->ChildrenOf<CComboBoxPopUpWindowItem>()) {
            // Entries that carry no form are kept.
            if (entry->user_data && !CUIEditorControl::IsLiveForm(static_cast<CForm*>(entry->user_data)))
                DestroyControl(entry);
        }
    }
}

// The face's share

CFormInfoTreeNode* CUIEditorControl::FindFormNode(const CForm* form, CTreeView* tree) const {
    if (!tree) tree = fp_tv_forms;
    // Only addresses are compared and the form is never read, so a form that has already been
    // freed can still be looked up.
    return tree ? FindRowBelow<CFormInfoTreeNode>(tree->root.Get(),
                                                  [&](const CFormInfoTreeNode& row) { return row.form == form; })
                : nullptr;
}

CControlInfoTreeNode* CUIEditorControl::FindControlNode(const CControl* control, CTreeView* tree) const {
    if (!tree) tree = fp_tv_forms;
    return tree ? FindRowBelow<CControlInfoTreeNode>(
                      tree->root.Get(), [&](const CControlInfoTreeNode& row) { return row.control == control; })
                : nullptr;
}

CForm* CUIEditorControl::GetNodeForm(const CTreeNode* row) const {
    // The outermost form row decides, also when it is bound to no form.
    const CFormInfoTreeNode* outermost = nullptr;
    // The walk goes on to the top instead of stopping at the first form row, each one found
    // replacing the one below it.
    for (const CBaseControl* above = row; above; above = above->parent) {
        if (auto* formRow = dynamic_cast<const CFormInfoTreeNode*>(above)) outermost = formRow;
    }
    if (outermost) return outermost->form;
    // Rows under no form row count as the shown form's while the Selected page is active; on other
    // pages they have no form.
    return pg_selected && GetActivePage() == pg_selected.Get() ? GetCurrentForm() : nullptr;
}

void CUIEditorControl::AddControlNode(CControl* control, CControlsInfoTreeNode* controlsRow) {
    if (!control || !control->form) return;
    // Callers that have the Controls row at hand pass it; otherwise it is looked up through the
    // row of the control's form. With no such row the control is not listed.
    if (!controlsRow) {
        CFormInfoTreeNode* formRow = FindFormNode(control->form);
        controlsRow =
            formRow
                ? dynamic_cast<CControlsInfoTreeNode*>(formRow->FindChild(nullptr, CControlsInfoTreeNode::kClassName))
                : nullptr;
        if (!controlsRow) return;
    }
    // Adding a control that is already listed changes nothing, so repeated calls make no second
    // row.
    if (controlsRow->FindControlNode(control)) return;
    auto* row = CreateRow<CControlInfoTreeNode>(controlsRow);
    if (!row) return;
    row->group = &control->properties;
    row->control = control;
    row->form = control->form;
    BindRow(*row, control);
    row->caption.text = ControlTypeKeyword(control->type);
    row->column_texts.AddString("XString");
    row->column_texts.AddString(control->name.c_str());
    MoveToFirstRow(*row);
}

void CUIEditorControl::RemoveControlNodes(CControl* control) {
    if (!control) return;
    const DispatchScope scope;
    // Must come while the control is still alive, as its form is read here, and before the rows
    // that show it are destroyed.
    ItemGoing(control->form, control);
    // A control can have a row in the Forms tree and another in the Selected tree, and both point
    // at it.
    for (CTreeView* tree : {fp_tv_forms.Get(), cp_sel_tv_sel.Get()}) {
        if (CControlInfoTreeNode* row = tree ? FindControlNode(control, tree) : nullptr) DestroyControl(row);
    }
}

void CUIEditorControl::OnFormReread(CForm* form) {
    if (!form) return;
    const DispatchScope scope;
    // The form's items have been freed already: whatever points into them lets go before any row is touched.
    ItemGoing(form, nullptr);
    RebuildFormNode(form);
    // The selection is dropped only when the shown form was reread; rereading another form leaves
    // it alone.
    if (form == GetCurrentForm()) {
        ClearPendingSelection();
        ClearSelection();
    }
}

void CUIEditorControl::OnFormShown(CForm* form) {
    const DispatchScope scope;
    if (se_ae) se_ae->text.text.Clear();
    if (fp_cb_select_form) fp_cb_select_form->text.text = form ? form->name.c_str() : "NULL";
    if (!form) return;
    // While this flag is set, as during a transition's preview, the form's present values are not
    // stored as its script values.
    if (!g_GUIModeFlags.Has(GUIMode::keep_script_values)) form->StoreScriptProperties();
    CFormInfoTreeNode* row = FindFormNode(form);
    if (!row) return;
    // The order matters: all form rows are hidden first, then the shown form's row is brought
    // back. The other way round it would vanish with the rest.
    if (cp_options_hide_inactive && cp_options_hide_inactive->IsChecked()) SetFormNodesHidden(0);
    row->state_flags.Clear(ControlState::hidden);
    if (fp_tv_forms) fp_tv_forms->SelectNode(row, true);
    ClearSelection();
}

void CUIEditorControl::OnFormChosen(CBaseControl* item) {
    if (!item || !g_pFormManager) return;
    // The form is found by the entry's caption, which AddFormRow filled with the form's name.
    g_pFormManager->ActivateForm(item->caption.text.c_str());
    // The row is looked up from the form that is current after the call, not from the chosen
    // entry, so the tree follows what is really shown.
    if (fp_tv_forms) fp_tv_forms->SelectNode(FindFormNode(GetCurrentForm()), true);
}

void CUIEditorControl::OnOptionChanged(CCheckBox* box) {
    if (!box || box->GetCheckState() == TCheckBoxState::grayed) return;
    const bool checked = box->IsChecked();
    if (box == cp_options_hot_spot.Get()) {
        g_GUIModeFlags.Set(GUIMode::editor_option, checked);
    } else if (box == cp_options_hide_inactive.Get()) {
        // Unchecking shows all rows and is done. Checking hides them all, so the current form's
        // row has to be shown and selected again below.
        SetFormNodesHidden(checked ? 0 : 1);
        if (!checked) return;
        if (CFormInfoTreeNode* row = FindFormNode(GetCurrentForm())) {
            row->state_flags.Clear(ControlState::hidden);
            if (fp_tv_forms) fp_tv_forms->SelectNode(row, true);
        }
    }
}
