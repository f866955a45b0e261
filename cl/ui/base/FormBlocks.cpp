// Starting and running a form's command blocks.

#include "cl/ui/base/CForm.h"
#include "engine/EngineInterface.h"

FormBlock* CForm::FindBlock(EEvent type, std::string_view element) const {
    return blocks.FindIf([&](const FormBlock& block) { return block.type == type && block.element == element; });
}

bool CForm::ExecuteBlock(EEvent type, std::string_view element, const XString& parameters, Restart restart) {
    FormBlock* block = FindBlock(type, element);
    if (!block || (block->running && restart == Restart::Refused)) return false;
    block->Start(parameters);
    return true;
}

void CForm::ResetBlocks() {
    for (FormBlock* block : blocks) block->Stop();
}

/// Runs the block until it waits or ends.
void CForm::RunBlock(FormBlock& block) {
    while (block.running) {
        FormBlockCommand* command = block.commands[block.position];
        if (!command) return block.Stop();

        const uint32_t starts = block.starts;
        const CommandResult result = ExecuteCommand(*command);
        // A block that has started itself again goes on in the next frame, or it could keep this one for ever.
        if (block.starts != starts) return;
        ++command->runs;

        switch (result) {
            case CommandResult::Wait:
                return;
            case CommandResult::Unhandled:
                gm->ErrorBox(BoxStyle::Error, "Unrecognized command");
                [[fallthrough]];
            case CommandResult::End:
                return block.Stop();
            case CommandResult::Skip:
                // Leaving the form has stopped all its blocks.
                if (block.running) block.Advance(2);
                break;
            default:  // Next, and whatever else a menu class may give
                if (block.running) block.Advance(1);
        }
    }
}
