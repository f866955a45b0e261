// The game object's dealings with the mixer.

#include "cl/core/ClientGlobals.h"
#include "cl/core/Volumes.h"
#include "cl/effects/XCLFXManager.h"
#include "cl/game/CClEntManager.h"
#include "cl/game/audio/LoopSounds.h"
#include "engine/ISurfaceManager.h"
#include "engine/ProfileScope.h"
#include "engine/ServerEventRecord.h"

namespace {

// The range within which a contact is heard, measured from the origin of the client's current
// state.
constexpr float kContactEarshot = 12000.0f;
constexpr uint32_t kContactSoundGap = 300;  // milliseconds

}  // namespace

void CClEntManager::AddSound(CClEnt* entity) {
    const ProfileScope scope("AddSound");
    if (!IsFormActive()) UpdateLoopSound(*this, *entity);
}

void CClEntManager::PauseSounds(bool pause) {
    if (!m_bResourcesAllocated) return;
    if (pause) {
        // The first pass after the pause makes the channels anew, and fades them in.
        for (auto [number, entity] : m_Entities) {
            if (entity.IsActive()) entity.ReleaseLoopChannel();
        }
        gm->pSound->PauseAll(true);
    } else {
        gm->pSound->PauseAll(false);
        ApplyVolumes();
        for (auto [number, entity] : m_Entities) {
            // Entities found inactive on resuming have their loop stopped. The active ones are
            // left to the pass that makes their channels anew.
            if (!entity.IsActive()) entity.StopLoopSound();
        }
    }
}

void CClEntManager::RecalculateAudio() {
    const ProfileScope scope("CClEntManager::RecalculateAudio");
    const uint32_t now = g_pTimer->GetTotalMs();
    // The unsigned difference read as signed stays right when the millisecond counter wraps: a
    // last pass at 4294967290 and a present time of 10 give 16.
    if (static_cast<int32_t>(now - m_nLastAudioRecalc) <= cl_snd_recalculate_time->intValue) return;
    m_nLastAudioRecalc = now;
    gm->pSound->Recalculate();
}

// In this event the entity field carries the strength of the contact, and `start` a direction
// rather than a place.
void CClEntManager::OnPhysicContact(const ServerEventRecord& record) {
    PhysicContactHandler(record.GetOtherLow(), record.GetOtherHigh(), static_cast<uint32_t>(record.entity),
                         record.origin, record.start);
}

void CClEntManager::PhysicContactHandler(int32_t surfaceA, int32_t surfaceB, uint32_t strength, const XVec3& position,
                                         const XVec3& direction) {
    // PlayContactSound uses the manager without a check of its own and relies on this return.
    if (!m_pSurfaceManager) {
        gm->DPrintf("Error !!! CClEntManager::PhysicContactHandler, no surface manager available.");
        return;
    }
    const int32_t type = m_pSurfaceManager->GetContactType(surfaceA, surfaceB);
    // A strength of 0 mutes the contact, but the dust below still rises.
    if (strength != 0) PlayContactSound(type, VolumeOfSteps(strength), position);
    if (g_pCLFX) {
        g_pCLFX->SpawnEffect(EffectId::SurfaceDust, EventCode::None,
                             {.m_vOrigin = position, .m_vDir = direction, .m_nVariant = type});
    }
}

/// All contacts share one gap, so that a collapsing pile does not take every channel.
void CClEntManager::PlayContactSound(int32_t type, float volume, const XVec3& position) {
    const uint32_t now = g_pTimer->GetTotalMs();
    // After a sound at 1000 ms the next can start at 1301, as 1300 itself is still refused.
    if (now <= m_nNextContactSound || DistanceSquared(m_CurState.origin, position) >= Square(kContactEarshot)) return;
    const SampleHandle sample = m_pSurfaceManager->GetContactSound(type);
    // A type without a sample leaves before the gap is set, so it does not silence the next
    // contact.
    if (sample == kNoHandle) return;
    m_nNextContactSound = now + kContactSoundGap;
    gm->pSound->PlayAt(sample, position, volume);
}
