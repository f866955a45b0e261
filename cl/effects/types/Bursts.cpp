// Effects that throw others along a direction and are done.

#include "cl/effects/EffectKit.h"

namespace {

/// The variant is the number of sparks.
class SparkBurst final : public EffectType {
    static constexpr uint32_t kColor = 0xFFF0C080;

    void Precache() override { PrecacheEffects({EffectId::Spark}); }

    // A count of zero or less throws nothing.
    void Init(EffectNode& node, const FxSpawnParams& params) override {
        PlaceAtSpawn(node, params);

        // The count comes from the network, so a full pool has to end the loop.
        for (int32_t spark = 0; spark < params.m_nVariant; ++spark) {
            if (!ThrowSpark(node)) break;
        }
    }

    static bool ThrowSpark(const EffectNode& node) {
        // The result tells whether the spark was spawned, and the loop above ends on the first
        // failure. Half a random direction is added to the burst's own, so the sparks spread
        // around m_vDir instead of flying to all sides.
        return SpawnChild(node, EffectId::Spark,
                          {.m_vOrigin = node.m_vOrigin,
                           .m_vDir = WithRandomLength(RandomDirection() * 0.5f + node.m_vDir, 500.0f, 5000.0f),
                           .m_vAux = {0.05f, -10000.0f, 1.5f},
                           .m_nParam = ColorParam(kColor),
                           .m_fParam = 7.5f});
    }
};

class DebrisBurst final : public EffectType {
    static constexpr int kPieces = 6;

    void Precache() override { PrecacheEffects({EffectId::DriftingSmoke}); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        node.m_vOrigin = params.m_vOrigin;
        // The length has to be taken out here, as the dot product below would otherwise scale the
        // offsets with it.
        node.m_vDir = params.m_vDir.Normalized();

        for (int piece = 0; piece < kPieces; ++piece) {
            // The same draw is used twice below, as the offset and in the dot product, so it has
            // to be kept.
            const XVec3 scatter = RandomCentredVector();
            // The dot product turns a scatter that points backwards round, so no piece starts
            // behind the surface. With m_vDir (0, 1, 0) and a scatter of (0, -0.5, 0) it is -0.5,
            // and the offset becomes (0, 750, 0).
            SpawnChild(node, EffectId::DriftingSmoke,
                       {.m_vOrigin = node.m_vOrigin + scatter * (3000.0f * Dot(scatter, node.m_vDir)),
                        .m_vDir = WithRandomLength(node.m_vDir, 1000.0f, 6000.0f),
                        .m_vAux = {15.0f, 15.0f, 3000.0f},
                        .m_nVariant = 2 | kVariantFlag});
        }
    }
};

class BodyHitPuff final : public EffectType {
    void Precache() override { m_Puff.Precache(); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        node.m_vOrigin = params.m_vOrigin;
        node.m_vDir = params.m_vDir;
        // The puff is spawned as an effect of its own. No handle is stored in this node, so there
        // is nothing here to update or free.
        SpawnParticleModel(node, m_Puff, node.m_vOrigin, node.m_vDir);
    }

    FxModel m_Puff{"mifs/sfx/sfx_hit_body_b41.mif"};
};

}  // namespace

void AddBursts(EffectTable& table) {
    table.Add<SparkBurst>(EffectId::SparkBurst);
    table.Add<DebrisBurst>(EffectId::DebrisBurst);
    table.Add<BodyHitPuff>(EffectId::BodyHitPuff);
}
