// Fire that is drawn with sprites and ribbons: a rocket's flame, bursts, puffs and streaks.

#include "cl/effects/EffectKit.h"
#include "cl/effects/kit/Blasts.h"
#include "cl/effects/kit/Fire.h"
#include "cl/effects/kit/Flight.h"

namespace {

constexpr float kDraughtReach = 3000.0f;

constexpr int32_t LowHalf(int32_t variant) {
    return variant & 0xFFFF;
}

constexpr int32_t HighHalf(int32_t variant) {
    return (variant & ~kVariantFlag) >> 16;
}

/// Each byte of the colour as a fraction of 255, times the fade, back to a byte. These fire sprites fade so, and the
/// result can differ from ScaleColor's byte times the fade in the last bit.
constexpr uint32_t FadeColor(uint32_t color, float fade) {
    return PackFractions(ColorFraction(AlphaOf(color)) * fade, ColorFraction(RedOf(color)) * fade,
                         ColorFraction(GreenOf(color)) * fade, ColorFraction(BlueOf(color)) * fade);
}

/// The value where it is above 0, else 0. A quotient of 0 by 0 is 0 too.
constexpr float PositivePart(float value) {
    return value > 0.0f ? value : 0.0f;
}

/// Follows its owner, the rocket. Variant 0 also lights the way.
class RocketFlame final : public InstanceEffect {
    void Precache() override { PrecacheAssets(m_Smoke, m_Fireball); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        EffectSlot_InitHolder(node, params);
        node.m_fLifetime = kLongestOwnedLifetime;
        node.m_nVariant = params.m_nVariant;
        if (cl_fx_rocketsmoke->intValue) node.m_hHandles[0] = CreateInstance(m_Smoke);
        node.Texture() = m_Fireball;
        if (node.m_pOwner) node.m_vOrigin = node.m_pOwner->m_vOrigin;
    }

    bool Update(EffectNode& node) override {
        const XVec3 from = node.m_vOrigin;
        if (node.m_pOwner) node.m_vOrigin = node.m_pOwner->m_vOrigin;
        ISceneInstance* smoke = FindInstance(node.m_hHandles[0]);
        if (node.m_pOwner) Burn(node, from, smoke);
        if (smoke) smoke->Place(node.m_vOrigin);
        return node.m_pOwner || StopAndIsRunning(smoke);
    }

    /// Draws the flame where the rocket is now, and trails the smoke from where it was.
    static void Burn(const EffectNode& node, const XVec3& from, ISceneInstance* smoke) {
        const XVec3& rocket = node.m_vOrigin;
        const float size = RandomSpread(200.0f, 200.0f);
        const float glow = 0.6f * RandomFloat();
        DrawGlow(node.Texture(), rocket, size, PackFractions(1.0f, 0.6f * glow, 0.4f * glow, 0.4f * glow));
        if (node.m_nVariant == 0) AddFlashLight(rocket, {0.6f, 0.3f, 0.1f}, 2000.0f);
        XCLFXManager::EmitAlongSegment(smoke, from, rocket, 100.0f);
        gm->pScene->DisturbParticles(rocket, kZeroVector, kDraughtReach, 3.0f * EffectFrameStep(), smoke);
    }

    FxModel m_Smoke{"mifs/sfx/rocket_smoke2.mif"};
    FxTexture m_Fireball{"textures/sfx/fireball"};
};

/// A ball of fire with a ring. The variant's low half picks the smoke, and a high half makes the ball a flame.
class FireBurst final : public EffectType {
    void Precache() override { PrecacheAssets(m_Smokes, m_Flame, m_Explosion, m_Ring); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        node.CopyFrom(params);
        node.m_fLifetime = kUnlimitedLifetime;
        node.m_nUser = static_cast<float>(Rand()) * 0.001f;
        node.Texture(0) = node.m_nVariant >> 16 ? m_Flame : m_Explosion;
        node.Texture(1) = m_Ring;
        gm->pScene->DisturbParticles(node.m_vOrigin, kZeroVector, kDraughtReach);
    }

    bool Update(EffectNode& node) override {
        const auto [size, delay, duration] = node.m_vAux;
        if (node.m_fAge < delay) return true;

        InstanceHandle& smokeHandle = node.m_hHandles[0];
        if (smokeHandle == kNoHandle && LowHalf(node.m_nVariant) != kBurstWithoutSmoke) {
            smokeHandle = CreateInstance(m_Smokes[LowHalf(node.m_nVariant)], node.m_vOrigin);
        }
        const XVec3 position = GetPosition(node);
        ISceneInstance* smoke = PlaceInstance(smokeHandle, position);

        // A burst of no duration is at its end from the start, rather than at the phase 0 / 0.
        const float phase = duration > 0.0f ? (node.m_fAge - delay) / duration : 1.0f;
        const float fade = Max(0.0f, 1.0f - phase);
        const uint32_t color = ParamColor(node.m_nParam);
        DrawAnimatedSprite(node.Texture(0), position, size, FadeColor(color, fade), node.m_nUser, phase);
        if (fade > 0.75f) {
            // The ring grows from half the size to one and a half in the first quarter of the burst, and fades out.
            const float ringSize = size * (4.0f - 4.0f * fade) + size / 2.0f;
            DrawGlow(node.Texture(1), position, ringSize, FadeColor(color, 4.0f * (fade - 0.75f)));
        }
        return node.m_fAge <= delay + duration || StopAndIsRunning(smoke);
    }

    void Free(EffectNode& node) override { EffectSlot_FreeInstanceIfSet(node); }

    /// With an owner the origin is an offset, whose z points forward.
    static XVec3 GetPosition(const EffectNode& node) {
        if (!node.m_pOwner) return node.m_vOrigin;

        XVec3 forward, up, side;
        node.m_pOwner->current.angles.ToAxes(&forward, &up, &side);
        const XVec3& offset = node.m_vOrigin;
        return node.m_pOwner->current.origin + side * offset.x + up * offset.y + forward * offset.z;
    }

    FxModels<2> m_Smokes{"mifs/sfx/rocket_smoke1.mif", "mifs/sfx/rocket_smoke1_2.mif"};
    FxTexture m_Flame{"textures/sfx/fthrower3"};
    FxTexture m_Explosion{"textures/sfx/expl01"};
    FxTexture m_Ring{"textures/sfx/shockwave2"};
};

/// A sprite that flies and swells. The variant's low half picks the picture and its high half the smoke; its flag fades
/// the sprite in. With an owner the origin is an offset.
class FlamePuff final : public EffectType {
    enum Smoke { kLightSmoke, kNoSmoke, kHeavySmoke };
    static constexpr float kFadeInTime = 0.5f;

    void Precache() override { PrecacheAssets(m_LightSmoke, m_HeavySmoke, m_Pictures); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        node.CopyFrom(params);
        node.m_fLifetime = kUnlimitedLifetime;
        node.m_nUser = RandomFloatSigned();
        node.Texture() = m_Pictures[LowHalf(node.m_nVariant)];

        const int32_t smoke = HighHalf(node.m_nVariant);
        if (smoke == kLightSmoke) node.m_hHandles[0] = CreateInstance(m_LightSmoke);
        if (smoke == kHeavySmoke) {
            node.m_hHandles[0] = CreateInstance(m_HeavySmoke);
            if (ISceneInstance* instance = FindInstance(node.m_hHandles[0])) instance->SetSize(node.m_vAux.x * 0.0005f);
        }
        node.m_vAux.z += smoke == kHeavySmoke ? 8.0f : 2.0f;
    }

    bool Update(EffectNode& node) override {
        const auto [size, acceleration, duration] = node.m_vAux;
        XVec3 from = FlyStep(node, acceleration);
        XVec3 to = node.m_vOrigin;
        if (node.m_pOwner) {
            from += node.m_pOwner->previous.origin;
            to += node.m_pOwner->current.origin;
        }
        ISceneInstance* smoke = HighHalf(node.m_nVariant) == kNoSmoke ? nullptr : FindInstance(node.m_hHandles[0]);
        XCLFXManager::EmitAlongSegment(smoke, from, to, 300.0f);
        if (!(node.m_fAge < duration)) return StopAndIsRunning(smoke);

        const float phase = node.m_fAge / duration;
        const uint32_t color = FadeColor(ParamColor(node.m_nParam), GetFade(node, duration));
        DrawAnimatedSprite(node.Texture(), to, size * (1.0f + 2.0f * phase), color, 2.0f * node.m_fAge * node.m_nUser,
                           phase);
        return true;
    }

    void Free(EffectNode& node) override {
        if (HighHalf(node.m_nVariant) != kNoSmoke) EffectSlot_FreeInstance(node);
    }

    static float GetFade(const EffectNode& node, float duration) {
        if (!(node.m_nVariant & kVariantFlag)) return Remaining(node.m_fAge, duration);
        if (node.m_fAge < kFadeInTime) return node.m_fAge / kFadeInTime;
        return Remaining(node.m_fAge - kFadeInTime, duration - kFadeInTime);
    }

    FxModel m_LightSmoke{"mifs/sfx/rocket_smoke1_2.mif"};
    FxModel m_HeavySmoke{"mifs/sfx/rocket_smoke1_3.mif"};
    FxTextures<3> m_Pictures{"textures/sfx/fthrower", "textures/sfx/fthrower2", "textures/sfx/fthrower3"};
};

/// A streak behind a burning piece, which slows to a halt at the age `m_fParam`. Variant 0 falls faster.
class FireTrail final : public EffectType {
    void Precache() override { m_Streak.Precache(); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        InitUnowned(node, params);
        node.Texture() = m_Streak;
    }

    bool Update(EffectNode& node) override {
        const auto [width, tailFactor, duration] = node.m_vAux;
        const float life = PositivePart((duration - node.m_fAge) / duration);
        const float flight = Min(PositivePart(1.0f - node.m_fAge / node.m_fParam), 1.0f);
        Fly(node, flight);

        const XVec3 head = node.m_vOrigin;
        const XVec3 tail = head - node.m_vDir * tailFactor * (1.0f + life) * flight;
        const XVec3 across = Cross(tail - EyeOrigin(), head - EyeOrigin()).Normalized();
        const XVec3 side = across * width * (1.0f + life) * (0.3f + 0.7f * flight);
        DrawRibbonSegment(node.Texture(), RibbonEdge::Around(tail, side, 0.0f, kColorWhite),
                          RibbonEdge::Around(head, side, 1.0f, kColorWhite));
        return life > 0.0f;
    }

    static void Fly(EffectNode& node, float flight) {
        if (node.m_fAge < node.m_fParam) {
            node.m_vOrigin += node.m_vDir * EffectFrameStep() * (0.1f + 0.9f * flight);
            node.m_vDir.y -= EffectFrameStep() * (node.m_nVariant ? 5000.0f : 7000.0f);
        } else if (node.m_fAge > node.m_fParam) {
            node.m_vDir = node.m_vDir.Normalized() * 100.0f;
        }
    }

    FxTexture m_Streak{"textures/sfx/fire_trail"};
};

}  // namespace

void AddFireSprites(EffectTable& table) {
    table.Add<RocketFlame>(EffectId::RocketFlame);
    table.Add<FireBurst>(EffectId::FireBurst);
    table.Add<FlamePuff>(EffectId::FlamePuff);
    table.Add<FireTrail>(EffectId::FireTrail);
}
