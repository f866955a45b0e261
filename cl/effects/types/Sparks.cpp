// Single sparks, and a shower of them.

#include "cl/effects/EffectKit.h"

namespace {

/// A streak that falls and fades. The request's m_vAux.z is its least lifetime.
struct Streak {
    explicit Streak(EffectNode& node)
        : tail(node.m_vOrigin),
          velocity(node.m_vDir),
          exposure(node.m_vAux.x),
          lift(node.m_vAux.y),
          halfWidth(node.m_fParam),
          color(ParamColor(node.m_nParam)) {}

    XVec3& tail;
    XVec3& velocity;
    const float exposure;  ///< It is as long as the way it flies in this time.
    const float lift;      ///< Negative for gravity.
    const float halfWidth;
    const uint32_t color;
};

class Spark final : public EffectType {
    void Precache() override { m_Texture.Precache(); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        node.m_vOrigin = params.m_vOrigin;
        node.m_vDir = params.m_vDir;
        node.m_vAux = params.m_vAux;
        node.m_fParam = params.m_fParam;
        node.m_nParam = params.m_nParam;
        node.m_nVariant = params.m_nVariant;
        node.m_fLifetime = RandomSpread(params.m_vAux.z, 0.35f);
        node.Texture() = m_Texture;
    }

    bool Update(EffectNode& node) override {
        Streak streak(node);
        const float step = EffectFrameStep();
        streak.tail += streak.velocity * step;
        streak.velocity.y += streak.lift * step;

        const float strength = Min(2.0f * (1.0f - node.Progress()), 1.0f);
        DrawCrossedStreak(node.Texture(), streak.tail, streak.velocity * streak.exposure, streak.halfWidth,
                          Fade(streak.color, strength));
        return true;
    }

    /// Each channel goes to a fraction through the float nearest 1/255 and back, which now and then truncates to one
    /// more than the channel times the strength: 15 at 0.79999995 gives 12, not 11.
    static uint32_t Fade(uint32_t color, float strength) {
        constexpr float kPerChannel = 0.003921569f;
        const auto fade = [strength](int channel) {
            return ColorByte(static_cast<float>(channel) * kPerChannel * strength);
        };
        return PackColor(fade(AlphaOf(color)), fade(RedOf(color)), fade(GreenOf(color)), fade(BlueOf(color)));
    }

    FxTexture m_Texture{"textures/sfx/spark"};
};

/// A heavy hit on metal: fifty sparks, and a glow that dies down over a particle system.
class SparkShower final : public InstanceEffect {
    static constexpr int kSparkCount = 50;
    static constexpr float kGlowTime = 0.33f;
    static constexpr float kPerGlowTime = 3.030303f;  ///< 1 / kGlowTime, as the sprite's phase has it.

    void Precache() override {
        PrecacheAssets(m_Model, m_Glow);
        PrecacheEffects({EffectId::Spark});
    }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        PlaceAtSpawn(node, params);
        node.m_hHandles[0] = CreateInstance(m_Model);

        for (int spark = 0; spark < kSparkCount; ++spark) {
            SpawnChild(node, EffectId::Spark,
                       {.m_vOrigin = node.m_vOrigin,
                        .m_vDir = WithRandomLength(RandomDirection() + node.m_vDir, 1500.0f, 4000.0f),
                        .m_vAux = {0.05f, -10000.0f, 1.5f},
                        .m_nVariant = 1,
                        .m_nParam = ColorParam(kColorWhite),
                        .m_fParam = 7.5f});
        }
        node.Texture() = m_Glow;
        node.m_nUser = RandomFloat();
        // Downwards, whatever the surface.
        PlaceInstance(node.m_hHandles[0], node.m_vOrigin, (-kWorldUp).ToEuler());
    }

    bool Update(EffectNode& node) override {
        if (node.m_fAge >= kGlowTime) return StopAndIsRunning(node.m_hHandles[0]);

        DrawSprite({.texture = node.Texture(),
                    .position = node.m_vOrigin,
                    .size = {1000.0f, 1000.0f},
                    .rotation = node.m_nUser,
                    .mode = SpriteMode::Animated,
                    .phase = 1.0f - node.m_fAge * kPerGlowTime});
        return true;
    }

    FxModel m_Model{"mifs/sfx/sfx_hit_metal2.mif"};
    FxTexture m_Glow{"textures/sfx/spark_glow"};
};

struct Bouncer {
    explicit Bouncer(EffectNode& node)
        : position(node.m_vOrigin),
          velocity(node.m_vDir),
          phase(node.m_nUser),
          size(90.0f * node.m_fLifetime),
          color(ParamColor(node.m_nVariant)) {}

    XVec3& position;
    XVec3& velocity;
    float& phase;  ///< Of its flicker. Positive only while it flies.
    const float size;
    const uint32_t color;
};

/// A flickering flare with a halo, which bounces until it comes to rest. The variant is its colour.
class BouncingSpark final : public EffectType {
    static constexpr float kGravity = 8000.0f;
    static constexpr float kMinRise = 10.0f;

    void Precache() override { PrecacheAssets(m_Flare, m_Line); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        node.m_fLifetime = RandomSpread(0.5f, 0.5f);
        node.Texture(0) = m_Flare;
        node.Texture(1) = m_Line;
        node.m_vOrigin = params.m_vOrigin;
        node.m_vDir = params.m_vDir;
        node.m_nVariant = params.m_nVariant;
        Bouncer(node).phase = static_cast<float>(Rand());
    }

    bool Update(EffectNode& node) override {
        Bouncer spark(node);
        const XVec3 previous = spark.position;
        if (spark.phase > 0.0f && !Fly(spark)) return false;

        const float flicker = std::sin(spark.phase + 30.0f * node.m_fAge) * 0.29f + 0.7f;
        const uint32_t color = ScaleRgb(spark.color, flicker * (1.0f - Square(node.Progress())));
        DrawGlow(node.Texture(), spark.position, spark.size, WithAlphaByte(color, 255));
        DrawGlow(node.Texture(), spark.position, 3.0f * spark.size, WithAlphaByte(color, 128));

        const float speed = XVec3{spark.velocity.x, 0.0f, spark.velocity.z}.Length();
        const XVec3 tail = spark.position + (previous - spark.position).Normalized() * 0.09f * speed;
        g_pCLFX->SpawnTracer(spark.position, tail, 20.0f);
        return true;
    }

    /// False when the spark is buried.
    static bool Fly(Bouncer& spark) {
        const XVec3 start = spark.position;
        const XVec3 step = spark.velocity * EffectFrameStep();
        const XVec3 rim = spark.velocity.Normalized() * (spark.size * 0.5f);
        spark.position += step;
        spark.velocity.y -= kGravity * EffectFrameStep();

        // It looks a step ahead, so that it turns before its flare sinks into the surface.
        const TraceResult trace =
            TraceLine(start, spark.position + (spark.position - start) + rim, TraceMask::Particles);
        if (trace.allSolid) return false;
        if (!HitDistantSurface(trace)) return true;

        spark.velocity = WithRandomLength(ReboundOffScaledNormal(spark.velocity, trace.normal, 1.7f), 0.4f, 0.6f);
        if (spark.velocity.y >= kMinRise) {
            spark.position += trace.normal;
        } else {
            spark.phase = -1.0f;
        }
        return true;
    }

    FxTexture m_Flare{"textures/sfx/flare"};
    FxTexture m_Line{"textures/marks/laser"};
};

}  // namespace

void AddSparks(EffectTable& table) {
    table.Add<BouncingSpark>(EffectId::BouncingSpark);
    table.Add<Spark>(EffectId::Spark);
    table.Add<SparkShower>(EffectId::SparkShower);
}
