// The burst of flame at the muzzle of every firearm.

#include "cl/core/ClientGlobals.h"
#include "cl/effects/EffectKit.h"
#include "cl/effects/weapons/FlashVariant.h"
#include "cl/effects/weapons/WeaponTags.h"
#include "engine/CSysTimer.h"

namespace {

// Draws a firearm's flame as a row of sprites from its muzzle, with a light at the far end.
// MuzzleFlash holds the textures, while a Flash is built anew around the node in each call and
// keeps what must last in the node's origin and user fields, so Start has to run once before the
// first Update. The variant picks the row of kLooks that gives the duration, textures and sizes. A
// missing owner or muzzle ends the effect.
constexpr int32_t kSecondWeaponSlot = 7;
constexpr const char* kMountedMuzzleTag = "tag_fire1$mg42";

// These values index m_Flames, so the two orders must agree.
enum FlameTexture { kFire1, kFire2, kFire3, kFire4 };

enum class Spin {
    Free,
    QuarterTurns,  ///< Keeps a cross-shaped flame nearly upright.
};

struct FlameSize {
    float length;
    float spriteSize;
    float firstSpriteFactor;
};

struct FlashLook {
    float duration;
    FlameTexture firstSprite;
    FlameTexture otherSprites;
    Spin spin;
    // Added to the node's age at the start, so the flame begins partly grown and ends sooner: the
    // Thompson row, with 0.1 of 0.3, starts a third grown and has 0.2 left.
    float startAge;
    FlameSize firstPerson;
    FlameSize thirdPerson;
};

/// By FlashVariant.
constexpr FlashLook kLooks[] = {
    // clang-format off
    {0.15f, kFire1, kFire1, Spin::Free,         0.0f, { 100,  150, 1.0f}, { 300,  350, 1.0f}},  // K98
    {0.15f, kFire1, kFire1, Spin::Free,         0.0f, {  50,   50, 1.0f}, { 250,  650, 1.0f}},  // Stg44
    {0.2f,  kFire1, kFire1, Spin::Free,         0.0f, {  60,   80, 1.0f}, { 300,  600, 1.0f}},  // Mp40
    {0.2f,  kFire2, kFire4, Spin::QuarterTurns, 0.0f, {  50,   50, 2.0f}, { 300,  600, 1.5f}},  // Fg42
    {0.2f,  kFire1, kFire1, Spin::Free,         0.0f, {  20,   60, 1.0f}, { 100,  300, 1.0f}},  // Luger
    {0.15f, kFire3, kFire1, Spin::Free,         0.0f, {  40,   60, 1.0f}, { 200,  300, 1.0f}},  // Colt
    {0.12f, kFire3, kFire1, Spin::Free,         0.0f, { 120,  100, 1.0f}, { 250,  350, 1.0f}},  // Svt40
    {0.1f,  kFire2, kFire4, Spin::QuarterTurns, 0.0f, {  50,   60, 1.7f}, { 700,  400, 1.2f}},  // Mg42
    {0.2f,  kFire4, kFire4, Spin::Free,         0.1f, { 200,   80, 1.5f}, { 300,  350, 1.5f}},  // Ppsh
    {0.3f,  kFire4, kFire4, Spin::Free,         0.1f, {  60,   60, 1.5f}, { 300,  350, 1.5f}},  // Thompson
    {1.0f,  kFire1, kFire1, Spin::Free,         0.8f, {2000, 2000, 1.5f}, {2000, 2000, 1.5f}},  // Flak
    // clang-format on
};

float DrawRotation(Spin spin) {
    if (spin == Spin::Free) return RandomFloat() * 360.0f;

    // A draw of 2 with a signed random of 0.5 gives pi + 0.035 pi, about 3.25: two quarter turns
    // and a slight tilt.
    const float quarterTurns = static_cast<float>(Rand() & 3) * kHalfPi;
    return quarterTurns + RandomFloatSigned() * kPi * 0.07f;
}

/// A flash's use of its node. It draws until its age has passed the duration, and then once more.
class Flash {
public:
    explicit Flash(EffectNode& node) : m_node(node), m_variant(FlashVariant{node.m_nVariant}) {}

    const FlashLook& GetLook() const {
        // A variant without a row gets the K98 look.
        const FlashLook* look = LookUp(kLooks, m_node.m_nVariant);
        return look ? *look : kLooks[0];
    }

    void Start() {
        m_duration = GetLook().duration;
        m_node.m_fAge += GetLook().startAge;
        m_rotation = DrawRotation(GetLook().spin);
        m_drawn = -1.0f;
        m_lasting = 1.0f;
    }

    bool Update(const CClEnt& owner) {
        const std::optional<XMatrix> muzzle = FindMuzzle(owner);
        if (!muzzle) return false;

        // With a duration of 0.15 and updates at ages 0.1, 0.2 and 0.3, the first draws, the
        // second just sets m_lasting, and the third draws the last flame and ends the effect.
        if (IsDue()) {
            const float progress = DrawProgress();
            const XVec3 tip = DrawFlame(owner, *muzzle, progress);
            AddFlashLight(tip, XVec3{2.5f, 2.3f, 2.0f} * (1.0f - progress), 1500.0f);
            m_drawn = 1.0f;
            if (IsLastFrame()) return false;
        }

        const std::optional<XMatrix> secondMuzzle = FindSecondMuzzle(owner);
        // By now m_drawn is set and a last frame has returned, so the second muzzle gets a flame
        // just while the age is below the duration. It adds no light.
        if (secondMuzzle && IsDue()) DrawFlame(owner, *secondMuzzle, DrawProgress());

        if (m_node.m_fAge > m_duration) m_lasting = -1.0f;
        return true;
    }

private:
    bool IsFirstFrame() const { return m_drawn <= 0.0f; }
    bool IsLastFrame() const { return m_lasting < 0.0f; }
    bool IsDue() const { return IsFirstFrame() || m_node.m_fAge < m_duration || IsLastFrame(); }

    std::optional<XMatrix> FindMuzzle(const CClEnt& owner) const {
        static constexpr const char* kTags[] = {kMountedMuzzleTag, kMuzzleTag};
        // Taking the last one leaves kMuzzleTag, which must therefore stay at the end of kTags.
        // Only the Mg42 variant also looks for the mounted tag, and it does so first. The weapon
        // is searched for these tags before the owner is.
        const auto tags = std::span(kTags).last(m_variant == FlashVariant::Mg42 ? 2 : 1);

        for (const char* tag : tags) {
            if (const auto onWeapon = GetWeaponTagTransform(&owner, tag)) return onWeapon->effect;
        }
        for (const char* tag : tags) {
            if (const auto onOwner = FindTagMatrix(owner, tag)) return onOwner;
        }
        return std::nullopt;
    }

    static std::optional<XMatrix> FindSecondMuzzle(const CClEnt& owner) {
        if (!owner.current.HasItemInSlot(kSecondWeaponSlot)) return std::nullopt;

        ISceneInstance* weapon = gm->pScene->GetModel(ItemRenderId(owner.GetNumber(), kSecondWeaponSlot));
        const std::optional<XMatrix> local = FindTagMatrix(weapon, kMuzzleTag, TagSpace::Model);
        if (!local) return std::nullopt;
        // DrawFlame works in the world, so the tag, found in the model's own space, has to be
        // converted.
        return ModelToWorld(*weapon, *local);
    }

    /// How far the flame has grown. One that is over within a frame is caught at some late moment.
    float DrawProgress() const {
        const bool isBrief = IsFirstFrame() && m_duration < g_pTimer->GetFrameTime();
        float progress = isBrief ? RandomSpread(0.75f, 0.25f) : m_node.m_fAge / m_duration;
        if (IsLastFrame()) progress = RandomSpread(progress, 1.0f - progress);
        // On the last frame the age is past the duration: 0.3 of 0.15 would start from a progress
        // of 2, and the cap keeps the flame at its full size.
        return Min(progress, 1.0f);
    }

    /// A row of sprites that shrink away from the muzzle. Returns its far end.
    XVec3 DrawFlame(const CClEnt& owner, const XMatrix& muzzle, float progress) const {
        const bool isFlak = m_variant == FlashVariant::Flak;
        const int count = m_variant == FlashVariant::K98 ? 3 : 5;
        const FlameSize& flame = owner.IsLocalPlayer() ? GetLook().firstPerson : GetLook().thirdPerson;
        const float length = owner.IsLocalPlayer() ? flame.length * 0.5f : flame.length;
        const XVec3 step = muzzle.Row(2).Normalized() * length / static_cast<float>(count);

        XVec3 position = muzzle.GetTranslation();
        float fullSize = flame.spriteSize;
        for (int index = 0; index < count; ++index) {
            const bool isFirst = index == 0;
            const float size = fullSize * progress * (isFirst ? flame.firstSpriteFactor : 1.0f);
            DrawSprite({.texture = m_node.Texture(isFirst ? 0 : 1),
                        .position = isFlak ? position : position + step * RandomFloat(),
                        .size = {size, size},
                        .color = isFlak ? PackUniform(0x7F) : kColorWhite,
                        .rotation = m_rotation,
                        .mode = isFirst ? SpriteMode::Animated : SpriteMode::Plain,
                        .phase = isFirst ? progress : 0.0f});
            position += step;
            // Dividing by one more than the count keeps the last sprite above zero: three sprites
            // of 350 get 350, 262.5 and 175, before the growth and the first sprite's factor.
            fullSize -= flame.spriteSize / static_cast<float>(count + 1);
        }
        return position;
    }

    // Must stay first, since the references below are bound to its fields on construction.
    EffectNode& m_node;
    const FlashVariant m_variant;
    float& m_drawn = m_node.m_vOrigin.x;  ///< Negative before the first frame.
    float& m_duration = m_node.m_vOrigin.y;
    float& m_lasting = m_node.m_vOrigin.z;  ///< Negative once the duration is over.
    float& m_rotation = m_node.m_nUser;
};

class MuzzleFlash final : public EffectType {
    void Precache() override { m_Flames.Precache(); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        node.m_nVariant = params.m_nVariant;
        node.m_pOwner = params.m_pOwner;
        // Longer than any duration in kLooks, so that Flash::Update ends the effect and not the
        // lifetime.
        node.m_fLifetime = 100.0f;

        // The variant must be in the node before this, because Flash copies it when built.
        Flash flash(node);
        const bool isFlak = FlashVariant{node.m_nVariant} == FlashVariant::Flak;
        node.Texture(0) = m_Flames[flash.GetLook().firstSprite];
        node.Texture(1) =
            isFlak ? LoadEffectTexture("textures/sfx/fthrower33") : m_Flames[flash.GetLook().otherSprites];
        flash.Start();
    }

    bool Update(EffectNode& node) override { return node.m_pOwner && Flash(node).Update(*node.m_pOwner); }

    FxTextures<4> m_Flames{"textures/sfx/wpn/fire1", "textures/sfx/wpn/fire2", "textures/sfx/wpn/fire3",
                           "textures/sfx/wpn/fire4"};
};

}  // namespace

void AddMuzzleFlash(EffectTable& table) {
    table.Add<MuzzleFlash>(EffectId::MuzzleFlash);
}
