/*
 * Turns a weapon id into its name by using the id as an index into a fixed table.
 */
#include "cl/hud/WeaponNames.h"

#include <iterator>

namespace {

constexpr const char* kWeaponNames[] = {
    "none",
    "melee",
    "molotov",
    "grenade",
    "grenade_stun",
    "walter",
    "luger",
    "colt",
    "ithaca37",
    "k98",
    "k98_sniper",
    "svt40",
    "svt40_no_sniper",
    "b41",
    "m1918",
    "mp40",
    "stg44",
    "fg42",
    "ppsh",
    "thompson",
    "mg42",
    "mgdp",
    "panzer",
    "ball_lightning",
    "phenix",
    "cannon",
    "cannon_light",
    "bludgeon",
    "buttofweapon",
    "biggun",
    "biggun_grenade",
};
// Catches a changed weapon count, but not names in the wrong order.
static_assert(std::size(kWeaponNames) == kWeaponCount);

}  // namespace

const char* GetWeaponName(TWeaponId weapon) {
    // Unsigned, so a negative id becomes huge and fails the same single test.
    const auto index = static_cast<uint32_t>(weapon);
    return index < kWeaponCount ? kWeaponNames[index] : "<UnknownWeaponID>";
}
