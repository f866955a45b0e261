/*
 * Sends pings through a small tree of probes, either directly with SendEvent and ProcessEvent or
 * by way of the toolkit's queue. The tests set answers or actions on the probes, send, and compare
 * the returned code with the log, which TakeLog hands over and empties. What the queue complains
 * about is read through TakeErrors. The queue and the code list hang on the global g_toolkit, so a
 * test that takes one away has to put it back.
 */
#include "Quib/EventSystem/EventCodeList.h"
#include "Quib/EventSystem/EventQueue.h"
#include "Quib/EventSystem/Notice.h"
#include "tests/Quib/BaseControl/Probes.h"

using namespace testing;
using enum ProcessEventFlag;

namespace {

/// top > form > panel > { dialog > deep, label }
class Events : public ProbeTest {
protected:
    // The queue takes over a heap copy, unlike the direct sends, whose events stay on the stack.
    // The target also serves as the sender, so Post(nullptr) queues an event that has neither.
    static void Post(CObjWithProps* target, TProcessEventFlags flags = {}) {
        g_toolkit.pEventQueue->Add(std::make_unique<CBaseEvent>(MakeEvent(kPing, target, target, flags)));
    }

    CProbe* top = Probe("top");
    CProbe* form = Probe<CProbeForm>("form", top);
    CProbe* panel = Probe("panel", form);
    CProbe* dialog = Probe<CProbeForm>("dialog", panel);
    CProbe* deep = Probe("deep", dialog);
    CProbe* label = Probe("label", panel);
};

}  // namespace

TEST_F(Events, TravelAsTheirFlagsSay) {
    // The target hears first, then its ancestors, then its descendants depth first. In the last
    // row send_to_forms_only filters the way but not the target: panel is no form and still hears,
    // while top, deep and label drop out.
    const std::pair<TProcessEventFlags, Log> rows[] = {
        {{}, {"ping panel"}},
        {send_to_parent, {"ping panel", "ping form", "ping top"}},
        {send_to_childs, {"ping panel", "ping dialog", "ping deep", "ping label"}},
        {send_to_parent | send_to_childs | send_to_forms_only, {"ping panel", "ping form", "ping dialog"}},
    };
    for (const auto& [flags, expected] : rows) {
        CBaseEvent event = MakeEvent(kPing, panel, panel, flags);
        EXPECT_EQ(SendEvent(&event), kNotHandled);
        EXPECT_EQ(TakeLog(), expected);
        EXPECT_EQ(event.send_event_flags, flags | dont_remove);
    }
}

TEST_F(Events, StopAtTheFirstAnswerOnlyWhenAskedTo) {
    form->answer = deep->answer = 7;
    EXPECT_EQ(SendEvent(panel, kPing, send_to_parent | interrupt_if_handled), 7);
    EXPECT_EQ(SendEvent(panel, kPing, send_to_childs | interrupt_if_handled), 7);
    EXPECT_EQ(TakeLog(), (Log{"ping panel", "ping form", "ping panel", "ping dialog", "ping deep"}));
    EXPECT_EQ(SendEvent(panel, kPing, send_to_parent), kNotHandled);
}

TEST_F(Events, NeedALiveSenderToTravelAndALiveTargetToArrive) {
    EXPECT_EQ(SendEvent(nullptr), kNotHandled);
    // A null sender does not keep the event from its target. form is pinged by both sends, but top
    // hears only the second, where unsafe_sender waives the check of the sender.
    CBaseEvent event = MakeEvent(kPing, nullptr, form, send_to_parent);
    EXPECT_EQ(SendEvent(&event), 0);
    event.send_event_flags |= unsafe_sender;
    EXPECT_EQ(SendEvent(&event), kNotHandled);
    EXPECT_EQ(form->ProcessEvent(nullptr, kPing, send_to_parent), kNotHandled);
    DestroyControl(form);
    EXPECT_EQ(SendEvent(&event), kNotHandled);
    EXPECT_EQ(TakeLog("ping"), (Log{"ping form", "ping form", "ping top", "ping form"}));
}

TEST_F(Events, ACodeWithoutAnEventTravelsOnlyWhenItsSenderNeedsNoCheck) {
    // With no event there is no sender to check, so the directions in the flags count only
    // together with unsafe_sender.
    EXPECT_EQ(panel->ProcessEvent(nullptr, kPing, send_to_parent | send_to_childs), kNotHandled);
    EXPECT_EQ(TakeLog(), (Log{"ping panel"}));
    EXPECT_EQ(panel->ProcessEvent(nullptr, kPing, send_to_parent | send_to_childs | unsafe_sender), kNotHandled);
    EXPECT_EQ(TakeLog(), (Log{"ping panel", "ping form", "ping top", "ping dialog", "ping deep", "ping label"}));
    form->answer = 7;
    EXPECT_EQ(panel->ProcessEvent(nullptr, kPing, send_to_parent | interrupt_if_handled | unsafe_sender), 7);
    EXPECT_EQ(TakeLog(), (Log{"ping panel", "ping form"}));
}

TEST_F(Events, ABroadcastPassesOverThoseThatDieMeanwhile) {
    // label comes right after deep and is already dead at its turn, so the walk must look at each
    // child again before it delivers.
    deep->then = [&] { DestroyControl(label); };
    SendEvent(panel, kPing, send_to_childs);
    EXPECT_EQ(TakeLog("ping"), (Log{"ping panel", "ping dialog", "ping deep"}));
}

TEST_F(Events, EachInputCodeReachesItsOwnExternalHandler) {
    for (TEventCode code = EV_THIS_CONTROL_MOUSE_CLICK; code <= EV_ANY_KEY_UP; ++code) {
        const bool isKey = (code >= 14 && code <= 16) || code >= 23;
        const auto send = [&] { return isKey ? SendKey(label, code, 'a') : SendMouse(label, code); };
        // The handlers of earlier rounds are still registered, so this first send also proves that
        // the code reaches none of them.
        EXPECT_EQ(send(), kNotHandled) << code;
        label->RegisterExternalHandler(
            code, [code] { return code; }, top);
        EXPECT_EQ(send(), code);
    }
}

TEST_F(Events, TheFocusBringsAControlToTheFrontAndTellsItsOwnerOnce) {
    int calls = 0;
    dialog->RegisterExternalHandler(
        EV_THIS_CONTROL_GOT_FOCUS, [&] { ++calls; }, top);
    dialog->abilities = Ability::order_change | Ability::no_accept_focus;
    dialog->SetActive(true);
    EXPECT_EQ(calls, 0);

    dialog->abilities.Clear(Ability::no_accept_focus);
    dialog->SetActive(true);
    dialog->SetActive(true);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(panel->children.Last(), dialog);

    // The focus is a chain of focused_child links, here from form over panel to dialog, and the
    // leaf is where it ends. Without dialog the chain ends at panel.
    form->focused_child = panel;
    panel->focused_child = dialog;
    EXPECT_EQ(form->GetFocusedLeaf(), dialog);
    dialog->SetActive(false);
    EXPECT_EQ(form->GetFocusedLeaf(), panel);
}

TEST_F(Events, ANoticeCarriesItsSubjectToTheFormsOfTheDesktop) {
    std::string subject;
    EXPECT_EQ(NotifyDeskTop<std::string>(kPing, &subject), kNotHandled);
    form->SetParent(MakeDeskTop<CProbeDeskTop>());
    NotifyDeskTop<std::string>(kPing, &subject);
    // dialog is a form as well, but it lies under panel, which is none, and hears nothing.
    EXPECT_EQ(TakeLog("ping"), (Log{"ping 0", "ping form"}));

    CNotice<std::string> notice;
    notice.subject = &subject;
    EXPECT_EQ(SubjectOf<std::string>(&notice), &subject);
    EXPECT_EQ(SubjectOf<int>(&notice), nullptr);
}

TEST_F(Events, TheQueueDeliversTheNewestFirstAndDropsWhatIsBad) {
    Post(form);
    Post(nullptr);
    Post(panel, send_to_parent | send_to_childs);
    Post(label);
    label->then = [&] { Post(deep); };
    // The order is label, panel, the null target, form, so the errors come in the reverse order of
    // their posts. The event for deep is added during this pass and waits for the next one.
    g_toolkit.pEventQueue->ProcessEvents();
    EXPECT_EQ(TakeLog(), (Log{"ping label", "ping form"}));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("invalid flags combination"),
                                          "Event code 100, name 'unknown!' Target is NULL, "));
    EXPECT_EQ(g_toolkit.pEventQueue->GetCount(), 3);  // the two that controls have marked, and the new one
}

TEST_F(Events, AHandlerMayEmptyTheQueue) {
    Post(form);
    Post(label, send_to_parent);
    // The delivery under way outlives the removal and still climbs to top. The older event for
    // form is gone, so form appears once in the log and not twice.
    label->then = [] { g_toolkit.pEventQueue->RemoveAll(); };
    g_toolkit.pEventQueue->ProcessEvents();
    EXPECT_EQ(TakeLog(), (Log{"ping label", "ping panel", "ping form", "ping top"}));
}

TEST_F(Events, TheQueueNamesTheCodesThatTheApplicationHasNamed) {
    g_toolkit.pEventCodeList->Add(kPing, "EV_OLD_PING");
    g_toolkit.pEventCodeList->Add(kPing, "EV_PING");
    Post(nullptr);
    Post(panel, send_to_parent | send_to_childs);
    g_toolkit.pEventQueue->ProcessEvents();
    EXPECT_THAT(TakeErrors(), ElementsAre("Event ( 'EV_PING', 100 ) was posted with invalid flags combination "
                                          "send_to_parent | send_to_childs. message skipped.",
                                          "Event code 100, name 'EV_PING' Target is NULL, "));
    EXPECT_EQ(TakeLog(), Log{});
}

TEST_F(Events, WithoutTheCodeListAQueuedEventReachesNobodyAndIsDeleted) {
    CEventCodeList* codes = std::exchange(g_toolkit.pEventCodeList, nullptr);
    Post(label);
    // Only dont_remove keeps this event in the queue; the one for label is deleted without a
    // message.
    Post(nullptr, dont_remove);
    g_toolkit.pEventQueue->ProcessEvents();
    g_toolkit.pEventCodeList = codes;
    EXPECT_EQ(TakeLog(), Log{});
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_EQ(g_toolkit.pEventQueue->GetCount(), 1);  // the one that was to stay
}

// The form's class, the "CBaseForm" between them and the probe's class all have the probe's handler.
TEST_F(Events, ClassHandlersRunAlongTheTargetsClassChain) {
    // The first row has an answer without the flag, the second the flag without an answer, and
    // both run through all three classes. The chain ends early when flag and answer meet, or when
    // the target dies.
    const struct {
        TProcessEventFlags flags;
        int answer;
        bool destroys;
        Log expected;
    } rows[] = {
        {{}, 7, false, {"ping form", "ping form", "ping form"}},
        {interrupt_if_handled, kNotHandled, false, {"ping form", "ping form", "ping form"}},
        {interrupt_if_handled, 7, false, {"ping form"}},
        {{}, kNotHandled, true, {"ping form"}},
    };
    for (const auto& row : rows) {
        CProbe* target = Probe<CProbeForm>("form");
        target->answer = row.answer;
        if (row.destroys) target->then = [target] { DestroyControl(target); };
        CBaseEvent event = MakeEvent(kPing, target, target, row.flags);
        // An answer decides only whether the chain goes on: even where 7 stops it after one class,
        // the result is kNotHandled.
        EXPECT_EQ(DeliverToClassHandlers(&event), kNotHandled);
        EXPECT_EQ(TakeLog("ping"), row.expected);
        if (!row.destroys) DestroyControl(target);
    }
    EXPECT_EQ(DeliverToClassHandlers(nullptr), kNotHandled);
}

TEST_F(Events, EachFlagSetterStoresTheWholeWordAndGivesItBack) {
    label->state_flags = ControlState::selected;
    EXPECT_EQ(label->SetStateFlags(ControlState::hidden | ControlState::down),
              ControlState::hidden | ControlState::down);
    EXPECT_EQ(label->state_flags, ControlState::hidden | ControlState::down);
    EXPECT_EQ(label->SetAbilities(kMovable), kMovable);
    EXPECT_EQ(label->abilities, kMovable);
    EXPECT_EQ(label->SetDrawFlags(ControlDraw::border), ControlDraw::border);
    EXPECT_EQ(label->draw_flags, ControlDraw::border);
}
