/*
 * Fills script parameters into the commands of blocks and the targets of transitions, and keeps a
 * block's place among its commands. Start resets the block and builds every command line at once;
 * RunBlock then executes them and moves on with Advance until Stop. The script's own text is kept
 * apart from the result, so each start substitutes afresh.
 */
#include "cl/ui/base/FormItems.h"

#include <algorithm>
#include <string>

#include "base/JoinIfFits.h"
#include "base/ParseNumber.h"
#include "base/Text.h"
#include "engine/CVarsContainer.h"
#include "engine/Print.h"

namespace {

/// Replaces "$N" by parameter N, and "$" alone by the first. One that was not given is reported with the text of
/// `describeMissing(N)`, and replaced by nothing.
template <class Describe>
XString Substitute(std::string_view item, const CVarsContainer& parameters, Describe describeMissing) {
    // "$" alone passes, because all_of holds for an empty range. An item such as "$gamemode_name"
    // is returned unchanged, for the command itself to resolve.
    if (!item.starts_with('$') || !std::all_of(item.begin() + 1, item.end(), IsDigit)) return item;

    const int number = ParseInt(item.substr(1));
    // Numbers count from zero: with the parameters "a b", "$1" is "b" and "$2" is missing.
    if (number >= parameters.GetCount()) {
        const std::string message = describeMissing(number);
        gm->DPrintf("%s", message.c_str());
        PrintError("%s", message);
    }
    return parameters[number].GetString();
}

}  // namespace

FormBlock::FormBlock(const FormBlock& source)
    : type(source.type),
      element(source.element),
      file(source.file),
      commands(source.commands),
      running(source.running),
      position(source.position),
      parameters(source.parameters),
      starts(source.starts) {
    // The copied commands may still point at the source block, and ChangeProp reads the file name
    // for its message through that pointer.
    for (FormBlockCommand* command : commands) {
        if (command->block == &source) command->block = this;
    }
}

void FormBlock::Start(const XString& parameterText) {
    parameters = parameterText;
    running = true;
    position = 0;
    // RunBlock compares this count around each command to notice that the command has started its
    // own block again.
    ++starts;
    // A count above zero marks a repeat, and a repeated RunWaitTransition or CallBlock only waits
    // without starting anything.
    for (FormBlockCommand* command : commands) command->runs = 0;
    PrepareCommands();
}

void FormBlock::Stop() {
    running = false;
    position = 0;
}

void FormBlock::Advance(int count) {
    position += count;
    // A skip may go past the end: in a block of 5 commands, a failed condition at position 4 gives
    // 6 and stops it.
    if (position >= commands.Count()) Stop();
}

// Only whole items are replaced: with the parameters "menu play", "$1 visible 1" becomes "play
// visible 1".
void FormBlock::PrepareCommands() {
    const CVarsContainer parameterItems(parameters.c_str());
    for (FormBlockCommand* command : commands) {
        const CVarsContainer items(command->argumentText.c_str());
        XString line;
        for (int i = 0; i < items.GetCount(); ++i) {
            if (i > 0) line = JoinIfFits(line, " ");
            line = JoinIfFits(line, SubstituteParam(items[i].GetString(), parameterItems));
        }
        command->commandLine = line;
    }
}

XString FormBlock::SubstituteParam(const char* item, const CVarsContainer& parameterItems) const {
    if (ViewOf(item) == "$elem") return element;
    return Substitute(item, parameterItems, [&](int number) {
        return Format("Incorrect parameter number '%d' in block for '%s'", number, element);
    });
}

void FormTransition::SubstituteParams() {
    const CVarsContainer parameterItems(parameters.c_str());
    for (FormAction* action : actions) {
        // Only targets that are not controls are substituted, from scriptName, which stays as
        // written for the next run.
        if (!action->isControl) action->targetName = SubstituteParam(action->scriptName.c_str(), parameterItems);
    }
}

XString FormTransition::SubstituteParam(const char* item, const CVarsContainer& parameterItems) const {
    return Substitute(item, parameterItems, [&](int number) {
        return Format("Incorrect parameter number %d ( '%s' ) in transition '%s'", number, item, name);
    });
}
