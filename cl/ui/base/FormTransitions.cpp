// A form's transitions: the timed changes of its controls' properties.

#include "cl/ui/base/CForm.h"
#include "engine/EngineInterface.h"

namespace {

// The limit on how many transitions run at once. StartTransition adds nothing beyond it.
constexpr int kMaxRunningTransitions = 64;

}  // namespace

void CForm::RemoveTransition(const FormTransition& transition) {
    // The running list holds only pointers to transitions, so the pointer leaves it before the
    // transition itself goes. The end values are not applied: the controls keep what the last step
    // gave them.
    m_Running.Remove(&transition);
    m_Transitions.Remove(&transition);
}

void CForm::RemoveAllTransitions() {
    m_Running.RemoveAll();
    m_Transitions.RemoveAll();
}

FormTransition* CForm::FindTransition(std::string_view transitionName) const {
    return m_Transitions.FindIf([&](const FormTransition& transition) { return transition.name == transitionName; });
}

int32_t CForm::StartTransition(FormTransition& transition, const XString& parameters) {
    // A transition that already runs is not restarted, and keeps its start time and its
    // parameters.
    const int place = m_Running.IndexOf(&transition);
    if (place >= 0) return place;
    transition.startTime = m_fElapsed;
    transition.parameters = parameters;
    transition.SubstituteParams();
    if (m_Running.Count() < kMaxRunningTransitions) m_Running.Add(&transition);
    return m_Running.Count();
}

void CForm::RemoveRunningTransition(const FormTransition* transition) {
    if (!IsRunning(transition)) return;
    // The last step may have stopped short of the end, so the end values are set here before the
    // transition leaves the list.
    ApplyTransition(*transition, 1.0f);
    m_Running.Remove(transition);
}

void CForm::FinishTransitions() {
    while (!m_Running.IsEmpty()) RemoveRunningTransition(m_Running.Last());
}

void CForm::StepTransitions() {
    // After a removal the index stays, because another transition may have moved into that place.
    for (int place = 0; place < m_Running.Count();) {
        if (StepTransition(*m_Running[place])) {
            ++place;
        } else {
            RemoveRunningTransition(m_Running[place]);
        }
    }
}

/// False once the transition's time is over.
bool CForm::StepTransition(const FormTransition& transition) {
    const float elapsed = m_fElapsed - transition.startTime;
    // A duration of 2 and 0.5 elapsed give a fraction of 0.25.
    float fraction = elapsed * (1.0f / transition.duration);
    // No number at all (0 / 0, or a duration whose reciprocal overflows) counts as the end.
    if (!(fraction <= 1.0f)) fraction = 1.0f;
    ApplyTransition(transition, fraction);
    // The very end still counts as running: a transition of duration 0 survives a step at its
    // start time and ends once the time has advanced.
    return elapsed <= transition.duration;
}

void CForm::ApplyTransition(const FormTransition& transition, float fraction) {
    for (const FormAction* action : transition.actions) ProcessAction(fraction, *action);
}

void CForm::ProcessAction(float fraction, const FormAction& action) {
    const CControl* control = FindControl(Lookup::Reported, action.targetName.c_str());
    if (!control) {
        gm->DPrintf("CForm::ProcessAction : unknown control '%s'", action.targetName.c_str());
        return;
    }
    // Start and end values are paired by index, and the start value names the property. A pair
    // without an end value, or whose property the control lacks, is skipped.
    for (int i = 0; i < action.fromValues.Count(); ++i) {
        const CProperty& from = *action.fromValues.GetAt(i);
        const CProperty* to = action.toValues.GetAt(i);
        CProperty* target = control->properties.FindProperty(from.name);
        if (target && to) target->Interpolate(fraction, from, *to);
    }
}
