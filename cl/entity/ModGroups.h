/*
 * Sorts a means of death into families with constexpr tests on its number. The burn test builds on
 * the flame test and the area test on the blast test, so a member added to the narrower family
 * joins the wider one too.
 */
#pragma once

#include <cstdint>

#include "engine/MeansOfDeath.h"

// The families of MeansOfDeath. One means may belong to several.

template <MeansOfDeath... Members>
constexpr bool IsModAmong(int32_t mod) {
    return ((mod == Members) || ...);
}

constexpr bool IsModGroupFlame(int32_t mod) {
    return IsModAmong<MOD_ACTIVE_FLAME, MOD_MOLOTOV, MOD_FLAMETHROWER>(mod);
}

constexpr bool IsModGroupBurn(int32_t mod) {
    return IsModGroupFlame(mod) || mod == MOD_PASSIVE_FLAME;
}

// Two sets of the heavier guns.
constexpr bool IsModGroupC(int32_t mod) {
    return IsModAmong<MOD_ITHACA37, MOD_SVT40, MOD_B41, MOD_FG42, MOD_MG42, MOD_MGDP>(mod);
}

constexpr bool IsModGroupD(int32_t mod) {
    return IsModAmong<MOD_COLT, MOD_K98, MOD_B41, MOD_FG42, MOD_MG42, MOD_MGDP>(mod);
}

constexpr bool IsModGroupBlast(int32_t mod) {
    return IsModAmong<MOD_GRENADE_M39, MOD_ROCKET_SPLASH>(mod);
}

constexpr bool IsModGroupMelee(int32_t mod) {
    return IsModAmong<MOD_CLAMP, MOD_MELEE, MOD_KNIFE>(mod);
}

constexpr bool IsModGroupGun(int32_t mod) {
    // Takes in both ends and relies on the order of the enum: a value inserted between the two
    // counts as a gun.
    return mod >= MOD_WALTER && mod <= MOD_FLAK;
}

constexpr bool IsModGroupArea(int32_t mod) {
    return IsModGroupBlast(mod) ||
           IsModAmong<MOD_HAZARDOUS_ENVIRONMENT, MOD_MOLOTOV, MOD_GRENADE_STUN, MOD_ROCKET>(mod);
}
