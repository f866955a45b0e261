#pragma once

#include <cstdint>

#include "base/FxPool.h"
#include "base/XVec3.h"
#include "cl/effects/kit/Assets.h"

class CClEnt;
class FxCurve;

/// One ball of fire in a stream.
struct FlameParticle {
    float m_fLifetime = 0.0f;
    float m_fAge = 0.0f;
    XVec3 m_vPos{};
    XVec3 m_vDir{};
    float m_fSpeed = 0.0f;
    float m_fSpin = 0.0f;  ///< The rotation of its sprite.
    int32_t m_nGeneration = 0;
};

/// The jet of one flamethrower. Its particles run from the newest, at the nozzle, to the oldest.
struct FlameStream {
    static constexpr int kMaxParticles = 256;

    const CClEnt* m_pOwner = nullptr;
    float m_fLastFeed = 0.0f;  ///< Engine time.
    FxPool<FlameParticle> m_Particles{kMaxParticles};
    int32_t m_nGeneration = 1;  ///< Grows in a pause, so that the next burst is not joined to the last.
    int32_t m_nCounter = 0;     ///< Counts down to the next particle that burns longer.
};

/// The side system of flamethrower jets. They are not saved.
class FlameStreams {
public:
    static constexpr int kCapacity = 32;

    /// The curve gives a particle's size by half its age, and must outlive this.
    explicit FlameStreams(const FxCurve& sizeCurve) : m_SizeCurve(sizeCurve) {}

    void Precache() { m_RibbonTexture.Precache(); }

    /// Feeds the entity's stream: call it in every frame in which the weapon fires. Null when the pool is full.
    FlameStream* FindOrCreateFlameStream(const CClEnt* owner);
    /// Emits, moves and draws, and frees the streams that have burnt out.
    void UpdateFlameStreams();
    void Clear() { m_Streams.Init(); }

    int Count() const { return m_Streams.Count(); }

private:
    void UpdateFlameStream(FlameStream& stream);
    void DrawFlameRibbon(const FlameStream& stream) const;
    void UpdateParticles(FlameStream& stream);
    void DrawParticle(const FlameParticle& particle, float progress);

    const FxCurve& m_SizeCurve;
    FxPool<FlameStream> m_Streams{kCapacity};
    FxTexture m_ParticleTexture{"textures/sfx/fthrower"};
    FxTexture m_RibbonTexture{"textures/sfx/firestream"};
};

/// As Rebound, with the normal's share scaled after it is taken, and what is left of a component below 0.1 dropped,
/// so that a flame settles along a wall.
XVec3 DeflectVector(const XVec3& direction, const XVec3& normal, float strength);
