// A piece of debris that trails particles, bounces, and sinks into the floor where it comes to rest.

#include "cl/effects/EffectKit.h"
#include "cl/effects/kit/Bouncing.h"

namespace {

enum PieceVariant { kPlain, kStaining, kLightShard, kHeavyShard, kChunk };

struct Piece {
    explicit Piece(EffectNode& node)
        : position(node.m_vOrigin), velocity(node.m_vDir), moving(node.m_nUser), variant(node.m_nVariant) {}

    bool IsMoving() const { return moving > 0.0f; }
    void Rest() { moving = -1.0f; }
    /// A shard flies for a second at most, and does not bounce.
    bool IsShard() const { return variant == kLightShard || variant == kHeavyShard; }
    float GetGravity() const { return variant == kLightShard ? 8000.0f : variant == kHeavyShard ? 10000.0f : 20000.0f; }

    XVec3& position;
    XVec3& velocity;
    float& moving;
    const int32_t variant;
};

/// The trail is in handle 0 and the body in handle 1. No level has models or textures for them, so all are kNoHandle.
class BouncingDebris final : public EffectType {
    static constexpr float kSinkSpeed = 300.0f;
    static constexpr float kTrailSpacing = 200.0f;

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        node.m_fLifetime = 8.0f;
        node.m_nVariant = params.m_nVariant;
        node.m_vOrigin = params.m_vOrigin;
        node.m_vDir = params.m_vDir;

        Piece piece(node);
        piece.moving = 1.0f;
        node.m_hHandles[0] = CreateInstance(kNoHandle);
        if (!piece.IsShard()) {
            // The kinds other than these pick one of four second bodies by a draw.
            if (piece.variant != kPlain && piece.variant != kChunk) Rand();
            node.m_hHandles[1] = CreateInstance(kNoHandle);
        }
    }

    bool Update(EffectNode& node) override {
        Piece piece(node);
        const XVec3 previous = piece.position;
        PlaceInstance(node.m_hHandles[1], piece.position);

        if (piece.IsMoving()) piece.position += piece.velocity * EffectFrameStep();
        // A piece at rest traces too, a step of no length.
        const TraceResult trace = TraceLine(previous, piece.position, TraceMask::Debris);
        if (!piece.IsMoving()) {
            piece.position.y -= kSinkSpeed * EffectFrameStep();
        } else if (trace.IsBlocked() || trace.IsInSolid()) {
            Bounce(node, piece, previous, trace);
        } else {
            Fall(node, piece);
        }
        if (!piece.IsMoving()) return StopAndIsRunning(node.m_hHandles[0]);

        XCLFXManager::EmitAlongSegment(FindInstance(node.m_hHandles[0]), previous, piece.position, kTrailSpacing);
        return true;
    }

    void Free(EffectNode& node) override { EffectSlot_FreeTwoInstances(node); }

    static void Fall(const EffectNode& node, Piece& piece) {
        piece.velocity.y -= piece.GetGravity() * EffectFrameStep();
        if (piece.IsShard() && node.m_fAge > 1.0f) piece.Rest();
    }

    static void Bounce(const EffectNode& node, Piece& piece, const XVec3& start, const TraceResult& trace) {
        if (piece.IsShard()) piece.Rest();

        const bool isFloor = IsFloor(trace.normal);
        if (isFloor && SettlesOnFloor(piece.velocity)) {
            piece.position = trace.endPos;
            piece.Rest();
        } else if (isFloor) {
            piece.velocity *= 0.5f;
        }

        if (piece.variant == kStaining) {
            g_pCLFX->AddMark({.texture = node.Texture(),
                              .position = piece.position,
                              .ray = (piece.position - start).Normalized() * 500.0f,
                              .size = RandomSpread(300.0f, 300.0f),
                              .angle = 360.0f * RandomFloat()});
        }
        BounceStepOffScaledNormal(piece.position, piece.velocity, trace.normal);
    }
};

}  // namespace

void AddBouncingDebris(EffectTable& table) {
    table.Add<BouncingDebris>(EffectId::BouncingDebris);
}
