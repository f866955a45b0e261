/*
 * Implements test controls that write what happens to them into one static log, and the fixture
 * that registers their classes. Handlers and overrides go through Note(), which appends "<event>
 * <name>", runs the pending action once and gives back `answer`. The fixture's constructor empties
 * the log, and TakeLog() drains it between steps.
 */
#include "tests/Quib/BaseControl/Probes.h"

#include <utility>

#include "Quib/PropSystem/Registration.h"

OBJ_WITH_PROPS_CPP_DECL(CProbe);
OBJ_WITH_PROPS_CPP_DECL(CProbeForm);
OBJ_WITH_PROPS_CPP_DECL(CProbeDeskTop);

void CProbe::Register() {
    REGISTER_CLASS_INTERNAL(CProbe, CBaseControl, ECIF_GUI_DEFAULT).Handler(kPing, &CProbe::OnPing);
}

int CProbe::Note(const std::string& what) {
    log.push_back(what + " " + GetName().c_str());
    // `then` is emptied before the action runs, so an action that causes another note does not
    // start itself again.
    if (const auto action = std::exchange(then, nullptr)) action();
    return answer;
}

void CProbe::Update() {
    CBaseControl::Update();
    Note("update");
}

int CProbe::OnAnyObjectDestroying(CBaseEvent* event) {
    // With sender "a" and this probe "b", the entry reads "loses a: b".
    Note(std::string("loses ") + event->sender->GetName().c_str() + ":");
    return CBaseControl::OnAnyObjectDestroying(event);
}

void CProbeForm::Register() {
    ClassBuilderBase::AddClass({.name = "CBaseForm", .parentName = CProbe::kClassName});
    ClassBuilderBase::AddClass({kClassName, "CBaseForm", ECIF_GUI_DEFAULT, sizeof(CProbeForm),
                                ClassBuilder<CProbeForm>::Callbacks(), &SetClassInfo});
}

int CProbeForm::InitInstance() {
    if (const int result = CProbe::InitInstance()) return result;
    if (const int result = file ? ReadControlState(file) : 0) return result;
    GET_CONTROL(ok, "ok", CProbe);
    return 0;
}

void CProbeDeskTop::Register() {
    REGISTER_CLASS_INTERNAL(CProbeDeskTop, CProbe, ECIF_GUI_TOOL);
}

ProbeTest::ProbeTest() {
    CProbe::Register();
    CProbeForm::Register();
    CProbeDeskTop::Register();
    TakeErrors();  // that the name "CBaseForm" is in use
    CProbeForm::file = nullptr;
    CProbe::log.clear();
}

ProbeTest::Log ProbeTest::TakeLog(const std::string& prefix) {
    Log entries = std::exchange(CProbe::log, {});
    // The whole log has been taken by now, so entries without the prefix are dropped, not kept for
    // a later call.
    std::erase_if(entries, [&](const std::string& entry) { return !entry.starts_with(prefix); });
    return entries;
}
