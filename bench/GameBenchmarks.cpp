// The frames of a level, and its save and restore.

#include <array>
#include <cmath>
#include <cstdio>

#include "base/Format.h"
#include "bench/BenchHost.h"
#include "bench/Benchmarks.h"
#include "bench/Measure.h"
#include "cl/effects/XCLFXManager.h"
#include "cl/effects/marks/Mark.h"
#include "engine/CMedia.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineRenderer.h"

namespace bench {
namespace {

/// What a game frame holds at full load; the quarter frame has a quarter of each.
struct Crowd {
    int entities = 1000;
    int effects = 8192;
    int marks = 256;
};

constexpr Crowd kFullCrowd;
constexpr Crowd kQuarterCrowd{.entities = 250, .effects = 2048, .marks = 64};

constexpr int kFirstEntity = 2;        // 1 is the player
constexpr float kNearest = 3000.0f;    // the player looks along +x from the origin, with a field of view of 90 degrees
constexpr float kFarthest = 19000.0f;  // the range map has a wall at 20000
constexpr int kSettlingFrames = 25;    // half a second, after which the level has shown everything once

/// Types that need no owner and no model and start no others, so that the count stays where it is put: sparks, dust
/// and flames.
constexpr std::array kEffectMix = {
    EffectId::Spark, EffectId::SurfaceDust, EffectId::DustQuad, EffectId::FlamePuff, EffectId::SparkStreak,
};

/// A place in view: the nth of `count` points on a grid that fills the view's wedge on the ground.
XVec3 PlaceInView(int index, int count, float height = 0.0f) {
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    const int row = index / columns;
    const int column = index % columns;
    const float across = (static_cast<float>(column) + 0.5f) / static_cast<float>(columns);
    const float along = (static_cast<float>(row) + 0.5f) / static_cast<float>(columns);
    const float x = kNearest + along * (kFarthest - kNearest);
    // Within 0.8 of the half width, so that nothing stands at the edge of the view.
    return {x, height, (across * 2.0f - 1.0f) * 0.8f * x};
}

void SpawnEntities(BenchHost& host, int count) {
    for (int index = 0; index < count; ++index) {
        const XVec3 place = PlaceInView(index, count);
        host.Command(Format("host_spawn %d origin=%d,0,%d angles=0,%d,0", kFirstEntity + index,
                            static_cast<int>(place.x), static_cast<int>(place.z), (index * 37) % 360));
    }
}

/// Tops the effects up to `count`, in turns of the mix, as the effects of a busy fight come and go.
void FillEffects(int count) {
    FxPool<EffectNode>& effects = g_pCLFX->GetEffects();
    for (int index = effects.Count(); index < count; ++index) {
        const EffectId type = kEffectMix[static_cast<size_t>(index) % kEffectMix.size()];
        const XVec3 place = PlaceInView(index, count, 500.0f);
        const FxSpawnParams params = {.m_vOrigin = place,
                                      .m_vDir = XVec3{0.3f, 1.0f, 0.2f}.Normalized(),
                                      .m_vAux = {1.0f, 2.0f, 4.0f},
                                      .m_nParam = type == EffectId::SparkStreak ? 1000 : 1,  // a fade rate
                                      .m_fParam = 1.0f,
                                      .m_vAux2 = {0.0f, 0.0f, 1.0f}};
        if (!g_pCLFX->SpawnEffect(type, EventCode::None, params)) break;
    }
}

void AddMarks(int count) {
    const TextureHandle texture = gm->pRenderer->LoadTexture("textures/sfx/tri_mark");
    for (int index = 0; index < count; ++index) {
        g_pCLFX->AddMark({.texture = texture,
                          .position = PlaceInView(index, count),
                          .ray = {0.0f, -50.0f, 0.0f},
                          .size = 40.0f,
                          .angle = static_cast<float>(index * 29 % 360)});
    }
}

/// The level of a game frame, settled.
BenchHost& StartCrowd(const Crowd& crowd) {
    BenchHost& host = BenchHost::Get();
    host.Command("host_map range");
    host.RunFrames(2);
    // The HUD with all that it can show in play: the player's state, a weapon with ammunition, and the selector.
    host.Command(
        "host_player health=60 armor=35 energy=70 items=7 weaponsWithAmmo=0x240 weapon=6 ammoInWeapon=27 "
        "ammoTotal=40");
    host.Command("cl_permanent_selector 1");
    SpawnEntities(host, crowd.entities);
    AddMarks(crowd.marks);
    for (int frame = 0; frame < kSettlingFrames; ++frame) {
        FillEffects(crowd.effects);
        host.RunFrames(1);
    }
    FillEffects(crowd.effects);
    return host;
}

void EndLevel(BenchHost& host) {
    host.Command("cl_permanent_selector 0");
    host.Command("shutdown");
    host.RunFrames(2);
}

void GameFrame(benchmark::State& state, const Crowd& crowd) {
    BenchHost& host = StartCrowd(crowd);
    MeasureEach(
        state,
        [&] {
            FillEffects(crowd.effects);
            host.BeginFrame();
        },
        [&] { host.client.Client_GameFrame(0); });
    state.counters["effects"] = g_pCLFX->GetEffects().Count();
    state.counters["tag3_MB"] = static_cast<double>(GetTagBytes(MemoryTag::Client)) / (1024.0 * 1024.0);
    EndLevel(host);
}

}  // namespace

void GameFrame(benchmark::State& state) {
    GameFrame(state, kFullCrowd);
}

void GameFrameQuarter(benchmark::State& state) {
    GameFrame(state, kQuarterCrowd);
}

void WeatherFrame(benchmark::State& state) {
    BenchHost& host = BenchHost::Get();
    host.Command("host_map range");
    host.RunFrames(2);
    host.Command("fx_snow");
    host.Command("fx_rain");
    host.RunFrames(kSettlingFrames);
    MeasureEach(
        state, [&] { host.BeginFrame(); }, [&] { host.client.Client_GameFrame(0); });
    host.Command("fx_snow 0");
    host.Command("fx_rain 0");
    EndLevel(host);
}

namespace {

constexpr char kSaveName[] = "bench";
constexpr char kClientExtension[] = "jcl";

}  // namespace

void Save(benchmark::State& state) {
    BenchHost& host = StartCrowd(kFullCrowd);
    MeasureEach(state, [&] {
        CMedia archive;
        if (!archive.OpenWrite(kSaveName, kClientExtension)) return;
        host.client.Client_Archive(&archive);
        archive.Close();
    });
    EndLevel(host);
}

void Restore(benchmark::State& state) {
    BenchHost& host = StartCrowd(kFullCrowd);
    {
        CMedia archive;
        if (archive.OpenWrite(kSaveName, kClientExtension)) {
            host.client.Client_Archive(&archive);
            archive.Close();
        }
    }
    MeasureEach(state, [&] {
        CMedia archive;
        if (!archive.OpenRead(kSaveName, kClientExtension)) return;
        host.client.Client_Archive(&archive);
    });
    EndLevel(host);
}

}  // namespace bench
