// The block commands that every form knows.

#include <compare>

#include "base/DataName.h"
#include "base/JoinIfFits.h"
#include "base/Text.h"
#include "cl/core/Variables.h"
#include "cl/ui/CFormManager.h"
#include "cl/ui/base/CForm.h"
#include "cl/ui/base/IFormGame.h"
#include "engine/CVarsContainer.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineCommands.h"
#include "engine/IEngineCvars.h"
#include "engine/Print.h"
#include "engine/XGameRules.h"

namespace {

using enum CommandResult;

/// One execution of a command.
struct Call {
    const char* Text(int index) const { return arguments[index].GetString(); }

    /// The property that two arguments name as element and property; null when there is none.
    CProperty* FindProperty(int element, int property) const {
        return form.FindElementProperty(Text(element), Text(property), Lookup::Quiet);
    }

    /// The same, with a message when there is none.
    CProperty* RequireProperty(int element, int property) const {
        CProperty* found = FindProperty(element, property);
        if (!found) {
            gm->DPrintf("CForm::ExecuteCommand : There's no property '%s' or control '%s'", Text(property),
                        Text(element));
        }
        return found;
    }

    CForm& form;
    const FormBlockCommand& command;
    const XString line;
    const CVarsContainer arguments;
    const bool isRepeat;  ///< The command has asked to wait, and runs again.
};

using Handler = CommandResult (*)(const Call&);

/// The handler of a command after which the block always goes on.
template <void (*kAct)(const Call&)>
CommandResult Do(const Call& call) {
    kAct(call);
    return Next;
}

/// The same for a command that works on the property which its first two arguments name.
template <void (*kAct)(CProperty&, const Call&)>
CommandResult WithProperty(const Call& call) {
    if (CProperty* property = call.RequireProperty(0, 1)) kAct(*property, call);
    return Next;
}

// Forms

void ActivateForm(const Call& call) {
    g_pFormManager->ActivateForm(call.Text(0));
}

void PushForm(const Call&) {
    g_pFormManager->PushForm(g_pFormManager->GetCurrentIndex());
}

void CloseForm(const Call&) {
    g_pFormManager->ActivateForm(nullptr);
}

void Commit(const Call& call) {
    call.form.ApplyFormData();
}

template <ControlEventId kEvent>
void SendToAll(const Call& call) {
    call.form.SendToAll(kEvent);
}

template <void (CForm::*kOperation)()>
void ForNamedForms(const Call& call) {
    g_pFormManager->ForEachNamedForm(call.arguments, kOperation);
}

// Transitions

/// The transition that the first argument names; null, with a message, when the form has none of that name.
FormTransition* RequireTransition(const Call& call) {
    FormTransition* transition = call.form.FindTransition(call.Text(0));
    if (!transition) gm->DPrintf("CForm::ExecuteCommand : can't start transition '%s'", call.line.c_str());
    return transition;
}

void RunTransition(const Call& call) {
    if (FormTransition* transition = RequireTransition(call)) call.form.StartTransition(*transition, call.line);
}

void StopTransition(const Call& call) {
    call.form.RemoveRunningTransition(call.form.FindTransition(call.Text(0)));
}

CommandResult WaitTransition(const Call& call) {
    return call.form.IsRunning(call.form.FindTransition(call.Text(0))) ? Wait : Next;
}

/// Starts the transition once, then waits for it; a transition that has gone meanwhile is reported like an unknown one.
CommandResult RunWaitTransition(const Call& call) {
    FormTransition* transition = RequireTransition(call);
    if (!transition) return Next;
    if (call.isRepeat) return call.form.IsRunning(transition) ? Wait : Next;
    call.form.StartTransition(*transition, call.line);
    return Wait;
}

// Blocks

void RunBlock(const Call& call) {
    call.form.ExecuteBlock(EEvent::DirectExec, call.Text(0), call.line, Restart::Allowed);
}

CommandResult CallBlock(const Call& call) {
    if (!call.isRepeat) {
        RunBlock(call);
        return Wait;
    }
    const FormBlock* block = call.form.FindBlock(EEvent::DirectExec, call.Text(0));
    return block && block->running ? Wait : Next;
}

/// ELEMENT PROPERTY LABEL BLOCK...: runs the block that the property's value numbers.
void OnProp(CProperty& property, const Call& call) {
    constexpr int kFirstCase = 3;
    const int cases = call.arguments.GetCount() - kFirstCase;
    const int value = property.GetInt();
    if (value >= 0 && value < cases) {
        call.form.ExecuteBlock(EEvent::DirectExec, call.Text(kFirstCase + value), {}, Restart::Allowed);
    } else {
        gm->DPrintf("WARNING: value of property '%s' (%d) exceeds number of cases (%d)", call.Text(2), value, cases);
    }
}

// Properties

void ChangeProp(CProperty& property, const Call& call) {
    std::string_view value = call.Text(2);
    if (value.starts_with("$gamemode_name")) {
        const XGameRules* rules = gm->GetGameRules();
        value = rules ? rules->title.View() : "";
    }
    // A script names pictures and sounds inside the game's folder alone.
    if (property.NamesFile() && !IsNameInsideGame(value)) {
        return PrintError("%s",
                          DescribeNameOutsideGame(value, call.command.block ? call.command.block->file.View() : "",
                                                  call.command.line));
    }
    property.SetText(Utf8ToWide(value));
}

/// ELEMENT PROPERTY [LIMIT]: a value that is already beyond the limit is pulled back to it.
template <int kStep>
void StepProp(CProperty& property, const Call& call) {
    // Without a limit the value stops at the end of its range: one step further would overflow and turn the largest
    // value into the smallest.
    int32_t limit = kStep > 0 ? INT32_MAX : INT32_MIN;
    if (call.arguments.GetCount() > 2) {
        const CProperty* limitProperty = call.RequireProperty(0, 2);
        if (!limitProperty) return;
        limit = limitProperty->GetInt();
    }
    const int32_t value = property.GetInt();
    const bool hasRoom = kStep > 0 ? value < limit : value > limit;
    property.SetInt(hasRoom ? value + kStep : limit);
}

void CopyProp(CProperty& destination, const Call& call) {
    if (const CProperty* source = call.RequireProperty(2, 3)) destination.CopyFrom(*source);
}

// Conditions. Each yields how its left side compares with its right; one that cannot be told lets the block go on.

using Comparison = std::optional<std::strong_ordering>;

template <Comparison (*kCompare)(const Call&), bool (*kHolds)(std::strong_ordering)>
CommandResult If(const Call& call) {
    const Comparison comparison = kCompare(call);
    return !comparison || kHolds(*comparison) ? Next : Skip;
}

// ELEMENT PROPERTY OPERAND: the operand is another property of the element, or else a literal.

Comparison PropertyNumbers(const Call& call) {
    const CProperty* left = call.RequireProperty(0, 1);
    if (!left) return {};
    const CProperty* right = call.FindProperty(0, 2);
    return left->GetInt() <=> (right ? right->GetInt() : call.arguments[2].GetInt());
}

Comparison PropertyTexts(const Call& call) {
    const CProperty* left = call.RequireProperty(0, 1);
    if (!left) return {};
    const CProperty* right = call.FindProperty(0, 2);
    return ViewOf(left->GetAnsi()) <=> ViewOf(right ? right->GetAnsi() : call.Text(2));
}

Comparison VariableText(const Call& call) {
    if (const CVar* variable = gm->pCvars->Find(call.Text(0))) return ViewOf(variable->text) <=> ViewOf(call.Text(1));
    gm->DPrintf("CForm::ExecuteCommand : There's no CVar '%s'", call.Text(0));
    return {};
}

Comparison ConfigText(const Call& call) {
    return ViewOf(g_pFormGame->FindConfigValue(call.Text(0))) <=> ViewOf(call.Text(1));
}

// The engine's console and variables

void Execute(const Call& call) {
    gm->pCommands->ExecuteText(call.line.c_str(), ExecMode::Script);
}

void SetVar(const Call& call) {
    gm->pCvars->SetString(call.Text(0), call.Text(1), SetBy::User);
}

void SetVarProp(const Call& call) {
    if (const CProperty* property = call.RequireProperty(1, 2)) {
        gm->pCvars->SetString(call.Text(0), property->GetAnsi(), SetBy::User);
    }
}

void SetPropVar(CProperty& property, const Call& call) {
    property.SetAnsi(gm->pCvars->GetString(call.Text(2)));
}

// The game's configuration file

void ActivateGameConfigForm(const Call& call) {
    const XGameRules* rules = gm->GetGameRules();
    if (!rules) return;
    const std::string_view section = call.Text(0);
    const XString name = JoinIfFits(JoinIfFits(JoinIfFits(g_game_cur_rules->text, "_"), section), "_game_config_form");
    const XPathString& script = section == "server" ? rules->serverConfigForm : rules->clientConfigForm;
    g_pFormManager->ActivateCustomForm(name.c_str(), script.c_str());
}

void SaveGameConfig(const Call&) {
    const XGameRules* rules = gm->GetGameRules();
    if (rules && !rules->gameConfigFile.IsEmpty()) g_pFormGame->WriteGameConfig(rules->gameConfigFile.c_str());
}

void SetConfigVar(CProperty& property, const Call& call) {
    g_pFormGame->UpdateGameConfigVar(call.Text(2), property.GetAnsi());
}

void SetPropFromConfigVar(CProperty& property, const Call& call) {
    property.SetAnsi(ViewOf(g_pFormGame->FindConfigValue(call.Text(2))));
}

// The table

constexpr bool Equal(std::strong_ordering order) {
    return std::is_eq(order);
}
constexpr bool Unequal(std::strong_ordering order) {
    return std::is_neq(order);
}
constexpr bool Less(std::strong_ordering order) {
    return std::is_lt(order);
}
constexpr bool Greater(std::strong_ordering order) {
    return std::is_gt(order);
}

struct CommandRow {
    EEventCommand id;
    Handler handler;
};

using Id = EEventCommand;

constexpr CommandRow kCommands[] = {
    {Id::ActivateForm, Do<ActivateForm>},
    {Id::PushForm, Do<PushForm>},
    {Id::CloseForm, Do<CloseForm>},
    {Id::Execute, Do<Execute>},
    {Id::RunTransition, Do<RunTransition>},
    {Id::StopTransition, Do<StopTransition>},
    {Id::WaitTransition, WaitTransition},
    {Id::RunWaitTransition, RunWaitTransition},
    {Id::ChangeProp, WithProperty<ChangeProp>},
    {Id::EndBlock, [](const Call&) { return End; }},
    {Id::IfPropEq, If<PropertyNumbers, Equal>},
    {Id::IfPropNeq, If<PropertyNumbers, Unequal>},
    {Id::IfPropLess, If<PropertyNumbers, Less>},
    {Id::IfPropGreater, If<PropertyNumbers, Greater>},
    {Id::IfPropEqText, If<PropertyTexts, Equal>},
    {Id::IfPropNeqText, If<PropertyTexts, Unequal>},
    {Id::RunBlock, Do<RunBlock>},
    {Id::CallBlock, CallBlock},
    {Id::SetVar, Do<SetVar>},
    {Id::SetVarProp, Do<SetVarProp>},
    {Id::SetPropVar, WithProperty<SetPropVar>},
    {Id::IfVarEq, If<VariableText, Equal>},
    {Id::IfVarNeq, If<VariableText, Unequal>},
    {Id::OnProp, WithProperty<OnProp>},
    {Id::IncProp, WithProperty<StepProp<1>>},
    {Id::DecProp, WithProperty<StepProp<-1>>},
    {Id::CopyProp, WithProperty<CopyProp>},
    {Id::Commit, Do<Commit>},
    {Id::ResetToDefaults, Do<SendToAll<ControlEventId::ResetToDefaults>>},
    {Id::RereadSettingsCvars, Do<SendToAll<ControlEventId::RereadSettings>>},
    {Id::ActivateGameConfigForm, Do<ActivateGameConfigForm>},
    {Id::SaveGameConfig, Do<SaveGameConfig>},
    {Id::SetConfigVar, WithProperty<SetConfigVar>},
    {Id::SetPropFromConfigVar, WithProperty<SetPropFromConfigVar>},
    {Id::IfConfigVarEq, If<ConfigText, Equal>},
    {Id::IfConfigVarNeq, If<ConfigText, Unequal>},
    {Id::UpdateFormData, Do<ForNamedForms<&CForm::UpdateFormData>>},
    {Id::ApplyFormData, Do<ForNamedForms<&CForm::ApplyFormDataCallback>>},
};

}  // namespace

CommandResult CForm::ExecuteCommand(const FormBlockCommand& command) {
    for (const CommandRow& row : kCommands) {
        if (row.id != command.id) continue;
        return row.handler(
            {*this, command, command.commandLine, CVarsContainer(command.commandLine.c_str()), command.runs > 0});
    }
    return Unhandled;
}
