/*
 * Turns server events into lines of the HUD's help list. Each Show function picks a text key,
 * fills that text with a number or a name from the event record, and hands the result to
 * AddHelpLine, which adds the sound for a key. Weapon and item pickups refresh the weapon selector
 * first. What a record's integers mean differs from one function to the next.
 */
#include "cl/game/events/HelpMessages.h"

#include "base/Format.h"
#include "cl/effects/XCLFXManager.h"
#include "cl/game/CClEntManager.h"
#include "cl/hud/CHUD.h"
#include "engine/EngineInterface.h"
#include "engine/GameInterface.h"
#include "engine/ItemDatabase.h"
#include "engine/ServerEventRecord.h"

namespace {

// Indexed by the event's entity field: 0 is SYS_lowgrav, 5 is SYS_shocker. The order has to match
// the numbers the server sends.
constexpr const char* kPowerUpKeys[] = {"SYS_lowgrav",    "SYS_invisibility",    "SYS_damageboost",
                                        "SYS_speedboost", "SYS_invulnerability", "SYS_shocker"};

/// The key's text is the format.
template <class... Args>
void Announce(const CClEntManager& game, const char* key, const Args&... args) {
    AddHelpLine(game, vaW(game.GetLocText(key), args...), key);
}

const char16_t* GetItemName(const CClEntManager& game, const ItemRecord* item) {
    // A null record gives the text for "nohelp", so the format still gets a string.
    return game.GetLocText(item ? item->nameKey.c_str() : "nohelp");
}

void RefreshWeaponSelector(CClEntManager& game) {
    // A closed selector stays closed: a pickup doesn't open it.
    if (game.m_WeaponSelector.IsOpen()) game.m_WeaponSelector.ShowWeaponSelector();
}

}  // namespace

void AddHelpLine(const CClEntManager& game, std::u16string_view text, const char* soundKey) {
    HUD()->AddHelpMessage(game.m_Hud.m_Controls.helpSlot, text, game.GetLocSound(soundKey));
}

void ShowHealthPickup(CClEntManager& game, const ServerEventRecord& event) {
    const bool berserk = g_pCLFX->GetScreenModes().Has(ScreenMode::Berserk);
    const char16_t* format = game.GetLocText(berserk ? "SYS_healthpickup_berserk" : "SYS_healthpickup");
    // Berserk changes the wording, while the sound keeps the plain key.
    AddHelpLine(game, vaW(format, event.entity), "SYS_healthpickup");
}

void ShowWeaponPickup(CClEntManager& game, const ServerEventRecord& event) {
    RefreshWeaponSelector(game);
    ItemDatabase* items = gm->GetGameInterface()->pItemDatabase;
    // Here the entity field carries a weapon id.
    const ItemRecord* weapon = items ? items->GetItem(static_cast<TWeaponId>(event.entity)) : nullptr;
    Announce(game, "SYS_wpnpickedup", GetItemName(game, weapon));
}

void ShowItemPickup(CClEntManager& game, const ServerEventRecord& event) {
    RefreshWeaponSelector(game);
    ItemDatabase* items = gm->GetGameInterface()->pItemDatabase;
    Announce(game, "SYS_picked_msg", GetItemName(game, items ? items->FindRecord(event.param) : nullptr), event.entity);
}

void ShowPowerupPickup(CClEntManager& game, const ServerEventRecord& event) {
    // A number outside the table shows nothing.
    if (const auto* key = LookUp(kPowerUpKeys, event.entity)) {
        Announce(game, "SYS_poweruppickup", game.GetLocText(*key));
    }
}

void ShowArmorPickup(CClEntManager& game, const ServerEventRecord& event) {
    Announce(game, "SYS_armorpickup", event.entity);
}

void ShowDiaryUpdated(CClEntManager& game, const ServerEventRecord&) {
    Announce(game, "SYS_diaryupdated");
}
