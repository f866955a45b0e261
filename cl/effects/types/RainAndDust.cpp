// Rain where it meets the ground, and the rain and dust that go with an entity.

#include <cmath>

#include "cl/effects/EffectKit.h"
#include "cl/effects/weather/Weather.h"

namespace {

// RainWave and RainCurtain each hold a model of their own built from this path, so both change
// together here.
constexpr const char* kSplashRangeModel = "mifs/sfx/rain_splash_range.mif";

class RainSplash final : public EffectType {
    static constexpr float kFarDistance = 5000.0f;
    static constexpr float kLifetime = 1.0f;

    void Precache() override { PrecacheAssets(m_Near, m_Far); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        PlaceAtSpawn(node, params, kLifetime);
        // Squares are compared to spare the square root. The choice is made once, at spawn, so a
        // splash keeps its model if the viewer then moves. A distance of exactly 5000 counts as
        // far.
        const bool isFar = DistanceSquared(g_pEffectWorld->GetViewOrigin(), node.m_vOrigin) >= Square(kFarDistance);
        SpawnParticleModel(node, isFar ? m_Far : m_Near, node.m_vOrigin, node.m_vDir);
    }

    FxModel m_Near{"mifs/sfx/rain_splash.mif"};
    FxModel m_Far{"mifs/sfx/rain_splash2.mif"};
};

/// A ripple's use of the node's saved fields. The times are seconds.
struct Ripple {
    // Every member is a reference into the node, so writing through a Ripple changes the node
    // itself, and the values last from one frame to the next. A Ripple must not outlive its node.
    explicit Ripple(EffectNode& node)
        : origin(node.m_vOrigin),
          normal(node.m_vDir),
          centre(node.m_vAux2),
          slide(node.m_vAux.x),
          period(node.m_vAux.y),
          halfSize(node.m_vAux.z),
          countdown(node.m_nUser) {}

    // For a normal of unit length this allows a tilt of about 18 degrees from level. Steeper
    // surfaces, walls and ceilings count as slopes.
    bool IsOnFloor() const { return normal.y >= 0.95f; }

    XVec3& origin;
    XVec3& normal;
    XVec3& centre;  ///< Of the wave of this cycle.
    float& slide;   ///< How far the wave runs down a slope in one cycle.
    float& period;
    float& halfSize;  ///< 0 in the wait before the first cycle.
    float& countdown;
};

/// A wave that comes and goes near one point of a surface, for as long as its variant's reason holds.
class RainWave final : public EffectType {
    // Any other value makes a wave that has no reason to stop, as HasReason then returns true.
    enum Variant : int32_t { kWhileItRains = 0, kWhileOwned = 1 };
    enum Layer { kWave, kNormalMap };

    void Precache() override { PrecacheAssets(m_Textures, m_SplashRange); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        EffectSlot_InitHolder(node, params);
        node.m_nVariant = params.m_nVariant;
        for (const Layer layer : {kWave, kNormalMap}) node.Texture(layer) = m_Textures[layer];

        Ripple ripple(node);
        // The centre needs a value already, since Update tests it in FacesViewer before the first
        // cycle has scattered it.
        ripple.origin = ripple.centre = params.m_vOrigin;
        ripple.normal = params.m_vDir;
        // The random first wait keeps waves that were spawned together from swelling in step.
        ripple.countdown = 5.0f * RandomFloat();
        // Draw divides by the period, so it must be set even before the first cycle starts.
        ripple.period = RandomPeriod();
    }

    bool Update(EffectNode& node) override {
        Ripple ripple(node);
        if (Countdown(ripple.countdown)) {
            // The reason is tested only between cycles. When the rain stops or the owner goes, a
            // wave under way still swells and fades to its end instead of vanishing.
            if (!HasReason(node)) return false;
            StartCycle(ripple);
        }
        // At quality 0, or out of view, only the drawing is skipped. The countdown above still
        // runs, so the wave keeps its rhythm.
        if (cl_rain_quality_level->intValue > 0 && FacesViewer(ripple)) Draw(node, ripple);
        return true;
    }

    static float RandomPeriod() { return 3.0f + RandomFloat(); }

    static bool HasReason(const EffectNode& node) {
        if (node.m_nVariant == kWhileOwned) return node.m_pOwner != nullptr;
        if (node.m_nVariant != kWhileItRains) return true;
        // The console variable is halved: a value of 8000 keeps waves alive within 4000 units of
        // the viewer. The distance is taken from the fixed origin, not from the scattered centre.
        const float range = 0.5f * cl_rain_range->floatValue;
        return g_pCLFX->GetWeather().GetRain().IsOn() &&
               DistanceSquared(g_pEffectWorld->GetViewOrigin(), node.m_vOrigin) <= Square(range);
    }

    static void StartCycle(Ripple& ripple) {
        constexpr float kScatter = 1000.0f;

        const Tangents plane = SurfaceTangents(ripple.normal);
        // Equal values put the progress in Draw at 0, so each cycle starts with an invisible wave.
        ripple.countdown = ripple.period = RandomPeriod();
        // The scatter starts from the origin each time, not from the last centre, so the wave
        // never wanders away over many cycles.
        ripple.centre = ripple.origin + plane.u * (kScatter * RandomFloatSigned());
        ripple.centre += plane.v * (kScatter * RandomFloatSigned());
        ripple.halfSize = RandomSpread(500.0f, 1000.0f);
        ripple.slide = RandomSpread(530.0f, 1370.0f);
    }

    static bool FacesViewer(const Ripple& ripple) {
        const XVec3 view = (EyeTarget() - EyeOrigin()).DividedByLength();
        // The first test drops waves whose centre is behind the eye. The second drops surfaces
        // that are turned away, but lets pass those whose normal is 60 degrees or more from the
        // view, so that grazing ones still show.
        return Dot(ripple.centre - EyeOrigin(), view) >= 0.0f && Dot(ripple.normal, view) <= 0.5f;
    }

    static void Draw(const EffectNode& node, const Ripple& ripple) {
        constexpr float kFloorLift = 100.0f;

        // With a period of 4 and a countdown of 3, the progress is 0.25, the swell about 0.71 and
        // the wave's alpha about 0.35. The swell peaks halfway and is back at 0 at the end.
        const float progress = (ripple.period - ripple.countdown) * (1.0f / ripple.period);
        const float swell = std::sin(kPi * progress);
        // In the first wait the countdown can exceed the period. With 4.5 against 3, the progress
        // is -0.5 and the sine -1, which would give a negative alpha.
        if (swell < 0.0f) return;

        const Tangents plane = SurfaceTangents(ripple.normal);
        // The inner product lies level across the slope, and the outer one turns it to point down
        // the slope. Level ground has no such direction, which is why a floor gets a fixed lift in
        // the next line.
        const XVec3 downhill = Cross(Cross(kWorldUp, ripple.normal), ripple.normal).DividedByLength();
        const XVec3 offset = ripple.IsOnFloor() ? kWorldUp * kFloorLift : downhill * progress * ripple.slide;
        DrawEffectQuad({.texture = node.Texture(kWave),
                        .centre = ripple.centre,
                        .halfU = plane.u * ripple.halfSize,
                        .halfV = plane.v * ripple.halfSize,
                        .lift = offset,
                        .color = WithAlpha(0x727F7F, 0.5f * swell),
                        .order = QuadOrder::Repeating});
        // Quality 1 stops at the wave; the distortion quad needs 2 or more.
        if (cl_rain_quality_level->intValue <= 1) return;

        // Off a floor, the shimmer has half the wave's size.
        const float shrink = ripple.IsOnFloor() ? 1.0f : 0.5f;
        // The shimmer stays at the origin and does not slide, while the wave is drawn at its
        // scattered centre. Both share the same swell, so they come and go together.
        const EffectQuad shimmer{.texture = node.Texture(kNormalMap),
                                 .centre = ripple.origin,
                                 .halfU = plane.u * ripple.halfSize * shrink,
                                 .halfV = plane.v * ripple.halfSize * shrink,
                                 .lift = ripple.normal * 20.0f,
                                 .color = WithAlpha(0x0F0F0F, 0.4f * swell),
                                 .mode = BatchMode::Distortion,
                                 .order = QuadOrder::Repeating};
        // The limit grows with the wave: the square root of 8 is about 2.83, so a half size of
        // 1000 turns far beyond some 2830 units.
        const bool isFar = DistanceSquared(ripple.origin, EyeOrigin()) / Square(ripple.halfSize) > 8.0f;
        DrawShimmer(shimmer, !isFar);
    }

    /// From near by it is cut into cells; from afar it is one quad on which the texture repeats as often.
    static void DrawShimmer(EffectQuad shimmer, bool isNear) {
        constexpr int kCells = 3;
        if (isNear) return DrawEffectGrid(shimmer, kCells);
        shimmer.repeats = kCells;
        DrawEffectQuad(shimmer);
    }

    FxTextures<2> m_Textures{"textures/sfx/rain_wave", "textures/sfx/rain_wave_nm"};
    FxModel m_SplashRange{kSplashRangeModel};
};

/// Water that runs off the length of its owner. `m_nUser` is how far it falls.
class RainCurtain final : public HolderEffect {
    struct Sheet {
        float offset;  ///< To the owner's side.
        XVec2 scroll;  ///< In textures per unit of age.
        XVec2 density;
    };

    // Three parallel sheets with different speeds and densities keep the pattern from visibly
    // repeating. The negative vertical scroll makes the texture run downwards.
    static constexpr Sheet kSheets[] = {
        {0.0f, {0.0f, -1.3f}, {1.0f, 0.5f}},
        {200.0f, {0.02f, -1.5f}, {1.3f, 0.5f}},
        {-200.0f, {0.07f, -2.0f}, {1.6f, 0.9f}},
    };

    void Precache() override {
        // WetGround passes the splash model on to another effect as a variant, so it is loaded
        // here.
        PrecacheAssets(m_Splash, m_Texture);
        PrecacheEffects({EffectId::RainWave});
    }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        constexpr float kSearchDepth = 1000000.0f;
        constexpr float kFallIntoNothing = 10000.0f;

        EffectSlot_InitHolder(node, params);
        node.Texture() = m_Texture;
        if (!node.m_pOwner) return;

        const XVec3& origin = node.m_pOwner->m_vOrigin;
        const TraceResult ground = TraceLine(origin, origin - kWorldUp * kSearchDepth, TraceMask::Debris);
        // A trace that starts inside something solid tells nothing about the ground below, so it
        // is treated like a miss: the curtain gets the default depth and wets nothing.
        const bool hasGround = ground.IsBlocked() && !ground.startSolid;
        // The fall is measured once, at spawn. It must be stored before WetGround, which reads it
        // to find the height of the ground.
        node.m_nUser = hasGround ? Distance(origin, ground.endPos) : kFallIntoNothing;
        if (hasGround) WetGround(node, *node.m_pOwner);
    }

    bool UpdateOnOwner(EffectNode& node, CClEnt& owner) override {
        // A curtain without any fall has nothing to show, so the effect ends.
        if (node.m_nUser <= 0.0f) return false;
        for (const Sheet& sheet : kSheets) DrawSheet(node, owner, sheet);
        return true;
    }

    /// How far the curtain reaches ahead of its owner, and behind it.
    static float ReachOf(const CClEnt& owner) { return owner.GetLocalBounds().Size().Length(); }

    void WetGround(const EffectNode& node, const CClEnt& owner) const {
        const float reach = ReachOf(owner);
        // One spot, and one more for each full 500 units of reach. A reach of 1200 gives 3 spots,
        // 800 apart, at -1200, -400 and 400 along the owner. The added 1 also keeps the division
        // below from meeting a zero.
        const int32_t count = Truncate(reach * 0.002f + 1.0f);
        const XVec3 forward = owner.m_vAngles.ToForward();
        const XVec3 step = forward * (2.0f * reach / static_cast<float>(count));
        // The row starts at the rear end, 100 units above the ground found under the owner's
        // origin. The ground is not traced again for the other spots.
        XVec3 point = owner.m_vOrigin - forward * reach + kWorldUp * (100.0f - node.m_nUser);
        for (int32_t spot = 0; spot < count; ++spot, point += step) {
            SpawnChild(node, EffectId::RainWave, {.m_vOrigin = point, .m_vDir = kWorldUp});
            SpawnChild(node, EffectId::FixedParticleModel,
                       {.m_vOrigin = point, .m_vDir = kWorldUp, .m_nVariant = m_Splash});
        }
    }

    static void DrawSheet(const EffectNode& node, const CClEnt& owner, const Sheet& sheet) {
        constexpr uint32_t kColor = 0x3F7F93BF;
        constexpr float kTexturesPerUnit = 0.0005f;

        const float reach = ReachOf(owner);
        const XVec3 centre = owner.m_vOrigin + owner.m_vAngles.ToUp() * sheet.offset;
        // The water falls along the world's vertical, however the owner is tilted.
        const XVec3 drop = kWorldUp * node.m_nUser;
        const XVec3 ahead = owner.m_vAngles.ToForward() * reach;
        const float left = node.m_fAge * sheet.scroll.x;
        // The texture span is based on the reach, but the quad is twice as long. With a reach of
        // 2000 and a density of 1, one texture covers 4000 units.
        const float right = left + reach * kTexturesPerUnit * sheet.density.x;
        const float upper = node.m_fAge * sheet.scroll.y;
        const float lower = upper + node.m_nUser * kTexturesPerUnit * sheet.density.y;
        DrawQuad3D(node.Texture(), {{
                                       {centre - ahead, kColor, left, upper},
                                       {centre + ahead, kColor, right, upper},
                                       {centre - ahead - drop, kColor, left, lower},
                                       {centre + ahead - drop, kColor, right, lower},
                                   }});
    }

    FxModel m_Splash{kSplashRangeModel};
    FxTexture m_Texture{"textures/sfx/rain_fog"};
};

/// Raises puffs of dust all over the ground that its owner covers.
class DustCloud final : public HolderEffect {
    static constexpr float kInterval = 0.1f;
    static constexpr float kMargin = 1000.0f;
    static constexpr float kPuffSeconds = 2.0f;

    void Precache() override { PrecacheEffects({EffectId::DustPuff}); }

    bool UpdateOnOwner(EffectNode& node, CClEnt& owner) override {
        if (!Countdown(node.m_nUser)) return true;
        // At most one puff rises per update, so a slow frame is not made up for by several puffs.
        node.m_nUser = kInterval;

        // Over a box narrower than both margins, the span is negative and the puffs spread to both sides.
        const auto [low, high] = owner.GetWorldBounds();
        // A box from 0 to 5000 gives puffs between 1000 and 4000. One from 0 to 1500 has a span of
        // -500 and gives them between 500 and 1000.
        const float x = low.x + kMargin + RandomFloat() * (high.x - 2.0f * kMargin - low.x);
        const float z = low.z + kMargin + RandomFloat() * (high.z - 2.0f * kMargin - low.z);
        SpawnChild(
            node, EffectId::DustPuff,
            {.m_vOrigin = {x, low.y + kMargin, z}, .m_vDir = owner.m_vAngles.ToForward(), .m_fParam = kPuffSeconds});
        return true;
    }
};

}  // namespace

void AddRainAndDust(EffectTable& table) {
    // RainCurtain spawns its waves through the id, so RainWave has to be in the table for the
    // ground to get wet.
    table.Add<RainSplash>(EffectId::RainSplash);
    table.Add<RainWave>(EffectId::RainWave);
    table.Add<RainCurtain>(EffectId::RainCurtain);
    table.Add<DustCloud>(EffectId::DustCloud);
}
