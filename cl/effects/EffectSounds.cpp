/*
 * Loads the effects' sounds and plays them by enumerator. Precache fills one handle per
 * EffectSound from a table of paths, and loads the loops and the sniper's start and end sounds
 * into fields of their own. PlayAt only looks a handle up, so Precache has to come first.
 */
#include "cl/effects/EffectSounds.h"

#include <iterator>

#include "engine/EngineInterface.h"
#include "engine/IEngineResources.h"
#include "engine/IEngineSound.h"

namespace {

// The order must follow EffectSound, as the enumerator is the index: GrenadeFireGround is 2 and
// takes the third path.
constexpr const char* kSoundPaths[] = {
    "waves/weapons/sfx/brass/bounce",
    "waves/weapons/grenade/fire",
    "waves/weapons/grenade/fire_ground",
    "waves/weapons/explosions/tank_boom",
    "waves/weapons/sfx/tank",
    "waves/items/hole_glass",
    "waves/items/steklo",
    "waves/weapons/explosions/expl_big",
    "waves/weapons/explosions/steam",
    "waves/items/tornado",
    "waves/items/small_splash_water",
    "waves/players/sfx/1_headshot",
    "waves/players/sfx/3_headshot",
    "waves/players/sfx/3_knife",
    "waves/physic/water_splash_1_flyaga_",
    "waves/physic/water_splash_1_monitor_",
    "waves/physic/water_splash_1_telo_",
    "waves/items/big_splash_water",
    "waves/players/common/fly_by/fly_by",
    "waves/players/sfx/dart",
};
// Catches a path or an enumerator added alone, but not two entries that have changed places.
static_assert(std::size(kSoundPaths) == static_cast<size_t>(EffectSound::Count));

constexpr const char* kDeafeningLoop = "waves/players/SFX/effect_hearless";
constexpr const char* kSniperLoop = "waves/players/sfx/loop_sniper";

}  // namespace

void EffectSounds::Precache() {
    for (size_t index = 0; index < m_hSounds.size(); ++index) {
        m_hSounds[index] = gm->pResources->PrecacheSound(kSoundPaths[index]);
    }
    m_hDeafeningLoop = gm->pSound->LoadSample(kDeafeningLoop);
    m_hSniperLoop = gm->pSound->LoadSample(kSniperLoop);
    m_hSniperStart = gm->pResources->PrecacheSound("waves/players/sfx/start_sniper");
    m_hSniperEnd = gm->pResources->PrecacheSound("waves/players/sfx/end_sniper");
    m_hPowerUpLoop = gm->pSound->LoadSample("waves/players/sfx/loop_zeltdoc");
}

// Samples are released by path, and the handle fields keep their old values, so a handle other
// than kNoHandle does not prove that its loop is still loaded.
void EffectSounds::ReleaseLoops() {
    gm->pSound->ReleaseSample(kDeafeningLoop);
    gm->pSound->ReleaseSample(kSniperLoop);
}

ChannelHandle EffectSounds::PlayAt(EffectSound sound, const XVec3& position, float volume) const {
    return gm->pSound->PlayAt((*this)[sound], position, volume);
}
