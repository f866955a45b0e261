/*
 * Numbers the causes of death without gaps from 0, so inserting or reordering one shifts every
 * later value that a death event carries in `param`.
 */
#pragma once

#include <cstdint>

/// What a player died of: the `param` field of EventCode::DeathMessage.
enum MeansOfDeath : int32_t {
    MOD_NONE,
    MOD_QUIT,
    MOD_SUICIDE,
    MOD_STILL_SUICIDE,
    MOD_FALL,
    MOD_CLAMP,
    MOD_CRUSH,
    MOD_METEORITE,
    MOD_HAZARDOUS_ENVIRONMENT,
    MOD_STATIS_STARTING,
    MOD_ACTIVE_FLAME,
    MOD_PASSIVE_FLAME,
    MOD_MELEE,
    MOD_KNIFE,
    MOD_MOLOTOV,
    MOD_GRENADE_M39,
    MOD_GRENADE_STUN,
    MOD_WALTER,
    MOD_LUGER,
    MOD_COLT,
    MOD_ITHACA37,
    MOD_K98,
    MOD_SVT40,
    MOD_B41,
    MOD_M1918,
    MOD_MP40,
    MOD_STG44,
    MOD_FG42,
    MOD_PPSH,
    MOD_THOMPSON,
    MOD_MG42,
    MOD_MGDP,
    MOD_BIGGUN,
    MOD_FLAK,
    MOD_ROCKET,
    MOD_ROCKET_SPLASH,
    MOD_BALL_LIGHTNING,
    MOD_FLAMETHROWER,
    MOD_FORCED_DEATH,
};

// Derived from the last enumerator: 38 + 1 = 39. A cause appended after MOD_FORCED_DEATH must
// replace it here, or the count misses it.
inline constexpr int32_t kMeansOfDeathCount = MOD_FORCED_DEATH + 1;
static_assert(kMeansOfDeathCount == 39);
