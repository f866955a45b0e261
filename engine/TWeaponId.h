#pragma once

#include <cstdint>

/// The player's weapons. The value is also the weapon's bit in the weapon masks of PlayerState.
enum class TWeaponId : int32_t {
    None,
    Melee,
    Molotov,
    Grenade,
    GrenadeStun,
    Walter,
    Luger,
    Colt,
    Ithaca37,
    K98,
    K98Sniper,
    Svt40,
    Svt40NoSniper,
    B41,
    M1918,
    Mp40,
    Stg44,
    Fg42,
    Ppsh,
    Thompson,
    Mg42,
    Mgdp,
    Panzer,
    BallLightning,
    Phenix,
    Cannon,
    CannonLight,
    Bludgeon,
    ButtOfWeapon,
    BigGun,
    BigGunGrenade,
    Invalid,
};

inline constexpr int32_t kWeaponCount = static_cast<int32_t>(TWeaponId::Invalid);
static_assert(kWeaponCount == 31);

/// The weapon's bit in a weapon mask; none for an id that names no weapon.
constexpr uint32_t WeaponBit(TWeaponId weapon) {
    const auto index = static_cast<uint32_t>(weapon);
    return index < kWeaponCount ? 1u << index : 0;
}

/// Whether the weapon is aimed through a scope that fills the screen.
constexpr bool HasScope(TWeaponId weapon) {
    return weapon == TWeaponId::K98Sniper || weapon == TWeaponId::Svt40;
}
