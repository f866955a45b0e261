#include "host/services/scene/Particles.h"

#include <algorithm>

#include "base/Color.h"

namespace host {
namespace {

constexpr size_t kMaxParticles = 512;
/// The share of its life in which a cloud fades in.
constexpr float kFadeIn = 0.08f;

/// A burst throws out its particles at once; a looping emitter has at most a lifetime's worth of them alive, and one
/// more for the rounding up of what is due.
size_t MostAlive(const ParticleStyle& style) {
    size_t most = 0;
    for (const Emitter& emitter : style.emitters) {
        const float looping = std::ceil(emitter.rate * emitter.life) + 1.0f;
        most += static_cast<size_t>(style.loops ? Max(looping, 0.0f) : static_cast<float>(Max(emitter.burst, 0)));
    }
    return Min(most, kMaxParticles);
}

/// How many of a looping emitter's particles fall due from one time to the next: none for a time or a rate that is no
/// number, and no more than a system holds, which spares the general truncation's checks in each of a frame's steps.
int CountBetween(float before, float after, float rate) {
    const float due = std::ceil(after * rate) - std::ceil(before * rate);
    return due > 0.0f ? static_cast<int>(Min(due, static_cast<float>(kMaxParticles))) : 0;
}

}  // namespace

ParticleSystem::ParticleSystem(const ParticleStyle& style, uint32_t seed) : m_Style(style), m_Random(seed) {
    m_Particles.reserve(MostAlive(style));
}

uint32_t Particle::Color() const {
    const float t = age / life;
    const auto mix = [&](int (*channel)(uint32_t)) {
        return Lerp(ColorFraction(channel(emitter->youngColor)), ColorFraction(channel(emitter->oldColor)), t);
    };
    const float fadeIn = emitter->look == ParticleLook::Puff ? Saturate(t / kFadeIn) : 1.0f;
    return PackFractions(mix(AlphaOf) * fadeIn, mix(RedOf), mix(GreenOf), mix(BlueOf));
}

void ParticleSystem::Emit(float seconds, Placement place) {
    if (!IsEmitting() || !(seconds > 0.0f)) return;

    const float before = m_fEmitTime;
    m_fEmitTime += seconds * Saturate(controls.emission);
    // In most of a looping system's steps nothing is due, and the placement is neither asked for nor held.
    if (IsAnyDue(before) && m_Particles.size() < kMaxParticles) AddDue(before, place.of(place.holder));
    m_bBurstDone = true;
    if (m_Style.duration > 0.0f && m_fEmitTime >= m_Style.duration) Stop();
}

int ParticleSystem::CountDue(const Emitter& emitter, float before) const {
    return m_Style.loops ? CountBetween(before, m_fEmitTime, emitter.rate) : emitter.burst;
}

bool ParticleSystem::IsAnyDue(float before) {
    bool isDue = false;
    for (size_t index = 0; index < m_Style.emitters.size(); ++index) {
        const Emitter& emitter = m_Style.emitters[index];
        if (!m_Style.loops || index >= kMarkedEmitters) {
            isDue = isDue || CountDue(emitter, before) > 0;
            continue;
        }
        // The mark was the product of the time before, rounded up: a particle is due when the product passes it, and
        // otherwise the product rounds up to the same mark, as the time does not go back.
        const float reached = m_fEmitTime * emitter.rate;
        if (reached > m_DueMarks[index]) {
            m_DueMarks[index] = std::ceil(reached);
            isDue = true;
        }
    }
    return isDue;
}

void ParticleSystem::AddDue(float before, const XMatrix& placement) {
    for (const Emitter& emitter : m_Style.emitters) {
        const int count = CountDue(emitter, before);
        for (int i = 0; i < count && m_Particles.size() < kMaxParticles; ++i) AddParticle(emitter, placement);
    }
}

void ParticleSystem::Age(float seconds) {
    for (Particle& particle : m_Particles) {
        particle.age += seconds;
        particle.velocity *= Max(1.0f - particle.emitter->drag * seconds, 0.0f);
        particle.velocity.y -= particle.emitter->gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::AddParticle(const Emitter& emitter, const XMatrix& placement) {
    const float scale = m_Style.scale * controls.size;
    const float vigour = Lerp(0.3f, 1.0f, m_Random.NextFloat());
    const XVec3 aimed = placement.Row(m_Style.axis).Normalized() * emitter.forward + kWorldUp * emitter.rise;
    const XVec3 flight = aimed * vigour + RandomPointInCube() * emitter.scatter;
    const XVec3 offset = Scale(RandomPointInCube(), controls.volume * (0.5f * m_Style.volumeUnit));
    m_Particles.push_back({.emitter = &emitter,
                           .position = placement.GetTranslation() + offset,
                           .velocity = Scale(flight, controls.stretch) * (scale * controls.speed),
                           .life = emitter.life * Lerp(0.6f, 1.0f, m_Random.NextFloat()),
                           .scale = scale * Lerp(0.7f, 1.2f, m_Random.NextFloat()),
                           .rotation = m_Random.NextFloat() * kTwoPi});
}

XVec3 ParticleSystem::RandomPointInCube() {
    return {m_Random.NextFloatSigned(), m_Random.NextFloatSigned(), m_Random.NextFloatSigned()};
}

}  // namespace host
