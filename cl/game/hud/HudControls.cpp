/*
 * Translates the names of the HUD script into element indices, so that the code that updates the
 * HUD can address elements without searching by name. Find goes through a table of names and
 * fields, then through the numbered torpedoes. The indices belong to the HUD that was passed in;
 * another HUD needs another call.
 */
#include "cl/game/hud/HudControls.h"

namespace {

// The pointer to member lets one loop fill all the named fields.
struct NamedControl {
    const char* name;
    int HudControls::*index;
};

// A new element needs a field in HudControls and a row here; without the row, the field stays at
// kNoElement. The order of the rows is free.
constexpr NamedControl kControls[] = {
    {"ammo_info", &HudControls::ammoInfo},
    {"ammo", &HudControls::ammo},
    {"ammo_clip", &HudControls::ammoClip},
    {"sprite_ammotype", &HudControls::ammoType},
    {"zoom_crb", &HudControls::scope},
    {"weapon_selector", &HudControls::weaponSelector},
    {"grenade_he", &HudControls::grenadeHe},
    {"grenade_stun", &HudControls::grenadeStun},
    {"grenade_molotov", &HudControls::grenadeMolotov},
    {"grenade_he_count", &HudControls::grenadeHeCount},
    {"grenade_stun_count", &HudControls::grenadeStunCount},
    {"grenade_molotov_count", &HudControls::grenadeMolotovCount},
    {"health", &HudControls::health},
    {"helcd", &HudControls::healthIcon},
    {"bodyarmor", &HudControls::armor},
    {"psychic_energy", &HudControls::psychicEnergy},
    {"psychic_energy_check", &HudControls::psychicEnergyCheck},
    {"knife_hit_counter", &HudControls::knifeHitCounter},
    {"headshot_counter", &HudControls::headshotCounter},
    {"knife_hit_timer", &HudControls::knifeHitTimer},
    {"headshot_timer", &HudControls::headshotTimer},
    {"num_triple_headshots", &HudControls::tripleHeadshots},
    {"berserk", &HudControls::berserk},
    {"sniper", &HudControls::sniper},
    {"mission_timer", &HudControls::missionTimer},
    {"obj_header", &HudControls::objectiveHeader},
    {"taskpad", &HudControls::taskPad},
    {"obj_slot", &HudControls::objectiveText},
    {"help", &HudControls::help},
    {"help_slot", &HudControls::helpSlot},
    {"text_server", &HudControls::textServer},
    {"namestring", &HudControls::nameString},
    {"dialog_slot", &HudControls::dialogSlot},
    {"dialog_back", &HudControls::dialogBack},
    {"technics_use", &HudControls::technicsUse},
    {"technics_use_back", &HudControls::technicsUseBack},
    {"place_and_time", &HudControls::placeAndTime},
    {"tutorial_desc", &HudControls::tutorialDesc},
    {"torpedo_ready", &HudControls::torpedoReady},
};

}  // namespace

void HudControls::Find(CHUD& hud) {
    for (const NamedControl& control : kControls) this->*control.index = hud.GetElementIndex(control.name);
    // The names count from 1 and the array from 0: "torpedo1" goes to torpedoes[0], "torpedo4" to
    // torpedoes[3].
    for (int number = 1; int& torpedo : torpedoes) torpedo = hud.GetElementIndex(va("torpedo%d", number++));
}
