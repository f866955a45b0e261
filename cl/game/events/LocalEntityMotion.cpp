// How each type of local entity moves and looks.

#include <cmath>

#include "base/Color.h"
#include "base/Math.h"
#include "cl/core/ClientGlobals.h"
#include "cl/core/Variables.h"
#include "cl/effects/EffectRandom.h"
#include "cl/effects/kit/Timing.h"
#include "cl/effects/kit/World.h"
#include "cl/game/events/LocalEntities.h"
#include "engine/CSysTimer.h"
#include "engine/Draw.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineRenderer.h"
#include "engine/IEngineScene.h"
#include "engine/Print.h"

namespace {

/// What tells the kinds of puff apart. Rates are per second, except for the drag.
struct PuffStyle {
    float cullDistance;  ///< Nearer to the eye than this, it would fill the screen.
    int alpha;
    float drag;  ///< What is left of the velocity after a frame.
    // Added to the vertical speed, so a negative value makes the puff sink.
    float lift;
    float growth;
};

// A cull distance of 0 switches culling off, as no distance is less than that.
constexpr PuffStyle kFallingPuff = {0.0f, 96, 0.8f, -10000.0f, 1000.0f};
constexpr PuffStyle kSettlingPuff = {0.0f, 96, 0.8f, -2000.0f, 1000.0f};
constexpr PuffStyle kNearCulledPuff = {1500.0f, 96, 0.8f, -2000.0f, 1000.0f};
constexpr PuffStyle kRisingPuff = {1000.0f, 128, 1.0f, 100.0f, 1000.0f};
constexpr PuffStyle kFastRisingPuff = {1000.0f, 128, 1.0f, 4000.0f, 2500.0f};

constexpr float kHitMarkerReach = 100.0f;
constexpr float kFlashMarkerReach = 150.0f;
constexpr float kFlashCullDistance = 100.0f;
constexpr float kFlashGrowth = 1.2f;  // per frame

constexpr float kShellGravity = 10000.0f;
constexpr float kShellTumble = 90.0f;  // degrees either way
// From this value of cl_fx_dropshells on, shells collide. Below it they fall without any trace.
constexpr int kShellCollisionDigit = 10;
constexpr float kBleedingGravity = 20000.0f;
constexpr float kSmokingGravity = 5000.0f;
constexpr uint32_t kSmokingColor = 0xffff0000;
constexpr float kTrailInterval = 0.08f;
constexpr float kTrailPuffSize = 100.0f;
constexpr float kSmokeLifetime = 1.0f;

// With a unit normal, slopes of up to about 26 degrees count as floor.
constexpr float kFloorNormalY = 0.9f;
constexpr float kFloorDamping = 0.5f;
constexpr float kFloorSearchDepth = 10000.0f;
// In seconds: below 20 frames per second, the first contact with a floor ends the bouncing.
constexpr float kLongestBouncingStep = 0.05f;
constexpr float kSlowestBounce = 100.0f;
// The square of a speed of 1000.
constexpr float kSlowSpeedSquared = 1000000.0f;
constexpr float kChanceToGoOn = 0.7f;

/// One frame of one local entity. Each Update function answers false when the entity has ended.
class Motion {
public:
    Motion(LocalEntity& entity, LocalEntities& pool, const XVec3& eye) : m_It(entity), m_Pool(pool), m_vEye(eye) {}

    bool Update() {
        // Tested before anything is drawn. An entity whose end is exactly now still gets this
        // frame.
        if (m_It.endTime < m_fNow) return false;
        switch (m_It.type) {
            case LocalEntityType::HitMarker:
                DrawMarker(kHitMarkerReach);
                return true;
            case LocalEntityType::FallingPuff:
                return UpdatePuff(kFallingPuff);
            case LocalEntityType::Shell:
                // A shell has no other end than its time: lying still or without a model, it keeps
                // its record until then.
                MoveShell();
                return true;
            case LocalEntityType::SettlingPuff:
                return UpdateSettlingPuff();
            case LocalEntityType::NearCulledPuff:
                return UpdatePuff(kNearCulledPuff);
            case LocalEntityType::RisingPuff:
                return UpdatePuff(kRisingPuff);
            case LocalEntityType::FastRisingPuff:
                return UpdatePuff(kFastRisingPuff);
            case LocalEntityType::Flash:
                return UpdateFlash();
            case LocalEntityType::BleedingFragment:
                MoveBleedingFragment();
                return true;
            case LocalEntityType::SmokingFragment:
                return UpdateSmokingFragment();
            // Also reached by Unset, or by a number from an archive that matches no type.
            // Answering false makes the pool free the record.
            default:
                PrintInfo("Bad local entity type: %d", m_It.type);
                return false;
        }
    }

private:
    bool UpdatePuff(const PuffStyle& style) {
        // This ends the puff for good. It doesn't come back when the eye moves away.
        if (IsNearEye(style.cullDistance)) return false;
        // Drawn before it moves, so that the first frame shows it where it was spawned.
        DrawFading(style.alpha);
        Fly(style.lift, style.drag);
        m_It.size += style.growth * m_fStep;
        return true;
    }

    bool UpdateSettlingPuff() {
        DrawFading(kSettlingPuff.alpha);
        if (!m_It.IsAtRest()) {
            // Once at rest, the puff needs no more traces. It only grows and fades until its time
            // is up.
            if (!TraceAhead(TraceMask::Solid).IsBlocked()) {
                Fly(kSettlingPuff.lift, kSettlingPuff.drag);
            } else if (RandomFloat() > kChanceToGoOn) {
                return false;
            } else {
                m_It.velocity = {};
                m_It.flags |= LocalEntity::kAtRest;
            }
        }
        m_It.size += kSettlingPuff.growth * m_fStep;
        return true;
    }

    bool UpdateFlash() {
        if (IsNearEye(kFlashCullDistance)) return false;
        DrawFading(AlphaOf(kColorWhite));
        DrawMarker(kFlashMarkerReach);
        // Grows by frames and not by time: four frames make it about 2.07 times as large.
        m_It.size *= kFlashGrowth;
        return true;
    }

    bool UpdateSmokingFragment() {
        Draw(kSmokingColor);
        if (TakeTrailTurn()) {
            // The result isn't needed, and is null while local entities are switched off. In a
            // full pool MakeRoom spares this fragment, which is still in use below.
            m_Pool.SpawnPuff(LocalEntityType::NearCulledPuff, m_It.position, "textures/sfx/white_smoke", kTrailPuffSize,
                             kSmokeLifetime);
        }
        // The first solid surface ends the fragment. It doesn't bounce.
        if (TraceAhead(TraceMask::Solid).IsBlocked()) return false;
        Fly(-kSmokingGravity);
        return true;
    }

    void MoveShell() {
        ISceneInstance* model = PlaceMovingModel();
        if (!model) return;
        // Shells run on the effects' step instead of the frame time. It must be set before the
        // trace, the flight and the bounce, which all read m_fStep.
        m_fStep = EffectFrameStep();

        const bool collides = cl_fx_dropshells->intValue >= kShellCollisionDigit;
        const TraceResult hit = collides ? TraceAhead(TraceMask::Particles) : TraceResult();
        // Only a free path moves the shell. In a frame with a hit it keeps its position, and just
        // its velocity or angles change.
        if (!hit.IsBlocked()) return Fly(-kShellGravity);

        // Before BounceOffFloor, which may halve the velocity and so make the sound quieter.
        m_Pool.PlayShellBounce(m_It.position, m_It.velocity.LengthSquared());
        // The order matters: BounceOffFloor changes the entity, so it may run only for a surface
        // flat enough to be a floor.
        if (hit.normal.y >= kFloorNormalY && !BounceOffFloor()) {
            // A cross product is at right angles to the normal, so the shell comes to lie along
            // the floor in a random direction. It has to be placed here, because PlaceMovingModel
            // skips entities at rest.
            m_It.angles = Cross(hit.normal, RandomFractionVector()).ToEuler();
            return model->Place(m_It.position, m_It.angles);
        }
        // Each bounce picks new angles rather than turning the old ones further.
        m_It.angles.yaw = kShellTumble * RandomFloatSigned();
        m_It.angles.pitch = kShellTumble * RandomFloatSigned();
        if (!hit.IsInSolid()) Reflect(hit.normal);
    }

    void MoveBleedingFragment() {
        if (!PlaceMovingModel()) return;
        if (TakeTrailTurn()) m_Pool.SpawnBloodPuff(m_It.position, kTrailPuffSize);

        const TraceResult hit = TraceAhead(TraceMask::Solid);
        if (!hit.IsBlocked()) return Fly(-kBleedingGravity);

        // Traces the vertical part of this step alone. Both this and the normal of the real hit
        // must point to a floor before the fragment may come to rest.
        const TraceResult upright = TraceUpright(m_It.velocity.y * m_fStep);
        const bool onFloor = (upright.IsBlocked() || upright.IsInSolid()) && hit.normal.y >= kFloorNormalY;
        if (onFloor && !BounceOffFloor()) {
            m_It.position = TraceUpright(-kFloorSearchDepth).endPos;
        } else {
            // Reached for walls at full speed, and for floors after BounceOffFloor has halved the
            // velocity.
            Reflect(hit.normal);
        }
    }

    /// Takes speed away, or brings the entity to rest and answers false.
    bool BounceOffFloor() {
        // Three ways to rest: a long frame, a vertical speed below 100, or a total speed below
        // 1000 together with a random number above 0.7. At a vertical speed of 400 and a total of
        // 900, chance decides. At a total of 1200 it bounces on.
        const bool rests = m_fStep > kLongestBouncingStep || std::abs(m_It.velocity.y) < kSlowestBounce ||
                           (m_It.velocity.LengthSquared() < kSlowSpeedSquared && RandomFloat() > kChanceToGoOn);
        if (rests) {
            // From the next frame on, this flag makes PlaceMovingModel answer null, which stops
            // all movement.
            m_It.flags |= LocalEntity::kAtRest;
        } else {
            m_It.velocity *= kFloorDamping;
        }
        return !rests;
    }

    /// Null for an entity that is at rest or has no model.
    ISceneInstance* PlaceMovingModel() const {
        // The model is placed before this frame's movement, so it shows where the last frame
        // ended.
        ISceneInstance* model = m_It.IsAtRest() ? nullptr : gm->pScene->GetInstance(m_It.instance);
        if (model) model->Place(m_It.position, m_It.angles);
        return model;
    }

    bool TakeTrailTurn() {
        // With frames of 0.05 s, the gap is 0.05 after one frame and 0.10 after two, so every
        // second frame leaves a puff.
        if (m_fNow - m_It.lastTrail <= kTrailInterval) return false;
        m_It.lastTrail = m_fNow;
        return true;
    }

    void Fly(float lift, float drag = 1.0f) {
        // The position moves with the old velocity, and then drag and lift shape the next one. A
        // falling puff at steps of 0.01 s goes from 0 to -100, then to -180, and levels out near
        // -500.
        m_It.position += m_It.velocity * m_fStep;
        m_It.velocity *= drag;
        m_It.velocity.y += lift * m_fStep;
    }

    void Reflect(const XVec3& normal) { m_It.velocity = Rebound(m_It.velocity, normal, 2.0f); }
    bool IsNearEye(float distance) const { return Distance(m_It.position, m_vEye) < distance; }

    TraceResult TraceAhead(TraceMask mask) const {
        // Exactly the stretch that Fly would cover with the same step. A change to one needs the
        // same change in the other.
        return TraceLine(m_It.position, m_It.position + m_It.velocity * m_fStep, mask);
    }

    TraceResult TraceUpright(float height) const {
        return TraceLine(m_It.position, m_It.position + XVec3{0.0f, height, 0.0f}, TraceMask::Solid);
    }

    void Draw(uint32_t color) const {
        DrawSprite(
            {.texture = m_It.texture, .position = m_It.position, .size = {m_It.size, m_It.size}, .color = color});
    }

    /// From `alpha` at the start of its life down to 0 at its end.
    void DrawFading(int alpha) const {
        // Alpha times the time left, and that times the inverse lifetime: where the product is a whole number, the
        // order of the factors decides whether it falls a hair below it and loses one.
        const float faded = static_cast<float>(alpha) * (m_It.endTime - m_fNow) * m_It.invLifetime;
        // An alpha of 128, a lifetime of 1 s and 0.5 s left give 64. The clamp keeps the value
        // within a byte.
        Draw(WithAlphaByte(kColorWhite, Clamp(Truncate(faded), 0, AlphaOf(kColorWhite))));
    }

    void DrawMarker(float reach) const {
        if (cl_debug_showhits->intValue == 0) return;
        const XVec3 corner = {reach, reach, reach};
        gm->pRenderer->DrawBox({m_It.position - corner, m_It.position + corner}, kColorWhite);
    }

    LocalEntity& m_It;
    LocalEntities& m_Pool;
    const XVec3& m_vEye;
    // Read once, so that all tests within one update see the same time.
    const float m_fNow = g_pTimer->GetTime();
    float m_fStep = g_pTimer->GetFrameTime();
};

}  // namespace

bool LocalEntity::Update(LocalEntities& pool, const XVec3& eye) {
    // Motion lasts for this call only. What must carry over to the next frame has to be stored in
    // LocalEntity.
    return Motion(*this, pool, eye).Update();
}
