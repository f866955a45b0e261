// Solid things that a blast throws: debris, bricks, stones and clods.

#include "cl/effects/EffectKit.h"
#include "cl/effects/kit/Blasts.h"
#include "cl/effects/kit/Bouncing.h"
#include "cl/effects/kit/Fire.h"
#include "cl/effects/kit/Flight.h"

namespace {

constexpr float kGravity = 20000.0f;  // units per second squared

/// The use of the node's saved fields by a piece that bounces, rests at its second landing and sinks at its end.
struct Piece {
    static constexpr float kSinkTime = 3.0f;
    static constexpr float kSinkSpeed = 300.0f;

    explicit Piece(EffectNode& node) : position(node.m_vOrigin), velocity(node.m_vDir), bounceCounter(node.m_nUser) {}

    bool IsFlying() const { return bounceCounter > -1.5f; }

    /// Moves the piece, which falls unless it meets something. Returns the surface from which it has to bounce.
    std::optional<TraceResult> Fly() {
        const XVec3 start = position;
        if (IsFlying()) position += velocity * EffectFrameStep();

        const TraceResult trace = TraceLine(start, position, TraceMask::Debris);
        if (!trace.HitSurface()) velocity.y -= kGravity * EffectFrameStep();
        return trace.HitSurface() && IsFlying() ? std::optional(trace) : std::nullopt;
    }

    void Land(const TraceResult& floor) {
        position = floor.endPos;
        bounceCounter -= 1.0f;
    }

    /// Lowers the piece through the last seconds before `endAge`.
    void Sink(float age, float endAge) {
        if (age > endAge - kSinkTime) position.y -= kSinkSpeed * EffectFrameStep();
    }

    XVec3& position;
    XVec3& velocity;
    float& bounceCounter;  ///< Starts at 0 and falls by 1 at each landing.
};

/// The variant is a DebrisVariant and `m_vAux.z` the life span. A burning piece has its flames in handle 1.
class Debris final : public EffectType {
    static constexpr int kSizes = 3;
    static constexpr float kSpin = 180.0f;  // degrees per second

    static bool IsBurning(const EffectNode& node) { return node.m_nVariant >> 16 != 0; }

    void Precache() override { PrecacheAssets(m_Pieces, m_Flames); }

    // Of the request only these fields are the piece's; the others, which a blast may hand on, stay blank.
    void Init(EffectNode& node, const FxSpawnParams& params) override {
        node.m_nVariant = params.m_nVariant;
        const float chance = RandomFloat();
        const int size = chance < 0.6f ? 0 : chance < 0.9f ? 1 : 2;
        node.m_fLifetime = kUnlimitedLifetime;
        node.m_hHandles[0] = CreateInstance(m_Pieces[(node.m_nVariant & 0xFFFF) * kSizes + size]);
        node.m_vOrigin = params.m_vOrigin;
        node.m_vDir = params.m_vDir;
        node.m_vAux = params.m_vAux;
        node.m_nUser = 0.0f;
        if (ISceneInstance* model = FindInstance(node.m_hHandles[0])) model->Place(node.m_vOrigin, RandomAngles());
        if (IsBurning(node)) node.m_hHandles[1] = CreateInstance(m_Flames);
    }

    bool Update(EffectNode& node) override {
        Piece piece(node);
        const XVec3 start = piece.position;
        ISceneInstance* model = FindInstance(node.m_hHandles[0]);
        const float lifeSpan = node.m_vAux.z;
        if (const auto hit = piece.Fly()) {
            if (HitFloor(*hit)) piece.Land(*hit);
            BounceStep(piece.position, piece.velocity, hit->normal);
        }
        piece.Sink(node.m_fAge, lifeSpan);

        if (model) {
            XEuler angles = model->GetAngles();
            if (piece.IsFlying()) angles.yaw += kSpin * EffectFrameStep();
            model->Place(piece.position, angles);
        }
        if (!IsBurning(node)) return node.m_fAge < lifeSpan;

        ISceneInstance* flames = FindInstance(node.m_hHandles[1]);
        if (!flames) return node.m_fAge < lifeSpan;
        DragFlames(*flames, model, start, piece.position);
        if (node.m_fAge < lifeSpan) return true;
        flames->StopEmitting();
        return flames->IsRunning();
    }

    void Free(EffectNode& node) override {
        EffectSlot_FreeInstance(node);
        if (IsBurning(node)) DeleteInstance(node.m_hHandles[1]);
    }

    /// Lays flames along the piece's path of this frame, as large as the piece.
    static void DragFlames(ISceneInstance& flames, ISceneInstance* model, const XVec3& from, const XVec3& to) {
        XCLFXManager::EmitAlongSegment(&flames, from, to, 200.0f);
        if (!model) return;

        const XVec3 box = model->GetWorldBox().Size();
        ScaleFlames(flames, box);
        SpreadFlames(flames, box, 0.0004f);
    }

    FxModels<4 * kSizes> m_Pieces{"mifs/sfx/earth_gib1.mif", "mifs/sfx/earth_gib2.mif", "mifs/sfx/earth_gib3.mif",
                                  "mifs/sfx/big_gib1.mif",   "mifs/sfx/big_gib2.mif",   "mifs/sfx/big_gib3.mif",
                                  "mifs/sfx/metal_gib1.mif", "mifs/sfx/metal_gib2.mif", "mifs/sfx/metal_gib3.mif",
                                  "mifs/sfx/beton_gib1.mif", "mifs/sfx/beton_gib2.mif", "mifs/sfx/beton_gib3.mif"};
    FxModel m_Flames{"mifs/sfx/flaming2.mif"};
};

/// Each angle in [0, 360), and exactly 0 where it is nearly so.
XEuler Wrapped(XEuler angles) {
    constexpr float kTolerance = 0.0001f;
    for (int axis = 0; axis < 3; ++axis) {
        const float angle = std::fmod(angles[axis], 360.0f);
        angles[axis] = angle < -kTolerance ? angle + 360.0f : angle < kTolerance ? 0.0f : angle;
    }
    return angles;
}

/// Tumbles by `m_vAux` degrees a second, and uses its last hop to turn flat.
class Brick final : public InstanceEffect {
    static constexpr float kLifetime = 20.0f;
    static constexpr float kModelHeight = 100.0f;  // above the point that collides

    void Precache() override { m_Bricks.Precache(); }

    // Of the request only the place, the velocity and the variant are the brick's.
    void Init(EffectNode& node, const FxSpawnParams& params) override {
        node.m_fLifetime = kLifetime;
        node.m_vOrigin = params.m_vOrigin;
        node.m_vDir = params.m_vDir;
        node.m_nVariant = params.m_nVariant;
        node.m_vAux = RandomAngles().AsVec3();
        node.m_hHandles[0] = CreateInstance(m_Bricks[node.m_nVariant & 0xFFFF], node.m_vOrigin, RandomAngles());
    }

    bool Update(EffectNode& node) override {
        ISceneInstance* model = FindInstance(node.m_hHandles[0]);
        if (!model) return false;

        Piece brick(node);
        XVec3& spin = node.m_vAux;
        const auto hit = brick.Fly();
        XEuler angles = model->GetAngles();
        if (hit) {
            BounceStepOffScaledNormal(brick.position, brick.velocity, hit->normal);
            if (HitFloor(*hit)) brick.Land(*hit);
            spin = (HitFloor(*hit) ? GetSettlingSpin(node, angles) : RandomAngles()).AsVec3();
        }
        brick.Sink(node.m_fAge, node.m_fLifetime);

        if (brick.IsFlying()) angles += XEuler::FromVec3(spin) * EffectFrameStep();
        PlaceInstance(node.m_hHandles[0], brick.position + kWorldUp * kModelHeight, Wrapped(angles));
        return true;
    }

    /// The spin that lays the brick flat in the time of the hop that it has just begun.
    static XEuler GetSettlingSpin(const EffectNode& node, const XEuler& angles) {
        const bool liesOnItsSide = node.m_nVariant == 0;
        const XVec3 axis = liesOnItsSide ? angles.ToForward() : angles.ToUp();
        const XEuler flat = XVec3{axis.x, 0.0f, axis.z}.ToEuler() + XEuler{.roll = liesOnItsSide ? 90.0f : 0.0f};

        XEuler turn = Wrapped(flat - angles);
        if (turn.yaw >= 180.0f) turn.yaw -= 360.0f;
        if (turn.pitch >= 180.0f) turn.pitch -= 180.0f;  // a brick looks the same from both ends
        if (turn.roll >= 180.0f) turn.roll -= 360.0f;

        const float upwardSpeed = node.m_vDir.y;
        return std::abs(upwardSpeed) < 1.0f ? turn : turn * (0.5f * kGravity / upwardSpeed);
    }

    FxModels<2> m_Bricks{"mifs/sfx/brick1.mif", "mifs/sfx/brick2.mif"};
};

class ThrownStone final : public InstanceEffect {
    void Precache() override { m_Stone.Precache(); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        InitUnowned(node, params);
        node.m_fLifetime = 0.25f;
        node.m_hHandles[0] = CreateInstance(m_Stone, node.m_vOrigin);
    }

    bool Update(EffectNode& node) override {
        PlaceInstance(node.m_hHandles[0], FlyStep(node, -kGravity));
        return true;
    }

    FxModel m_Stone{"mifs/sfx/sfx_stone02.mif"};
};

/// A sprite of size `m_vAux.x` under the gravity `m_vAux.y`, which soon halves. A variant makes it dark.
class EarthClod final : public EffectType {
    void Precache() override { m_Earth.Precache(); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        InitUnowned(node, params);
        node.m_fLifetime = 6.0f;
        node.Texture() = m_Earth;
    }

    bool Update(EffectNode& node) override {
        FlyStep(node, -node.m_vAux.y * Max(1.0f - node.m_fAge, 0.5f));
        DrawGlow(node.Texture(), node.m_vOrigin, node.m_vAux.x, node.m_nVariant ? 0xFF404040 : 0x00FFFFFF);
        return true;
    }

    FxTexture m_Earth{"textures/sfx/earth1"};
};

/// A sprite that fades as it flies. Variant 1 breaks up on the way.
class BurstingClod final : public EffectType {
    static constexpr float kBurstAge = 0.5f;
    static constexpr int kClods = 10;

    void Precache() override { m_Earths.Precache(); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        InitUnowned(node, params);
        node.m_fLifetime = 1.5f;
        node.Texture() = m_Earths[Rand() & 1];
        node.m_vAux.z = 360.0f * RandomFloat();
        node.m_nUser = -1.0f;
    }

    bool Update(EffectNode& node) override {
        const auto [size, gravity, rotation] = node.m_vAux;
        FlyStep(node, -gravity);
        const int grey = Truncate(255.0f * (node.m_fLifetime - node.m_fAge) / node.m_fLifetime);
        DrawSprite({node.Texture(), node.m_vOrigin, {size, size}, PackGrey(0, grey), rotation});

        const bool isWhole = node.m_nUser < 0.0f;
        if (node.m_nVariant == 1 && node.m_fAge > kBurstAge && isWhole) Burst(node, gravity);
        return true;
    }

    /// Each clod keeps three quarters of the speed, multiplied in after the length.
    static void Burst(EffectNode& node, float gravity) {
        const float length = node.m_vDir.Length();
        const XVec3 direction = node.m_vDir.Normalized();
        for (int clod = 0; clod < kClods; ++clod) {
            SpawnChild(node, EffectId::EarthClod,
                       {.m_vOrigin = node.m_vOrigin,
                        .m_vDir = (direction + RandomCentredVector() * 0.5f) * length * 0.75f,
                        .m_vAux = {RandomSpread(10.0f, 60.0f), 1.25f * gravity, 0.0f}});
        }
        node.m_nUser = 1.0f;
    }

    FxTextures<2> m_Earths{"textures/sfx/earth", "textures/sfx/earth2"};
};

/// A sprite that plays its sheet over and over, and so seems to tumble.
class FlyingChunk final : public EffectType {
    void Precache() override { m_Chunk.Precache(); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        InitUnowned(node, params);
        node.m_fLifetime = 20.0f;
        node.Texture() = m_Chunk;
        node.m_nUser = 360.0f * RandomFloat();
    }

    bool Update(EffectNode& node) override {
        const auto [size, acceleration, tumbleRate] = node.m_vAux;
        const float turns = node.m_fAge * tumbleRate;
        DrawAnimatedSprite(node.Texture(), node.m_vOrigin, size, ParamColor(node.m_nParam), node.m_nUser,
                           turns - std::floor(turns));
        FlyStep(node, acceleration);
        return true;
    }

    FxTexture m_Chunk{"textures/sfx/kar"};
};

}  // namespace

void AddRubble(EffectTable& table) {
    table.Add<Debris>(EffectId::Debris);
    table.Add<Brick>(EffectId::Brick);
    table.Add<ThrownStone>(EffectId::ThrownStone);
    table.Add<EarthClod>(EffectId::EarthClod);
    table.Add<BurstingClod>(EffectId::BurstingClod);
    table.Add<FlyingChunk>(EffectId::FlyingChunk);
}
