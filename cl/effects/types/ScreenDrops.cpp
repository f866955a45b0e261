// Water and blood on the camera's lens.

#include "cl/effects/EffectKit.h"
#include "engine/IEngineSound.h"

namespace {

// The filter factor at the moment when blood lands. Update raises it from here to 1 over the
// drop's life.
constexpr float kMuffled = 0.25f;

/// A drop's use of the node's saved fields, in units of the virtual screen.
struct Drop {
    // The members refer to the node's own fields, so InitWater and Splash fill the node by writing
    // to a Drop.
    explicit Drop(EffectNode& node)
        : x(node.m_vOrigin.x),
          y(node.m_vOrigin.y),
          rotation(node.m_vOrigin.z),
          slide(node.m_vDir.y),
          size(node.m_nUser),
          delay(node.m_fParam) {}
    float& x;
    float& y;
    float& rotation;
    float& slide;
    float& size;
    // Seconds before blood shows, as given by the spawn request. Water ignores it.
    float& delay;
};

/// Blood lands around a point in the middle of the screen's width.
struct Spatter {
    float spreadX;
    float y;
    float spreadY;
    float size;
    float sizeSpread;
};

// The larger the blood, the closer it stays to the middle: this kind strays up to 100 units
// sideways, the other two up to 300.
constexpr Spatter kLargeSpatter{100.0f, 200.0f, 60.0f, 60.0f, 150.0f};
constexpr Spatter kMediumSpatter{300.0f, 200.0f, 100.0f, 60.0f, 100.0f};
constexpr Spatter kSmallSpatter{300.0f, 160.0f, 200.0f, 50.0f, 50.0f};

// Outside demo mode 1 the calls from Init, Update and Free leave the sound alone.
void FilterSoundInDemo(float factor) {
    if (g_demomode->intValue == 1) gm->pSound->SetFilter(factor);
}

/// One drop that slides down, stretches and fades: water for variant 0, else blood, which shows after a delay.
class ScreenDrop final : public EffectType {
    void Precache() override { PrecacheAssets(m_Water, m_Blood); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        constexpr int kRoundShape = 1;

        // The variant comes first because IsBlood reads it, and the delay below must be in place
        // before InitBlood adds it to the lifetime.
        node.m_nVariant = params.m_nVariant;
        node.m_fParam = params.m_fParam;
        node.m_fLifetime = (IsBlood(node) ? 2.5f : 3.0f) * RandomSpread(1.0f, 1.0f);
        // For water the shape picks the texture. For blood it only decides whether the drop is
        // turned, which happens one time in three.
        const int shape = Rand() % 3;
        if (IsBlood(node)) {
            InitBlood(node);
        } else {
            InitWater(node, shape);
        }
        if (shape == kRoundShape) Drop(node).rotation = RandomFloat() * kPi;
    }

    void InitWater(EffectNode& node, int shape) const {
        Drop drop(node);
        node.Texture() = m_Water[shape];
        drop.x = 640.0f * RandomFloat();
        drop.y = 400.0f * RandomFloat();
        drop.size = RandomSpread(10.0f, 50.0f);
        drop.slide = RandomSpread(20.0f, 50.0f);
    }

    void InitBlood(EffectNode& node) const {
        // One drop in ten is large, four in ten are medium and half are small. A kind of 0.7, for
        // example, takes one of the textures 2 to 4.
        const float kind = RandomFloat();
        if (kind > 0.9f) {
            Splash(node, m_Blood[Rand() & 1 ? 0 : 5], kLargeSpatter);
        } else if (kind > 0.5f) {
            Splash(node, m_Blood[2 + Rand() % 3], kMediumSpatter);
        } else {
            Splash(node, m_Blood[1], kSmallSpatter);
        }
        // The wait is added on top, so a long delay does not shorten the time in which the blood
        // is seen.
        node.m_fLifetime += Drop(node).delay;
        FilterSoundInDemo(kMuffled);
    }

    static void Splash(EffectNode& node, TextureHandle texture, const Spatter& spatter) {
        Drop drop(node);
        node.Texture() = texture;
        drop.x = kVirtualScreenCentre.x + spatter.spreadX * RandomFloatSigned();
        drop.y = spatter.y + spatter.spreadY * RandomFloatSigned();
        drop.size = RandomSpread(spatter.size, spatter.sizeSpread);
        drop.slide = RandomSpread(25.0f, 50.0f);
    }

    bool Update(EffectNode& node) override {
        if (!IsBlood(node)) {
            Draw(node, node.Progress(), 1.0f - node.Progress(), QuadFlag::Distort);
            return true;
        }

        // This follows the whole life, delay included, so the sound is already muffled before the
        // blood shows. Halfway through the factor is 0.625.
        FilterSoundInDemo(kMuffled + (1.0f - kMuffled) * node.m_fAge / node.m_fLifetime);
        const float delay = Drop(node).delay;
        // With a delay of 1 and a lifetime of 4, an age of 2.5 gives a run of 0.5 and an opacity
        // of 0.75. During the delay the run is not positive and nothing is drawn.
        const float run = (node.m_fAge - delay) / (node.m_fLifetime - delay);
        if (run > 0.0f) Draw(node, run, 1.0f - Square(run), {});
        return true;
    }

    static void Draw(EffectNode& node, float run, float opacity, QuadFlags flags) {
        const Drop drop(node);
        // The same distance moves the centre and adds to the height. A drop of size 50 with a
        // slide of 40 is 50 by 70 at half its run, and 20 units lower.
        const float slid = run * drop.slide;
        DrawOverlay({.texture = node.Texture(),
                     .centre = {drop.x, drop.y + slid},
                     .size = {drop.size, drop.size + slid},
                     .color = WithAlpha(kColorWhite, opacity),
                     .rotation = drop.rotation,
                     .flags = flags});
    }

    void Free(EffectNode& node) override {
        // Gives the full sound back even if the drop is removed before its fade has reached 1.
        if (IsBlood(node)) FilterSoundInDemo(1.0f);
    }

    static bool IsBlood(const EffectNode& node) { return node.m_nVariant != 0; }

    FxTextures<3> m_Water{"textures/sfx/camera_water1", "textures/sfx/camera_water2", "textures/sfx/camera_water3"};
    // The order matters, as InitBlood picks by index: 0 and 5 are large, 1 is small and 2 to 4 are
    // medium.
    FxTextures<6> m_Blood{"textures/sfx/camera_blood1", "textures/sfx/camera_blood2", "textures/sfx/camera_blood3",
                          "textures/sfx/camera_blood4", "textures/sfx/camera_blood5", "textures/sfx/camera_blood6"};
};

}  // namespace

void AddScreenDrops(EffectTable& table) {
    table.Add<ScreenDrop>(EffectId::ScreenDrop);
}
