#pragma once

#include <cstdint>

class CClEnt;

/// Limits how many weapon sounds play at once: each frame the entities report theirs, and the quietest gives way.
class WeaponSoundBudget {
public:
    /// Starts counting anew. The quietest loudness of the last frame is what a new sound must now beat.
    void BeginFrame();
    /// Cuts the quietest sound if the frame has counted too many.
    void EndFrame();

    void NoteWeaponSound(CClEnt* entity, int32_t loudness, int32_t count);
    bool MayPlayWeaponSound(int32_t loudness) const;
    void CutQuietestWeaponSound();

    /// Must be called when the entities are destroyed.
    void ForgetEntities() { m_pQuietest = nullptr; }

private:
    int32_t m_nThreshold = 0;
    int32_t m_nQuietestLoudness = INT32_MAX;
    int32_t m_nCount = 0;
    CClEnt* m_pQuietest = nullptr;
};
