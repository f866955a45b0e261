/*
 * Translates form-script keywords into event and command ids and back again. Two constant tables
 * hold the pairs, and two templates walk them row by row, one for each direction. The CForm
 * methods search through the same getters that hand the tables out, so a listed keyword is also
 * one that CForm understands. A failed search is not reported here: an unknown keyword gives None
 * and an id without a row gives a null pointer, and callers have to test for these.
 */
#include "cl/ui/base/FormKeywords.h"

#include "cl/ui/base/CForm.h"

namespace {

// The order of the rows is free as far as lookups go, because they compare ids and never use one
// as an index: on_leftclick stands before on_rightdown here, while the enum has them the other way
// round. None has no row on purpose of the search, which returns it for a miss.
constexpr FormKeyword<EEvent> kBlockTypes[] = {
    {"on_activate", EEvent::OnActivate},
    {"on_deactivate", EEvent::OnDeactivate},
    {"on_select", EEvent::OnSelect},
    {"on_mouseover", EEvent::OnMouseOver},
    {"on_mouseout", EEvent::OnMouseOut},
    {"on_leftdown", EEvent::OnLeftDown},
    {"on_leftup", EEvent::OnLeftUp},
    {"on_leftclick", EEvent::OnLeftClick},
    {"on_rightdown", EEvent::OnRightDown},
    {"on_rightup", EEvent::OnRightUp},
    {"on_rightclick", EEvent::OnRightClick},
    {"on_input", EEvent::OnInput},
    {"on_inputcomplete", EEvent::OnInputComplete},
    {"on_getfocus", EEvent::OnGetFocus},
    {"on_lostfocus", EEvent::OnLostFocus},
    {"on_doubleclick", EEvent::OnDoubleClick},
    {"direct_exec", EEvent::DirectExec},
};

// A new command needs a row here besides its enumerator. The static_assert in the header counts
// enumerators and not rows, so a command without a row would compile, yet its keyword would read
// as None and its name would be null.
constexpr FormKeyword<EEventCommand> kCommands[] = {
    {"activate_form", EEventCommand::ActivateForm},
    {"push_form", EEventCommand::PushForm},
    {"close_form", EEventCommand::CloseForm},
    {"execute", EEventCommand::Execute},
    {"run_transition", EEventCommand::RunTransition},
    {"stop_transition", EEventCommand::StopTransition},
    {"wait_transition", EEventCommand::WaitTransition},
    {"runwait_trans", EEventCommand::RunWaitTransition},
    {"change_prop", EEventCommand::ChangeProp},
    {"end_block", EEventCommand::EndBlock},
    {"if_prop_eq", EEventCommand::IfPropEq},
    {"if_prop_neq", EEventCommand::IfPropNeq},
    {"if_prop_less", EEventCommand::IfPropLess},
    {"if_prop_greater", EEventCommand::IfPropGreater},
    {"if_prop_eq_s", EEventCommand::IfPropEqText},
    {"if_prop_neq_s", EEventCommand::IfPropNeqText},
    {"run_block", EEventCommand::RunBlock},
    {"call_block", EEventCommand::CallBlock},
    {"set_var", EEventCommand::SetVar},
    {"set_var_prop", EEventCommand::SetVarProp},
    {"set_prop_var", EEventCommand::SetPropVar},
    {"if_var_eq", EEventCommand::IfVarEq},
    {"if_var_neq", EEventCommand::IfVarNeq},
    {"on_prop", EEventCommand::OnProp},
    {"inc_prop", EEventCommand::IncProp},
    {"dec_prop", EEventCommand::DecProp},
    {"copy_prop", EEventCommand::CopyProp},
    {"commit", EEventCommand::Commit},
    {"reset_to_defaults", EEventCommand::ResetToDefaults},
    {"load_and_run", EEventCommand::LoadAndRun},
    {"delete_save", EEventCommand::DeleteSave},
    {"refresh_list", EEventCommand::RefreshList},
    {"apply_filter", EEventCommand::ApplyFilter},
    {"save", EEventCommand::Save},
    {"connect", EEventCommand::Connect},
    {"rescan", EEventCommand::Rescan},
    {"next_entry", EEventCommand::NextEntry},
    {"prev_entry", EEventCommand::PrevEntry},
    {"next_tutorial", EEventCommand::NextTutorial},
    {"prev_tutorial", EEventCommand::PrevTutorial},
    {"mission_status_ok_click", EEventCommand::MissionStatusOkClick},
    {"fade_start", EEventCommand::FadeStart},
    {"reread_settings_cvars", EEventCommand::RereadSettingsCvars},
    {"activate_game_config_form", EEventCommand::ActivateGameConfigForm},
    {"save_game_config", EEventCommand::SaveGameConfig},
    {"set_config_var", EEventCommand::SetConfigVar},
    {"set_prop_from_config_var", EEventCommand::SetPropFromConfigVar},
    {"if_config_var_eq", EEventCommand::IfConfigVarEq},
    {"if_config_var_neq", EEventCommand::IfConfigVarNeq},
    {"autobalance_clicked", EEventCommand::AutobalanceClicked},
    {"update_form_data", EEventCommand::UpdateFormData},
    {"apply_form_data", EEventCommand::ApplyFormData},
    {"choice_actions", EEventCommand::ChoiceActions},
};

// Compares whole keywords, with case: "commit" is found, "Commit" gives None. Both enums must
// therefore keep an enumerator of that name. If a keyword stood in two rows, the first would win.
template <class Id>
Id FindId(std::span<const FormKeyword<Id>> table, std::string_view keyword) {
    for (const auto& row : table) {
        if (keyword == row.keyword) return row.id;
    }
    return Id::None;
}

// The result points to a string literal of the table, so it stays valid for the whole run and must
// not be freed. EEvent::None and EEventCommand::None give null, which has to be tested before the
// name is printed.
template <class Id>
const char* FindKeyword(std::span<const FormKeyword<Id>> table, Id id) {
    for (const auto& row : table) {
        if (id == row.id) return row.keyword;
    }
    return nullptr;
}

}  // namespace

std::span<const FormKeyword<EEvent>> GetBlockTypeKeywords() {
    return kBlockTypes;
}

std::span<const FormKeyword<EEventCommand>> GetCommandKeywords() {
    return kCommands;
}

EEvent CForm::GetBlockTypeId(std::string_view keyword) {
    return FindId(GetBlockTypeKeywords(), keyword);
}

const char* CForm::GetBlockTypeName(EEvent type) {
    return FindKeyword(GetBlockTypeKeywords(), type);
}

EEventCommand CForm::GetCommandId(std::string_view keyword) {
    return FindId(GetCommandKeywords(), keyword);
}

const char* CForm::GetCommandName(EEventCommand id) {
    return FindKeyword(GetCommandKeywords(), id);
}
