/*
 * Keeps a storm alive under its key by a time-out. Each touch puts the idle time back to 0 and
 * moves the model, its emitting volume and the sound together; updates count the idle time up and
 * throw debris. Past the limit the storm gives up its key, stops emitting and grows quieter over a
 * second, and its node is freed when the instance no longer runs.
 */
#include "cl/effects/pools/KeyedEmitters.h"

#include "cl/effects/EffectArchive.h"
#include "cl/effects/EffectKit.h"
#include "engine/IEngineSound.h"
#include "engine/ISoundSample.h"

namespace {

constexpr float kDebrisInterval = 0.02f;
// With an event every 0.1 seconds, two in a row can go missing, a gap of 0.3, before the storm
// begins to fade.
constexpr float kMaxIdleTime = 0.33f;

void SetLoudness(ChannelHandle channel, float share) {
    ISoundSample* sample = gm->pSound->GetSample(g_pCLFX->m_Sounds[EffectSound::Tornado]);
    if (sample) gm->pSound->SetChannelVolume(channel, share * sample->GetVolume());
}

void ThrowDebris(const XVec3& origin) {
    const XVec3 direction = (kWorldUp + RandomSignedVector() * 0.2f).Normalized();
    const bool isBrick = Rand() & 1;
    FxSpawnParams params{.m_vOrigin = origin, .m_vDir = WithRandomLength(direction, 10000.0f, 10000.0f)};
    params.m_nVariant = isBrick || (Rand() & 7) == 0;
    if (!isBrick) params.m_vAux.z = 5.0f;
    g_pCLFX->SpawnEffect(isBrick ? EffectId::Brick : EffectId::Debris, EventCode::None, params);
}

void ArchiveEmitter(CMedia& archive, KeyedEmitter& emitter) {
    archive.ArchiveInt(emitter.m_nKey);
    archive.ArchiveVec3(emitter.m_vOrigin);
    archive.ArchiveFloat(emitter.m_fRadius);
    archive.ArchiveFloat(emitter.m_fIdleTime);
    archive.ArchiveFloat(emitter.m_fFadeTime);
    archive.ArchiveFloat(emitter.m_fSpawnTimer);
    ArchiveAsUInt(archive, emitter.m_hInstance);
    ArchiveAsInt(archive, emitter.m_hChannel);
}

}  // namespace

void KeyedEmitter::Init(int32_t key, ModelHandle model) {
    *this = {};
    m_nKey = key;
    m_hInstance = CreateInstance(model);
    m_hChannel = gm->pSound->CreateChannel(g_pCLFX->m_Sounds[EffectSound::Tornado], SoundSpace::World);
    if (m_hChannel == kNoChannel) return;
    SetLoudness(m_hChannel, 1.0f);
    gm->pSound->SetChannelPlaying(m_hChannel, true);
}

void KeyedEmitter::Touch(const XVec3& origin, float radius) {
    m_fIdleTime = 0.0f;
    m_vOrigin = origin;
    m_fRadius = radius;
    ISceneInstance* instance = PlaceInstance(m_hInstance, origin, kWorldUp.ToEuler());
    if (instance) instance->SetEmitVolume({radius, radius, radius});
    if (m_hChannel != kNoChannel) gm->pSound->SetChannelPosition(m_hChannel, origin);
}

bool KeyedEmitter::Update() {
    m_fIdleTime += EffectFrameStep();
    // A fading storm throws no more debris. Otherwise at most one piece flies per update, however
    // long the frame.
    if (m_fFadeTime >= 0.0f) {
        m_fFadeTime += EffectFrameStep();
    } else if (Countdown(m_fSpawnTimer)) {
        m_fSpawnTimer = kDebrisInterval;
        ThrowDebris(m_vOrigin);
    }

    if (m_fIdleTime > kMaxIdleTime) BeginFade();
    return IsRunning(m_hInstance);
}

void KeyedEmitter::BeginFade() {
    // Without the key, a new event with the same number starts a fresh storm while this one dies
    // away. Such events no longer reset the idle time here, so BeginFade runs again in later
    // updates and lowers the sound step by step.
    m_nKey = kNoEntity;
    // Turns the starting -1 into 0 on the first call and leaves a running count, such as 0.4,
    // alone.
    m_fFadeTime = Max(m_fFadeTime, 0.0f);
    StopEmitting(m_hInstance);
    if (m_hChannel != kNoChannel && m_fFadeTime < 1.0f) SetLoudness(m_hChannel, 1.0f - m_fFadeTime);
}

void KeyedEmitter::Release() {
    if (m_hInstance != kNoHandle) DeleteInstance(m_hInstance);
    if (m_hChannel != kNoChannel) gm->pSound->ReleaseChannel(m_hChannel);
}

KeyedEmitter* KeyedEmitters::Find(int32_t key) {
    for (KeyedEmitter& emitter : m_Pool) {
        if (emitter.m_nKey == key) return &emitter;
    }
    return nullptr;
}

void KeyedEmitters::TouchKeyedEmitter(int32_t key, const XVec3& origin, float radius) {
    KeyedEmitter* emitter = Find(key);
    if (!emitter) {
        emitter = m_Pool.Take();
        if (!emitter) return;
        emitter->Init(key, m_Model);
    }
    emitter->Touch(origin, radius);
}

void KeyedEmitters::Free(KeyedEmitter& emitter) {
    emitter.Release();
    m_Pool.Release(&emitter);
}

void KeyedEmitters::UpdateKeyedEmitters() {
    for (KeyedEmitter& emitter : m_Pool) {
        if (!emitter.Update()) Free(emitter);
    }
}

void KeyedEmitters::Clear() {
    // Each storm owns an instance and a channel, which have to be given back along with its node.
    for (KeyedEmitter& emitter : m_Pool) Free(emitter);
}

void KeyedEmitters::Archive(CMedia& archive) {
    if (archive.IsSaving()) return SaveRecords(archive, m_Pool, ArchiveEmitter);
    LoadRecords<KeyedEmitter>(archive, ArchiveEmitter, [this](const KeyedEmitter& saved) {
        // The saved handles are taken over as they are; Init would create another instance and
        // channel.
        if (KeyedEmitter* emitter = m_Pool.Take()) *emitter = saved;
    });
}
