// What a blast throws: pieces that shoot out, brake sharply, bounce, spin and at last sink into the ground.

#include "cl/effects/EffectKit.h"
#include "cl/effects/kit/Bouncing.h"

namespace {

constexpr float kGravity = 80000.0f;  // units per second squared
constexpr float kSinkSpeed = 300.0f;
constexpr float kSinkTime = 3.0f;  // how long before its end a piece starts to sink

/// The frame's step as a piece feels it: whole up to age 0.1, and a tenth from age 0.2 on.
float BrakedStep(const EffectNode& node) {
    const float step = EffectFrameStep();
    return node.m_fAge > 0.1f ? step * (0.1f + 9.0f * Max(0.0f, 0.2f - node.m_fAge)) : step;
}

/// Moves a piece's model, which may be gone, and tumbles it, in degrees per second.
void PlaceSpinning(ISceneInstance* instance, const XVec3& position, float spin) {
    if (!instance) return;

    XEuler angles = instance->GetAngles();
    angles.yaw += spin * EffectFrameStep();
    instance->Place(position, angles);
}

void PlaceSpinning(InstanceHandle handle, const XVec3& position, float spin) {
    PlaceSpinning(FindInstance(handle), position, spin);
}

/// Returns the instance, or null when it is gone.
ISceneInstance* PlaceAtRandomAngles(InstanceHandle handle, const XVec3& position, float range) {
    ISceneInstance* instance = FindInstance(handle);
    if (instance) instance->Place(position, RandomAngles(range));
    return instance;
}

/// A fragment's use of the node's saved fields.
struct Fragment {
    explicit Fragment(EffectNode& node)
        : position(node.m_vOrigin),
          velocity(node.m_vDir),
          bounceCounter(node.m_nUser),
          model(node.m_hHandles[0]),
          trail(node.m_hHandles[1]) {}

    bool HasLanded() const { return bounceCounter < 0.0f; }
    /// It comes to rest at its second landing.
    bool IsMoving() const { return bounceCounter > -1.5f; }

    XVec3& position;
    XVec3& velocity;
    float& bounceCounter;  ///< Starts at 0 and falls by 1 at each landing.
    InstanceHandle& model;
    InstanceHandle& trail;
};

struct FragmentMotion {
    TraceMask mask;
    float startAngleRange;
    float spin;  ///< Degrees per second.
    bool stopsTrailEarly;
};

/// A piece of a container, with a trail of smoke. It ends when the trail has died out.
class FragmentEffect : public EffectType {
protected:
    explicit FragmentEffect(const FragmentMotion& motion) : m_Motion(motion) {}

    /// Places the piece, but not yet its trail: AimTrail comes after whatever else Init does to the piece. Returns the
    /// piece's instance, or null.
    ISceneInstance* Launch(EffectNode& node, const FxSpawnParams& params, ModelHandle model, ModelHandle trail) const {
        Fragment fragment(node);
        node.m_fLifetime = kUnlimitedLifetime;
        node.m_nVariant = params.m_nVariant;
        fragment.model = CreateInstance(model);
        fragment.trail = CreateInstance(trail);
        fragment.position = params.m_vOrigin;
        fragment.velocity = params.m_vDir;
        return PlaceAtRandomAngles(fragment.model, fragment.position, m_Motion.startAngleRange);
    }

    /// The trail points along the flight.
    static void AimTrail(EffectNode& node) {
        Fragment fragment(node);
        PlaceInstance(fragment.trail, fragment.position, fragment.velocity.ToEuler());
    }

private:
    static constexpr float kTrailTime = 1.2f;

    bool Update(EffectNode& node) final {
        Fragment fragment(node);
        const float duration = node.m_nVariant == 0 ? 2.0f : 4.0f;
        const float step = BrakedStep(node);
        Fly(fragment, step);
        if (node.m_fAge > duration - kSinkTime) fragment.position.y -= kSinkSpeed * step;

        PlaceSpinning(fragment.model, fragment.position, fragment.IsMoving() ? m_Motion.spin : 0.0f);
        AimTrail(node);

        if (m_Motion.stopsTrailEarly && (node.m_fAge > kTrailTime || fragment.HasLanded())) {
            StopEmitting(fragment.trail);
        }
        return node.m_fAge <= duration || StopAndIsRunning(fragment.trail);
    }

    void Free(EffectNode& node) final { EffectSlot_FreeTwoInstances(node); }

    void Fly(Fragment& fragment, float step) const {
        const XVec3 start = fragment.position;
        if (fragment.IsMoving()) fragment.position += fragment.velocity * step;

        const TraceResult trace = TraceLine(start, fragment.position, m_Motion.mask);
        if (!trace.HitSurface()) {
            fragment.velocity.y -= kGravity * EffectFrameStep();
        } else if (fragment.IsMoving()) {
            Bounce(fragment, trace);
        }
    }

    static void Bounce(Fragment& fragment, const TraceResult& trace) {
        constexpr float kRebound = 1.2f;

        if (IsFloor(trace.normal)) {
            fragment.position = trace.endPos;
            fragment.bounceCounter -= 1.0f;
        }
        fragment.velocity = Rebound(fragment.velocity, trace.normal, kRebound);
        fragment.position += trace.normal * kPushOut;
    }

    FragmentMotion m_Motion;
};

/// The variant picks the model. With kVariantFlag the piece is an extinguisher's, in its own paint and smoke.
class ContainerGib final : public FragmentEffect {
public:
    ContainerGib()
        : FragmentEffect({.mask = TraceMask::Debris, .startAngleRange = 360, .spin = 180, .stopsTrailEarly = true}) {}

private:
    static constexpr int32_t kFirstBarrelPiece = 5;
    /// The first model again, with a barrel's smoke.
    static constexpr int32_t kBarrelGas = 8;

    void Precache() override { PrecacheAssets(m_Pieces, m_BottleTrail, m_BarrelTrail, m_ExtinguisherTrail); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        const int32_t variant = params.m_nVariant;
        const ModelHandle model = m_Pieces[variant == kBarrelGas ? 0 : variant & ~kVariantFlag];
        if (ISceneInstance* piece = Launch(node, params, model, ChooseTrail(variant))) {
            piece->SetFlags(RenderFlags::FromBits(piece->GetFlags()) & RenderFlag::TextureSetMask);
            // An extinguisher's piece keeps the set that the mask left it.
            const RenderFlags paint = variant & kVariantFlag ? RenderFlags{} : RenderFlag::SecondTextureSet;
            piece->SetFlags(RenderFlags::FromBits(piece->GetFlags()) | paint);
        }
        AimTrail(node);
    }

    ModelHandle ChooseTrail(int32_t variant) const {
        if (variant & kVariantFlag) return m_ExtinguisherTrail;
        return variant >= kFirstBarrelPiece && variant <= kBarrelGas ? m_BarrelTrail : m_BottleTrail;
    }

    FxModels<8> m_Pieces{"mifs/sfx/gas_gib.mif",     "mifs/sfx/balon_gib1.mif", "mifs/sfx/balon_gib2.mif",
                         "mifs/sfx/balon_gib3.mif",  "mifs/sfx/balon_gib4.mif", "mifs/sfx/bochka_gib1.mif",
                         "mifs/sfx/bochka_gib2.mif", "mifs/sfx/bochka_gib3.mif"};
    FxModel m_BottleTrail{"mifs/sfx/gas_gib_smoke.mif"};
    FxModel m_BarrelTrail{"mifs/sfx/gas_gib_smoke2.mif"};
    FxModel m_ExtinguisherTrail{"mifs/sfx/gas_gib_smoke3.mif"};
};

class BarrelGib final : public FragmentEffect {
public:
    BarrelGib()
        : FragmentEffect({.mask = TraceMask::Solid, .startAngleRange = 3600, .spin = 1800, .stopsTrailEarly = false}) {}

private:
    void Precache() override { PrecacheAssets(m_Pieces, m_Trail); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        Launch(node, params, m_Pieces[params.m_nVariant], m_Trail);
        AimTrail(node);
    }

    FxModels<2> m_Pieces{"mifs/sfx/gas_gib.mif", "mifs/sfx/bochka_gib.mif"};
    FxModel m_Trail{"mifs/sfx/bochka_gib_smoke.mif"};
};

/// A model of the server's choice (the variant), which strikes sparks where it hits hard.
class ThrownDebris final : public InstanceEffect {
    static constexpr float kRestingSpeed = 1000.0f;
    static constexpr float kSparkingSpeed = 60000.0f;
    static constexpr float kStartAngleRange = 3600.0f;
    static constexpr float kSpin = 1800.0f;

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        node.m_fLifetime = params.m_fParam;
        node.m_vOrigin = params.m_vOrigin;
        node.m_vDir = WithRandomLength((params.m_vDir + RandomCentredVector() * 0.2f).Normalized(), 25000.0f, 75000.0f);
        node.m_hHandles[0] = CreateInstance(params.m_nVariant);
        PlaceAtRandomAngles(node.m_hHandles[0], node.m_vOrigin, kStartAngleRange);
    }

    bool Update(EffectNode& node) override {
        ISceneInstance* model = FindInstance(node.m_hHandles[0]);
        const float step = BrakedStep(node);
        const bool isMoving = node.m_vDir.LengthSquared() > Square(kRestingSpeed);
        if (isMoving) Fly(node, step);
        if (node.m_fAge > node.m_fLifetime - kSinkTime) node.m_vOrigin.y -= kSinkSpeed * step;
        PlaceSpinning(model, node.m_vOrigin, isMoving ? kSpin : 0.0f);
        return true;
    }

    static void Fly(EffectNode& node, float step) {
        XVec3& position = node.m_vOrigin;
        XVec3& velocity = node.m_vDir;
        const TraceResult trace = TraceLine(position, position + velocity * step, TraceMask::Debris);
        if (!trace.HitSurface()) {
            position += velocity * step;
            velocity.y -= kGravity * EffectFrameStep();
            return;
        }

        const bool hitHard = velocity.LengthSquared() > Square(kSparkingSpeed);
        velocity = velocity * 0.33f - trace.normal * (0.8f * Dot(velocity, trace.normal));
        position = trace.endPos + trace.normal * kPushOut;
        if (hitHard) StrikeSparks(node, trace.normal);
    }

    static void StrikeSparks(const EffectNode& node, const XVec3& normal) {
        constexpr int kSparks = 20;
        for (int spark = 0; spark < kSparks; ++spark) {
            SpawnChild(node, EffectId::Spark,
                       {.m_vOrigin = node.m_vOrigin,
                        .m_vDir = WithRandomLength(RandomCentredVector() + normal * 0.5f, 20000.0f, 10000.0f),
                        .m_vAux = {0.03f, -10000.0f, 0.1f},
                        .m_nParam = ColorParam(kColorWhite),
                        .m_fParam = 25.0f});
        }
    }
};

}  // namespace

void AddFragments(EffectTable& table) {
    table.Add<ContainerGib>(EffectId::ContainerGib);
    table.Add<BarrelGib>(EffectId::BarrelGib);
    table.Add<ThrownDebris>(EffectId::ThrownDebris);
}
