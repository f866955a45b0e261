// Barrels, gas bottles and fire extinguishers that burst into fragments.

#include "cl/effects/EffectKit.h"
#include "cl/effects/kit/Blasts.h"
#include "cl/effects/kit/ContainerBlast.h"

namespace {

/// One draw: from `least` to 14 more.
int RandomFragmentCount(int least) {
    return least + Rand() % 15;
}

/// Throws burning gas steeply upwards, and the barrel's shell out to all sides.
class BarrelExplosion final : public ContainerBlastEffect {
    static constexpr int32_t kGas = 0;
    static constexpr int32_t kShell = 1;
    static constexpr float kUnsizedBlast = 0.0f;

    void Precache() override {
        m_Model.Precache();
        PrecacheEffects({EffectId::ThermalBlast, EffectId::BarrelGib});
    }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        node.m_fLifetime = kUnlimitedLifetime;
        node.m_vOrigin = params.m_vOrigin;
        node.m_vDir = kWorldUp;
        node.m_hHandles[0] = CreateInstance(m_Model, node.m_vOrigin, kWorldUp.ToEuler());

        // The barrel's record of its thermal blast names no size, so the blast's size factor is 0.
        SpawnThermalBlast(node, node.m_vOrigin, kUnsizedBlast, 2);
        for (int left = RandomFragmentCount(15); left > 0; --left) {
            XVec3 direction = RandomLevelVector();
            direction.y += RandomSpread(2.5f, 0.5f);
            Throw(node, kGas, direction);
        }
        for (int left = RandomFragmentCount(5); left > 0; --left) Throw(node, kShell, RandomLevelVector());
    }

    static XVec3 RandomLevelVector() { return Cross(RandomCentredVector(), kWorldUp); }

    static void Throw(const EffectNode& node, int32_t variant, const XVec3& direction) {
        SpawnChild(node, EffectId::BarrelGib,
                   {.m_vOrigin = node.m_vOrigin,
                    .m_vDir = WithRandomLength(direction.Normalized(), 6000.0f, 50000.0f),
                    .m_nVariant = variant});
    }

    FxModel m_Model{"mifs/sfx/boom_bochka.mif"};
};

class ExtinguisherExplosion final : public ContainerBlastEffect {
    /// This variant of ContainerGib and the next.
    static constexpr int32_t kFirstPiece = 3;

    void Precache() override { m_Model.Precache(); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        node.m_fLifetime = kUnlimitedLifetime;
        node.m_vOrigin = params.m_vOrigin;
        node.m_hHandles[0] = CreateInstance(m_Model, node.m_vOrigin);

        for (int left = RandomFragmentCount(10); left > 0; --left) {
            SpawnChild(node, EffectId::ContainerGib,
                       {.m_vOrigin = node.m_vOrigin,
                        .m_vDir = WithRandomLength(RandomDirection(), 36000.0f, 15000.0f),
                        .m_nVariant = (kFirstPiece + (Rand() & 1)) | kVariantFlag});
        }
    }

    FxModel m_Model{"mifs/sfx/boom_extinguisher.mif"};
};

/// The variant is a gas bottle (0) or a barrel (1). Its flag is handed on to every piece.
class ContainerBurst final : public ContainerBlastEffect {
    static constexpr int32_t kBottle = 0;
    static constexpr int32_t kBarrel = 1;

    /// Variants of ContainerGib.
    struct Gibs {
        int32_t gas;
        int32_t body;
        int32_t firstShard;
    };
    static constexpr Gibs kBottleGibs{0, 1, 3};
    static constexpr Gibs kBarrelGibs{8, 5, 6};
    static constexpr int32_t kBottleTop = 2;

    void Precache() override {
        m_Models.Precache();
        PrecacheEffects({EffectId::ThermalBlast, EffectId::ContainerGib});
    }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        const int32_t kind = params.m_nVariant & ~kVariantFlag;
        node.m_fLifetime = kUnlimitedLifetime;
        node.m_vOrigin = params.m_vOrigin;
        node.m_vDir = kWorldUp;
        node.m_nVariant = kind;
        node.m_hHandles[0] = CreateInstance(m_Models[kind], node.m_vOrigin, kWorldUp.ToEuler());
        // The largest kind's successor wraps round to a negative variant, for which the thermal blast shows nothing.
        SpawnThermalBlast(node, node.m_vOrigin, 1.0f, static_cast<int32_t>(static_cast<uint32_t>(kind) + 1u));

        const auto throwGib = [&](int32_t first, bool orTheNext = false) {
            SpawnChild(node, EffectId::ContainerGib,
                       {.m_vOrigin = node.m_vOrigin,
                        .m_vDir = WithRandomLength(RandomDirection(), 36000.0f, 15000.0f),
                        .m_nVariant = (orTheNext ? first + (Rand() & 1) : first) | (params.m_nVariant & kVariantFlag)});
        };
        const Gibs& gibs = kind == kBarrel ? kBarrelGibs : kBottleGibs;
        for (int left = 15 + Rand() % 8; left > 0; --left) throwGib(gibs.gas);
        throwGib(gibs.body);
        if (kind == kBottle) throwGib(kBottleTop);
        for (int left = RandomFragmentCount(30); left > 0; --left) throwGib(gibs.firstShard, true);
    }

    // This burst divides by its shake time, where the barrel and the extinguisher multiply by the reciprocal; the
    // strengths differ in their last bits.
    float ShakeLeft(float age) const override { return 1.0f - age / kShakeTime; }

    FxModels<2> m_Models{"mifs/sfx/boom_balon.mif", "mifs/sfx/boom_bochka2.mif"};
};

}  // namespace

void AddBurstingContainers(EffectTable& table) {
    table.Add<BarrelExplosion>(EffectId::BarrelExplosion);
    table.Add<ContainerBurst>(EffectId::ContainerBurst);
    table.Add<ExtinguisherExplosion>(EffectId::ExtinguisherExplosion);
}
