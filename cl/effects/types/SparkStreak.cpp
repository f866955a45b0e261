// The spark that hits and blasts throw by the dozen.

#include "cl/effects/EffectKit.h"
#include "cl/effects/kit/Bouncing.h"

namespace {

/// A spark's use of the node's saved fields. The times are ages.
struct Streak {
    explicit Streak(EffectNode& node)
        : position(node.m_vOrigin),
          velocity(node.m_vDir),
          age(node.m_fAge),
          width(node.m_vAux.x),
          length(node.m_vAux.y),
          boostTime(node.m_vAux.z),
          flightTime(node.m_fParam),
          gravity(node.m_vAux2.x),
          fadeRate(static_cast<float>(static_cast<uint32_t>(node.m_nParam))) {}

    /// From 1 at its birth to 0 at the end of the boost.
    float Boost() const { return Max(0.0f, (boostTime - age) * (1.0f / boostTime)); }
    /// The fade counts from the flight time, so an early landing moves the age there.
    void Land(const XVec3& place) {
        position = place;
        age = flightTime;
    }

    XVec3& position;  ///< Of its head.
    XVec3& velocity;
    float& age;
    float width;
    float length;  ///< The tail lies this many seconds of flight behind the head.
    float boostTime;
    float flightTime;
    float gravity;
    float fadeRate;  ///< Thousandths of the opacity in a unit of age.
};

/// A streak that starts fast and large, falls, bounces, and fades where it has landed.
class SparkStreak final : public EffectType {
    static constexpr float kLandedSpeed = 100.0f;  // only gives the streak its length

    void Precache() override { m_Texture.Precache(); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        node.m_fLifetime = kUnlimitedLifetime;
        node.m_fParam = params.m_fParam;
        node.m_vOrigin = params.m_vOrigin;
        node.m_vDir = params.m_vDir;
        node.m_vAux = params.m_vAux;
        node.m_nParam = params.m_nParam;
        node.m_vAux2.x = params.m_vAux2.x;
        node.Texture() = m_Texture;
    }

    bool Update(EffectNode& node) override {
        Streak spark(node);
        const float boost = spark.Boost();
        float opacity = 1.0f;
        if (spark.age < spark.flightTime) {
            Fly(spark, boost);
        } else {
            spark.velocity = spark.velocity.DividedByLength() * kLandedSpeed;
            opacity = Saturate(1.0f - (spark.age - spark.flightTime) * spark.fadeRate * 0.001f);
        }
        Draw(spark, node.Texture(), boost, opacity);
        return opacity > 0.0f;
    }

    static void Fly(Streak& spark, float boost) {
        const float step = EffectFrameStep();
        const XVec3 start = spark.position;
        spark.position += spark.velocity * step * (1.0f + 4.0f * boost);

        const TraceResult trace = TraceLine(start, spark.position, TraceMask::Particles);
        if (trace.IsInSolid()) {
            spark.Land(trace.IsBlocked() ? trace.endPos : start);
        } else if (trace.IsBlocked()) {
            Bounce(spark, trace);
        } else {
            spark.velocity.y -= spark.gravity * step;
        }
    }

    static void Bounce(Streak& spark, const TraceResult& trace) {
        if (IsFloor(trace.normal)) {
            if (SettlesOnFloor(spark.velocity)) {
                spark.Land(trace.endPos);
            } else {
                spark.velocity *= RandomSpread(0.2f, 0.6f);
            }
        }
        spark.velocity = Rebound(spark.velocity, trace.normal, 1.5f);
        spark.position += trace.normal * kPushOut;
    }

    static void Draw(const Streak& spark, TextureHandle texture, float boost, float opacity) {
        const XVec3 tail = spark.position - spark.velocity * spark.length * (1.0f + 5.0f * boost);
        // Across the streak and the line of sight, divided by its length as that of the landed velocity is.
        const XVec3& eye = EyeOrigin();
        const XVec3 across = Cross(tail - eye, spark.position - eye).DividedByLength();
        const XVec3 side = across * spark.width * (1.0f + 2.0f * boost);
        const uint32_t color = WithAlpha(kColorWhite, opacity);
        DrawRibbonSegment(texture, RibbonEdge::Around(tail, side, 0.0f, color),
                          RibbonEdge::Around(spark.position, side, 1.0f, color));
    }

    FxTexture m_Texture{"textures/sfx/new_spark"};
};

}  // namespace

void AddSparkStreak(EffectTable& table) {
    table.Add<SparkStreak>(EffectId::SparkStreak);
}
