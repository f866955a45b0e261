#pragma once

#include <string_view>

#include "cl/hud/transitions/CHUDValueChange.h"

class CHUDElement;
class TransitionList;
struct TransitionActionDesc;
struct TransitionDesc;
struct TransitionEventDesc;

/// How a transition gets along with the others of its element.
struct TransitionOptions {
    bool noRestart = false;
    bool exclusive = false;           ///< No other starts while it runs.
    bool startOnlyExclusive = false;  ///< It does not start while another runs.
    bool forceCompleteOther = false;  ///< Asking it to start sends the running ones to their end.
    bool allowForceComplete = true;
    bool debugging = false;
    bool notBlockValueChanging = false;
};

/// One value that a transition moves.
struct CHUDTransitionAction {
    bool Load(const TransitionActionDesc& desc);

    ValueCode code = ValueCode::None;
    bool fromCurrent = true;  ///< `from` is captured from the element at each start.
    StoredValue from;
    StoredValue to;
};

class CHUDTransition;

/// Something that starts a transition: a change of a value, or the beginning or end of the activator.
struct CHUDTransitionEvent {
    static constexpr std::string_view kNone = "none";
    static constexpr std::string_view kBeginTransition = "begintransition";
    static constexpr std::string_view kEndTransition = "endtransition";

    bool Load(const TransitionEventDesc& desc, const TransitionList& siblings);
    bool operator==(const CHUDTransitionEvent&) const = default;

    std::string_view name = kNone;
    const CHUDTransition* activator = nullptr;
};

/// A timed animation of up to four values of one element, on the client timer.
class CHUDTransition {
public:
    static constexpr size_t kMaxActions = 4;
    static constexpr size_t kMaxEvents = 4;

    // TransitionLoading.cpp
    bool Load(const TransitionDesc& desc);
    /// A second pass, because an activator may stand later in the script.
    void LoadEvents(const TransitionDesc& desc, const TransitionList& siblings);

    /// When granted, it starts from its beginning at its next Update. `excluded` cannot stand in its way.
    bool TryStart(const TransitionList& siblings, const CHUDTransition* excluded = nullptr);
    void Update(CHUDElement& element);

    /// Whether a change of the value starts it before (after) the change; an activator does not count.
    bool HasBeforeChangeEvent(ValueCode code) const;
    bool HasAfterChangeEvent(ValueCode code) const;
    /// Whether the beginning (end) of `other` starts it.
    bool IsStartedByBeginOf(const CHUDTransition* other) const;
    bool IsStartedByEndOf(const CHUDTransition* other) const;
    bool IsBlockingChanges() const { return IsRunning() && !m_options.notBlockValueChanging; }

private:
    enum class State { Idle, Start, Processed, Complete };

    bool IsRunning() const { return m_state != State::Idle; }
    void RequestForceComplete();
    void OnStart(CHUDElement& element);
    /// False once the end is reached.
    bool Step(CHUDElement& element);
    void OnComplete(CHUDElement& element);
    void PrintDebugLine(const CHUDElement& element) const;
    std::span<CHUDTransitionAction> Actions() { return {m_actions, m_actionCount}; }
    bool HasEventNamed(std::string_view name) const;

    CHUDTransitionAction m_actions[kMaxActions];
    size_t m_actionCount = 0;
    CHUDTransitionEvent m_events[kMaxEvents];
    TransitionOptions m_options;
    CHUDBlockPool::Block m_debugName;

    State m_state = State::Idle;
    // In seconds on the client timer. Their difference is the duration, so a loaded transition ends at its duration.
    float m_startTime = 0.0f;
    float m_endTime = 0.0f;
    bool m_forceComplete = false;
};
