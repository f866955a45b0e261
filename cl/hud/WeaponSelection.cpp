// The player chooses a weapon in the slots. The choice goes to the game side as a command.

#include "cl/hud/CHUD.h"
#include "cl/hud/IHudWorld.h"
#include "cl/hud/instruments/CHUDWpnSlots.h"
#include "engine/EngineInterface.h"
#include "engine/GameInterface.h"
#include "engine/IEngineCommands.h"
#include "engine/ItemDatabase.h"
#include "engine/PlayerState.h"

namespace {

/// Grenades are chosen here even when no weapon shows in it.
constexpr int kGrenadeSlot = 4;

// False without a world, so callers that pass this test may use g_pHudWorld without checking it
// again.
bool IsPlayerInControl() {
    if (!g_pHudWorld) return false;
    const PlayerState& player = g_pHudWorld->GetPlayerState();
    return !player.IsInCutScene() && !player.controlsLocked;
}

}  // namespace

void CHUD::SelectWeaponSlot(int slot) {
    if (!IsPlayerInControl() || !g_pHudWorld->AreWeaponSlotsEnabled()) return;

    CHUDWpnSlots& slots = GetWeaponSlots();
    // An empty grenade slot counts as already chosen, so with the slots on screen its key sends
    // the command at once.
    const bool cyclesGrenades = slot == kGrenadeSlot && slots.GetSlotWeapon(slot) == TWeaponId::None;
    if (slots.IsVisible() && (slot == slots.GetCurrentSlot() || cyclesGrenades)) {
        gm->pCommands->ExecuteText(va("change_wpn_type %d", slot));
        return;
    }
    // Must come before the refresh, which does nothing while the slots are hidden.
    slots.SetVisible(true);
    RefreshWeaponSlots();
    PlayHudSound(HudSound::SelectWeapon);
    slots.SetCurrentSlot(slot);
}

void CHUD::SelectNextWeapon() {
    StepWeaponSlot(GetWeaponSlots().NextSlot(GetWeaponSlots().GetCurrentSlot()));
}

void CHUD::SelectPrevWeapon() {
    StepWeaponSlot(GetWeaponSlots().PrevSlot(GetWeaponSlots().GetCurrentSlot()));
}

// While the slots are hidden, the first step only opens them at the current slot and drops
// nextSlot; the following steps move.
void CHUD::StepWeaponSlot(int nextSlot) {
    if (!IsPlayerInControl()) return;

    CHUDWpnSlots& slots = GetWeaponSlots();
    if (slots.IsVisible()) {
        slots.SetCurrentSlot(nextSlot);
        PlayHudSound(HudSound::SelectWeapon);
    } else {
        SelectWeaponSlot(slots.GetCurrentSlot());
    }
}

// Rebuilds the slots from the weapons held. They are cleared before the database and world are
// checked, so without either they stay empty.
void CHUD::RefreshWeaponSlots() {
    CHUDWpnSlots& slots = GetWeaponSlots();
    if (!slots.IsVisible()) return;

    slots.ClearSlots();
    ItemDatabase* items = gm->GetGameInterface()->pItemDatabase;
    if (!items || !g_pHudWorld) return;

    const PlayerState& player = g_pHudWorld->GetPlayerState();
    // A weapon without ammunition is still held and still shows.
    const uint32_t held = player.weaponsWithAmmo | player.weaponsWithoutAmmo;
    for (int32_t id = 0; id < kWeaponCount; ++id) {
        const auto weapon = static_cast<TWeaponId>(id);
        if ((held & WeaponBit(weapon)) == 0) continue;
        const int slot = CHUDWpnSlots::GroupToSlot(items->GetWeaponGroup(weapon));
        if (slot != CHUDWpnSlots::kNoSlot) slots.SetSlotWeapon(slot, weapon);
    }
}

void CHUD::ConfirmWeaponSlot() {
    if (g_pHudWorld && g_pHudWorld->GetPlayerState().IsInCutScene()) return;

    CHUDWpnSlots& slots = GetWeaponSlots();
    slots.SetVisible(false);
    if (slots.GetCurrentSlot() == CHUDWpnSlots::kNoSlot) {
        PlayHudSound(HudSound::NoWeapon);
        return;
    }
    // Slots count from 0 and the command from 1: slot 2 sends "weapon 3".
    gm->pCommands->ExecuteText(va("weapon %d", slots.GetCurrentSlot() + 1));
    PlayHudSound(HudSound::TakeWeapon);
}

void CHUD::TakeAttackButtons() {
    if (!g_pHudWorld) return;

    CHUDWpnSlots& slots = GetWeaponSlots();
    // Visibility is tested first because TakeButton hides the button from the game; with the slots
    // hidden, attacks must reach it. Confirming normally hides the slots, so the second button is
    // then left alone.
    if (slots.IsVisible() && g_pHudWorld->TakeButton(InputButton::Attack1)) ConfirmWeaponSlot();
    if (slots.IsVisible() && g_pHudWorld->TakeButton(InputButton::Attack2)) slots.SetVisible(false);
}
