/*
 * Turns the server's bullet events into sounds, marks and effects on the client. BulletImpact
 * hands the strike to the game's contact handler first, stops if water or glass lies in the way,
 * and otherwise lets ShowImpact choose mark and effect by the surface's impact class. GlassHit is
 * a path of its own, which changes the pane of an entity and plays a sound at a limited rate. Mark
 * textures sit in an array that runs parallel to the mark table, so a row's index is also its
 * texture's index.
 */
#include "cl/game/events/BulletImpacts.h"

#include <algorithm>

#include "cl/core/ClientGlobals.h"
#include "cl/core/Variables.h"
#include "cl/effects/EffectRandom.h"
#include "cl/effects/XCLFXManager.h"
#include "cl/effects/kit/World.h"
#include "cl/effects/marks/Mark.h"
#include "cl/game/CClEntManager.h"
#include "engine/CSysTimer.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineScene.h"
#include "engine/ISceneInstance.h"
#include "engine/ISurfaceManager.h"
#include "engine/ServerEventRecord.h"

namespace {

using Material = BulletImpacts::Material;

// The search for water and glass goes this far beyond the reported point of impact.
constexpr float kWaterSearchDepth = 100.0f;
constexpr float kSplashHeight = 100.0f;
constexpr float kHitMarkerLifetime = 15.0f;
constexpr float kRayLength = 500.0f;
constexpr int32_t kMarkSteel = 1;  ///< As the event's `other`.
constexpr int32_t kBreakGlass = 1;

/// A material's mark is its first row whose `below` exceeds a random fraction.
struct MarkRow {
    Material material;
    float below;
    const char* texture;
    float size;
    // With 0 the mark has exactly `size`, and no random size is drawn.
    float sizeSpread;
};

// The limits of a material must rise from row to row, as the first match wins: for concrete a draw
// of 0.5 passes 0.48 and takes the row with 0.96. The last limit must lie above any draw, because
// AddMark uses the row it finds without a check. A new row also needs a place in m_hMarks.
constexpr MarkRow kMarks[] = {
    {Material::Metal, 0.6f, "textures/marks/bullet_metal_mrk2", 80.0f, 0.0f},
    {Material::Metal, 1.0f, "textures/marks/bullet_metal_mrk3", 80.0f, 0.0f},
    {Material::Wood, 1.0f, "textures/marks/bullet_wood_mrk1", 80.0f, 0.0f},
    {Material::Concrete, 0.48f, "textures/marks/bullet_concrete_mrk1", 130.0f, 30.0f},
    {Material::Concrete, 0.96f, "textures/marks/bullet_concrete_mrk2", 100.0f, 30.0f},
    {Material::Concrete, 1.0f, "textures/marks/bullet_concrete_mrk3", 500.0f, 30.0f},
    {Material::Tile, 0.66f, "textures/marks/bullet_kafel_mrk1", 90.0f, 30.0f},
    {Material::Tile, 0.7f, "textures/marks/bullet_kafel_mrk2", 300.0f, 30.0f},
    {Material::Tile, 1.0f, "textures/marks/bullet_kafel_mrk3", 170.0f, 30.0f},
};

struct Spread {
    float Draw() const { return RandomSpread(base, spread); }

    float base;
    float spread;
};

struct Sparks {
    int count;
    float focus;  ///< How much of the normal is in a spark's direction.
    Spread speed;
    Spread width;
    int32_t lifetimeMs;
    Spread scale;
    float gravity;
    float flashScale;
};

constexpr Sparks kSteelSparks = {10, 0.5f, {1000.0f, 5000.0f}, {3.0f, 3.0f}, 250, {0.5f, 1.5f}, 18000.0f, 120.0f};
constexpr Sparks kArmorSparks = {15, 2.5f, {500.0f, 200.0f}, {2.0f, 5.0f}, 6000, {0.3f, 0.3f}, 2000.0f, 30.0f};
constexpr Spread kSparkLength = {0.02f, 0.03f};
constexpr float kSparkBounce = 0.2f;
constexpr float kSparkClearance = 20.0f;
constexpr int32_t kSparkFlashMs = 150;

XVec3 GetShotDirection(const ServerEventRecord& event) {
    return (event.origin - event.start).Normalized();
}

void Spawn(EffectId type, const FxSpawnParams& params) {
    g_pCLFX->SpawnEffect(type, EventCode::None, params);
}

/// The event's code tells the effect how strong the bullet was.
FxSpawnParams DescribeHit(const ServerEventRecord& event) {
    return {.m_vOrigin = event.origin, .m_vDir = event.normal, .m_nVariant = static_cast<int32_t>(event.code)};
}

void SpawnSparks(const Sparks& sparks, const ServerEventRecord& event) {
    FxSpawnParams flash = DescribeHit(event);
    // The streaks start from this raised point too, so it has to be set before the loop.
    flash.m_vOrigin += event.normal * kSparkClearance;
    flash.m_nParam = kSparkFlashMs;
    flash.m_fParam = sparks.flashScale;

    for (int i = 0; i < sparks.count; ++i) {
        // The scatter has length 1, but its sum with the normal is not normalized again, so
        // `focus` changes the speed as well as the direction. For a unit normal, a focus of 2.5
        // gives a factor between 1.5 and 3.5 on the drawn speed, and 0.5 one between 0.5 and 1.5.
        const XVec3 scatter = XVec3{RandomCentred(), RandomFloat(), RandomCentred()}.Normalized();
        Spawn(EffectId::SparkStreak, {.m_vOrigin = flash.m_vOrigin,
                                      .m_vDir = (event.normal * sparks.focus + scatter) * sparks.speed.Draw(),
                                      .m_vAux = {sparks.width.Draw(), kSparkLength.Draw(), kSparkBounce},
                                      .m_nParam = sparks.lifetimeMs,
                                      .m_fParam = sparks.scale.Draw(),
                                      .m_vAux2 = {sparks.gravity, 0.0f, 0.0f}});
    }
    Spawn(EffectId::MetalHit, flash);
}

/// The chips fly off across the line of the shot.
void SpawnChips(const ServerEventRecord& event) {
    const XVec3 shot = GetShotDirection(event);
    FxSpawnParams chips = DescribeHit(event);
    // This is the part of the normal at right angles to the shot. A shot of (0.6, -0.8, 0) on a
    // normal of (0, 1, 0) gives (0.48, 0.36, 0). The flatter the shot, the longer the result; a
    // shot straight along the normal gives zero.
    chips.m_vDir = Cross(Cross(shot, event.normal), shot);
    chips.m_vAux2 = event.normal;
    Spawn(EffectId::OneShotHit, chips);
}

/// True when water or glass lies in the way, which takes no mark.
bool HitWaterOrGlass(const ServerEventRecord& event) {
    XVec3 point = event.origin;
    XVec3 normal = event.normal;
    const XVec3 end = event.origin + GetShotDirection(event) * kWaterSearchDepth;
    // The trace starts at the shot's origin, so it also finds a surface in front of the impact.
    // `point` and `normal` then describe that surface instead of the event's.
    if (!XCLFXManager::TraceMarkSurface(event.start, end, point, normal)) return false;
    // The splash depends on the surface the event reports, not on what the trace met. Any other
    // surface behind water or glass ends the impact without a splash.
    if (static_cast<Surface>(event.param) == Surface::Water) {
        Spawn(EffectId::WaterSplash, {.m_vOrigin = point + normal * kSplashHeight, .m_vDir = normal});
    }
    return true;
}

}  // namespace

void BulletImpacts::BulletImpact(const ServerEventRecord& event) {
    if (cl_localents->intValue == 0 || static_cast<Surface>(event.param) == Surface::Sky) return;
    // This comes before the search for water and glass, so those hits still get their contact
    // sound and dust.
    m_Game.PhysicContactHandler(static_cast<int32_t>(Surface::Bullet), event.param, CClEntManager::kFullContact,
                                event.origin, event.normal);

    ISurfaceManager* surfaces = m_Game.m_pSurfaceManager;
    // Without a surface manager the reported surface number serves as the impact class itself.
    const auto impactClass = static_cast<Surface>(surfaces ? surfaces->GetImpactClass(event.param) : event.param);
    if (HitWaterOrGlass(event)) return;

    if (cl_debug_showhits->intValue != 0) {
        m_Game.m_LocalEntities.AllocLocalEntity(LocalEntityType::HitMarker, event.origin, kHitMarkerLifetime);
    }
    ShowImpact(impactClass, event);
}

// The hit effects are named after their models: metal takes the carpet's, and carpet the foliage's.
void BulletImpacts::ShowImpact(Surface impactClass, const ServerEventRecord& event) {
    switch (impactClass) {
        case Surface::Steel:
            // Steel sparks in any case, but takes a mark only when the event asks for one.
            if (event.other == kMarkSteel) AddMark(Material::Metal, event);
            return SpawnSparks(kSteelSparks, event);
        case Surface::Sand:
            return Spawn(EffectId::SandHit, DescribeHit(event));
        case Surface::Wood:
            AddMark(Material::Wood, event);
            return Spawn(EffectId::WoodHit, DescribeHit(event));
        case Surface::Concrete:
            AddMark(Material::Concrete, event);
            return Spawn(EffectId::ConcreteHit, DescribeHit(event));
        case Surface::Metal:
            AddMark(Material::Metal, event);
            return Spawn(EffectId::CarpetHit, DescribeHit(event));
        case Surface::Tile:
            AddMark(Material::Tile, event);
            return Spawn(EffectId::TileHit, DescribeHit(event));
        case Surface::Carpet:
            // Unlike the other hits, this one passes no variant, so the effect is not told the
            // bullet's strength.
            return Spawn(EffectId::FoliageHit, {.m_vOrigin = event.origin, .m_vDir = event.normal});
        case Surface::Brittle:
            // Brittle surfaces have no rows of their own in the mark table and borrow those of
            // tile, as armor does those of metal.
            AddMark(Material::Tile, event);
            return SpawnChips(event);
        case Surface::Armor:
            AddMark(Material::Metal, event);
            return SpawnSparks(kArmorSparks, event);
        default:
            return;
    }
}

void BulletImpacts::AddMark(Material material, const ServerEventRecord& event) {
    static_assert(std::size(kMarks) == std::tuple_size_v<decltype(m_hMarks)>);
    // Drawn once for the whole search. A new draw for each row would shift the shares that the
    // limits describe.
    const float choice = RandomFloat();
    const MarkRow* row = std::ranges::find_if(
        kMarks, [&](const MarkRow& candidate) { return candidate.material == material && choice < candidate.below; });

    // A texture whose handle is still kNoHandle after loading is tried again at the next mark that
    // picks it.
    TextureHandle& texture = m_hMarks[row - kMarks];
    if (texture == kNoHandle) texture = LoadEffectTexture(row->texture);
    g_pCLFX->AddMark({.texture = texture,
                      .position = event.origin,
                      .ray = GetShotDirection(event) * kRayLength,
                      .size = row->sizeSpread > 0.0f ? RandomSpread(row->size, row->sizeSpread) : row->size,
                      .angle = 360.0f * RandomFloat(),
                      .event = &event});
}

void BulletImpacts::GlassHit(const ServerEventRecord& event) {
    const CClEnt* glass = m_Game.GetEntity(event.entity);
    ISceneInstance* pane = glass ? gm->pScene->GetInstance(glass->current.instance) : nullptr;
    if (!pane) return;

    // Here `start` is the point on the pane.
    const XVec3 back = event.origin - event.start;
    const XVec3 ray = back.Normalized() * kRayLength;
    // The line runs through the point on the pane, from 500 units on the side of `origin` to 500
    // units on the other.
    const TraceResult hit = TraceLine(event.start + ray, event.start - ray, TraceMask::WaterAndGlass);
    // A trace that misses drops a plain event, but one with a nonzero `param` goes on with a
    // normal made from the shot's line.
    if (!hit.IsBlocked() && event.param == 0) return;

    const XVec3 normal = hit.IsBlocked() ? hit.normal : -back.Normalized();
    const bool breaks = event.param == kBreakGlass;
    if (breaks) {
        // The vector from `origin` to the pane is passed at its full length, not normalized.
        pane->Shatter(event.start, normal, -back);
    } else {
        pane->MakeHole(event.start, normal);
    }

    const float now = g_pTimer->GetTime();
    // The pane has already changed by now; only the sound is held back. Holes and breaks share the
    // one time.
    if (now - m_fLocalEntityTime <= cl_glasshit_sound_time->floatValue) return;
    m_fLocalEntityTime = now;
    g_pCLFX->m_Sounds.PlayAt(breaks ? EffectSound::GlassBreak : EffectSound::GlassHole, event.start);
}
