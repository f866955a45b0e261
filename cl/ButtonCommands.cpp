// The commands that key bindings run to press and release the player's buttons.

#include <span>

#include "base/Format.h"
#include "cl/Commands.h"
#include "cl/core/Variables.h"
#include "cl/game/CClEntManager.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineCommands.h"

namespace {

// Each table row pairs a button's name with a press and a release handler, which are registered as
// two commands, one ending in _on and one in _off. Nearly all handlers are instances of one
// template that sets or clears a single bit in the game object's input, and does nothing while
// there is no game. The press of attack1 differs, since it may confirm a weapon choice or be
// dropped after a death.
template <InputButton kButton, bool kHeld>
void SetButton(CVarsContainer*) {
    if (g_pGame) g_pGame->m_Input.ButtonBits.Set(kButton, kHeld);
}

/// A click of the dead player reaches the server only in the first moments.
bool IsDeadTooLong(const CClEntManager& game) {
    // The comparison is strict: with cl_idledeadtime at 3000, a click at 3000 still counts and one
    // at 3001 does not.
    return g_gamemode->intValue == 0 && game.IsDeathCameraRunning() &&
           game.GetTimeSinceDeath() > int64_t{cl_idledeadtime->intValue};
}

void PressAttack1(CVarsContainer*) {
    if (!g_pGame) return;
    // While a weapon is being selected, the press only confirms it and leaves the Attack1 bit
    // alone, so one click does not also count as an attack.
    if (g_pGame->m_WeaponSelector.m_bSelecting) {
        g_pGame->m_WeaponSelector.ConfirmWeaponSelection();
    } else if (!IsDeadTooLong(*g_pGame)) {
        g_pGame->m_Input.ButtonBits.Set(InputButton::Attack1);
    }
}

struct Button {
    const char* name;
    CommandHandler press;
    CommandHandler release;
};

// A handler receives only the command's arguments, so the button is fixed at compile time and each
// one gets its own pair of functions.
template <InputButton kButton>
constexpr Button Named(const char* name) {
    return {name, SetButton<kButton, true>, SetButton<kButton, false>};
}

using enum InputButton;

constexpr Button kActionButtons[] = {
    Named<Forward>("forward"),
    Named<Backward>("backward"),
    Named<Left>("left"),
    Named<Right>("right"),
    Named<RotateLeft>("rotateleft"),
    Named<RotateRight>("rotateright"),
    Named<RotateDown>("rotatedown"),
    Named<RotateUp>("rotateup"),
    {"attack1", PressAttack1, SetButton<Attack1, false>},
    Named<Attack2>("attack2"),
    Named<Attack3>("attack3"),
    Named<Attack4>("attack4"),
    Named<Reload>("reload"),
    Named<Duck>("duck"),
    Named<Jump>("jump"),
    Named<Use>("use"),
    Named<Run>("run"),
    Named<Zoom>("zoom"),
    Named<Push>("push"),
    Named<LeanLeft>("leanleft"),
    Named<LeanRight>("leanright"),
    Named<Statis>("statis"),
};

constexpr Button kDisplayButtons[] = {Named<PlayerList>("playerlist")};

void RegisterButtons(std::span<const Button> buttons) {
    // The row "duck" becomes duck_on here and duck_off in the second loop.
    for (const Button& button : buttons) gm->pCommands->AddCommand(va("%s_on", button.name), button.press);
    for (const Button& button : buttons) gm->pCommands->AddCommand(va("%s_off", button.name), button.release);
}

}  // namespace

void RegisterButtonCommands() {
    RegisterButtons(kActionButtons);
    RegisterButtons(kDisplayButtons);
}
