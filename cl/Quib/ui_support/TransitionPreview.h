#pragma once

#include "Quib/EventSystem/EventCodes.h"
#include "base/AdvList.h"
#include "cl/Quib/QXControls/DesignEditor.h"
#include "engine/CSysTimer.h"

class CBaseControl;
class CTreeNode;
class CUIEditorControl;
struct FormTransition;

/// The panel's part that previews transitions: the checked transition rows of the current form, or else the one that
/// the selected row lies in, animate the form's live values on the part's own clock, and the form's script values come
/// back when the preview ends. The panel's bottom strip (slider, buttons, status) shows it.
///
/// The transitions belong to their forms; whatever frees one tells the panel first, which lets go of it (`Forget`).
class TransitionPreview {
public:
    /// What ends the preview outright, when it is a page and not a transition row.
    static constexpr TEventCode kOtherChange = -1;

    explicit TransitionPreview(CUIEditorControl& panel);
    TransitionPreview(const TransitionPreview&) = delete;
    TransitionPreview& operator=(const TransitionPreview&) = delete;

    /// Chooses what to preview anew. `row` is the row that was selected (EV_THIS_CONTROL_SELECT_ITEM) or deselected
    /// (EV_THIS_CONTROL_DESELECT_ITEM), or a checked row or a page (kOtherChange).
    void Choose(CBaseControl* row, TEventCode code);
    void UpdateLength();
    /// An edited duration takes effect at once: the row is the one whose value was written.
    void OnRowEdited(const CTreeNode* row);
    /// One frame: the previewed values at the clock's time, and the slider.
    void Step();
    /// Lets go of a transition that is about to be freed; when none is left, the form gets its script values back.
    void Forget(const FormTransition* transition);
    /// The same for every transition, when a whole form goes.
    void ForgetAll();

    /// While transitions are previewed, the desktop draws their controls again, under its windows or over them.
    SelectionWalk GetSelectionWalk() const;
    /// Draws the controls that the previewed transitions animate.
    void DrawAnimatedControls() const;

    /// The slider, when the developer moves it, sets the clock's time and stops it.
    void OnSliderChanged();
    /// Play, pause, stop and restore; false for a control that is none of them.
    bool OnButton(const CBaseControl* clicked);

    /// The transitions being previewed, which the part does not own.
    CAdvList<FormTransition*, Duplicates::Allowed> sel_transitions;
    CSysTimer preview_timer;      ///< runs on the platform's counter
    float preview_time = 0.0f;    ///< seconds
    float preview_length = 0.0f;  ///< of the longest transition, in seconds

private:
    /// Gives the form its script values back once what the preview showed has gone.
    void EndWhenEmpty(bool previewed);

    CUIEditorControl& m_panel;
};
