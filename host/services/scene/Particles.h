#pragma once

#include <array>
#include <span>
#include <vector>

#include "base/Random.h"
#include "base/XMatrix.h"

namespace host {

enum class ParticleLook {
    Puff,   ///< A soft cloud that hides what is behind it.
    Glow,   ///< A cloud that adds its light.
    Speck,  ///< A chip or a drop.
    Spark,  ///< A bright streak along its flight.
};

/// One kind of particle, at the size of a man. Speeds are in units a second.
struct Emitter {
    ParticleLook look = ParticleLook::Puff;
    uint32_t youngColor = 0;
    uint32_t oldColor = 0;
    float youngSize = 0.0f;
    float oldSize = 0.0f;
    float life = 1.0f;  ///< The longest, in seconds.
    int burst = 0;      ///< How many a one-shot system throws out.
    float rate = 0.0f;  ///< How many a looping one emits in a second.
    float forward = 0.0f;
    float rise = 0.0f;
    float scatter = 0.0f;
    float gravity = 0.0f;
    float drag = 0.0f;  ///< The share of its speed that it loses in a second.
};

struct ParticleStyle {
    std::span<const Emitter> emitters;
    float scale = 1.0f;
    /// Emits until it is stopped. Otherwise there is one burst.
    bool loops = false;
    /// The axis of the instance that is forward.
    int axis = 0;
    /// When positive, a looping system stops by itself after this many seconds.
    float duration = 0.0f;
    float volumeUnit = 1.0f;  ///< The length in which the client gives the emitting volume.
};

struct Particle {
    float Size() const { return Lerp(emitter->youngSize, emitter->oldSize, std::sqrt(age / life)) * scale; }
    uint32_t Color() const;

    const Emitter* emitter = nullptr;
    XVec3 position;  ///< In the world: a moving system leaves a trail.
    XVec3 velocity;
    float age = 0.0f;
    float life = 0.0f;
    float scale = 1.0f;
    float rotation = 0.0f;  ///< Radians.
};

/// What the instance commands have set.
struct ParticleControls {
    float fade = 1.0f;
    float emission = 1.0f;
    XVec3 volume;
    XVec3 stretch{1.0f, 1.0f, 1.0f};
    float speed = 1.0f;
    float size = 1.0f;
};

/// The living particles of one instance. It has a generator of its own, so the client's draws are not disturbed.
class ParticleSystem {
public:
    /// Sets aside room for as many particles as the style can have alive at once, so that emitting does not allocate.
    ParticleSystem(const ParticleStyle& style, uint32_t seed);

    /// What gives the system's placement in the world: a function of the object that holds the system.
    struct Placement {
        XMatrix (*of)(const void* holder);
        const void* holder;
    };

    /// Emits this much time's worth of particles. The placement is asked for only when a particle is due: in most of a
    /// looping system's steps none is. Not a `std::function`, which would be made anew for each of a frame's thousands
    /// of steps.
    void Emit(float seconds, Placement place);
    /// Moves the particles and buries the dead.
    void Age(float seconds);
    void Stop() { m_bStopped = true; }

    bool IsStopped() const { return m_bStopped; }
    bool IsRunning() const { return IsEmitting() || !m_Particles.empty(); }
    const std::vector<Particle>& GetParticles() const { return m_Particles; }

    ParticleControls controls;

private:
    /// A burst is not called off: the client may stop a system in the very frame in which it made it.
    bool IsEmitting() const { return m_Style.loops ? !m_bStopped : !m_bBurstDone; }
    /// How many of the emitter's particles are due in the step that began at `before`.
    int CountDue(const Emitter& emitter, float before) const;
    /// Whether any emitter has a particle due in that step, as CountDue tells, with fewer steps: most have none.
    bool IsAnyDue(float before);
    void AddDue(float before, const XMatrix& placement);
    void AddParticle(const Emitter& emitter, const XMatrix& placement);
    XVec3 RandomPointInCube();

    ParticleStyle m_Style;
    RandomGenerator m_Random;
    std::vector<Particle> m_Particles;
    bool m_bStopped = false;
    bool m_bBurstDone = false;
    float m_fEmitTime = 0.0f;
    /// For each of the first emitters of a looping style, the emit time times its rate rounded up: a particle falls due
    /// in a step that takes that product past it. A style has no more than three emitters, none of a negative rate.
    static constexpr size_t kMarkedEmitters = 4;
    std::array<float, kMarkedEmitters> m_DueMarks{};
};

}  // namespace host
