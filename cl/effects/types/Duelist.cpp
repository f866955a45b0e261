// The duelist's glowing eyes, knife and darts.

#include <cmath>

#include "cl/effects/EffectKit.h"

namespace {

// The result may be empty, so callers have to test it. KnifeTipSparks throws nothing in a frame
// without the tag.
std::optional<XMatrix> FindRenderedTag(const CClEnt& owner, const char* name) {
    return FindTagMatrix(FindRenderEntity(owner), name);
}

// The eyes are model instances in handles 0 and 1, moved to the owner's tags in each update. The
// knife's glow has no instance and is drawn afresh each time from the node's texture and age.
class EyeAndKnifeGlow final : public HolderEffect {
    void Precache() override { PrecacheAssets(m_Swipe, m_SwipeShimmer, m_Glow, m_Eye, m_Knife); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        EffectSlot_InitHolder(node, params);
        // The eyes are created without a place; PlaceEye gives them one in the first update that
        // finds the owner's model and tags.
        node.m_hHandles[0] = CreateInstance(m_Eye);
        node.m_hHandles[1] = CreateInstance(m_Eye);
        // DrawKnifeGlow is static and cannot see m_Glow, so it takes the texture from the node.
        node.Texture() = m_Glow;
    }

    // Both eyes and the body's model are looked up before anything is placed, and the eyes are asked whether they run
    // only after the glow is drawn.
    bool UpdateOnOwner(EffectNode& node, CClEnt& owner) override {
        ISceneInstance* leftEye = FindInstance(node.m_hHandles[0]);
        ISceneInstance* rightEye = FindInstance(node.m_hHandles[1]);
        // Without a model nothing is placed or drawn in this frame, but the node is not ended for
        // it: that rests on the eyes alone.
        if (ISceneInstance* model = FindRenderEntity(owner)) {
            PlaceEye(*model, "eye_left", leftEye);
            PlaceEye(*model, "eye_right", rightEye);
            if (const auto knife = FindTagMatrix(model, "knifeglow")) DrawKnifeGlow(node, *knife);
        }
        // One running eye is enough to keep the node, and with it the knife's glow.
        return IsRunning(leftEye) || IsRunning(rightEye);
    }

    void Free(EffectNode& node) override { EffectSlot_FreeTwoInstances(node); }

    /// The tag is looked for even when the eye is gone.
    static void PlaceEye(ISceneInstance& model, const char* tagName, ISceneInstance* eye) {
        constexpr XVec3 kRed{1.0f, 0.2f, 0.1f};
        const int32_t tag = model.FindTag(tagName);
        if (tag == kNoTag || !eye) return;

        const XMatrix frame = TagMatrixOf(model, tag);
        const XVec3 position = frame.GetTranslation();
        const XEuler angles = XEuler::FromMatrix(frame);
        eye->Place(position, angles);
        // The light sits 50 units in front of the eye, so its radius of 150 reaches 200 units
        // forwards but only 100 back.
        AddFlashLight(position + angles.ToForward() * 50.0f, kRed, 150.0f);
    }

    /// Three sheets on each side of the blade, each further out, narrower and shorter than the last, and each breathing
    /// and scrolling in a phase of its own. Each sheet's axes are the last sheet's, scaled anew.
    static void DrawKnifeGlow(const EffectNode& node, const XMatrix& tag) {
        constexpr int kLayers = 3;
        constexpr uint32_t kColor = 0x20FFFFFF;

        const float age = node.m_fAge;
        XVec3 reach = -tag.Row(0);
        XVec3 across = tag.Row(2);
        XVec3 offset = -tag.Row(1);
        for (int side = 0; side < 2; ++side) {
            // The offset still holds the last layer's push along the blade, and that is turned
            // round with it, so the second side is not an exact mirror of the first.
            if (side > 0) offset = -offset;
            // Distance, width and length start afresh for each side. They are scaled before use,
            // so the first sheet has 33, 47.5 and 776, and the third about 39.9, 42.9 and 730.
            float distance = 30.0f;
            float halfWidth = 50.0f;
            float length = 800.0f;
            for (int layer = 0; layer < kLayers; ++layer) {
                // The sine only serves to spread the layers: it gives 0 for layer 0, about 0.83
                // for layer 1 and 0.93 for layer 2, the same on both sides.
                const float phase = std::sin(1000.0f * static_cast<float>(layer));
                // The factor swings between 0.5 and 1, so a sheet never shrinks to nothing. A full
                // swing takes 2 / rate of age: 40 for the offset and about 5.7 for the width.
                const auto breath = [&](float rate) { return 0.75f + 0.25f * std::sin(age * rate * kPi + phase); };
                distance *= 1.1f;
                halfWidth *= 0.95f;
                length *= 0.97f;
                // Each vector is cut back to unit length before it is scaled; without that, the
                // sizes of successive layers would multiply.
                offset = offset.DividedByLength() * distance * breath(0.05f);
                across = across.DividedByLength() * halfWidth * breath(0.35f);
                reach = reach.DividedByLength() * length;
                // Seven units along the blade are added after the scaling, so the breathing does
                // not touch them. They also tilt the direction that the next layer starts from.
                offset += reach.DividedByLength() * 7.0f;

                const XVec3 hilt = tag.GetTranslation() + offset;
                const float u = age * 0.125f + phase;
                const float v = age * 0.25f + phase;
                // The corners come in pairs, the two at the hilt and then the two at the far end,
                // so the sheet covers 0.1 by 0.4 of the texture.
                DrawQuad3D(node.Texture(), {{
                                               {hilt - across, kColor, u, v},
                                               {hilt + across, kColor, u + 0.1f, v},
                                               {hilt - across + reach, kColor, u, v + 0.4f},
                                               {hilt + across + reach, kColor, u + 0.1f, v + 0.4f},
                                           }});
            }
        }
    }

    FxTexture m_Glow{"textures/sfx/envmap2"};
    FxModel m_Eye{"mifs/sfx/duelist_eye.mif"};
    // The duelist's model uses these; they are only loaded here.
    FxTexture m_Swipe{"textures/sfx/duelist_swipe"};
    FxTexture m_SwipeShimmer{"textures/sfx/duelist_swipe_thermo"};
    FxModel m_Knife{"mifs/sfx/duelist_knife.mif"};
};

/// A streak from the dart back to where it was thrown. One in three (variant 1) plays the manager's spare sound on its
/// owner's speech channel once it comes near the viewer, which stops what plays there; `m_nUser` is negative until
/// then.
class DartTrail final : public HolderEffect {
    static constexpr float kHalfWidth = 100.0f;
    static constexpr float kMaxLength = 10000.0f;
    static constexpr float kEarshot = 5000.0f;
    static constexpr uint32_t kColor = 0xFFB07050;

    void Precache() override { PrecacheAssets(m_Dart, m_Trail); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        CClEnt* owner = params.m_pOwner;
        EffectSlot_InitHolder(node, params);
        // This is the place of the throw and the tail of the streak. UpdateOnOwner leaves it
        // alone; if it followed the dart, the streak would have no length. Without an owner, the
        // zero vector and up stand in.
        node.m_vOrigin = owner ? owner->m_vOrigin : kZeroVector;
        node.m_vDir = owner ? owner->m_vAngles.ToForward() : kWorldUp;
        SpawnParticleModel(node, m_Dart, node.m_vOrigin, node.m_vDir, owner);
        node.Texture() = m_Trail;
        // This replaces any variant set before: the comparison gives 1 for a remainder of 0 and 0
        // for the other two.
        node.m_nVariant = Rand() % 3 == 0;
        node.m_nUser = -1.0f;
    }

    bool UpdateOnOwner(EffectNode& node, CClEnt& owner) override {
        const XVec3& head = owner.m_vOrigin;
        const XVec3 fromViewer = head - g_pEffectWorld->GetViewOrigin();
        XVec3 trail = node.m_vOrigin - head;
        // The cross product is at right angles to the streak and to the line of sight, which turns
        // the flat quad towards the viewer. Its length is divided out, so it does not matter that
        // the streak is shortened only afterwards.
        const XVec3 side = Cross(trail, fromViewer).DividedByLength() * kHalfWidth;
        // Beyond 10000 units the tail is pulled along behind the dart: after 12000 units of flight
        // it ends 2000 short of the place of the throw.
        if (trail.LengthSquared() > Square(kMaxLength)) trail = trail.DividedByLength() * kMaxLength;
        DrawQuad3D(node.Texture(), {{
                                       {head - side, kColor, 1.0f, 0.0f},
                                       {head + side, kColor, 1.0f, 1.0f},
                                       {head + trail - side, kColor, 0.0f, 0.0f},
                                       {head + trail + side, kColor, 0.0f, 1.0f},
                                   }});

        // Setting m_nUser to 1 shuts this branch for the rest of the node's life, so the sound is
        // started once even if the dart stays near.
        if (node.m_nVariant == 1 && node.m_nUser < 0.0f && fromViewer.LengthSquared() < Square(kEarshot)) {
            node.m_nUser = 1.0f;
            owner.PlaySound(kSpeechSoundSlot, g_pCLFX->m_Sounds.m_hSpare);
        }
        return true;
    }

    FxModel m_Dart{"mifs/sfx/dart_fx.mif"};
    FxTexture m_Trail{"textures/sfx/duelist_swipe"};
};

// The node draws nothing itself; it counts down in m_nUser and throws child effects from the
// owner's knife tip.
class KnifeTipSparks final : public HolderEffect {
    static constexpr float kInterval = 0.001f;  // every frame in which time passes
    static constexpr int kSparks = 5;

    void Precache() override { PrecacheEffects({EffectId::Spark}); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        node.m_fLifetime = 1.0f;
        node.m_pOwner = params.m_pOwner;
        node.m_nUser = kInterval;
    }

    bool UpdateOnOwner(EffectNode& node, CClEnt& owner) override {
        // A step of 0.016 takes the count from 0.001 to -0.015, so sparks fly, while a step of 0
        // leaves it above zero and nothing happens. The count is then reset without carrying the
        // rest over, so a long frame still gives five sparks and the rate follows the frame rate.
        node.m_nUser -= EffectFrameStep();
        if (node.m_nUser > 0.0f) return true;
        node.m_nUser = kInterval;

        if (const auto tip = FindRenderedTag(owner, "knifetip")) {
            for (int spark = 0; spark < kSparks; ++spark) ThrowSpark(node, *tip);
        }
        return true;
    }

    static void ThrowSpark(const EffectNode& node, const XMatrix& tip) {
        constexpr int32_t kFadeRate = 6000;
        constexpr float kGravity = 1000.0f;

        // The random part is half a unit long, so if the tag's first row has unit length, the
        // sparks stay within 30 degrees of it.
        const XVec3 velocity =
            WithRandomLength(tip.Row(0) + RandomCentredVector().DividedByLength() * 0.5f, 500.0f, 200.0f);
        const float flightTime = RandomSpread(0.5f, 0.5f);
        SpawnChild(node, EffectId::SparkStreak,
                   {.m_vOrigin = tip.GetTranslation(),
                    .m_vDir = velocity,
                    .m_vAux = {RandomSpread(2.0f, 5.0f), RandomSpread(0.05f, 0.02f), 0.2f},
                    .m_nParam = kFadeRate,
                    .m_fParam = flightTime,
                    .m_vAux2 = {.x = kGravity}});
    }
};

}  // namespace

void AddDuelist(EffectTable& table) {
    table.Add<EyeAndKnifeGlow>(EffectId::EyeAndKnifeGlow);
    table.Add<DartTrail>(EffectId::DartTrail);
    table.Add<KnifeTipSparks>(EffectId::KnifeTipSparks);
}
