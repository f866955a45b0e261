// The transition preview: checked transition rows, or the transition of the selected row, animate the current form's
// live values on the part's clock, and the form's script values come back when the preview ends.

#include "cl/Quib/ui_support/TransitionPreview.h"

#include "Quib/Controls/DispatchScope.h"
#include "base/Format.h"
#include "cl/Quib/ui_support/FormNodes.h"
#include "cl/Quib/ui_support/TransitionNodes.h"
#include "cl/Quib/ui_support/UIEditorControl.h"
#include "cl/ui/base/CForm.h"

namespace {

constexpr int kSliderMax = 100;
/// One step of the slider, as a share of the preview's length.
constexpr float kSliderPerCent = 0.01f;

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

TransitionPreview::TransitionPreview(CUIEditorControl& panel) : m_panel(panel) {
    preview_timer.Reset();
}

void TransitionPreview::Choose(CBaseControl* row, TEventCode code) {
    const DispatchScope scope;
    const bool wasOn = IsPreviewing();
    g_GUIModeFlags.Clear(GUIMode::keep_script_values);
    CForm* form = CUIEditorControl::GetCurrentForm();
    if (!form) return;
    const auto endPreview = [&] {
        if (wasOn) form->RestoreScriptProperties();
    };
    if (!row) return endPreview();
    sel_transitions.RemoveAll();
    // Only a page ends the preview outright; a transition row that was checked or unchecked chooses anew.
    if (code == kOtherChange && !dynamic_cast<CTransitionInfoTreeNode*>(row)) return endPreview();

    CFormInfoTreeNode* formRow = m_panel.FindFormNode(form);
    if (!formRow || !m_panel.fp_tv_forms) return endPreview();
    const CTreeNode* selected = m_panel.fp_tv_forms->selected_node;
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
        const CTreeView* tree = m_panel.GetActiveTree();
        if (!tree) return endPreview();
        anchor = EnclosingTransitionRow(tree->selected_node);
    }
    if (sel_transitions.IsEmpty() && anchor && anchor->transition) sel_transitions.Add(anchor->transition);

    if (m_panel.status_bar)
        m_panel.status_bar->text.text = Format("Selected [%d] Transitions", sel_transitions.Count());
    if (!sel_transitions.IsEmpty()) {
        if (!wasOn) form->StoreScriptProperties();
        g_GUIModeFlags.Set(GUIMode::keep_script_values);
    }
    if (wasOn && !IsPreviewing()) endPreview();
    UpdateLength();
    preview_timer.Reset();
    preview_timer.Pause();
    preview_time = 0.0f;
}

void TransitionPreview::UpdateLength() {
    preview_length = 0.0f;
    for (const FormTransition* transition : sel_transitions.Reversed()) {
        if (transition->duration > preview_length) preview_length = transition->duration;
    }
}

void TransitionPreview::OnRowEdited(const CTreeNode* row) {
    if (row && (row->IsClass(CTransitionInfoTreeNode::kClassName) || EnclosingTransitionRow(row))) UpdateLength();
}

void TransitionPreview::Forget(const FormTransition* transition) {
    const bool previewed = !sel_transitions.IsEmpty();
    while (sel_transitions.Remove(transition)) {
    }
    EndWhenEmpty(previewed);
}

void TransitionPreview::ForgetAll() {
    const bool previewed = !sel_transitions.IsEmpty();
    sel_transitions.RemoveAll();
    EndWhenEmpty(previewed);
}

void TransitionPreview::EndWhenEmpty(bool previewed) {
    if (previewed && sel_transitions.IsEmpty() && IsPreviewing()) {
        g_GUIModeFlags.Clear(GUIMode::keep_script_values);
        if (CForm* form = CUIEditorControl::GetCurrentForm()) form->RestoreScriptProperties();
        preview_length = 0.0f;
    }
}

void TransitionPreview::Step() {
    if (!IsPreviewing()) return;
    const CForm* form = CUIEditorControl::GetCurrentForm();
    float at = preview_time;
    if (!preview_timer.IsPaused()) {
        preview_timer.Update(0);
        at = preview_time = preview_timer.GetTime();
    }
    if (at > preview_length) {
        if (!preview_timer.IsPaused()) preview_timer.Pause();
        at = preview_length;
    }
    // A shorter transition is stretched over the longest one.
    const float fraction = preview_length == 0.0f ? at : at / preview_length;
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
    CScrollBar* slider = m_panel.sb_slider;
    if (slider && (!slider->scroller || slider->scroller->press_point == CBaseControl::kNoPressPoint)) {
        slider->min = 0;
        slider->max = kSliderMax;
        slider->value = Truncate(fraction * kSliderMax);
    }
}

SelectionWalk TransitionPreview::GetSelectionWalk() const {
    if (!IsPreviewing()) return SelectionWalk::None;
    const CImageButton* drawOver = m_panel.bt_draw_over;
    return drawOver && drawOver->Is(ControlState::down) ? SelectionWalk::AfterWindows : SelectionWalk::BeforeWindows;
}

void TransitionPreview::DrawAnimatedControls() const {
    const CForm* form = CUIEditorControl::GetCurrentForm();
    if (!IsPreviewing() || !form) return;
    for (const FormTransition* transition : sel_transitions) {
        DesignControlList animated;
        for (const FormAction* action : transition->actions) {
            if (action->scriptName.IsEmpty()) continue;
            if (CControl* control = form->FindControl(Lookup::Quiet, action->scriptName.c_str())) {
                if (!animated.Contains(control)) animated.Add(control);
            }
        }
        for (CControl* control : animated) control->SendEvent(ControlEventId::Draw);
    }
}

void TransitionPreview::OnSliderChanged() {
    const CScrollBar* slider = m_panel.sb_slider;
    if (!slider || !slider->scroller || slider->scroller->press_point == CBaseControl::kNoPressPoint) return;
    if (!preview_timer.IsPaused()) preview_timer.Pause();
    const auto max = static_cast<float>(slider->max);
    const auto value = static_cast<float>(slider->value);
    preview_time = preview_length - (max - value) * kSliderPerCent * preview_length;
}

bool TransitionPreview::OnButton(const CBaseControl* clicked) {
    // A button that has gone reads as null, which is no control that was clicked.
    if (!clicked) return false;
    if (clicked == m_panel.bt_play.Get()) {
        preview_timer.Reset();
    } else if (clicked == m_panel.bt_stop.Get()) {
        preview_timer.Reset();
        preview_timer.Pause();
    } else if (clicked == m_panel.bt_pause.Get()) {
        preview_timer.IsPaused() ? preview_timer.Resume() : preview_timer.Pause();
    } else if (clicked == m_panel.bt_restore.Get()) {
        if (CForm* form = CUIEditorControl::GetCurrentForm()) form->RestoreScriptProperties();
    } else {
        return false;
    }
    return true;
}
