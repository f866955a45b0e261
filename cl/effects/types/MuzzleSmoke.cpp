// A shot of each firearm: its muzzle flash, and smoke that follows the muzzle for a moment.

#include "cl/effects/EffectKit.h"
#include "cl/effects/weapons/FlashVariant.h"
#include "cl/effects/weapons/WeaponTags.h"

namespace {

// Plays a shot: each row of kSmokeKinds becomes an effect type of its own, which spawns the
// matching flash and a smoke model and then moves that model with the muzzle. Past the row's stop
// age the smoke emits no more. The effect ends with its lifetime or the loss of the muzzle, or, if
// its traits say so, with its last particle.
struct SmokeModels {
    const char* firstPerson;
    // A row with one path shows the same model in both views.
    const char* thirdPerson = firstPerson;
};

constexpr SmokeModels kLuger{"mifs/sfx/sfx_wpn_luger_smoke.mif", "mifs/sfx/sfx_wpn_luger_smoke_full.mif"};
constexpr SmokeModels kStg44{"mifs/sfx/sfx_wpn_stg44_smoke.mif", "mifs/sfx/sfx_wpn_stg44_smoke_full.mif"};
constexpr SmokeModels kK98{"mifs/sfx/sfx_wpn_k98_smoke.mif"};
constexpr SmokeModels kMp40{"mifs/sfx/sfx_wpn_mp40_smoke.mif", "mifs/sfx/sfx_wpn_mp40_smoke_full.mif"};
constexpr SmokeModels kThinMp40{kMp40.firstPerson};
constexpr SmokeModels kFg42{"mifs/sfx/sfx_wpn_fg42_smoke.mif", "mifs/sfx/sfx_wpn_fg42_smoke_full.mif"};
constexpr SmokeModels kSvt40{"mifs/sfx/sfx_wpn_svt40_smoke.mif"};
// Needs kFg42 above it, whose third-person model it shares.
constexpr SmokeModels kMg42{"mifs/sfx/sfx_wpn_mg45_smoke.mif", kFg42.thirdPerson};

enum class SmokeTrait : uint32_t {
    KeepsVariant = 1 << 0,   ///< The node can be found by the variant of its event.
    AtEffectFrame = 1 << 1,  ///< In first person it is drawn up to the eye, as the flash is.
    Unturned = 1 << 2,       ///< It does not point along the barrel.
    RunsOut = 1 << 3,        ///< The effect ends with its last particle, if that goes before the lifetime.
    HalfSize = 1 << 4,
};
KAVLO_FLAGS(SmokeTrait);
using enum SmokeTrait;

struct SmokeKind {
    EffectId type;
    // Chosen apart from the smoke: WalterSmoke has the flash of the Mp40 and the smoke of the
    // Luger.
    FlashVariant flash;
    SmokeModels models;
    float stopAge;
    float lifetime;
    Flags<SmokeTrait> traits = {};
};

constexpr SmokeKind kSmokeKinds[] = {
    {EffectId::LugerSmoke, FlashVariant::Luger, kLuger, 0.3f, 1.5f, AtEffectFrame},
    {EffectId::Stg44Smoke, FlashVariant::Stg44, kStg44, 0.25f, 2.0f, KeepsVariant},
    {EffectId::K98Smoke, FlashVariant::K98, kK98, 0.1f, 1.5f, KeepsVariant | Unturned},
    {EffectId::Mp40Smoke, FlashVariant::Mp40, kMp40, 0.2f, kUnlimitedLifetime, KeepsVariant | RunsOut},
    {EffectId::Fg42Smoke, FlashVariant::Fg42, kFg42, 0.2f, 3.0f, KeepsVariant | RunsOut},
    {EffectId::WalterSmoke, FlashVariant::Mp40, kLuger, 0.3f, 1.5f, AtEffectFrame},
    {EffectId::ColtSmoke, FlashVariant::Colt, kLuger, 0.3f, 1.5f, AtEffectFrame},
    {EffectId::Svt40Smoke, FlashVariant::Svt40, kSvt40, 0.15f, 1.5f, AtEffectFrame},
    {EffectId::PpshSmoke, FlashVariant::Ppsh, kThinMp40, 0.15f, 1.5f},
    {EffectId::ThompsonSmoke, FlashVariant::Thompson, kThinMp40, 0.15f, 1.5f},
    {EffectId::M1918Smoke, FlashVariant::Fg42, kFg42, 0.2f, 3.0f, KeepsVariant | RunsOut | HalfSize},
    {EffectId::Mg42Smoke, FlashVariant::Mg42, kMg42, 0.2f, 5.0f, KeepsVariant},
};

class MuzzleSmoke final : public InstanceEffect {
public:
    explicit MuzzleSmoke(const SmokeKind& kind) : m_Kind(kind) {}

private:
    void Precache() override { PrecacheAssets(m_FirstPerson, m_ThirdPerson); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        if (m_Kind.traits.Has(KeepsVariant)) node.m_nVariant = params.m_nVariant;
        node.m_pOwner = params.m_pOwner;
        node.m_fLifetime = m_Kind.lifetime;
        SpawnMuzzleFlash(node, params, m_Kind.flash);

        // The view is checked once, here, so a change of view during the effect keeps the model.
        node.m_hHandles[0] = CreateInstance(IsFirstPerson(node.m_pOwner) ? m_FirstPerson : m_ThirdPerson);
        if (!m_Kind.traits.Has(HalfSize)) return;
        if (ISceneInstance* smoke = FindInstance(node.m_hHandles[0])) smoke->SetSize(0.5f);
    }

    bool Update(EffectNode& node) override {
        const std::optional<WeaponTagTransform> muzzle = GetWeaponTagTransform(node.m_pOwner, kMuzzleTag);
        if (!muzzle) return false;

        ISceneInstance* smoke = Place(node.m_hHandles[0], *muzzle);
        if (node.m_fAge <= m_Kind.stopAge) return true;
        // Without its smoke, an effect that waits for nothing else would stay for good.
        if (!smoke) return m_Kind.lifetime != kUnlimitedLifetime;

        smoke->StopEmitting();
        // Without RunsOut the lifetime does the ending: Luger smoke stops emitting after 0.3 and
        // is moved along until 1.5. With it, Fg42 smoke may end anywhere between 0.2 and 3.
        return !m_Kind.traits.Has(RunsOut) || smoke->IsRunning();
    }

    ISceneInstance* Place(InstanceHandle smoke, const WeaponTagTransform& muzzle) const {
        // The trait changes the position alone. The angles, where they are used, come from the tag
        // itself.
        const XVec3 position = (m_Kind.traits.Has(AtEffectFrame) ? muzzle.effect : muzzle.tag).GetTranslation();
        if (m_Kind.traits.Has(Unturned)) return PlaceInstance(smoke, position);
        return PlaceInstance(smoke, position, XEuler::FromMatrix(muzzle.tag));
    }

    // Must stay above the models, whose initialisers read it. It is a reference, so the row has to
    // outlive this object.
    const SmokeKind& m_Kind;
    FxModel m_FirstPerson{m_Kind.models.firstPerson};
    FxModel m_ThirdPerson{m_Kind.models.thirdPerson};
};

}  // namespace

void AddMuzzleSmoke(EffectTable& table) {
    // Taken by reference, since m_Kind goes on referring to the row: a copy would be gone at the
    // end of its turn of the loop.
    for (const SmokeKind& kind : kSmokeKinds) table.Add<MuzzleSmoke>(kind.type, kind);
}
