// The commands that key bindings run to press and release the player's buttons.

#include <span>

#include "base/Format.h"
#include "cl/Commands.h"
#include "cl/game/CClEntManager.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineCommands.h"

namespace {

template <InputButton kButton, bool kHeld>
void SetButton(CVarsContainer*) {
    if (g_pGame) g_pGame->m_Input.ButtonBits.Set(kButton, kHeld);
}

struct Button {
    const char* name;
    CommandHandler press;
    CommandHandler release;
};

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
    Named<Attack1>("attack1"),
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
    for (const Button& button : buttons) gm->pCommands->AddCommand(va("%s_on", button.name), button.press);
    for (const Button& button : buttons) gm->pCommands->AddCommand(va("%s_off", button.name), button.release);
}

}  // namespace

void RegisterButtonCommands() {
    RegisterButtons(kActionButtons);
    RegisterButtons(kDisplayButtons);
}
