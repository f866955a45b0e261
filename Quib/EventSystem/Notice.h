#pragma once

#include <type_traits>

#include "Quib/EventSystem/Events.h"

/// An event about something that is no toolkit object, and so cannot be its sender. A handler names the class that it
/// expects: `int OnFormRead(CNotice<CForm>* notice)`.
template <class Subject>
class CNotice : public CBaseEvent {
public:
    Subject* subject = nullptr;
};

/// Null when the event is no notice about a `Subject`.
template <class Subject>
Subject* SubjectOf(const CBaseEvent* event) {
    const auto* notice = dynamic_cast<const CNotice<Subject>*>(event);
    return notice ? notice->subject : nullptr;
}

inline constexpr TProcessEventFlags kToAllControls = ProcessEventFlag::send_to_childs | ProcessEventFlag::unsafe_sender;
inline constexpr TProcessEventFlags kToAllForms = kToAllControls | ProcessEventFlag::send_to_forms_only;

/// These send an event without a sender to the desktop, when there is one.
int SendToDeskTop(TEventCode code, TProcessEventFlags flags = kToAllForms);
int SendToDeskTop(CBaseEvent* event);

/// `NotifyDeskTop<CForm>(EV_UI_FORM_READ, this)`. The class is spelled out because receivers match it exactly.
template <class Subject>
int NotifyDeskTop(TEventCode code, std::type_identity_t<Subject>* subject, TProcessEventFlags flags = kToAllForms) {
    auto notice = MakeEvent<CNotice<Subject>>(code, nullptr, nullptr, flags);
    notice.subject = subject;
    return SendToDeskTop(&notice);
}
