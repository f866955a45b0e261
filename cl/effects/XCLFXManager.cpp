// The manager's life: what it loads, and how it is emptied.

#include "cl/effects/XCLFXManager.h"

#include "cl/core/Checkpoint.h"
#include "cl/core/Variables.h"
#include "cl/effects/EffectTable.h"
#include "cl/effects/NoiseField.h"
#include "cl/effects/credits/Credits.h"
#include "cl/effects/events/ServerEventEffects.h"
#include "cl/effects/marks/Marks.h"
#include "cl/effects/pools/SidePools.h"
#include "cl/effects/weapons/ElectricArcs.h"
#include "cl/effects/weapons/FlameStreams.h"
#include "cl/effects/weather/Weather.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineResources.h"

namespace {

/// The types that any level may need. The others are precached with a level's effects, or by an event.
constexpr EffectId kCommonTypes[] = {
    EffectId::ShockBlast,
    EffectId::RocketFlame,
    EffectId::BloodSpurt,
    EffectId::ScreenBlood,
    EffectId::WaterSplash,
    EffectId::FuseSparks,
    EffectId::BurningEntity,
    EffectId::DeafeningBlur,
    EffectId::GroundExplosion,
    EffectId::OpenGroundExplosion,
    EffectId::EarthClod,
    EffectId::BurstingClod,
    EffectId::Debris,
    EffectId::SmokeCloudBlast,
    EffectId::MuzzleFlash,
    EffectId::LugerSmoke,
    EffectId::Stg44Smoke,
    EffectId::K98Smoke,
    EffectId::Mp40Smoke,
    EffectId::Fg42Smoke,
    EffectId::WalterSmoke,
    EffectId::ColtSmoke,
    EffectId::Svt40Smoke,
    EffectId::PpshSmoke,
    EffectId::ThompsonSmoke,
    EffectId::M1918Smoke,
    EffectId::Mg42Smoke,
    EffectId::FlakBlast,
    EffectId::FlamethrowerFlame,
    EffectId::CarpetHit,
    EffectId::ConcreteHit,
    EffectId::TileHit,
    EffectId::WoodHit,
    EffectId::SandHit,
    EffectId::SandOrWaterHit,
    EffectId::FoliageHit,
    EffectId::OneShotHit,
    EffectId::TrailPiece,
    EffectId::MetalHit,
    EffectId::Spark,
    EffectId::Tracer,
    EffectId::LauncherBackBlast,
    EffectId::SurfaceDust,
    EffectId::ProjectileTrail,
    EffectId::ScreenDrop,
    EffectId::TorpedoBubbles,
    EffectId::SteamJet,
    EffectId::BarrelExplosion,
    EffectId::BoneTrails,
    EffectId::BigWaterSplash,
    EffectId::SmallWaterSplash,
    EffectId::TorpedoWake,
    EffectId::TorpedoHit,
    EffectId::GrenadeSmoke,
    EffectId::SparkStreak,
    EffectId::SelfFlaming,
    EffectId::BodyHitPuff,
    EffectId::RainSplash,
    EffectId::RainWave,
    EffectId::EyeAndKnifeGlow,
    EffectId::DartTrail,
    EffectId::PowerUpScreenOverlay,
    EffectId::Brick,
    EffectId::GlassesGlint,
    EffectId::OverheadLight,
    EffectId::PowerUpAura,
};

/// Comes before the first pool is made, so that the checkpoints account for all of the manager's memory.
CVar& BeginConstruction() {
    Checkpoint("BEGIN XCLFXManager::XCLFXManager");
    // Members are made in the order of their declaration, so this call has to stay in the
    // initializer of the first pool. The public members, such as the flame curve, exist by then.
    return *cl_maxeffects;
}

}  // namespace

// FlameStreams receives the flame curve while it still has no keys, and ServerEventEffects
// receives the manager while the members declared after it do not exist yet. Neither constructor
// may rely on what comes later.
XCLFXManager::XCLFXManager()
    : m_EffectsSetting(BeginConstruction(), FxPool<EffectNode>::kBytesPerNode),
      m_Effects(m_EffectsSetting.Capacity()),
      m_pTypes(std::make_unique<EffectTable>()),
      m_MarksSetting(*cl_maxmarks, FxPool<MarkNode>::kBytesPerNode),
      m_pMarks(std::make_unique<Marks>(m_MarksSetting.Capacity())),
      m_pArcs(std::make_unique<ElectricArcs>()),
      m_pFlameStreams(std::make_unique<FlameStreams>(m_FlameCurve)),
      m_pServerEvents(std::make_unique<ServerEventEffects>(*this)),
      m_pNoise(std::make_unique<NoiseField>()),
      m_pSidePools(std::make_unique<SidePools>()),
      m_pWeather(std::make_unique<Weather>()),
      m_pCredits(std::make_unique<Credits>(m_hBlackTexture, m_TintQueue)) {
    // Set before the types and resources, so that code reached from there can already find the
    // manager.
    g_pCLFX = this;
    g_pEntityEffects = this;
    // The table has to be filled before LoadResources: an empty row answers with the inert type,
    // whose Precache loads nothing, and the common types would go unloaded without a sign.
    AddEffectFamilies(*m_pTypes);

    // Between the keys the size is linear: at age 0.3 it is 1000, and from 0.4 on it stays 1500.
    m_FlameCurve.AddKey(0.0f, 0.05f);
    m_FlameCurve.AddKey(0.1f, 80.0f);
    m_FlameCurve.AddKey(0.2f, 500.0f);
    m_FlameCurve.AddKey(0.4f, 1500.0f);

    LoadResources();
}

XCLFXManager::~XCLFXManager() {
    // This body runs before the members are destroyed, so their destructors already find both
    // globals null.
    g_pEntityEffects = nullptr;
    g_pCLFX = nullptr;
}

void XCLFXManager::LoadResources() {
    Checkpoint("before FontLoad");
    m_pCredits->LoadFonts();
    m_hBlackTexture.Precache();
    m_pCredits->LoadTextures();

    Checkpoint("before InitCredits");
    m_pCredits->LoadBook();
    Checkpoint("after InitCredits");

    // Batch loading covers the common types and the shared assets only. A new early exit between
    // the two calls would leave it on for everything that loads afterwards.
    gm->pResources->SetBatchLoading(true);
    PrecacheCommonTypes();
    PrecacheAssets(m_pSidePools->keyedEmitters, m_pSidePools->brass);
    gm->pResources->SetBatchLoading(false);
    m_pFlameStreams->Precache();
    m_pSidePools->allyIcons.Precache();
    Checkpoint("after Precaching");

    Marks::PrecacheTextures();
    Checkpoint("after Batch load marks");

    m_pWeather->Precache();
    Checkpoint("after load snow&rain shaders");

    // The noise scalars are 0 until here, so no Precache above may depend on their values.
    m_pNoise->Fill();
    gm->DPrintf("XCLFXManager : Noice table has been successfully loaded");

    m_pWeather->MakeGrid();
    Checkpoint("after NEW CTraceField( 64, 1000.f );");
    m_Underwater.Precache();
}

void XCLFXManager::WatchPoolSettings() {
    m_EffectsSetting.Watch();
    m_MarksSetting.Watch();
}

// A number without a filled row reaches the inert type, so callers need not check it first.
void XCLFXManager::Precache(EffectId type) {
    (*m_pTypes)[type].Precache();
}

void XCLFXManager::PrecacheCommonTypes() {
    for (const EffectId type : kCommonTypes) Precache(type);
}

void XCLFXManager::PrecacheAll() {
    // Type numbers run from 1 up to and including kEffectTypeCount, which is why the table has one
    // row more than there are types.
    for (int32_t type = 1; type <= kEffectTypeCount; ++type) Precache(static_cast<EffectId>(type));
}

// Empties the effects first and the side systems after them. The loop takes the head anew each
// time instead of iterating, so it ends only because FreeEffect removes the node from the list.
void XCLFXManager::ClearPools() {
    // At the end of a level the entities are cleared first, so a Free that followed its owner would read an entity that
    // is gone: the owners go before the effects.
    for (EffectNode& node : m_Effects) node.m_pOwner = nullptr;
    while (EffectNode* node = m_Effects.Head()) FreeEffect(*node);

    // Cleared after the effects, so a type's Free that ran above still found these pools as they
    // were.
    m_pMarks->Clear();
    m_pFlameStreams->Clear();
    m_pSidePools->Clear();
    m_pArcs->Clear();

    // Otherwise a pause drawn in this level could silence the first bullets of the next.
    m_FlyBy.Clear();
    // More than a reset: if the final credits are running, this also gives back the sound and may
    // execute a shutdown command.
    m_pCredits->StopCredits();
    m_nFlashKind = FlashKind::None;
    m_ScreenModes.Clear();
}
