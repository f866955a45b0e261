// What shows on a body: healing, fire, smoke, dripping water, wounds and the glint of its glasses.

#include <cmath>
#include <cstring>

#include "base/Format.h"
#include "cl/effects/EffectKit.h"
#include "cl/entity/ItemSlots.h"
#include "engine/ServerEventRecord.h"

namespace {

/// How many tags the model has of a series that is numbered from 0 without a gap.
int32_t CountNumberedTags(ISceneInstance& model, const char* format) {
    int32_t count = 0;
    while (model.FindTag(va(format, count)) != kNoTag) ++count;
    return count;
}

/// `m_nUser` is positive until the bones have their glows, which need the model to be in the scene.
class BodyHealing final : public HolderEffect {
    static constexpr float kTintStart = 0.75f;
    static constexpr uint32_t kTint = 0x7F7F7F;

    void Precache() override {
        PrecacheEffects({EffectId::HealingBoneGlow});
        PrecacheAssets(m_Glow, m_Shimmer);
    }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        node.m_fLifetime = 3.0f;
        node.m_pOwner = params.m_pOwner;
        if (!node.m_pOwner) return;

        const XVec3 centre = node.m_pOwner->GetWorldBounds().Centre();
        SpawnParticleModel(node, m_Glow, centre, kZeroVector);
        SpawnParticleModel(node, m_Shimmer, centre, kZeroVector);
        node.m_nUser = 1.0f;
    }

    bool UpdateOnOwner(EffectNode& node, CClEnt& owner) override {
        if (node.m_nUser > 0.0f) {
            node.m_nUser = -1.0f;
            LightBones(node, owner);
        }
        if (node.m_fAge > kTintStart) {
            const float angle = kPi * (node.m_fAge - kTintStart) / (node.m_fLifetime - kTintStart);
            g_pCLFX->m_TintQueue.Add(WithAlpha(kTint, 1.0f - 0.75f * std::sin(angle)));
        }
        return true;
    }

    static void LightBones(const EffectNode& node, CClEnt& owner) {
        ISceneInstance* model = FindEntityModel(owner);
        if (!model) return;

        for (int32_t tag = 0; tag < model->GetTagCount(); ++tag) {
            if (std::strcmp(model->GetTagName(tag), "tag_origin") == 0) continue;
            SpawnChild(node, EffectId::HealingBoneGlow, {.m_pOwner = &owner, .m_nVariant = tag});
        }
    }

    FxModel m_Glow{"mifs/sfx/healing.mif"};
    FxModel m_Shimmer{"mifs/sfx/healing_thermo.mif"};
};

/// The variant is the index of the owner's tag on which it sits.
class HealingBoneGlow final : public InstanceEffect {
    void Precache() override { m_Model.Precache(); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        EffectSlot_InitHolder(node, params);
        node.m_nVariant = params.m_nVariant;
        node.m_hHandles[0] = CreateInstance(m_Model);
        ISceneInstance* model = node.m_pOwner ? FindEntityModel(*node.m_pOwner) : nullptr;
        if (ISceneInstance* glow = model ? FindInstance(node.m_hHandles[0]) : nullptr) {
            PlaceAtTag(*glow, model, node.m_nVariant);
        }
    }

    bool Update(EffectNode& node) override {
        ISceneInstance* glow = node.m_pOwner ? FindInstance(node.m_hHandles[0]) : nullptr;
        ISceneInstance* model = glow ? FindEntityModel(*node.m_pOwner) : nullptr;
        return model && PlaceAtTag(*glow, model, node.m_nVariant) && glow->IsRunning();
    }

    /// False for a tag that the model lacks, which only a damaged save can name.
    static bool PlaceAtTag(ISceneInstance& glow, ISceneInstance* model, int32_t tag) {
        const std::optional<XMatrix> frame = FindTagMatrixAt(model, tag);
        if (frame) glow.Place(frame->GetTranslation(), frame->Row(0).ToEuler());
        return frame.has_value();
    }

    FxModel m_Model{"mifs/sfx/healing_bone.mif"};
};

/// It keeps no owner itself, so each event starts another smoke.
class GrenadeSmoke final : public EffectType {
    void Precache() override { m_Model.Precache(); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        SpawnParticleModel(node, m_Model, kZeroVector, kZeroVector, params.m_pOwner);
    }

    FxModel m_Model{"mifs/sfx/grenade_smoke.mif"};
};

/// The flames of the burning player, right at the eye. `m_nUser` is positive until they have been told to stop.
class SelfFlaming final : public EffectType {
    void Precache() override { m_Model.Precache(); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        if (!g_pCLFX->GetScreenModes().IsEmpty()) return SingleInstance::Refuse(node);
        if (!m_Single.Claim(node)) return;

        EffectSlot_InitHolder(node, params);
        node.m_nUser = 1.0f;
        node.m_hHandles[0] = CreateInstance(m_Model);
        ISceneInstance* fire = FindInstance(node.m_hHandles[0]);
        if (fire && node.m_pOwner) fire->Place(node.m_pOwner->m_vOrigin);
    }

    bool Update(EffectNode& node) override {
        ISceneInstance* fire = FindInstance(node.m_hHandles[0]);
        const bool isBurning = node.m_pOwner && !g_pEffectWorld->IsDeathCameraRunning();
        if (!isBurning && node.m_nUser > 0.0f && fire) fire->StopEmitting();
        node.m_nUser = isBurning ? 1.0f : -1.0f;
        if (!fire) return false;

        fire->Place(EyeOrigin());
        return fire->IsRunning();
    }

    void Free(EffectNode& node) override {
        m_Single.Release(node);
        EffectSlot_FreeInstanceIfSet(node);
    }

    void Restore(EffectNode& node) override { m_Single.Restore(node); }

    FxModel m_Model{"mifs/sfx/self_flaming.mif"};
    SingleInstance m_Single;
};

/// A puff's use of the node's saved fields.
struct Drift {
    explicit Drift(EffectNode& node)
        : start(node.m_vOrigin), target(node.m_vDir), duration(node.m_fParam), clock(node.m_nUser) {}

    XVec3& start;
    XVec3& target;
    float& duration;  ///< In seconds, like the clock.
    float& clock;
};

/// One faint puff after another drifts across the owner. The variant is the texture of the present one.
class BodySmokePuffs final : public HolderEffect {
    static constexpr int32_t kTextures = 3;
    static constexpr uint32_t kColor = 0x7F7F7F;

    void Precache() override { m_Textures.Precache(); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        EffectSlot_InitHolder(node, params);
        for (int32_t texture = 0; texture < kTextures; ++texture) node.Texture(texture) = m_Textures[texture];
    }

    bool UpdateOnOwner(EffectNode& node, CClEnt& owner) override {
        // Only a damaged save gives another variant, which would name a handle beyond the textures.
        if (node.m_nVariant < 0 || node.m_nVariant >= kTextures) return false;

        const XBBox bounds = owner.GetWorldBounds();
        Drift drift(node);
        drift.clock += EffectFrameStep();
        if (drift.clock >= drift.duration) StartDrift(node, bounds);

        const float progress = drift.clock / drift.duration;
        const XVec3 toViewer = g_pEffectWorld->GetViewOrigin() - drift.target;
        const XVec3 across = Cross(owner.m_vAngles.ToForward(), toViewer);
        DrawEffectQuad({.texture = node.Texture(node.m_nVariant),
                        .centre = drift.start * (1.0f - progress) + drift.target * progress,
                        .halfU = across.Normalized() * bounds.Size().x,
                        .halfV = Cross(across, toViewer).Normalized() * bounds.Size().z,
                        .color = WithAlpha(kColor, 0.25f * std::sin(progress * kPi))});
        return true;
    }

    static void StartDrift(EffectNode& node, const XBBox& bounds) {
        Drift drift(node);
        drift.clock = 0.0f;
        drift.duration = RandomSpread(6.0f, 8.0f);
        drift.target = bounds.Centre() + Scale(RandomSignedVector(), bounds.Size()) * 0.3f;
        drift.start = bounds.Centre() + Scale(RandomSignedVector(), bounds.Size()) * 0.6f;
        node.m_nVariant = Rand() % kTextures;
    }

    FxTextures<kTextures> m_Textures{"textures/sfx/smoke_05", "textures/sfx/smoke_04", "textures/sfx/smoke_03"};
};

/// Water runs off the owner's numbered tags, and onto the screen from near by. The variant is the number of drips.
class BodyWaterDrips final : public EffectType {
    static constexpr const char* kDripTag = "tag_pussy%d";
    static constexpr int32_t kNotCounted = -1;
    static constexpr int32_t kMaxDrips = EffectNode::kFirstTexture;

    void Precache() override { m_Model.Precache(); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        EffectSlot_InitHolder(node, params);
        node.m_nVariant = kNotCounted;
    }

    bool Update(EffectNode& node) override {
        // Only a damaged save gives another variant, which would reach past the drips' handles.
        if (node.m_nVariant < kNotCounted || node.m_nVariant > kMaxDrips) return false;

        ISceneInstance* model = nullptr;
        if (node.m_pOwner) {
            model = FindEntityModel(*node.m_pOwner);
            if (!model) return true;
            if (node.m_nVariant == kNotCounted) CreateDrips(node, *node.m_pOwner);
            WetScreen(*node.m_pOwner);
        } else {
            for (const InstanceHandle drip : Drips(node)) StopEmitting(drip);
        }

        // Each drip follows its tag while there is an owner; the first that runs keeps the effect.
        bool isAlive = false;
        for (int32_t drip = 0; drip < static_cast<int32_t>(Drips(node).size()); ++drip) {
            ISceneInstance* instance = FindInstance(node.m_hHandles[drip]);
            if (!instance) continue;
            if (model) {
                const XMatrix tag = TagMatrixOf(*model, model->FindTag(va(kDripTag, drip)));
                instance->Place(tag.GetTranslation(), XEuler::FromMatrix(tag));
            }
            if (!isAlive) isAlive = instance->IsRunning();
        }
        return isAlive;
    }

    void Free(EffectNode& node) override {
        for (InstanceHandle& drip : Drips(node)) DeleteInstance(drip);
    }

    static std::span<InstanceHandle> Drips(EffectNode& node) {
        return std::span(node.m_hHandles).first(static_cast<size_t>(Clamp(node.m_nVariant, 0, kMaxDrips)));
    }

    /// A drip for each tag, made as the tag is found, with the owner's model asked for afresh before each tag.
    void CreateDrips(EffectNode& node, const CClEnt& owner) const {
        node.m_nVariant = 0;
        while (HasDripTag(owner, node.m_nVariant) && node.m_nVariant < kMaxDrips) {
            node.m_hHandles[node.m_nVariant] = CreateInstance(m_Model);
            ++node.m_nVariant;
        }
    }

    static bool HasDripTag(const CClEnt& owner, int32_t drip) {
        ISceneInstance* model = FindEntityModel(owner);
        return model && model->FindTag(va(kDripTag, drip)) != kNoTag;
    }

    static void WetScreen(const CClEnt& owner) {
        constexpr float kReach = 8000.0f;
        const float chance = 1.0f - DistanceSquared(g_pEffectWorld->GetViewOrigin(), owner.m_vOrigin) / Square(kReach);
        if (chance > 0.0f && !gm->IsPaused() && RandomFloat() < chance) {
            g_pCLFX->SpawnEffect(EffectId::ScreenDrop, EventCode::None);
        }
    }

    FxModel m_Model{"mifs/sfx/drip_water.mif"};
};

/// Lays one mark at one of the owner's wound tags: blood for variant 0, a burn for 1.
class BodyWoundMark final : public HolderEffect {
    static constexpr const char* kWoundTag = "tag_blood_shot%d";

    void Precache() override { m_Textures.Precache(); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        EffectSlot_InitHolder(node, params);
        node.m_nVariant = params.m_nVariant;
        node.Texture() = m_Textures[params.m_nVariant];
    }

    bool UpdateOnOwner(EffectNode& node, CClEnt& owner) override {
        ISceneInstance* model = FindEntityModel(owner);
        const int32_t tagCount = model ? CountNumberedTags(*model, kWoundTag) : 0;
        if (tagCount == 0) return false;

        const int32_t tag = model->FindTag(va(kWoundTag, Rand() % tagCount));
        const ServerEventRecord hit{
            .entity = owner.GetNumber(), .flags = ServerEventFlag::HitEntity, .other = kNoEntity};
        g_pCLFX->AddMark({.texture = node.Texture(),
                          .size = RandomSpread(200.0f, 300.0f),
                          .angle = 300.0f * RandomFloat(),
                          .event = &hit,
                          .relaxed = true,
                          .tag = tag});
        return false;
    }

    FxTextures<2> m_Textures{"textures/marks/blood05", "textures/marks/body_burn"};
};

class GlassesGlint final : public HolderEffect {
    static constexpr float kLensRadius = 20.0f;

    void Precache() override { m_Texture.Precache(); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        EffectSlot_InitHolder(node, params);
        node.Texture() = m_Texture;
    }

    bool UpdateOnOwner(EffectNode& node, CClEnt& owner) override {
        ISceneInstance* glasses = FindGlasses(owner);
        for (const char* tag : {"eye1", "eye2"}) {
            const auto lens = FindTagMatrix(glasses, tag);
            if (!lens) continue;
            const XVec3 centre = lens->GetTranslation();
            const XVec3 across = lens->Row(1).Normalized() * kLensRadius;
            const XVec3 up = lens->Row(2).Normalized() * kLensRadius;
            const uint32_t color = PackGrey(0x7F, ColorByte(Brightness(*lens)));
            DrawQuad3D(node.Texture(), {{
                                           {centre - across - up, color, 0.0f, 0.0f},
                                           {centre + across - up, color, 1.0f, 0.0f},
                                           {centre - across + up, color, 0.0f, 1.0f},
                                           {centre + across + up, color, 1.0f, 1.0f},
                                       }});
        }
        return true;
    }

    /// The model that has the lenses: the glasses in one of the owner's slots, or else the owner's own. May be null.
    static ISceneInstance* FindGlasses(const CClEnt& owner) {
        ISceneInstance* model = FindEntityModel(owner);
        for (const char* item : {"elite_ochki", "glasses"}) {
            if (!model) break;
            const int32_t slot = FindItemSlotOfItem(*model, item);
            if (slot != kNoItemSlot && owner.current.HasItemInSlot(slot)) {
                model = gm->pScene->GetModel(ItemRenderId(owner.GetNumber(), slot));
            }
        }
        return model;
    }

    /// A lens flashes when it faces the viewer, and when it mirrors the sky.
    static float Brightness(const XMatrix& lens) {
        constexpr float kSharpness = 30.0f;

        const XVec3 axis = lens.Row(0);
        const XVec3 fromLens = g_pEffectWorld->GetViewOrigin() - lens.GetTranslation();
        const XVec3 toViewer = fromLens.Normalized();
        const XVec3 inPlane = Cross(Cross(axis, fromLens), axis).Normalized();
        const float sky = Max((inPlane * Dot(toViewer, inPlane) + axis).Normalized().y, 0.0f);
        const float facing = Max(Dot(toViewer, axis), 0.0f);
        return 0.25f + 0.75f * (0.5f * std::pow(facing, kSharpness) + std::pow(sky, kSharpness));
    }

    FxTexture m_Texture{"textures/sfx/glasses"};
};

}  // namespace

void AddBodyDressing(EffectTable& table) {
    table.Add<BodyHealing>(EffectId::BodyHealing);
    table.Add<HealingBoneGlow>(EffectId::HealingBoneGlow);
    table.Add<GrenadeSmoke>(EffectId::GrenadeSmoke);
    table.Add<SelfFlaming>(EffectId::SelfFlaming);
    table.Add<BodySmokePuffs>(EffectId::BodySmokePuffs);
    table.Add<BodyWaterDrips>(EffectId::BodyWaterDrips);
    table.Add<BodyWoundMark>(EffectId::BodyWoundMark);
    table.Add<GlassesGlint>(EffectId::GlassesGlint);
}
