/*
 * Draws flamethrower jets as pooled fire particles joined by a ribbon. Firing code stamps a stream
 * through FindOrCreateFlameStream, and UpdateFlameStreams then handles every live stream: while
 * the stamp is fresh it emits from the nozzle and draws the ribbon, and in either case it ages,
 * draws and moves the particles. A stream that is no longer fed thus burns out by itself, and goes
 * back to the pool once it has no particles. The generation number tells one burst from the next.
 */
#include "cl/effects/weapons/FlameStreams.h"

#include <array>

#include "cl/effects/EffectRandom.h"
#include "cl/effects/FxCurve.h"
#include "cl/effects/kit/Drawing.h"
#include "cl/effects/kit/Instances.h"
#include "cl/effects/kit/Ribbon.h"
#include "cl/effects/kit/World.h"
#include "cl/effects/weapons/WeaponTags.h"
#include "engine/CSysTimer.h"
#include "engine/Draw.h"
#include "engine/EngineInterface.h"

namespace {

// In seconds. A break in the feeding that is shorter than this does not split the jet, which goes
// on emitting meanwhile.
constexpr float kFeedTimeout = 0.3f;
constexpr float kParticlesPerUnit = 0.02f;
constexpr float kMuzzleSpeed = 10000.0f;

struct Nozzle {
    XVec3 position;
    XVec3 direction;
};

// In first person the nozzle is where the tag appears to be, not the compressed effect frame, and
// it points along row 0. For other entities it points along row 2, and the owner's own tag is
// tried when there is no weapon transform.
std::optional<Nozzle> FindNozzle(const CClEnt& owner) {
    const std::optional<WeaponTagTransform> muzzle = GetWeaponTagTransform(&owner, kMuzzleTag);
    if (IsFirstPerson(&owner)) {
        if (!muzzle) return std::nullopt;
        return Nozzle{muzzle->tag.GetTranslation(), muzzle->tag.Row(0)};
    }

    const std::optional<XMatrix> frame = muzzle ? muzzle->effect : FindTagMatrix(owner, kMuzzleTag);
    if (!frame) return std::nullopt;
    return Nozzle{frame->GetTranslation(), frame->Row(2)};
}

// Makes one particle in sixteen long-lived. A counter of 0 drops to -1, which draws the longer
// life and sets 15; the next fifteen calls count down to 0 and keep the short one.
float DrawLifetime(FlameStream& stream) {
    constexpr int kLongLivedEvery = 16;

    const float lifetime = RandomSpread(0.3f, 0.3f);
    if (--stream.m_nCounter >= 0) return lifetime;

    stream.m_nCounter = kLongLivedEvery - 1;
    return RandomSpread(lifetime, 1.6f);
}

/// Fills the gap between the newest particle and the nozzle, as if the weapon had emitted all through the frame.
void EmitFlameParticles(FlameStream& stream) {
    const std::optional<Nozzle> nozzle = FindNozzle(*stream.m_pOwner);
    if (!nozzle) return;

    const FlameParticle* newest = stream.m_Particles.Head();
    const bool continues = newest && newest->m_nGeneration == stream.m_nGeneration;
    const FlameParticle last =
        continues ? *newest : FlameParticle{.m_vPos = nozzle->position, .m_vDir = nozzle->direction};
    // A gap of 170 units gives 3.4, cut to 3 particles. Under 50 units none is due, and the gap is
    // left for a later frame. A new burst starts with one particle at the nozzle.
    const int count = continues ? Truncate(Distance(nozzle->position, last.m_vPos) * kParticlesPerUnit) : 1;
    // Spaces the new ages evenly between the newest particle's age and 0, without either end: from
    // 0.04 and 3 particles come 0.03, 0.02 and 0.01. The added 1 also keeps the divisor above 0
    // when count is 0.
    const float ageStep = -last.m_fAge / (static_cast<float>(count) + 1.0f);

    float age = last.m_fAge + ageStep;
    // The result of Take is used unchecked, so the test for a full pool has to come first. Filling
    // runs from the old end towards the nozzle, so that the last one taken is the youngest.
    for (int index = 0; index < count && !stream.m_Particles.IsFull(); ++index, age += ageStep) {
        const float along = static_cast<float>(index) / static_cast<float>(count);
        *stream.m_Particles.Take() = {.m_fLifetime = DrawLifetime(stream),
                                      .m_fAge = age,
                                      .m_vPos = Lerp(last.m_vPos, nozzle->position, along),
                                      .m_vDir = Lerp(last.m_vDir, nozzle->direction, along).Normalized(),
                                      .m_fSpeed = kMuzzleSpeed,
                                      .m_fSpin = static_cast<float>(Rand()),
                                      .m_nGeneration = stream.m_nGeneration};
    }
}

/// Flies to `target`, or glances off what is in the way, and slows down.
void MoveParticle(FlameParticle& particle, const XVec3& target, const CClEnt* owner, float step) {
    constexpr XBBox kBox{{-10.0f, -10.0f, -10.0f}, {10.0f, 10.0f, 10.0f}};
    constexpr float kDrag = 5500.0f;
    constexpr float kMinSpeed = 100.0f;

    const TraceResult trace = g_pEffectWorld->Trace(owner, particle.m_vPos, target, kBox, TraceMask::Shot);
    particle.m_vPos = target;
    if (trace.HitSurface()) {
        particle.m_vPos = trace.endPos;
        particle.m_vDir = DeflectVector(particle.m_vDir, trace.normal, 1.3f);
        particle.m_fSpeed *= 0.65f;
    }
    // Without a hit, the muzzle speed of 10000 falls to the minimum of 100 in 1.8 seconds. The
    // minimum is applied last, so neither drag nor glancing hits can stop or reverse a particle.
    particle.m_fSpeed = Max(particle.m_fSpeed - kDrag * step, kMinSpeed);
}

/// `burnt` is the mean progress of the particles, which lie in `bounds`.
void AddFlameLight(const XBBox& bounds, float burnt) {
    const float now = gm->pTimer->GetTime();
    // The product of the sines lies between -1 and 1, which holds the flicker between 0.8 and 1.
    const float flicker = std::sin(10.0f * now) * std::sin(6.5f * now) * 0.1f + 0.9f;
    AddFlashLight(bounds.Centre(), XVec3{0.6f, 0.4f, 0.2f} * (flicker * (1.0f - Square(burnt))),
                  0.3f * bounds.Size().Length() + 2000.0f);
}

}  // namespace

// For a unit normal, a strength of 1 slides along the surface and 2 mirrors. At 1.3, (0.8, -0.6,
// 0) on a floor becomes (0.8, 0.18, 0), while a y of -0.3 would become 0.09 and be dropped to 0.
// The result is not normalized, so a deflected flame also covers less ground at the same speed.
XVec3 DeflectVector(const XVec3& direction, const XVec3& normal, float strength) {
    XVec3 deflected = direction - normal * Dot(direction, normal) * strength;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(deflected[axis]) < 0.1f) deflected[axis] = 0.0f;
    }
    return deflected;
}

FlameStream* FlameStreams::FindOrCreateFlameStream(const CClEnt* owner) {
    FlameStream* stream = m_Streams.Head();
    while (stream && stream->m_pOwner != owner) stream = m_Streams.Next(stream);

    if (!stream) {
        stream = m_Streams.Take();
        if (!stream) return nullptr;
        stream->m_pOwner = owner;
        // A clear of the pools frees streams that still burn, and their flames must not come back in the next level.
        stream->m_Particles.Init();
    }
    stream->m_fLastFeed = gm->pTimer->GetTime();
    return stream;
}

void FlameStreams::UpdateFlameStreams() {
    for (FlameStream& stream : m_Streams) {
        UpdateFlameStream(stream);
        // A stream that found no nozzle and has no particles is freed here too, so a pointer from
        // FindOrCreateFlameStream must not be kept past this call. The loop relies on the pool
        // allowing the current element to be released.
        if (stream.m_Particles.IsEmpty()) m_Streams.Release(&stream);
    }
}

void FlameStreams::UpdateFlameStream(FlameStream& stream) {
    m_ParticleTexture.LoadOnce();
    const bool isFed = gm->pTimer->GetTime() - stream.m_fLastFeed < kFeedTimeout;
    if (isFed) {
        EmitFlameParticles(stream);
        DrawFlameRibbon(stream);
    } else {
        ++stream.m_nGeneration;
    }
    UpdateParticles(stream);
}

/// The ribbon runs through the two newest particles and every third after them. It widens, and is black at both ends.
void FlameStreams::DrawFlameRibbon(const FlameStream& stream) const {
    constexpr int kMaxPoints = 25;
    constexpr int kGrey = 0xA0;

    // A particle's age grows as this falls, so the texture travels with the flame instead of
    // sliding over it. The remainder keeps the coordinate small.
    const float scroll = std::fmod(-gm->pTimer->GetTime(), 1.0f);
    std::array<RibbonPoint, kMaxPoints> points;
    int count = 0;
    int seen = 0;
    for (const FlameParticle& particle : stream.m_Particles) {
        // Particles run from new to old, so the first one of another generation ends the current
        // burst.
        if (count == kMaxPoints || particle.m_nGeneration != stream.m_Particles.Head()->m_nGeneration) break;
        const int index = seen++;
        if (index != 0 && index % 3 != 1) continue;

        const int steps = Max(count - 1, 0);
        // The first two points both have 0 steps and a half width of 15. The 25th has 23 steps, a
        // half width of 130 and an alpha of 25; more than 27 points would take the alpha below 0.
        points[count++] = {.position = particle.m_vPos,
                           .halfWidth = 15.0f + 5.0f * static_cast<float>(steps),
                           .u = particle.m_fAge + scroll,
                           .color = PackGrey(255 - 10 * steps, kGrey)};
    }
    if (count < 2) return;

    for (const int end : {0, count - 1}) points[end].color = ScaleRgb(points[end].color, 0.0f);
    DrawRibbon(m_RibbonTexture, std::span(points).first(count));
}

void FlameStreams::UpdateParticles(FlameStream& stream) {
    const float step = gm->pTimer->GetFrameTime();
    XBBox bounds = XBBox::Empty();
    float progressSum = 0.0f;

    for (FlameParticle& particle : stream.m_Particles) {
        particle.m_fAge += step;
        // What passes this test has a lifetime above its age, so the division below does not meet
        // a lifetime of 0.
        if (particle.m_fAge >= particle.m_fLifetime) {
            stream.m_Particles.Release(&particle);
            continue;
        }

        const float progress = Saturate(particle.m_fAge / particle.m_fLifetime);
        DrawParticle(particle, progress);
        const XVec3 target = particle.m_vPos + particle.m_vDir * particle.m_fSpeed * step;
        bounds.AddPoint(target);
        progressSum += progress;
        MoveParticle(particle, target, stream.m_pOwner, step);
    }

    // Counted after the releases: when the last particle has just died there is no light, and no
    // division by 0.
    if (const int count = stream.m_Particles.Count()) AddFlameLight(bounds, progressSum / static_cast<float>(count));
}

void FlameStreams::DrawParticle(const FlameParticle& particle, float progress) {
    constexpr float kAspect = 1.48f;
    // The lifetime adds to the size, so the long-lived particles are also the larger ones.
    const float size = m_SizeCurve.Evaluate(0.5f * particle.m_fAge) + 20.0f * particle.m_fLifetime;
    DrawSprite({.texture = m_ParticleTexture,
                .position = particle.m_vPos,
                .size = {kAspect * size, size},
                .color = 0xFF707070,
                .rotation = particle.m_fSpin,
                .mode = SpriteMode::Animated,
                .phase = progress});
}
