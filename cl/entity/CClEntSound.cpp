// An entity's one-shot sounds and its looping sound.

#include "cl/core/ClientGlobals.h"
#include "cl/core/Variables.h"
#include "cl/entity/CClEnt.h"
#include "cl/entity/IEntityWorld.h"
#include "cl/entity/WeaponSoundBudget.h"
#include "engine/IEngineSound.h"
#include "engine/IObstacleList.h"
#include "engine/ISoundSample.h"
#include "engine/ProfileScope.h"

namespace {

constexpr int32_t kSoundSlotMask = kQuietSoundBit - 1;
constexpr double kOwnLoudnessFactor = 10.0;
constexpr float kLoudnessLostAtMaxDistance = 0.5f;
constexpr float kLoopFadeTime = 2.0f;  // seconds

ISoundSample* FindSampleObject(SampleHandle sample) {
    return sample == kNoHandle ? nullptr : gm->pSound->GetSample(sample);
}

/// A one-shot channel that has ended has already freed itself.
void CutOff(ChannelHandle channel) {
    if (gm->pSound->IsChannelPlaying(channel)) gm->pSound->ReleaseChannel(channel);
}

void SetPlaying(ChannelHandle channel, bool playing) {
    if (channel != kNoChannel && gm->pSound->IsChannelPlaying(channel) != playing) {
        gm->pSound->SetChannelPlaying(channel, playing);
    }
}

ChannelHandle PlayAtListener(SampleHandle sample) {
    return gm->pSound->Play3D(sample, &kZeroVector, SoundSpace::Listener);
}

}  // namespace

float EffectiveMaxDistance(ISoundSample* sample) {
    if (cl_snd_forcedmaxdistance->intValue != 0) return cl_snd_forcedmaxdistance->floatValue;
    return sample ? sample->GetMaxDist() : 0.0f;
}

void CClEnt::PlaySound(int32_t slot, SampleHandle sample) {
    const bool audible = (slot & kQuietSoundBit) == 0;
    slot &= kSoundSlotMask;
    if (snd_on->intValue == 0 || slot >= kSoundSlotCount || !ClearSlotFor(slot, sample)) return;

    if (slot == kWeaponSoundSlot) {
        WeaponSoundBudget& budget = g_pEntityWorld->GetWeaponSoundBudget();
        if (!budget.MayPlayWeaponSound(GetSoundLoudness(sample))) budget.CutQuietestWeaponSound();
        if (IsLocalPlayer()) {
            PlayOwnWeaponSound(sample);
            return;
        }
    }

    const ChannelHandle channel =
        IsLocalPlayer() ? PlayAtListener(sample)
                        : gm->pSound->Play3D(sample, &m_vOrigin, SoundSpace::World, 1.0f, nullptr, nullptr, audible);
    m_SoundSlots[slot] = {sample, channel};
    if (channel != kNoChannel) MuffleSound(m_SoundSlots[slot]);
}

/// Deals with what the slot is playing, by its rule. False when the new sample is not to start.
bool CClEnt::ClearSlotFor(int32_t slot, SampleHandle sample) {
    const bool stop = sample == kNoHandle;
    const bool differs = sample != m_SoundSlots[slot].sample;
    switch (slot) {
        case kBodySoundSlot:
            if (differs) ReleaseSoundSlot(slot);
            return true;
        case kWeaponSoundSlot:
            if (!IsLocalPlayer() || stop) ReleaseSoundSlot(slot);
            if (!IsLocalPlayer() || !stop) return true;
            // The queue forgets its shots; those already fired ring out.
            m_WeaponSounds.Clear();
            return false;
        case kPatientSoundSlot:
            return m_SoundSlots[slot].sample == kNoHandle;
        case kSpeechSoundSlot:
            if (stop) ReleaseSoundSlot(slot);
            return !stop;
        case kActionSoundSlot:
            if (stop || differs) ReleaseSoundSlot(slot);
            return !stop;
        default:
            return true;
    }
}

/// The player's own shots ring out over each other, so their channels go into a queue and not into the slot.
void CClEnt::PlayOwnWeaponSound(SampleHandle sample) {
    // A full queue gives up its oldest shot whatever the limit: a new entry would take that one's place, and its
    // channel would be lost to the queue while it still plays.
    if (m_WeaponSounds.IsFull() || m_WeaponSounds.Count() >= cl_maxwpnsounds->intValue) {
        if (const auto oldest = m_WeaponSounds.Pop()) CutOff(*oldest);
    }
    m_SoundSlots[kWeaponSoundSlot] = {sample, kNoChannel};
    const ChannelHandle channel = PlayAtListener(sample);
    if (channel == kNoChannel) return;
    m_WeaponSounds.Push(channel);
    MuffleSound(m_SoundSlots[kWeaponSoundSlot]);
}

void CClEnt::ReleaseSoundSlot(int32_t slot) {
    if (m_SoundSlots[slot].channel == kNoChannel) return;
    CutOff(m_SoundSlots[slot].channel);
    m_SoundSlots[slot] = {};
}

void CClEnt::ProcessLocalEffects() {
    const ProfileScope scope("ProcessLocalEffects");
    if (snd_on->intValue == 0) return;

    for (SoundSlot& slot : m_SoundSlots) {
        if (slot.channel != kNoChannel) UpdateSoundSlot(slot);
    }
    if (const SoundSlot& weapon = m_SoundSlots[kWeaponSoundSlot]; weapon.channel != kNoChannel) {
        const int32_t count = IsLocalPlayer() ? m_WeaponSounds.Count() : 1;
        g_pEntityWorld->GetWeaponSoundBudget().NoteWeaponSound(this, GetSoundLoudness(weapon.sample), count);
    }
    while (!m_WeaponSounds.IsEmpty() && !gm->pSound->IsChannelPlaying(m_WeaponSounds.Oldest())) m_WeaponSounds.Pop();
}

void CClEnt::UpdateSoundSlot(SoundSlot& slot) {
    if (g_pEntityWorld->IsFormActive()) return;
    if (!gm->pSound->IsChannelPlaying(slot.channel)) {
        slot = {};
        return;
    }
    gm->pSound->SetChannelPosition(slot.channel, IsLocalPlayer() ? g_pEntityWorld->GetViewOrigin() : m_vOrigin);
    MuffleSound(slot);
}

void CClEnt::MuffleSound(const SoundSlot& slot) const {
    gm->pSound->SetChannelObstacle(slot.sample, slot.channel, g_pEntityWorld->ObstacleForRoom(current.room));
}

int32_t CClEnt::GetSoundLoudness(SampleHandle sample) const {
    ISoundSample* object = FindSampleObject(sample);
    if (!object) return 0;
    if (IsLocalPlayer()) return Truncate(object->GetLoudness() * kOwnLoudnessFactor);

    const int32_t nearby = Truncate(object->GetVolume() * static_cast<float>(object->GetLoudness()));
    // A sample without a range is infinitely remote from anywhere but the listener, and so the quietest of all: the
    // product saturates. At the listener itself the quotient is 0 / 0, and Truncate makes that 0.
    const float remoteness =
        DistanceSquared(g_pEntityWorld->GetViewOrigin(), m_vOrigin) / Square(EffectiveMaxDistance(object));
    return Truncate(static_cast<float>(nearby) * (1.0f - kLoudnessLostAtMaxDistance * remoteness));
}

ChannelHandle CClEnt::CreateLoopChannel() {
    m_Loop.sample = m_Loop.overrideSample != kNoHandle ? m_Loop.overrideSample : current.loopSound;
    if (m_Loop.sample == kNoHandle) return -1;
    m_Loop.channel = gm->pSound->CreateChannel(m_Loop.sample, SoundSpace::World);
    return m_Loop.channel;
}

void CClEnt::ReleaseLoopChannel() {
    if (m_Loop.channel != kNoChannel) gm->pSound->ReleaseChannel(m_Loop.channel);
    m_Loop.channel = kNoChannel;
    m_Loop.sample = kNoHandle;
}

void CClEnt::StartLoopSound() {
    SetPlaying(m_Loop.channel, true);
}

void CClEnt::StopLoopSound() {
    SetPlaying(m_Loop.channel, false);
}

void CClEnt::StartLoopFade(float volume) {
    m_Loop.fadeStart = g_pTimer->GetTime();
    m_Loop.fadeEnd = m_Loop.fadeStart + kLoopFadeTime;
    m_Loop.fadeFrom = m_Loop.fadeTo;
    m_Loop.fadeTo = volume;
}

bool CClEnt::IsLoopFading() const {
    const float now = g_pTimer->GetTime();
    return m_Loop.fadeStart <= now && now <= m_Loop.fadeEnd;
}

float CClEnt::GetLoopVolume() const {
    // A sample that the mixer does not know has no volume to read, and is as silent as none at all.
    ISoundSample* sample = FindSampleObject(m_Loop.sample);
    if (!sample) return 0.0f;

    float level = m_Loop.fadeTo;
    if (IsLoopFading() && !current.flags.Has(EntityFlag::NoLoopFade)) {
        const float rate = 1.0f / (m_Loop.fadeEnd - m_Loop.fadeStart);
        level = m_Loop.fadeFrom + (m_Loop.fadeTo - m_Loop.fadeFrom) * rate * (g_pTimer->GetTime() - m_Loop.fadeStart);
    }
    const int32_t obstacle = g_pEntityWorld->ObstacleForRoom(current.room);
    const float attenuation = obstacle == kNoObstacle ? 1.0f : gm->GetObstacles()->GetAttenuation(obstacle);
    return sample->GetVolume() * level * attenuation;
}
