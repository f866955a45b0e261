#pragma once

#include <cstdint>

#include "cl/effects/kit/Spawning.h"

/// The looks of the muzzle flash, each named after a weapon that has it.
enum class FlashVariant : int32_t { K98, Stg44, Mp40, Fg42, Luger, Colt, Svt40, Mg42, Ppsh, Thompson, Flak };

/// Starts the flash of the shot that `shot` was spawned for, with the same request.
inline void SpawnMuzzleFlash(const EffectNode& shot, FxSpawnParams params, FlashVariant variant) {
    params.m_nVariant = static_cast<int32_t>(variant);
    SpawnChild(shot, EffectId::MuzzleFlash, params);
}
