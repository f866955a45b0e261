// What the panel does in every frame: it follows the running game and keeps the open editor over its row.

#include "Quib/Controls/DispatchScope.h"
#include "base/Format.h"
#include "cl/Quib/QXControls/xCVarCheckBox.h"
#include "cl/Quib/ui_support/ControlNodes.h"
#include "cl/Quib/ui_support/PropertyNodes.h"
#include "cl/Quib/ui_support/UIEditorControl.h"
#include "cl/Quib/ui_support/UIPropEditors.h"
#include "cl/core/Variables.h"
#include "cl/ui/base/CForm.h"

namespace {

constexpr int kChooserMargins = 6;
constexpr int kEditorOverlap = 2;  ///< above and below the row
/// Room for the buttons at the right end of the rows that have them.
constexpr int kRowButtonsRoom = 16;
constexpr int kFontRowButtonsRoom = 34;

}  // namespace

void CUIEditorControl::UpdateTree() {
    // Runs before the rows' own updates, which read their forms.
    forms_tree.DropRemovedForms();
    CPageControl::UpdateTree();
}

void CUIEditorControl::Update() {
    const DispatchScope scope;
    CPageControl::Update();
    if (CSelRootTreeNode* root = GetSelectionRoot(); root && root->changed) {
        // Cleared before the selection is applied, so a change reported meanwhile is not lost but
        // handled in the next frame.
        root->changed = false;
        SetSelection(&root->controls);
    }
    if (se_caret_label && se_ae) {
        const TPoint2D caret = se_ae->GetCharPos();
        se_caret_label->text.text = Format("%d:%d", caret.x, caret.y);
    }
    if (cp_options_hot_spot) {
        // The flag decides and the box only shows it, so a change made elsewhere appears here
        // within a frame.
        cp_options_hot_spot->check_box_state =
            g_GUIModeFlags.Has(GUIMode::editor_option) ? TCheckBoxState::checked : TCheckBoxState::unchecked;
    }
    if (fp_cb_select_form) {
        // Leaves the same gap on both sides plus the margins: with an area 300 wide and the box at
        // 4, the width is 300 - 8 - 6 = 286.
        const int width = GetClientRect(kClientArea).Width() - 2 * fp_cb_select_form->pos.x - kChooserMargins;
        fp_cb_select_form->SetSize(width, fp_cb_select_form->size.y);
    }
    PlaceValueEditor();
    if (const CForm* form = GetCurrentForm(); form && fp_cb_select_form)
        fp_cb_select_form->text.text = form->name.c_str();
    // The preview's strip shows only while a transition is previewed, over the Forms or the Selected page.
    const bool previewing = g_GUIModeFlags.Has(GUIMode::keep_script_values);
    const CPageControlPage* page = GetActivePage();
    const bool treePage = page && (page == pg_forms_page.Get() || page == pg_selected.Get());
    if (ctrl_bottom) ctrl_bottom->state_flags.Set(ControlState::hidden, !(previewing && treePage));
    preview.Step();
    FollowOptionVariables();
}

void CUIEditorControl::FollowOptionVariables() {
    if (cp_options_show_names && cp_options_show_rects) {
        const TCheckBoxState rects = cp_options_show_rects->GetCheckState();
        // Names can be chosen only while the rectangles are on; a grayed box leaves the state as
        // it was.
        if (rects != TCheckBoxState::grayed) cp_options_show_names->SetDisabled(rects == TCheckBoxState::unchecked);
    }
    if (cp_options_size_move) {
        const int mode = cl_ui_editor_sizemovemode->intValue;
        // The entry is selected only when it differs from the variable, so the choice is not made
        // again in every frame.
        if (cp_options_size_move->GetItemIndex(cp_options_size_move->GetSelectedItem()) != mode) {
            cp_options_size_move->SelectItem(cp_options_size_move->GetItem(mode));
        }
    }
}

CTreeView* CUIEditorControl::GetActiveTree() const {
    const CPageControlPage* page = GetActivePage();
    // The test for a null page is needed: without it, no active page would match a page reference
    // that is null as well.
    if (page && page == pg_forms_page.Get()) return fp_tv_forms;
    if (page && page == pg_selected.Get()) return cp_sel_tv_sel;
    return nullptr;
}

void CUIEditorControl::PlaceValueEditor() {
    // When both editors are set, `__ec` is the one that is placed.
    CBaseControl* editor = values.__ec ? static_cast<CBaseControl*>(values.__ec) : values.__pec;
    CTreeView* tree = GetActiveTree();
    CTreeNode* row = tree ? tree->selected_node.Get() : nullptr;
    if (!editor || !row || !tree->client_ctrl) return;
    CScrolledControl& client = *tree->client_ctrl;

    // In the client's content, which its `top_left` scrolls.
    const auto toContent = [&](const CBaseControl& control) {
        // Adding the scroll offset turns a visible position into a content position: a row seen at
        // 40 with the content scrolled by 100 lies at 140.
        return client.ScreenToClient(control.ClientToScreen({})) - client.GetClientOrigin() + client.top_left;
    };
    const int y = toContent(*row).y - kEditorOverlap;
    // The editor sticks out on both sides of the row: a row at 140 that is 20 high gets an editor
    // at 138 that is 24 high.
    const int height = (row->draw_object ? row->draw_object->size.y : row->size.y) + 2 * kEditorOverlap;
    int x = editor->pos.x;
    int width = editor->size.x;
    if (tree->header) {
        if (const CHeaderItem* valueColumn = tree->header->GetItem(2)) x = toContent(*valueColumn).x;
        // Reaches from the value column to the right edge: an area of 400 with the column at 150
        // gives 250, less 16 for a control's row or 34 for a font's. Without a header the editor
        // keeps its own x and width, less that room.
        width = client.GetClientRect(kClientArea).Width() - x;
    }
    if (row->IsClass(CControlInfoTreeNode::kClassName) || row->IsClass("CTransitionInfoTreeNode") ||
        row->IsClass("CActionInfoTreeNode")) {
        width -= kRowButtonsRoom;
    } else if (row->IsClass("CUIFontInfoTreeNode")) {
        width -= kFontRowButtonsRoom;
    }
    editor->SetPos(x, y);
    editor->SetSize(width, height);
}
