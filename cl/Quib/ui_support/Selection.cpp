// The Selected page: the controls that the design mode has selected, and the control under the pointer.

#include "Quib/Controls/DispatchScope.h"
#include "Quib/GUIShared/Toolkit.h"
#include "base/Format.h"
#include "cl/Quib/ui_support/ControlNodes.h"
#include "cl/Quib/ui_support/EditorNodes.h"
#include "cl/Quib/ui_support/PropertyNodes.h"
#include "cl/Quib/ui_support/UIEditorControl.h"
#include "cl/core/Variables.h"
#include "cl/ui/CFormManager.h"
#include "cl/ui/ControlTypes.h"
#include "cl/ui/base/CForm.h"

namespace {

/// What the desktop's hit test is asked to skip.
constexpr FindFlags kShownWindowsOnly = FindFlag::ShownOnly;

}  // namespace

CSelRootTreeNode* CUIEditorControl::GetSelectionRoot() const {
    return cp_sel_tv_sel ? dynamic_cast<CSelRootTreeNode*>(cp_sel_tv_sel->root.Get()) : nullptr;
}

void CUIEditorControl::SetSelection(const DesignControlList* controls) {
    const DispatchScope scope;
    if (cp_sel_tv_sel) {
        const CTreeNode* selected = cp_sel_tv_sel->selected_node;
        if (selected && selected->IsClass(CPropertyInfoTreeNode::kClassName)) sel_prop_name = selected->caption.text;
    }
    DetachValueEditors();

    // A copy, as the list may be the root's own, which is emptied below.
    DesignControlList selection;
    if (controls) selection = *controls;
    CSelRootTreeNode* root = GetSelectionRoot();
    if (root) {
        root->DestroyChildren(CControlInfoTreeNode::kClassName);
        root->DestroyChildren(CMSPropertyInfoTreeNode::kClassName);
        // The root keeps a multiple selection only while it is the shown one. Kept past it, the removal of one of its
        // controls would rebuild the page from that old selection in place of the control shown, or of none.
        if (selection.Count() < 2) root->controls.RemoveAll();
    }

    if (selection.Count() == 1) {
        CControl* control = selection.First();
        if (status_bar)
            status_bar->text.text = Format("Selected '%s' '%s'", ControlTypeKeyword(control->type), control->name);
        ShowSelectedControl(control, nullptr, true);
    } else if (selection.IsEmpty()) {
        if (status_bar) status_bar->text.text = "No Selection";
        if (root) root->caption.text = "no selection";
    } else {
        ShowMultiSelection(&selection);
        if (status_bar) status_bar->text.text = Format("Selected %d Items", selection.Count());
    }

    if (sel_prop_name.IsEmpty() || !(root = GetSelectionRoot())) return;
    CTreeNode* owner = root;
    if (auto* controlRow = dynamic_cast<CControlInfoTreeNode*>(root->FindChild(nullptr, CTreeNode::kClassName))) {
        if (!controlRow->expanded) controlRow->Expand();
        owner = controlRow;
    }
    if (auto* remembered =
            dynamic_cast<CTreeNode*>(owner->FindChild(sel_prop_name.c_str(), CPropertyInfoTreeNode::kClassName))) {
        cp_sel_tv_sel->SelectNode(remembered, true);
    }
}

void CUIEditorControl::ClearSelection() {
    const DesignControlList none;
    SetSelection(&none);
}

void CUIEditorControl::ShowSelectedControl(CControl* control, CForm* form, bool removeOldRows) {
    if (!control || !pg_selected) return;
    if (!form) {
        if (!g_pFormManager || !g_pFormManager->HasCurrentForm()) return;
        form = GetCurrentForm();
    }
    if (cp_options_auto_page && cp_options_auto_page->IsChecked()) SetActivePage(pg_selected);
    CSelRootTreeNode* root = GetSelectionRoot();
    if (!root) return;
    if (removeOldRows) root->DestroyChildren(CControlInfoTreeNode::kClassName);
    root->caption.text = "Selected";

    auto* row = CreateRow<CControlInfoTreeNode>(root);
    if (!row) return;
    row->column_texts.AddString("XString");
    row->column_texts.AddString("");
    row->group = &control->properties;
    row->control = control;
    row->form = form;
    BindRow(*row, control);
    row->caption.text = ControlTypeKeyword(control->type);
    // The design mode selects on the screen, so the row's own select button has nothing to do here.
    if (row->ib_select) row->ib_select->state_flags.Set(ControlState::hidden);
}

void CUIEditorControl::ShowControlUnderMouse(TPoint2D point, TButtonMask /*buttons*/) {
    if (!status_bar || cl_show_vkr_ui->intValue == 0) return;
    if (CBaseControl* desktop = g_toolkit.pDeskTopControl) {
        // Over a toolkit window, or off the desktop, nothing is named.
        if (desktop->FindControlAt(point, kShownWindowsOnly) != desktop) return;
    }
    const CControl* control = FindFormControlAt(point, 0);
    const std::string under = control ? Format("control [%s]", control->name) : std::string("[no control]");
    status_bar->text.text = Format("%dx%d - %s", point.x, point.y, under);
}

bool CUIEditorControl::ShowsPositionAndSize() const {
    return cp_options_ui_show_pos_size && cp_options_ui_show_pos_size->IsChecked();
}

void CUIEditorControl::ClearPendingSelection() {
    if (CSelRootTreeNode* root = GetSelectionRoot()) root->controls.RemoveAll();
}
