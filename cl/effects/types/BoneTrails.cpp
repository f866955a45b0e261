// The blur of a character that moves very fast: a particle trail on each of eight bones.

#include "cl/effects/EffectKit.h"
#include "engine/CSysTimer.h"

namespace {

enum TrailModel { kHead, kLegs, kSpine };

/// A bone that a trail follows, in the handle of the same number.
struct TrailBone {
    const char* name;
    TrailModel model;
};

constexpr TrailBone kTrailBones[] = {
    {"Bip01_Pelvis_lo", kSpine}, {"Bip01_Spine1", kSpine},   {"Bip01_Head", kHead},       {"tag_origin", kLegs},
    {"Bip01_L_Calf_lo", kLegs},  {"Bip01_R_Calf_lo", kLegs}, {"Bip01_R_ForeArm", kSpine}, {"Bip01_L_ForeArm", kSpine},
};
constexpr int kBoneCount = std::size(kTrailBones);
static_assert(kBoneCount <= EffectNode::kFirstTexture);

class BoneTrails final : public HolderEffect {
    // The variant of a node.
    static constexpr int32_t kTrailing = 0;
    static constexpr int32_t kStopping = 1;

    void Precache() override { PrecacheAssets(m_Models, m_Textures); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        HolderEffect::Init(node, params);
        node.m_fParam = 0.2f;
        for (int bone = 0; bone < kBoneCount; ++bone)
            node.m_hHandles[bone] = CreateInstance(m_Models[kTrailBones[bone].model]);
    }

    bool UpdateOnOwner(EffectNode& node, CClEnt& owner) override {
        ISceneInstance* body = FindRenderEntity(owner);
        if (node.m_nVariant == kTrailing && owner.current.renderFlags.Has(RenderFlag::MotionVector)) {
            for (int bone = 0; bone < kBoneCount; ++bone) PlaceTrail(node, bone, body, owner);
            return true;
        }

        node.m_nVariant = kStopping;
        float& stopDelay = node.m_fParam;
        stopDelay -= gm->pTimer->GetFrameTime();

        bool isRunning = false;
        for (int bone = 0; bone < kBoneCount; ++bone) {
            ISceneInstance* trail = PlaceTrail(node, bone, body, owner);
            if (!trail) continue;
            if (stopDelay < 0.0f) trail->StopEmitting();
            isRunning |= trail->IsRunning();
        }
        return isRunning;
    }

    void Free(EffectNode& node) override {
        for (int bone = 0; bone < kBoneCount; ++bone) DeleteInstance(node.m_hHandles[bone]);
    }

    /// Places the bone's trail at the bone in the body, or without a body at the owner's state origin. Null when the
    /// scene has dropped the trail, whose bone is then not looked for.
    static ISceneInstance* PlaceTrail(const EffectNode& node, int bone, ISceneInstance* body, const CClEnt& owner) {
        ISceneInstance* trail = FindInstance(node.m_hHandles[bone]);
        if (!trail) return nullptr;

        // A model that lacks the bone has no matrix for it, only what the scene answers for no tag at all; the trail
        // stays where it would be without a body.
        const std::optional<XMatrix> frame = FindTagMatrix(body, kTrailBones[bone].name);
        trail->Place(frame ? frame->GetTranslation() : owner.current.origin);
        return trail;
    }

    FxModels<3> m_Models{"mifs/sfx/head_trail.mif", "mifs/sfx/legs_trail.mif", "mifs/sfx/spine_trail.mif"};
    FxTextures<3> m_Textures{"textures/sfx/head_trail", "textures/sfx/legs_trail", "textures/sfx/spine_trail"};
};

}  // namespace

void AddBoneTrails(EffectTable& table) {
    table.Add<BoneTrails>(EffectId::BoneTrails);
}
