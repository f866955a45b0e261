/*
 * Collects the control trees into one list, then writes it block by block, stopping at the first
 * error.
 */
#include "Quib/GUIEditor/ControlTrees.h"

#include "Quib/GUIShared/TextSource.h"

int WriteControlTrees(const ControlList& tops, CTextSource& output, ControlList* written,
                      const std::function<void(CBaseControl& control, CTextSource& output)>& afterEach) {
    ControlList collected;
    for (CBaseControl* top : tops) top->CollectTree(collected);
    // Filled before any writing, so it lists the controls even when a write fails.
    if (written) *written = collected;
    WrittenObjects numbering;
    for (CBaseControl* control : collected) {
        if (const int result = control->WriteObject(output, numbering)) return result;
        if (afterEach) afterEach(*control, output);
    }
    return 0;
}
