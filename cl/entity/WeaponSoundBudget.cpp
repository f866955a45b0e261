/*
 * Counts the weapon sounds noted between BeginFrame and EndFrame and remembers the quietest, whose
 * slot is released if the count ends above the cvar's limit.
 */
#include "cl/entity/WeaponSoundBudget.h"

#include <utility>

#include "cl/core/Variables.h"
#include "cl/entity/CClEnt.h"

void WeaponSoundBudget::BeginFrame() {
    // After a frame without notes the threshold is INT32_MAX, which no loudness exceeds, so
    // MayPlayWeaponSound then depends on the count alone.
    m_nThreshold = std::exchange(m_nQuietestLoudness, INT32_MAX);
    m_nCount = 0;
    m_pQuietest = nullptr;
}

void WeaponSoundBudget::EndFrame() {
    if (m_nCount > cl_maxwpnsounds_played_at_once->intValue) CutQuietestWeaponSound();
}

void WeaponSoundBudget::NoteWeaponSound(CClEnt* entity, int32_t loudness, int32_t count) {
    // Among equally quiet sounds the first one noted stays the candidate.
    if (loudness < m_nQuietestLoudness) {
        m_nQuietestLoudness = loudness;
        m_pQuietest = entity;
    }
    m_nCount += count;
}

bool WeaponSoundBudget::MayPlayWeaponSound(int32_t loudness) const {
    return loudness > m_nThreshold || m_nCount < cl_maxwpnsounds_played_at_once->intValue;
}

void WeaponSoundBudget::CutQuietestWeaponSound() {
    if (m_pQuietest) std::exchange(m_pQuietest, nullptr)->ReleaseSoundSlot(kWeaponSoundSlot);
}
