/*
 * Moves values of an element over time through the states idle, start, processed and complete.
 * TryStart only grants a run and sets the state; the work is done by later calls of Update, which
 * take the times, write the interpolated values and finally return to idle. At its start and at
 * its end a run asks the element's other transitions whether they name it as their activator, so
 * that animations can be chained.
 */
#include "cl/hud/transitions/CHUDTransition.h"

#include <algorithm>
#include <utility>

#include "base/Text.h"
#include "cl/core/ClientGlobals.h"
#include "cl/core/Variables.h"
#include "cl/hud/CHUDElement.h"
#include "engine/EngineInterface.h"

bool CHUDTransition::HasEventNamed(std::string_view name) const {
    return std::ranges::count(m_events, name, &CHUDTransitionEvent::name) > 0;
}

bool CHUDTransition::HasBeforeChangeEvent(ValueCode code) const {
    return HasEventNamed(GetValueCodeInfo(code).beforeEvent);
}

bool CHUDTransition::HasAfterChangeEvent(ValueCode code) const {
    return HasEventNamed(GetValueCodeInfo(code).afterEvent);
}

bool CHUDTransition::IsStartedByBeginOf(const CHUDTransition* other) const {
    // The whole event is compared, so the name and the activator must both match; an event that
    // waits for the beginning of another transition does not count.
    return std::ranges::count(m_events, CHUDTransitionEvent{CHUDTransitionEvent::kBeginTransition, other}) > 0;
}

bool CHUDTransition::IsStartedByEndOf(const CHUDTransition* other) const {
    return std::ranges::count(m_events, CHUDTransitionEvent{CHUDTransitionEvent::kEndTransition, other}) > 0;
}

bool CHUDTransition::TryStart(const TransitionList& siblings, const CHUDTransition* excluded) {
    if (m_options.noRestart && IsRunning()) return false;

    // The others are hurried even when one of them then refuses this start.
    if (m_options.forceCompleteOther) {
        for (CHUDTransition* other : siblings) other->RequestForceComplete();
    }
    // A hurried transition has only had its flag set and still counts as running here, so it can
    // refuse this start until its own updates have finished it.
    for (const CHUDTransition* other : siblings) {
        if (other == excluded || !other->IsRunning()) continue;
        if (m_options.startOnlyExclusive || other->m_options.exclusive) return false;
    }
    m_state = State::Start;
    return true;
}

void CHUDTransition::RequestForceComplete() {
    // An idle transition ignores the request, since a flag left set would make its next run jump
    // to the end.
    if (IsRunning() && m_options.allowForceComplete) m_forceComplete = true;
}

void CHUDTransition::Update(CHUDElement& element) {
    if (m_options.debugging && cl_hud_debuging->intValue != 0) PrintDebugLine(element);

    switch (m_state) {
        case State::Idle:
            break;
        case State::Start:
            OnStart(element);
            [[fallthrough]];
        case State::Processed:
            // A finished run stays in Complete until the next Update, and counts as running until
            // then.
            m_state = Step(element) ? State::Processed : State::Complete;
            break;
        case State::Complete:
            OnComplete(element);
            break;
    }
}

void CHUDTransition::OnStart(CHUDElement& element) {
    // The duration is what the last start left between the two times, rounding and all.
    const float duration = m_endTime - m_startTime;
    m_startTime = g_pTimer->GetTime();
    m_endTime = m_startTime + duration;
    element.GetTransitions().StartEach(
        [this](const CHUDTransition& transition) { return transition.IsStartedByBeginOf(this); }, this);
    for (CHUDTransitionAction& action : Actions()) {
        // A run restarted halfway goes on from where the value stands: from 40 to 100, say,
        // instead of from 0 again.
        if (action.fromCurrent) action.from.Set(element.GetValue(action.code));
    }
}

bool CHUDTransition::Step(CHUDElement& element) {
    // The flag is tested first so that it is used up in every case. The comparison of the times
    // keeps a duration of zero out of the division below.
    const bool jumps = std::exchange(m_forceComplete, false) || m_startTime >= m_endTime;
    // From 12.0 to 12.5 seconds, at 12.2, this is 1 - 0.3 / 0.5 = 0.4.
    const float fraction =
        jumps ? 1.0f : Saturate(1.0f - (m_endTime - g_pTimer->GetTime()) / (m_endTime - m_startTime));
    for (const CHUDTransitionAction& action : Actions()) {
        element.SetValue(action.code, Interpolate(fraction, action.from.Get(), action.to.Get()));
    }
    return fraction < 1.0f;
}

void CHUDTransition::OnComplete(CHUDElement& element) {
    element.GetTransitions().StartEach(
        [this](const CHUDTransition& transition) { return transition.IsStartedByEndOf(this); }, this);
    m_state = State::Idle;
    // A request that came after the last step would cut the next run short.
    m_forceComplete = false;
}

void CHUDTransition::PrintDebugLine(const CHUDElement& element) const {
    // In the order of State, whose number is the index.
    static constexpr const char* kStateNames[] = {"idle", "start", "processed", "complete"};
    gm->DPrintf("transition '%s:%s' state: '%s';  remaining time: %.2f", element.GetName().c_str(),
                m_debugName ? WideToAnsi(*m_debugName) : "noname", kStateNames[static_cast<int>(m_state)],
                static_cast<double>(m_endTime - g_pTimer->GetTime()));
}
