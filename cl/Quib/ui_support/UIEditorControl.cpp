// The form editor's face: what it registers, and the handlers of its own controls.

#include "cl/Quib/ui_support/UIEditorControl.h"

#include "Quib/Controls/DispatchScope.h"
#include "Quib/PropSystem/Registration.h"
#include "cl/Quib/QXControls/ClientClassTag.h"
#include "cl/Quib/ui_support/ControlNodes.h"
#include "cl/Quib/ui_support/EditorNodes.h"
#include "cl/Quib/ui_support/PropertyNodes.h"
#include "cl/Quib/ui_support/TransitionNodes.h"
#include "cl/core/Variables.h"
#include "cl/ui/CFormManager.h"
#include "cl/ui/base/CForm.h"
#include "cl/ui/base/FormSpace.h"

OBJ_WITH_PROPS_CPP_DECL(CUIEditorControl);

namespace {

/// Compares addresses only, so `control` may have been freed.
bool IsControlOfAnotherLiveForm(const CControl* control, const CForm* going) {
    if (!g_pFormManager) return false;
    for (const CForm* form : g_pFormManager->GetForms()) {
        if (form && form != going && form->GetControls().Contains(control)) return true;
    }
    return false;
}

}  // namespace

void CUIEditorControl::Register() {
    // The block rows show their event and command by these two.
    NamedValuesBuilder commands = NamedValuesBuilder::AddEnum("EEventCommand", sizeof(int32_t));
    for (int id = 0; id < static_cast<int>(EEventCommand::None); ++id) {
        if (const char* keyword = CForm::GetCommandName(static_cast<EEventCommand>(id))) commands.Add(keyword, id);
    }
    NamedValuesBuilder events = NamedValuesBuilder::AddEnum("EEvent", sizeof(int32_t));
    for (int id = 0; id < static_cast<int>(EEvent::None); ++id) {
        if (const char* keyword = CForm::GetBlockTypeName(static_cast<EEvent>(id))) events.Add(keyword, id);
    }

    REGISTER_TOOL_CLASS(CUIEditorControl, CPageControl, ECIF_GUI_TOOL)
        .Property("ctrl_bottom", &CUIEditorControl::ctrl_bottom)
        .Property("sb_slider", &CUIEditorControl::sb_slider)
        .Property("status_bar", &CUIEditorControl::status_bar)
        .Property("", &CUIEditorControl::bt_play)
        .Property("", &CUIEditorControl::bt_pause)
        .Property("", &CUIEditorControl::bt_stop)
        .Property("", &CUIEditorControl::bt_restore)
        .Property("", &CUIEditorControl::bt_draw_over)
        .Property("pg_forms_page", &CUIEditorControl::pg_forms_page)
        .Property("fp_ctrl_top", &CUIEditorControl::fp_ctrl_top)
        .Property("fp_tv_forms", &CUIEditorControl::fp_tv_forms)
        .Property("fp_cb_select_form", &CUIEditorControl::fp_cb_select_form)
        .Property("pg_options", &CUIEditorControl::pg_options)
        .Property("cp_options_ui_hl", &CUIEditorControl::cp_options_ui_hl)
        .Property("cp_options_ui_disable", &CUIEditorControl::cp_options_ui_disable)
        .Property("cp_options_ui_hide", &CUIEditorControl::cp_options_ui_hide)
        .Property("", &CUIEditorControl::cp_options_show_names)
        .Property("", &CUIEditorControl::cp_options_show_rects)
        .Property("", &CUIEditorControl::cp_options_lock_sel)
        .Property("cp_options_ui_show_pos_size", &CUIEditorControl::cp_options_ui_show_pos_size)
        .Property("", &CUIEditorControl::cp_options_auto_page)
        .Property("", &CUIEditorControl::cp_options_hot_spot)
        .Property("", &CUIEditorControl::cp_options_hide_inactive)
        .Property("", &CUIEditorControl::cp_options_undo)
        .Property("", &CUIEditorControl::cp_options_auto_save)
        .Property("", &CUIEditorControl::cp_options_size_move_label)
        .Property("", &CUIEditorControl::cp_options_size_move)
        .Property("pg_selected", &CUIEditorControl::pg_selected)
        .Property("cp_sel_tv_sel", &CUIEditorControl::cp_sel_tv_sel)
        .Property("pg_script", &CUIEditorControl::pg_script)
        .Property("se_ae", &CUIEditorControl::se_ae)
        .Property("", &CUIEditorControl::se_ctrl_bottom)
        .Property("", &CUIEditorControl::se_caret_label)
        .Property("", &CUIEditorControl::se_bt_load)
        .Property("", &CUIEditorControl::se_bt_save)
        .Property("", &CUIEditorControl::se_bt_get)
        .Property("", &CUIEditorControl::se_bt_set)
        .Property("__pec", &CUIEditorControl::values, &ValueEditing::__pec)
        .Property("__ec", &CUIEditorControl::values, &ValueEditing::__ec)
        .Handler(EV_VDE_EDITOR_TO_VALUE, &CUIEditorControl::OnOwnEditorToValue);
}

void CUIEditorControl::OnDestroy() {
    // The forms may have gone before the toolkit, so nothing is written back.
    values.DiscardValueEditors();
    preview.sel_transitions.RemoveAll();
    values.prop_editors.RemoveAll();
    CPageControl::OnDestroy();
}

// What the panel hears of

int CUIEditorControl::OnRecreateImages(CBaseEvent* event) {
    values.prop_editors.RecreateEditorImages(*this);
    return CPageControl::OnRecreateImages(event);
}

int CUIEditorControl::OnAnyObjectDestroying(CBaseEvent* event) {
    const auto* dying = event ? dynamic_cast<const CBaseControl*>(event->sender) : nullptr;
    // A row's children do not tell the panel of their end, as they leave it together with their row.
    const CTreeNode* edited = values.prop_editors.edited_node;
    if (dying && edited && IsInRow(edited, dying)) values.LetGoOfDyingRow();
    for (CTreeView* tree : {fp_tv_forms.Get(), cp_sel_tv_sel.Get()}) {
        if (dying && tree && IsInRow(tree->selected_node, dying) && tree->selected_node != dying) {
            tree->SelectNode(nullptr, false);
        }
    }
    if (dying) {
        values.prop_editors.RemoveUIEditor(dying);
        values.prop_editors.RemoveVarEditor(dying);
    }
    return CPageControl::OnAnyObjectDestroying(event);
}

void CUIEditorControl::OnDeActivatePage(CPageControlPage* page) {
    DetachValueEditors();
    UpdateTransitionPreview(page, TransitionPreview::kOtherChange);
    CPageControl::OnDeActivatePage(page);
}

int CUIEditorControl::OnTreeSelect(CTreeNode* row) {
    if (row) OnNodeSelected(row);
    UpdateTransitionPreview(row, EV_THIS_CONTROL_SELECT_ITEM);
    return 0;
}

int CUIEditorControl::OnTreeDeselect(CTreeNode* row) {
    DetachValueEditors();
    UpdateTransitionPreview(row, EV_THIS_CONTROL_DESELECT_ITEM);
    return 0;
}

int CUIEditorControl::OnOwnEditorToValue(CBaseControl* editor) {
    OnEditorToValue(editor);
    return 0;
}

int CUIEditorControl::OnNodeExpandedOrCollapsed(CTreeNode* row) {
    // An edit inside a row that opens or closes is finished: its editors close, which stores the script values. The
    // edited row is not hidden, as nothing would show it again when the row around it opens. The edited row itself
    // may open and close under its editor.
    const CTreeNode* edited = values.prop_editors.edited_node;
    if (row && values.IsOpen() && edited && edited->IsChildOf(row)) DetachValueEditors();
    return 0;
}

// What is about to be freed

void CUIEditorControl::ItemGoing(CForm* form, const void* item) {
    const DispatchScope scope;
    // A whole form's items may have been freed already, so nothing of them is read: only addresses are compared.
    const bool formGoes = form && !item;
    const auto isGoing = [&](const CBaseControl* row) {
        for (; row; row = row->parent) {
            const void* bound = BoundItem(row);
            if (bound && (bound == item || (formGoes && bound == form))) return true;
        }
        return false;
    };
    const CTreeNode* edited = values.prop_editors.edited_node;
    if (values.IsOpen() && (!edited || isGoing(edited) || (formGoes && values.prop_editors.edited_form == form))) {
        values.DiscardValueEditors();
    }
    if (formGoes && values.prop_editors.edited_form == form) values.prop_editors.edited_form = nullptr;
    for (CTreeView* tree : {fp_tv_forms.Get(), cp_sel_tv_sel.Get()}) {
        if (tree && isGoing(tree->selected_node)) tree->SelectNode(nullptr, false);
    }

    if (CSelRootTreeNode* root = GetSelectionRoot()) {
        // Which form a selected control belongs to cannot be asked once it may have been freed. One that another form
        // still lists is alive, and a form that is cleared or read again leaves the selection of another one as it was.
        const int before = root->controls.Count();
        if (formGoes) {
            for (CControl* control : root->controls.Reversed()) {
                if (!IsControlOfAnotherLiveForm(control, form)) root->controls.Remove(control);
            }
        } else {
            while (root->controls.Remove(static_cast<const CControl*>(item))) {
            }
        }
        if (root->controls.Count() != before) root->changed = true;
        for (auto* row : root->ChildrenOf<CControlInfoTreeNode>()) {
            if (isGoing(row) || (formGoes && row->form == form)) DestroyControl(row);
        }
    }

    if (formGoes) {
        preview.ForgetAll();
    } else {
        preview.Forget(static_cast<const FormTransition*>(item));
    }
}

// The handlers of the panel's own controls

int CUIEditorControl::OnSliderChanged() {
    preview.OnSliderChanged();
    return 0;
}

int CUIEditorControl::OnPreviewButton(CMouseEvent* event) {
    if (!event || PressedButton(event->butons) != Button::Left) return kNotHandled;
    return preview.OnButton(event->cn_mouse_clicked_at) ? 0 : kNotHandled;
}

int CUIEditorControl::OnTransitionCheckChanged(CTreeNode* row) {
    if (row && row->IsClass(CTransitionInfoTreeNode::kClassName))
        UpdateTransitionPreview(row, TransitionPreview::kOtherChange);
    return 0;
}

void CUIEditorControl::OnEditorToValue(CBaseControl* editor) {
    values.OnEditorToValue(editor);
    CTreeNode* edited = values.prop_editors.edited_node;
    if (auto* actionRow = dynamic_cast<CActionInfoTreeNode*>(edited)) actionRow->KeepTargetName();
    preview.OnRowEdited(edited);
}

int CUIEditorControl::OnFormComboSelected() {
    if (!g_pFormManager || !fp_cb_select_form) return 0;
    g_pFormManager->ActivateForm(fp_cb_select_form->text.text.c_str());
    if (fp_tv_forms) fp_tv_forms->SelectNode(FindFormNode(GetCurrentForm()), true);
    return 0;
}

int CUIEditorControl::OnFormPopupItemChosen(CBaseControl* item) {
    if (item && fp_cb_select_form && item->IsClass(CComboBoxPopUpWindowItem::kClassName) &&
        item->parent == fp_cb_select_form->popup.Get()) {
        OnFormChosen(item);
    }
    return 0;
}

int CUIEditorControl::OnOptionCheckChanged(CBaseControl* box) {
    if (auto* checkBox = dynamic_cast<CCheckBox*>(box)) OnOptionChanged(checkBox);
    return 0;
}

int CUIEditorControl::OnSizeMoveModeSelected() {
    if (!cp_options_size_move) return 0;
    cl_ui_editor_sizemovemode->SetInt(cp_options_size_move->GetItemIndex(cp_options_size_move->GetSelectedItem()));
    return 0;
}

CControl* CUIEditorControl::FindFormControlAt(TPoint2D point, int flags) {
    const CForm* form = GetCurrentForm();
    if (!form) return nullptr;
    const platform::Point inForm = UI_ScreenToForm({point.x, point.y});
    return form->FindControlAt(inForm, Flags<AlsoFind>(static_cast<AlsoFind>(flags)));
}

CForm* CUIEditorControl::GetCurrentForm() {
    return g_pFormManager ? g_pFormManager->GetCurrentForm() : nullptr;
}

bool CUIEditorControl::IsLiveForm(const CForm* form) {
    return form && g_pFormManager && g_pFormManager->GetForms().Contains(form);
}
