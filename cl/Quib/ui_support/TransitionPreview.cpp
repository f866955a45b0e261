// The transition preview: checked transition rows, or the transition of the selected row, animate the current form's
// live values on the panel's clock, and the form's script values come back when the preview ends.

#include "Quib/Controls/DispatchScope.h"
#include "base/Format.h"
#include "cl/Quib/ui_support/FormNodes.h"
#include "cl/Quib/ui_support/TransitionNodes.h"
#include "cl/Quib/ui_support/UIEditorControl.h"
#include "cl/ui/base/CForm.h"

namespace {

constexpr int kSliderMax = 100;

bool IsPreviewing() {
    return g_GUIModeFlags.Has(GUIMode::keep_script_values);
}

/// The transition row that `row` lies in, below its tree.
CTransitionInfoTreeNode* EnclosingTransitionRow(const CBaseControl* row) {
    for (const CBaseControl* above = row ? row->parent : nullptr; above; above = above->parent) {
        if (dynamic_cast<const CTreeView*>(above) || !dynamic_cast<const CTreeNode*>(above)) return nullptr;
        if (auto* transition = dynamic_cast<const CTransitionInfoTreeNode*>(above)) {
            return const_cast<CTransitionInfoTreeNode*>(transition);
        }
    }
    return nullptr;
}

}  // namespace

void CUIEditorControl::UpdateTransitionPreview(CBaseControl* row, TEventCode code) {
    const DispatchScope scope;
    const bool wasOn = IsPreviewing();
    g_GUIModeFlags.Clear(GUIMode::keep_script_values);
    CForm* form = GetCurrentForm();
    if (!form) return;
    const auto endPreview = [&] {
        if (wasOn) form->RestoreScriptProperties();
    };
    if (!row) return endPreview();
    sel_transitions.RemoveAll();
    // Only a page ends the preview outright; a transition row that was checked or unchecked chooses anew.
    if (code == kOtherPreviewChange && !dynamic_cast<CTransitionInfoTreeNode*>(row)) return endPreview();

    CFormInfoTreeNode* formRow = FindFormNode(form);
    if (!formRow || !fp_tv_forms) return endPreview();
    const CTreeNode* selected = fp_tv_forms->selected_node;
    if (selected && !selected->IsChildOf(formRow)) return endPreview();
    CBaseControl* group = formRow->FindChild("Transitions", nullptr);
    if (!group) return endPreview();

    const CTransitionInfoTreeNode* anchor = nullptr;
    for (auto* transitionRow : group->ChildrenOf<CTransitionInfoTreeNode>(ChildOrder::LastToFirst)) {
        if (transitionRow == selected) anchor = transitionRow;
        if (transitionRow->check_state == TCheckBoxState::checked && transitionRow->transition) {
            sel_transitions.Add(transitionRow->transition);
        }
    }
    if (sel_transitions.IsEmpty() && !anchor) {
        const CTreeView* tree = GetActiveTree();
        if (!tree) return endPreview();
        anchor = EnclosingTransitionRow(tree->selected_node);
    }
    if (sel_transitions.IsEmpty() && anchor && anchor->transition) sel_transitions.Add(anchor->transition);

    if (status_bar) status_bar->text.text = Format("Selected [%d] Transitions", sel_transitions.Count());
    if (!sel_transitions.IsEmpty()) {
        if (!wasOn) form->StoreScriptProperties();
        g_GUIModeFlags.Set(GUIMode::keep_script_values);
    }
    if (wasOn && !IsPreviewing()) endPreview();
    UpdatePreviewLength();
    preview_timer.Reset();
    preview_timer.Pause();
    preview_time = 0.0f;
}

void CUIEditorControl::UpdatePreviewLength() {
    preview_length = 0.0f;
    for (const FormTransition* transition : sel_transitions.Reversed()) {
        if (transition->duration > preview_length) preview_length = transition->duration;
    }
}

void CUIEditorControl::EndPreviewWhenEmpty(bool wasPreviewing) {
    if (wasPreviewing && sel_transitions.IsEmpty() && IsPreviewing()) {
        g_GUIModeFlags.Clear(GUIMode::keep_script_values);
        if (CForm* form = GetCurrentForm()) form->RestoreScriptProperties();
        preview_length = 0.0f;
    }
}

void CUIEditorControl::StepTransitionPreview() {
    if (!IsPreviewing()) return;
    const CForm* form = GetCurrentForm();
    float time = preview_time;
    if (!preview_timer.IsPaused()) {
        preview_timer.Update(0);
        time = preview_time = preview_timer.GetTime();
    }
    if (time > preview_length) {
        if (!preview_timer.IsPaused()) preview_timer.Pause();
        time = preview_length;
    }
    // A shorter transition is stretched over the longest one.
    const float fraction = preview_length == 0.0f ? time : time / preview_length;
    if (form) {
        for (const FormTransition* transition : sel_transitions) {
            for (const FormAction* action : transition->actions) {
                if (action->scriptName.IsEmpty()) continue;
                const CControl* control = form->FindControl(Lookup::Quiet, action->scriptName.c_str());
                if (!control) continue;
                for (const CProperty* from : action->fromValues) {
                    const CProperty* to = action->toValues.FindProperty(from->name, Lookup::Quiet);
                    CProperty* live = control->properties.FindProperty(from->name, Lookup::Quiet);
                    if (to && live) live->Interpolate(fraction, *from, *to);
                }
            }
        }
    }
    if (sb_slider && (!sb_slider->scroller || sb_slider->scroller->press_point == kNoPressPoint)) {
        sb_slider->min = 0;
        sb_slider->max = kSliderMax;
        sb_slider->value = Truncate(fraction * kSliderMax);
    }
}

int CUIEditorControl::OnTransitionCheckChanged(CTreeNode* row) {
    if (row && row->IsClass(CTransitionInfoTreeNode::kClassName)) UpdateTransitionPreview(row, kOtherPreviewChange);
    return 0;
}

void CUIEditorControl::OnEditorToValue(CBaseControl* editor) {
    values.OnEditorToValue(editor);
    CTreeNode* edited = values.prop_editors.edited_node;
    if (auto* actionRow = dynamic_cast<CActionInfoTreeNode*>(edited)) actionRow->KeepTargetName();
    if (edited && (edited->IsClass(CTransitionInfoTreeNode::kClassName) || EnclosingTransitionRow(edited))) {
        UpdatePreviewLength();
    }
}
