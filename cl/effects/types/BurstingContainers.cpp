// Barrels and fire extinguishers that burst into fragments.

#include "cl/effects/EffectKit.h"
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

    void Precache() override {
        m_Model.Precache();
        PrecacheEffects({EffectId::ThermalBlast, EffectId::BarrelGib});
    }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        node.m_fLifetime = kUnlimitedLifetime;
        node.m_vOrigin = params.m_vOrigin;
        node.m_vDir = kWorldUp;
        node.m_hHandles[0] = CreateInstance(m_Model, node.m_vOrigin, kWorldUp.ToEuler());

        if (cl_fx_thermoparticles->intValue) {
            SpawnChild(node, EffectId::ThermalBlast,
                       {.m_vOrigin = node.m_vOrigin, .m_vDir = kWorldUp, .m_vAux = {.x = 1.0f}, .m_nVariant = 2});
        }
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

}  // namespace

void AddBurstingContainers(EffectTable& table) {
    table.Add<BarrelExplosion>(EffectId::BarrelExplosion);
    table.Add<ExtinguisherExplosion>(EffectId::ExtinguisherExplosion);
}
