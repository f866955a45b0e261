#pragma once

#include <memory>

#include "base/AdvList.h"
#include "cl/ui/base/CPropertyGroup.h"
#include "cl/ui/base/FormKeywords.h"

// What a form script declares beside its controls and fonts. In the texts of blocks and transitions, "$0", "$1" and so
// on stand for the items of the parameter text with which they were started.

class CVarsContainer;
struct FormBlock;

/// What a command tells the block that runs it.
enum class CommandResult : int32_t {
    Unhandled = 0,
    Next = 1,
    Wait = 2,  ///< Run this command again in the next frame.
    Skip = 3,  ///< Leave out the next command.
    End = 4,
};

struct FormBlockCommand {
    EEventCommand id = EEventCommand::ActivateForm;
    XString commandLine = {};          ///< The arguments with the parameters filled in.
    int32_t runs = 0;                  ///< How often it has run since its block started.
    XString argumentText = {};         ///< The arguments as written.
    const FormBlock* block = nullptr;  ///< The block that it was read into; null for one that code gives.
    int32_t line = 0;                  ///< Where it stands in the block's file, counted from 1.
};
using FormCommandList = CAdvList<std::unique_ptr<FormBlockCommand>>;

/// The commands that one event of one element runs.
struct FormBlock {
    FormBlock() = default;
    /// The copied commands belong to the copy, which outlives the source in a copied form.
    FormBlock(const FormBlock& source);
    FormBlock& operator=(const FormBlock&) = delete;

    /// From the first command, whether it was running or not.
    void Start(const XString& parameterText);
    void Stop();
    /// Moves on by `count` commands, and stops after the last.
    void Advance(int count);

    void PrepareCommands();
    /// Knows "$elem" too, which is the block's element.
    XString SubstituteParam(const char* item, const CVarsContainer& parameterItems) const;

    EEvent type = EEvent::None;
    XString element;   ///< A control's name, "form", or a free name.
    XPathString file;  ///< The script that it was read from; empty for a text from elsewhere.
    FormCommandList commands;

    bool running = false;
    int32_t position = 0;
    XString parameters;
    uint32_t starts = 0;  ///< Lets the runner see that a command has restarted its own block.
};
using FormBlockList = CAdvList<std::unique_ptr<FormBlock>>;

/// The change of one control during a transition. The two groups pair up by position.
struct FormAction {
    /// An "action" section, whose control exists when it is read. An "element" section names its values' types, and
    /// may leave its target to a parameter.
    bool isControl = false;
    XString scriptName;
    XString targetName;
    CPropertyGroup fromValues;
    CPropertyGroup toValues;
};
using FormActionList = CAdvList<std::unique_ptr<FormAction>>;

/// A timed change of properties. Times are seconds on the form's clock.
struct FormTransition {
    /// Sets the targets of the element actions from `parameters`.
    void SubstituteParams();
    XString SubstituteParam(const char* item, const CVarsContainer& parameterItems) const;

    XString name;
    float startTime = 0.0f;
    float duration = 0.0f;
    XString parameters;
    FormActionList actions;
};
using FormTransitionList = CAdvList<std::unique_ptr<FormTransition>>;
