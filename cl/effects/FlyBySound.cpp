/*
 * Play finds how near a bullet's segment came to the ear, turns that into a volume and then draws
 * a random pause before the next whistle.
 */
#include "cl/effects/FlyBySound.h"

#include "base/Random.h"
#include "cl/core/ClientGlobals.h"
#include "cl/core/Variables.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineSound.h"

namespace {

constexpr float kMinReach = 1.0f;
constexpr float kMinSegmentLength = 0.01f;
constexpr float kMinVolume = 0.1f;

/// Oddly but deliberately, the volume grows with the distance until the bullet is out of reach.
float GetVolume(const XVec3& ear, const XVec3& start, const XVec3& end, float reach) {
    const float length = Distance(start, end);
    if (length < kMinSegmentLength) return 0.0f;

    const XVec3 direction = (end - start) / length;
    const float along = Dot(ear - start, direction);
    // Points beyond either end still count, up to the reach.
    if (along < -reach || along > length + reach) return 0.0f;

    const float distance = Distance(ear, start + direction * along);
    // With a reach of 100, a distance of 50 gives 0.25, while 30 gives 0.09, which Play drops as
    // too quiet.
    return distance < reach ? Square(distance / reach) : 0.0f;
}

/// In milliseconds.
uint32_t DrawPause() {
    const int64_t shortest = cl_fly_by_min_time->intValue;
    const int64_t spread = cl_fly_by_max_time->intValue - shortest;
    // Limits that are equal or reversed give 300 to 499 ms instead.
    if (spread <= 0) return 300 + Rand() % 200;
    return static_cast<uint32_t>(Max<int64_t>(shortest + (spread > 1 ? Rand() % spread : 0), 0));
}

}  // namespace

void FlyBySound::Play(SampleHandle sample, const XVec3& ear, const XVec3& start, const XVec3& end) {
    const uint32_t now = g_pTimer->GetTotalMs();
    const float reach = cl_fly_by_distance->floatValue;
    if (m_nNextFlyBy > now || reach < kMinReach || gm->IsPaused()) return;

    const float volume = GetVolume(ear, start, end, reach);
    // Returning before the pause is drawn lets a bullet that is not heard leave the next one its
    // chance.
    if (volume <= kMinVolume) return;

    gm->pSound->Play3D(sample, &kZeroVector, SoundSpace::Listener, volume);
    m_nNextFlyBy = now + DrawPause();
}
