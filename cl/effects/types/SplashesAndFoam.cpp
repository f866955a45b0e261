// Things that fall into water or well up in it, and the foam that they leave.

#include <cmath>

#include "cl/effects/EffectKit.h"
#include "cl/effects/kit/Water.h"

namespace {

// Shows water being broken: splashes, bursts of bubbles and the foam around them. FoamPatch is the
// type here that draws its own quads; the others create particle models or spawn further effects,
// and most of their look comes from random draws made at that moment. A patch keeps its numbers
// packed in general node fields, and this function unpacks them both when the patch starts and on
// every update, so the packing and this order must stay in step. The splashes turn the size of
// what fell into scale, number of splashes or sound.
Foam FoamOf(const EffectNode& node) {
    return {node.m_vAux.x, node.m_vAux.y, node.m_fParam, node.m_vAux.z, node.m_nVariant != 0};
}

// One textured square lying across its normal, which grows over its life while it dims. Nothing is
// stored between frames but the node's age and the packed foam numbers, so each frame is worked
// out afresh.
class FoamPatch final : public EffectType {
    void Precache() override { m_Texture.Precache(); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        // The copy must come first, because FoamOf reads the foam's numbers out of the node and
        // the lifetime is built from them.
        node.CopyFrom(params);
        const Foam foam = FoamOf(node);
        node.m_fLifetime = foam.holdTime + foam.fadeTime;
        node.Texture() = m_Texture;
    }

    bool Update(EffectNode& node) override {
        const Foam foam = FoamOf(node);
        const float progress = node.m_fAge * (1.0f / node.m_fLifetime);
        // Welling foam spreads by the eighth root of its progress, taken as its logarithm's eighth.
        const float spread = foam.wellsUp ? std::exp(0.125f * std::log(progress)) : progress;
        // Growth is added to the start size, so the final size is their sum. Welling foam gets
        // there in a rush: at 1/256 of its life the eighth root is already 0.5, and half the
        // growth is done. At age 0 the logarithm is minus infinity and its exponential 0, which
        // leaves just the start size.
        const float size = spread * foam.growth + foam.startSize;
        // Foam that does not well up dims by the square of its progress: halfway through its life
        // it still has 0.75 of its brightness.
        const float brightness = foam.wellsUp ? WellingBrightness(foam, node.m_fAge) : 1.0f - Square(spread);

        const XVec3& normal = node.m_vDir;
        const XVec3 along = MarkTangent(normal);
        // Both half-axes have the length `size`, so the square is twice that wide. The cross
        // product with the normal makes the second one perpendicular to the first and keeps it in
        // the surface.
        const XVec3 u = along.Normalized() * size;
        const XVec3 w = Cross(along, normal).Normalized() * size;
        const XVec3& centre = node.m_vOrigin;
        const uint32_t color = PackGrey(0xff, ColorByte(brightness));
        DrawQuad3D(node.Texture(), {{
                                       {centre - u - w, color, 1.0f, 0.0f},
                                       {centre - u + w, color, 0.0f, 0.0f},
                                       {centre + u - w, color, 1.0f, 1.0f},
                                       {centre + u + w, color, 0.0f, 1.0f},
                                   }});
        return true;
    }

    /// A quarter while it holds, up to a half in the first quarter of the fade, and then down to nothing.
    static float WellingBrightness(const Foam& foam, float age) {
        // With a hold of 0.5 and a fade of 6, the rise takes 1.5: brightness is 0.25 until 0.5,
        // reaches 0.5 at age 2 and falls to 0 at 6.5, which is exactly the lifetime set in Init.
        // The pieces meet at their ends, so there is no jump.
        const float rise = 0.25f * foam.fadeTime;
        if (age < foam.holdTime) return 0.25f;
        if (age < foam.holdTime + rise) return 0.25f + 0.25f * (age - foam.holdTime) / rise;
        return 0.5f - 0.5f * (age - foam.holdTime - rise) / (0.75f * foam.fadeTime);
    }

    FxTexture m_Texture{"textures/sfx/pena"};
};

/// Foams for as long as the level lasts.
class FoamSource final : public EffectType {
    void Precache() override { PrecacheEffects({EffectId::FoamPatch}); }

    void Init(EffectNode& node, const FxSpawnParams& params) override { PlaceAtSpawn(node, params); }

    bool Update(EffectNode& node) override {
        // The user value is the wait until the next patch. Returning true while it runs keeps the
        // source alive.
        if (!Countdown(node.m_nUser)) return true;

        node.m_nUser = RandomSpread(0.3f, 0.3f);
        // The fade time and the welling flag are not given, so these patches take the defaults of
        // Foam.
        SpawnFoam(node, node.m_vOrigin,
                  {.startSize = RandomSpread(2000.0f, 2000.0f),
                   .growth = RandomSpread(5000.0f, 4000.0f),
                   .holdTime = RandomSpread(3.0f, 3.0f)});
        return true;
    }
};

// Does all its work at the start: one welling patch of foam, and a spray of trails leaving the
// same point.
class BubbleBurst final : public EffectType {
    static constexpr int kTrails = 15;
    static constexpr int32_t kSubmarineTrail = 1;
    static constexpr float kFoamDepth = 300.0f;

    void Precache() override { PrecacheEffects({EffectId::FoamPatch}); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        node.m_fLifetime = kUnlimitedLifetime;
        node.m_vOrigin = params.m_vOrigin;
        // Made a unit vector because the trails add half of it to a random vector; another length
        // would change how strongly they lean.
        node.m_vDir = params.m_vDir.Normalized();

        SpawnFoam(node, node.m_vOrigin - kWorldUp * kFoamDepth,
                  {.startSize = RandomSpread(2000.0f, 2000.0f),
                   .growth = RandomSpread(8000.0f, 7000.0f),
                   .holdTime = 0.5f,
                   .fadeTime = 6.0f,
                   .wellsUp = true});
        for (int trail = 0; trail < kTrails; ++trail) {
            // The half share of the burst's direction tilts the random directions towards it
            // without making them all alike.
            const XVec3 direction = (RandomCentredVector() + node.m_vDir * 0.5f).Normalized();
            // Start and velocity use the same direction, so a trail begins away from the centre
            // and moves further outwards.
            g_pCLFX->SpawnEffect(EffectId::VehicleTrail, EventCode::VehicleTrails,
                                 {.m_vOrigin = node.m_vOrigin + WithRandomLength(direction, 1000.0f, 5000.0f),
                                  .m_vDir = WithRandomLength(direction, 5000.0f, 5000.0f),
                                  .m_nVariant = kSubmarineTrail,
                                  .m_fParam = RandomSpread(3.0f, 2.0f)});
        }
    }
};

/// `m_fParam` is the size of what fell. With a variant other than 0, a tall jet stands in a second splash.
class BigWaterSplash final : public EffectType {
    static constexpr float kPerSize = 6.6666667e-05f;  // the scale of a thing 15000 across is 1
    static constexpr float kMaxScale = 1.25f;
    static constexpr float kFoamHeight = 100.0f;

    void Precache() override {
        PrecacheAssets(m_Splash, m_SecondSplash);
        PrecacheEffects({EffectId::DustQuad, EffectId::FoamPatch});
    }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        const bool hasJet = params.m_nVariant != 0;
        // Size 7500 gives a scale of 0.5, and everything from 18750 up gives 1.25, which bounds
        // the models and the foam alike.
        const float scale = Min(params.m_fParam * kPerSize, kMaxScale);
        PlaceAtSpawn(node, params);
        node.m_nVariant = params.m_nVariant;
        // Shape takes the playing speed from this field, so it has to be set before the first
        // call.
        node.m_nUser = scale;

        const XVec3 even{scale, scale, scale};
        node.m_hHandles[0] = CreateInstance(m_Splash);
        if (hasJet) {
            node.m_hHandles[1] = CreateInstance(m_SecondSplash);
            Shape(node, node.m_hHandles[1], scale, even);
            // Beside a jet the first splash is made smaller and its emitter stretched along one
            // axis: at scale 1 it has size 0.77 and extent 3.3 by 0.23 by 0.23. Its speed still
            // follows the full scale.
            Shape(node, node.m_hHandles[0], 0.77f * scale, XVec3{3.3f, 0.23f, 0.23f} * scale);
        } else {
            Shape(node, node.m_hHandles[0], scale, even);
        }
        ThrowWater(node, {.count = 10,
                          .scatter = 2500.0f,
                          .speed = 3000.0f,
                          .size = 600.0f,
                          .sizeSpread = 500.0f,
                          .growth = 5.0f,
                          .growthSpread = 3.0f,
                          .growthScale = scale,
                          .lifetime = 1.5f});

        // Raised only after the models are placed and the water is thrown, so that the lift
        // applies to the foam alone.
        node.m_vOrigin.y += kFoamHeight;
        // The values are start size, growth and hold time. At scale 1 the patch grows from 10000
        // to 65000; the jet's extra patch ends smaller, at 40000, but holds for 25 instead of 16.
        SpawnFoam(node, node.m_vOrigin, {10000.0f * scale, 55000.0f * scale, 16.0f * scale});
        if (hasJet) SpawnFoam(node, node.m_vOrigin, {5000.0f * scale, 35000.0f * scale, 25.0f * scale});
    }

    bool Update(EffectNode& node) override { return EffectSlot_UpdateWhileFirstElseSecondInstanceRuns(node); }

    void Free(EffectNode& node) override {
        DeleteInstance(node.m_hHandles[0]);
        // The second handle is filled only with a jet, and the variant stored in Init is what
        // remembers that.
        if (node.m_nVariant != 0) DeleteInstance(node.m_hHandles[1]);
    }

    // Size and emitter extent are separate, so a splash can be stretched without changing its
    // overall size. Without an instance there is nothing to set.
    static void Shape(const EffectNode& node, InstanceHandle handle, float size, const XVec3& extent) {
        ISceneInstance* splash = FindInstance(handle);
        if (!splash) return;

        splash->SetSize(size);
        splash->SetSpeedScale(node.m_nUser);
        splash->SetEmitVolume(extent);
        splash->SetEmitScale(extent);
        splash->Place(node.m_vOrigin, node.m_vDir.ToEuler());
    }

    FxModel m_Splash{"mifs/sfx/big_water_splash.mif"};
    FxModel m_SecondSplash{"mifs/sfx/big_water_splash2.mif"};
};

/// `m_fParam` is the size of what fell: the width over which further splashes scatter, and the choice of the sound.
class SmallWaterSplash final : public EffectType {
    static constexpr float kHeight = 30.0f;

    void Precache() override { m_Splash.Precache(); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        const float size = params.m_fParam;
        node.m_fLifetime = kUnlimitedLifetime;
        node.m_vOrigin = params.m_vOrigin + kWorldUp * kHeight;
        node.m_vDir = params.m_vDir;

        SpawnParticleModel(node, m_Splash, node.m_vOrigin, node.m_vDir);
        // The number of further splashes grows with the square of the size, rounded to the
        // nearest: 2000 gives 4, 2500 gives 6, and anything up to 1000 gives 1. There is no upper
        // limit.
        for (int left = Truncate(Square(Max(0.001f * size, 1.0f)) + 0.5f); left > 0; --left) ScatterSplash(node, size);
        SpawnFoamRings(node, node.m_vOrigin);
        g_pCLFX->m_Sounds.PlayAt(ChooseSound(size), node.m_vOrigin);
    }

    void ScatterSplash(const EffectNode& node, float size) const {
        // Crossing with the direction puts the reach in the plane across it, and normalizing makes
        // its length depend on the size alone: 1000 for a size of 2000.
        const XVec3 reach = Cross(RandomSignedVector(), node.m_vDir).Normalized() * (0.5f * size);
        const XVec3 position = node.m_vOrigin + reach * RandomFloatSigned();
        SpawnParticleModel(node, m_Splash, position, node.m_vDir);
        SpawnFoamRings(node, position, RandomFoamRingTime());
    }

    // The limits belong to the larger class: exactly 1000 already gives the monitor's sound, and
    // exactly 3000 the body's.
    static EffectSound ChooseSound(float size) {
        if (size < 1000.0f) return EffectSound::FlaskSplash;
        return size < 3000.0f ? EffectSound::MonitorSplash : EffectSound::BodySplash;
    }

    FxModel m_Splash{"mifs/sfx/small_water_splash.mif"};
};

}  // namespace

void AddSplashesAndFoam(EffectTable& table) {
    table.Add<BigWaterSplash>(EffectId::BigWaterSplash);
    table.Add<SmallWaterSplash>(EffectId::SmallWaterSplash);
    table.Add<FoamPatch>(EffectId::FoamPatch);
    table.Add<FoamSource>(EffectId::FoamSource);
    table.Add<BubbleBurst>(EffectId::BubbleBurst);
}
