// The commands that lead to the HUD's action menus and weapon slots.

#include "base/Math.h"
#include "cl/Commands.h"
#include "cl/core/Variables.h"
#include "cl/hud/CHUD.h"
#include "cl/hud/instruments/CHUDWpnSlots.h"
#include "cl/hud/menus/ActionMenuRequest.h"
#include "engine/CVarsContainer.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineCommands.h"

namespace {

/// What the items of the command "menu" run.
XString g_MenuCommands[kDigitKeyCount];

// Receives the index of the chosen item; an index outside the array or an empty command runs
// nothing.
bool ExecuteMenuCommand(int item, void*) {
    if (item < 0 || item >= kDigitKeyCount) return true;
    const XString& command = g_MenuCommands[item];
    if (!command.IsEmpty()) gm->pCommands->ExecuteXString(command);
    return true;
}

}  // namespace

void Cmd_ActionMenu(CVarsContainer* args) {
    if (HUD() && args->GetCount() > 1) HUD()->SelectActionMenuItem(ItemOfAnswerNumber((*args)[1].GetInt()));
}

void Cmd_Menu(CVarsContainer* args) {
    if (!HUD()) {
        gm->DPrintf("HUD not available");
        return;
    }
    // Going on would overwrite the commands that belong to the menu already open.
    if (HUD()->IsActionMenuOpen()) return;

    // A label without its command is left out.
    const int count = Min((args->GetCount() - 1) / 2, kDigitKeyCount);
    // The command's own name is not counted: with 6 arguments, (6 - 1) / 2 gives 2 pairs and the
    // last label is dropped. With one or two arguments no menu opens.
    if (count <= 0) return;
    const char* labels[kDigitKeyCount];
    for (int item = 0; item < count; ++item) {
        labels[item] = (*args)[1 + 2 * item].GetString();
        // Item 0 takes arguments 1 and 2, item 1 takes 3 and 4. The command is stored outside this
        // function because the answer callback looks it up by index.
        g_MenuCommands[item] = (*args)[2 + 2 * item].GetString();
    }
    HUD()->ShowActionMenu({.texts = {labels, static_cast<size_t>(count)},
                           .onAnswer = ExecuteMenuCommand,
                           .x = u_menux->intValue,
                           .y = u_menuy->intValue,
                           .exclusive = true});
}

void Cmd_SelectWeapon(CVarsContainer* args) {
    // Without an argument the HUD is still called, with kNoSlot in place of a number.
    if (HUD()) HUD()->SelectWeaponSlot(args->GetCount() > 1 ? (*args)[1].GetInt() : CHUDWpnSlots::kNoSlot);
}
