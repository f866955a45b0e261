/*
 * Loads the HUD's four sounds and plays them by their enum value.
 */
#include "cl/hud/HudSounds.h"

#include "engine/EngineInterface.h"
#include "engine/IEngineResources.h"
#include "engine/IEngineSound.h"

void HudSounds::Precache() {
    // The order must follow HudSound, whose value is the index: Pickup is 3 and plays
    // take_ammo.wav.
    m_samples = {
        gm->pResources->PrecacheSound("waves/weapons/sfx/select_wpn.wav"),
        gm->pResources->PrecacheSound("waves/weapons/sfx/sel_take_wpn.wav"),
        gm->pResources->PrecacheSound("waves/weapons/sfx/sel_none.wav"),
        gm->pResources->PrecacheSound("waves/weapons/sfx/take_ammo.wav"),
    };
}

void HudSounds::Play(HudSound sound) const {
    gm->pSound->PlayFlat(m_samples[static_cast<size_t>(sound)]);
}
