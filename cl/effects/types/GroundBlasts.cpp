// Grenades and shells that hit the ground.

#include "cl/effects/EffectKit.h"
#include "cl/effects/kit/Blasts.h"
#include "cl/effects/kit/Flight.h"

namespace {

constexpr float kFlashTime = 0.33f;

/// The light and the jolt of a grenade, where 1 is their full strength.
void AddGrenadeFlash(const XVec3& position, float strength, float radius) {
    AddFlashLight(position, XVec3{0.6f, 0.5f, 0.3f} * strength, radius);
    AddEarthquake(position, 2000.0f * strength, 15000.0f);
}

/// A grenade on hard ground. Handles 0 to 2 are the pieces, which variant 1 leaves out, the blast and the smoke.
class GroundExplosion final : public EffectType {
    static constexpr int kInstances = 3;
    static constexpr float kFlashRate = 3.030303f;  // the flash's share spent in a second, 1 / kFlashTime to 7 digits

    void Precache() override {
        PrecacheAssets(m_Scorch, m_Blast, m_Pieces, m_Smoke);
        PrecacheEffects({EffectId::ThrownStone, EffectId::FireTrail, EffectId::ThermalBlast});
    }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        // No fixed end: Update keeps the node until its instances have run out.
        node.m_fLifetime = kUnlimitedLifetime;
        node.m_vOrigin = params.m_vOrigin;
        node.m_vDir = params.m_vDir;
        node.m_vAux = params.m_vAux;
        node.m_nVariant = params.m_nVariant;
        // The mark gets its place from the node, so the origin and direction must be filled in
        // before this call.
        ScorchMark(node, m_Scorch);

        // HeavyConcreteImpact asks for variant 1. Handle 0 then stays unset, and every loop over
        // the handles has to cope with that.
        if (node.m_nVariant != 1) node.m_hHandles[0] = CreateInstance(m_Pieces);
        node.m_hHandles[1] = CreateInstance(m_Blast);
        node.m_hHandles[2] = CreateInstance(m_Smoke);
        const XEuler angles = node.m_vDir.ToEuler();
        for (int index = 0; index < kInstances; ++index) PlaceInstance(node.m_hHandles[index], node.m_vOrigin, angles);

        SpawnThermalBlast(node, node.m_vOrigin);
        g_pCLFX->m_Sounds.PlayAt(EffectSound::GrenadeFire, node.m_vOrigin);
        gm->pScene->DisturbParticles(node.m_vOrigin, kZeroVector, 3000.0f);
    }

    bool Update(EffectNode& node) override {
        // While the flash lasts the instances are not looked at, so the node survives this long
        // even if none could be created, and all of them go on emitting.
        if (node.m_fAge < kFlashTime) {
            const float spent = node.m_fAge * kFlashRate;
            // The light widens as it dims. At age 0.165 about half is spent: strength 0.5, radius
            // 7500 and a jolt of 1000.
            AddGrenadeFlash(node.m_vOrigin, 1.0f - spent, 5000.0f + 5000.0f * spent);
            return true;
        }
        // Entries may be null, for a piece that was left out or an instance that is gone. Once the
        // flash is over this runs in each update, and the node stays while at least one instance
        // is still running.
        ISceneInstance* instances[kInstances];
        for (int index = 0; index < kInstances; ++index) instances[index] = FindInstance(node.m_hHandles[index]);
        return StopAllAndAnyIsRunning(instances);
    }

    // The node owns its instances, so whichever of the three were created are deleted with it.
    void Free(EffectNode& node) override {
        for (int index = 0; index < kInstances; ++index) {
            if (node.m_hHandles[index] != kNoHandle) DeleteInstance(node.m_hHandles[index]);
        }
    }

    FxTexture m_Scorch{"textures/marks/explosion"};
    FxModel m_Blast{"mifs/sfx/boom.mif"};
    FxModel m_Pieces{"mifs/sfx/boom_piece.mif"};
    FxModel m_Smoke{"mifs/sfx/boom_smoke.mif"};
};

/// A grenade on earth. Its flash does not fade: it is cut off.
class OpenGroundExplosion final : public InstanceEffect {
    static constexpr float kFlashHeight = 500.0f;

    void Precache() override {
        PrecacheAssets(m_Scorch, m_Fountain);
        PrecacheEffects({EffectId::EarthClod, EffectId::BurstingClod, EffectId::Debris, EffectId::ThermalBlast});
    }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        InitUnowned(node, params);
        node.m_hHandles[0] = CreateInstance(m_Fountain);
        ScorchMark(node, m_Scorch);
        // With a Rand that is not negative, this gives 2 to 9 pieces.
        SpawnDebrisCone(node, 2 + Rand() % 8, kEarthDebris, 10000.0f, 2000.0f, params);
        PlaceInstance(node.m_hHandles[0], node.m_vOrigin, node.m_vDir.ToEuler());
        SpawnThermalBlast(node, node.m_vOrigin);
        g_pCLFX->m_Sounds.PlayAt(EffectSound::GrenadeFireGround, node.m_vOrigin);
        // This has to stay last. The mark, debris, fountain, thermal blast and sound all need the
        // point on the ground, while Update uses the origin only for the flash, which is to sit
        // above it.
        node.m_vOrigin.y += kFlashHeight;
    }

    bool Update(EffectNode& node) override {
        // The same moment ends the flash and the fountain's emission; after it the node lasts only
        // until the fountain has run out.
        if (node.m_fAge >= kFlashTime) return StopAndIsRunning(node.m_hHandles[0]);
        AddGrenadeFlash(node.m_vOrigin, 1.0f, 10000.0f);
        return true;
    }

    FxTexture m_Scorch{"textures/marks/explosion"};
    FxModel m_Fountain{"mifs/sfx/earth_boom.mif"};
};

/// Lets a shell's smoke emit up to an age. False when it is gone or has run out.
bool EmitSmokeUntil(const EffectNode& node, float age) {
    // Up to and including the given age the smoke only has to exist. Later calls stop it and
    // report whether it still runs, so calling this in every update is expected.
    return node.m_fAge <= age ? FindInstance(node.m_hHandles[0]) != nullptr : StopAndIsRunning(node.m_hHandles[0]);
}

class HeavyConcreteImpact final : public InstanceEffect {
    void Precache() override {
        m_Smoke.Precache();
        PrecacheEffects({EffectId::GroundExplosion, EffectId::FireTrail, EffectId::TrailPiece, EffectId::Debris});
    }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        // Comes first because everything below reads the origin and direction from the node, not
        // from the parameters.
        InitUnowned(node, params);
        node.m_hHandles[0] = CreateInstance(m_Smoke, node.m_vOrigin, node.m_vDir.ToEuler());
        // The child brings the scorch mark, flash, thermal blast and sound, which is why none of
        // them appears here. Variant 1 drops its pieces, as this effect throws its own trails and
        // debris.
        SpawnChild(node, EffectId::GroundExplosion,
                   {.m_vOrigin = node.m_vOrigin, .m_vDir = node.m_vDir, .m_nVariant = 1});
        SpawnTrailFountain(node, 20, kConcreteTrail, 30000.0f);
        SpawnDebrisCone(node, 30, kEarthDebris, 10000.0f, 10000.0f, params);
    }

    bool Update(EffectNode& node) override {
        // Added before the smoke is checked, so the shake also gets its share in the last update,
        // but it can never outlast the smoke that keeps the node alive.
        AddFadingShake(node, node.m_vOrigin, 0.5f, 4000.0f, 40000.0f);
        return EmitSmokeUntil(node, 0.2f);
    }

    FxModel m_Smoke{"mifs/sfx/concrete_smoke.mif"};
};

/// A sheet that leans outwards from the node's direction, with one of two pictures from `firstTexture` on.
DustSheet RandomSheet(const EffectNode& node, float scale, int32_t firstTexture) {
    // One random vector serves the foot, the lean and the facing, so a sheet that stands to one
    // side of the centre also leans to that side. Drawing a new vector for each would break this
    // link. For a scale of 2000 the foot moves by 500 times the vector.
    const XVec3 scatter = RandomCentredVector();
    return {.foot = node.m_vOrigin + scatter * (0.25f * scale),
            .length = WithRandomLength((scatter + node.m_vDir).Normalized(), scale, scale),
            .facing = scatter,
            .texture = firstTexture + (Rand() & 1),
            .halfWidth = RandomSpread(0.1f * scale, 0.25f * scale)};
}

// These index the picture list of DustQuad, and RandomSheet adds 0 or 1. Earth thus takes entries
// 0 and 1 and water 3 and 4, while entry 2 is not picked from here. Reordering that list means
// changing these too.
constexpr int32_t kEarthPictures = 0;
constexpr int32_t kWaterPictures = 3;

// Builds its cloud from sheets, debris and a burst sprite, without a GroundExplosion child, so it
// leaves no scorch mark of its own.
class HeavySandImpact final : public InstanceEffect {
    static constexpr int kSheets = 15;

    void Precache() override {
        m_Smoke.Precache();
        PrecacheEffects({EffectId::DustQuad, EffectId::Debris});
    }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        InitUnowned(node, params);
        node.m_hHandles[0] = CreateInstance(m_Smoke);
        for (int left = kSheets; left > 0; --left) {
            DustSheet sheet = RandomSheet(node, 2000.0f, kEarthPictures);
            // RandomSheet leaves the growth and the lifetime alone. Only the growth is set here,
            // so the lifetime stays at the default of DustSheet.
            sheet.growth = RandomSpread(3.0f, 3.0f);
            SpawnDustQuad(node, sheet);
        }
        SpawnDebrisCone(node, 30, kEarthDebris, 15000.0f, 10000.0f, params);
        SpawnBurstSprite(node, node.m_vOrigin, 8000.0f, kBurstGrey);
        PlaceInstance(node.m_hHandles[0], node.m_vOrigin, node.m_vDir.ToEuler());
    }

    bool Update(EffectNode& node) override {
        AddFadingShake(node, node.m_vOrigin, 1.0f, 3000.0f, 40000.0f);
        // The smoke emits for a full second here, five times as long as on concrete.
        return EmitSmokeUntil(node, 1.0f);
    }

    FxModel m_Smoke{"mifs/sfx/sand_smoke.mif"};
};

/// Variant 0 is sand and 1 is water.
class SandOrWaterHit final : public InstanceEffect {
    static constexpr int kSheets = 5;

    void Precache() override {
        m_Hits.Precache();
        PrecacheEffects({EffectId::DustQuad});
    }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        InitUnowned(node, params);
        // The variant is used directly as an index into two models, so it must be 0 or 1. There is
        // no Update here: the base class decides when the effect ends.
        node.m_hHandles[0] = CreateInstance(m_Hits[node.m_nVariant]);

        const bool isWater = node.m_nVariant != 0;
        const float scale = isWater ? 2.0f : 1.0f;
        for (int left = kSheets; left > 0; --left) {
            DustSheet sheet = RandomSheet(node, 500.0f, isWater ? kWaterPictures : kEarthPictures);
            // Only the width is doubled for water, not the length, so its sheets are broader but
            // no taller than those of sand.
            sheet.halfWidth *= scale;
            sheet.growth = RandomSpread(4.0f, 1.0f);
            // Sheets last 0.3 seconds on sand and 0.6 on water.
            sheet.lifetime = 0.3f * scale;
            SpawnDustQuad(node, sheet);
        }
        PlaceInstance(node.m_hHandles[0], node.m_vOrigin, node.m_vDir.ToEuler());
    }

    FxModels<2> m_Hits{"mifs/sfx/plane_hit_sand.mif", "mifs/sfx/plane_hit_water.mif"};
};

}  // namespace

// HeavyConcreteImpact reaches GroundExplosion only through its id, so that entry serves it as
// well.
void AddGroundBlasts(EffectTable& table) {
    table.Add<GroundExplosion>(EffectId::GroundExplosion);
    table.Add<OpenGroundExplosion>(EffectId::OpenGroundExplosion);
    table.Add<HeavyConcreteImpact>(EffectId::HeavyConcreteImpact);
    table.Add<HeavySandImpact>(EffectId::HeavySandImpact);
    table.Add<SandOrWaterHit>(EffectId::SandOrWaterHit);
}
