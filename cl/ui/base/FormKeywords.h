#pragma once

#include <cstdint>
#include <span>

/// What starts a command block.
enum class EEvent : int32_t {
    OnActivate,
    OnDeactivate,
    OnSelect,  ///< Read and written, but never started.
    OnMouseOver,
    OnMouseOut,
    OnLeftDown,
    OnLeftUp,
    OnRightDown,
    OnRightUp,
    OnLeftClick,
    OnRightClick,
    OnInput,
    OnInputComplete,
    OnGetFocus,
    OnLostFocus,
    OnDoubleClick,
    DirectExec,  ///< Started by other blocks and by code.
    None,
};

enum class EEventCommand : int32_t {
    ActivateForm,
    PushForm,
    CloseForm,
    Execute,
    RunTransition,
    StopTransition,
    WaitTransition,
    RunWaitTransition,
    ChangeProp,
    EndBlock,
    IfPropEq,
    IfPropNeq,
    IfPropLess,
    IfPropGreater,
    IfPropEqText,
    IfPropNeqText,
    RunBlock,
    CallBlock,
    SetVar,
    SetVarProp,
    SetPropVar,
    IfVarEq,
    IfVarNeq,
    OnProp,
    IncProp,
    DecProp,
    CopyProp,
    Commit,
    ResetToDefaults,

    // Only the menu classes know these.
    LoadAndRun,
    DeleteSave,
    RefreshList,
    ApplyFilter,
    Save,
    ChoiceActions,
    Connect,
    Rescan,
    NextEntry,
    PrevEntry,
    NextTutorial,
    PrevTutorial,
    MissionStatusOkClick,
    AutobalanceClicked,
    FadeStart,

    RereadSettingsCvars,
    ActivateGameConfigForm,
    SaveGameConfig,
    SetConfigVar,
    SetPropFromConfigVar,
    IfConfigVarEq,
    IfConfigVarNeq,
    UpdateFormData,
    ApplyFormData,
    None,
};
static_assert(static_cast<int>(EEvent::None) == 17 && static_cast<int>(EEventCommand::None) == 53);

template <class Id>
struct FormKeyword {
    const char* keyword;
    Id id;
};

// In the order in which the editor offers them. CForm translates single keywords.
std::span<const FormKeyword<EEvent>> GetBlockTypeKeywords();
std::span<const FormKeyword<EEventCommand>> GetCommandKeywords();
