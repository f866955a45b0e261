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
        PlaceTrails(node, owner);
        if (node.m_nVariant == kTrailing && owner.current.renderFlags.Has(RenderFlag::MotionVector)) return true;

        node.m_nVariant = kStopping;
        float& stopDelay = node.m_fParam;
        stopDelay -= gm->pTimer->GetFrameTime();

        bool isRunning = false;
        for (int bone = 0; bone < kBoneCount; ++bone) {
            if (stopDelay < 0.0f) StopEmitting(node.m_hHandles[bone]);
            isRunning |= IsRunning(node.m_hHandles[bone]);
        }
        return isRunning;
    }

    void Free(EffectNode& node) override {
        for (int bone = 0; bone < kBoneCount; ++bone) DeleteInstance(node.m_hHandles[bone]);
    }

    /// Without a render entity, and for a bone that its model lacks, at the owner's state origin.
    static void PlaceTrails(const EffectNode& node, const CClEnt& owner) {
        ISceneInstance* body = FindRenderEntity(owner);
        for (int bone = 0; bone < kBoneCount; ++bone) {
            const std::optional<XMatrix> frame = FindTagMatrix(body, kTrailBones[bone].name);
            PlaceInstance(node.m_hHandles[bone], frame ? frame->GetTranslation() : owner.current.origin);
        }
    }

    FxModels<3> m_Models{"mifs/sfx/head_trail.mif", "mifs/sfx/legs_trail.mif", "mifs/sfx/spine_trail.mif"};
    FxTextures<3> m_Textures{"textures/sfx/head_trail", "textures/sfx/legs_trail", "textures/sfx/spine_trail"};
};

}  // namespace

void AddBoneTrails(EffectTable& table) {
    table.Add<BoneTrails>(EffectId::BoneTrails);
}
