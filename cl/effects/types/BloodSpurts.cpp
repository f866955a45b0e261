// The blood of a body that is hit.

#include "cl/effects/EffectKit.h"

namespace {

// The order matters: a value is the index of both a row in kSpurtKinds and a model of BloodSpurt,
// so a new one needs an entry at the same place in each.
enum SpurtVariant { kShortSpurt, kLongSpurt, kDriftingMist, kFountain, kHeavyDrops };

enum class Stain { None, Large, Small };

struct SpurtKind {
    float lifetime;
    float gravity;
    Stain stain;
};

/// By SpurtVariant.
constexpr SpurtKind kSpurtKinds[] = {
    {0.6f, 3000.0f, Stain::Large}, {3.6f, 3000.0f, Stain::Large}, {3.5f, 0.0f, Stain::None},
    {3.5f, 3000.0f, Stain::None},  {3.0f, 5000.0f, Stain::Small},
};
/// It is launched like heavy drops, and flies like a spurt.
constexpr SpurtKind kUnknownSpurt{3.0f, 3000.0f, Stain::Large};

// Gives names to the node's general fields. Position, velocity and flying are references, so a
// write to them changes the node and lasts to the next frame; the angles are a copy worked out
// anew each time.
struct Spurt {
    explicit Spurt(EffectNode& node)
        : kind(LookUp(kSpurtKinds, node.m_nVariant) ? kSpurtKinds[node.m_nVariant] : kUnknownSpurt),
          position(node.m_vOrigin),
          velocity(node.m_vDir),
          angles(XEuler::FromVec3(node.m_vAux)),
          flying(node.m_nUser) {}

    // Both arms of the choice are constants of one type, so this refers to the table's row or to
    // kUnknownSpurt, and not to a temporary.
    const SpurtKind& kind;
    XVec3& position;
    XVec3& velocity;
    const XEuler angles;
    float& flying;  ///< Negative once it has struck.
};

XVec3 GetLaunchVelocity(const FxSpawnParams& params) {
    switch (params.m_nVariant) {
        case kShortSpurt:
            return params.m_vDir * 900.0f;
        case kLongSpurt:
            return WithRandomLength(params.m_vDir * 1500.0f, 0.3f, 0.7f);
        case kDriftingMist: {
            // The mist follows the owner's last movement. Height is dropped after the heading is
            // normalised, so a heading of (0.6, 0.8, 0) gives a speed of 420, not 700. Without an
            // owner the velocity is zero, and as mist has no gravity it hangs in place.
            const CClEnt* owner = params.m_pOwner;
            const XVec3 heading = owner ? (owner->current.origin - owner->previous.origin).Normalized() : XVec3{};
            return XVec3{heading.x, 0.0f, heading.z} * 700.0f;
        }
        case kFountain:
            return kWorldUp * 2000.0f;
        // Heavy drops come here along with unknown variants. With a level direction, the gravity
        // of heavy drops uses up the 500 of lift in 0.1 seconds.
        default:
            return params.m_vDir * 2000.0f + kWorldUp * 500.0f;
    }
}

/// A particle system that flies, and stains the first surface that it strikes.
class BloodSpurt final : public InstanceEffect {
    void Precache() override { PrecacheAssets(m_Models, m_Stains); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        node.m_vOrigin = params.m_vOrigin;
        node.m_vAux = params.m_vAux;
        node.m_nVariant = params.m_nVariant;
        node.m_pOwner = params.m_pOwner;

        // The variant and m_vAux must be in the node by now, since the constructor picks the kind
        // and the angles from them.
        Spurt spurt(node);
        const int32_t model = LookUp(kSpurtKinds, node.m_nVariant) ? node.m_nVariant : kHeavyDrops;
        node.m_hHandles[0] = CreateInstance(m_Models[model], spurt.position, spurt.angles);
        node.m_fLifetime = spurt.kind.lifetime;
        spurt.velocity = GetLaunchVelocity(params);
        spurt.flying = 1.0f;

        // One random number picks a pair, so the large and the small stain belong together: 0.5
        // gives pair 1, textures 2 and 3. Which of the two is used is left to the kind, at the
        // strike.
        const float choice = RandomFloat();
        const int pair = choice < 0.33f ? 0 : choice < 0.66f ? 1 : 2;
        node.Texture(0) = m_Stains[2 * pair];
        node.Texture(1) = m_Stains[2 * pair + 1];
    }

    bool Update(EffectNode& node) override {
        Spurt spurt(node);
        PlaceInstance(node.m_hHandles[0], spurt.position, spurt.angles);
        // Gravity goes in before the step is taken. At 0.02 seconds a frame, 3000 takes 60 off the
        // upward speed and lowers this step by 1.2.
        spurt.velocity.y -= spurt.kind.gravity * EffectFrameStep();
        const XVec3 step = spurt.velocity * EffectFrameStep();

        const bool mayStain = spurt.flying > 0.0f && spurt.kind.stain != Stain::None;
        // The trace covers the whole step, so a long frame does not carry the spurt through a thin
        // surface. Once flying is negative there is no more tracing, which limits a node to one
        // stain.
        if (mayStain && TraceLine(spurt.position, spurt.position + step, TraceMask::Particles).IsBlocked()) {
            const bool isSmall = spurt.kind.stain == Stain::Small;
            // The spurt is still short of the surface here, so the mark gets a ray along the
            // flight, with a length that does not depend on the frame time.
            g_pCLFX->AddMark({.texture = node.Texture(isSmall ? 1 : 0),
                              .position = spurt.position,
                              .ray = step.Normalized() * 500.0f,
                              .size = (isSmall ? 100.0f : 300.0f) * (1.0f + RandomFloat()),
                              .angle = 360.0f * RandomFloat()});
            spurt.flying = -1.0f;
            StopEmitting(node.m_hHandles[0]);
            return true;
        }

        spurt.position += step;
        // A spurt in flight stays until its lifetime is over; one that has struck stays while its
        // particle system still runs.
        return spurt.flying >= 0.0f || StopAndIsRunning(node.m_hHandles[0]);
    }

    FxModels<5> m_Models{"mifs/sfx/quav_blood_body.mif", "mifs/sfx/quav_blood_body01.mif",
                         "mifs/sfx/quav_blood_body_c.mif", "mifs/sfx/quav_blood_body_b.mif",
                         "mifs/sfx/quav_blood_body02.mif"};
    /// Three pairs of a large and a small stain.
    FxTextures<6> m_Stains{"textures/marks/blood07",  "textures/marks/blood12",  "textures/marks/blood07a",
                           "textures/marks/blood12a", "textures/marks/blood07b", "textures/marks/blood12b"};
};

/// The player's own blood, which runs down the screen in three layers and fades.
class ScreenBlood final : public EffectType {
    static constexpr float kScatter = 180.0f;

    void Precache() override { m_Blood.Precache(); }

    void Init(EffectNode& node, const FxSpawnParams&) override {
        if (!m_Single.Claim(node)) return;

        node.m_fLifetime = 2.0f;
        node.Texture() = m_Blood;
        node.m_vOrigin = {kVirtualScreenCentre.x + kScatter * RandomFloatSigned(),
                          kVirtualScreenCentre.y + kScatter * RandomFloatSigned(), 0.0f};
    }

    bool Update(EffectNode& node) override {
        constexpr struct {
            float slide;
            float size;
        } kLayers[] = {{12.5f, 900.0f}, {25.0f, 920.0f}, {50.0f, 940.0f}};

        const float progress = node.Progress();
        // The layers slide at different speeds and so draw apart. Halfway through they are 6.25,
        // 12.5 and 25 below the start, each with an alpha of 0.225.
        for (const auto& layer : kLayers) {
            DrawQuad({.texture = node.Texture(),
                      .centre = {node.m_vOrigin.x, node.m_vOrigin.y + layer.slide * progress},
                      .size = {layer.size, layer.size},
                      .color = WithAlpha(0x330000, (1.0f - progress) * 0.45f)});
        }
        return true;
    }

    void Free(EffectNode& node) override { m_Single.Release(node); }
    void Restore(EffectNode& node) override { m_Single.Restore(node); }

    FxTexture m_Blood{"textures/marks/blood_scr"};
    // Belongs to the effect type and not to a node, so Init, Free and Restore must keep it in step
    // with the node that holds the claim.
    SingleInstance m_Single;
};

}  // namespace

void AddBloodSpurts(EffectTable& table) {
    table.Add<BloodSpurt>(EffectId::BloodSpurt);
    table.Add<ScreenBlood>(EffectId::ScreenBlood);
}
