// What the manager does for the effect types and the game's events.

#include "cl/effects/EffectRandom.h"
#include "cl/effects/XCLFXManager.h"
#include "cl/effects/kit/Instances.h"
#include "cl/effects/kit/Timing.h"
#include "cl/effects/kit/World.h"
#include "cl/effects/marks/Marks.h"
#include "cl/effects/pools/SidePools.h"
#include "engine/PlayerState.h"

void XCLFXManager::AddMark(const Mark& mark) {
    m_pMarks->Add(mark);
}

bool XCLFXManager::TraceMarkSurface(const XVec3& from, const XVec3& to, XVec3& point, XVec3& normal) {
    const TraceResult trace = TraceLine(from, to, TraceMask::MarkBlockers);
    if (!trace.HitSurface()) return false;

    normal = trace.normal;
    point = trace.endPos;
    if (ISceneInstance* instance = FindInstance(trace.instance)) point += normal * instance->GetMarkOffset();
    return true;
}

void XCLFXManager::PlayFlyBySound(const PlayerState& player, const XVec3& start, const XVec3& end) {
    m_FlyBy.Play(m_Sounds[EffectSound::FlyBy], player.origin + player.viewOffset, start, end);
}

void XCLFXManager::EmitAlongSegment(ISceneInstance* instance, const XVec3& from, const XVec3& to, float spacing) {
    constexpr float kMaxSteps = 30.0f;
    if (!instance) return;

    const float length = Distance(from, to);
    const float steps = std::trunc(length / spacing + 1.0f);
    // A spacing of 0 or below would never reach the end of the path, and a length that is no number would advance
    // the particles by no number of seconds; both lay none. The test is written so that the latter fails it.
    if (!(spacing > 0.0f && steps <= kMaxSteps)) return;

    const float stepTime = EffectFrameStep() / steps;
    const auto emitAt = [&](const XVec3& position) {
        instance->Place(position);
        instance->Advance(stepTime);
    };
    emitAt(from);
    float covered = spacing;
    // Most segments are shorter than the spacing, and need no step along them.
    if (!(covered < length)) return;

    const XVec3 step = (to - from).DividedByLength() * spacing;
    XVec3 position = from;
    for (; covered < length; covered += spacing) {
        position += step;
        emitAt(position);
    }
}

bool XCLFXManager::SpawnTracer(const XVec3& start, const XVec3& end, float width) {
    constexpr float kLength = 3000.0f;
    constexpr float kSpeed = 100000.0f;
    return SpawnEffect(
        EffectId::Tracer, EventCode::None,
        {.m_vOrigin = start, .m_vDir = end - start, .m_vAux = {width, kLength, kSpeed}, .m_nVariant = 100});
}

void XCLFXManager::SpawnSmokeBurst(const XVec3& origin, const XVec3& extent, EventCode code) {
    constexpr float kSpeed = 2000.0f;
    constexpr struct {
        float speedFactor;
        float sizeFactor;
        float lift;
    } kPuffs[] = {{1.0f, 1.25f, 5000.0f}, {0.5f, 1.0f, 5000.0f}, {1.0f, 0.75f, 1000.0f}};

    const float size = extent.Length();
    const XVec3 sideways = XVec3{-extent.z, 0.0f, extent.x}.DividedByLength() * size;
    const XVec3 up = extent.DividedByLength();
    for (const auto& puff : kPuffs) {
        // One draw a puff sets both its drift and how long it lasts.
        const float chance = RandomFloat();
        SpawnEffect(EffectId::FlamePuff, code,
                    {.m_vOrigin = origin,
                     .m_vDir = (sideways * (chance - 0.5f) + up * kSpeed) * puff.speedFactor,
                     .m_vAux = {size * puff.sizeFactor, puff.lift, 1.25f + 0.75f * chance},
                     .m_nParam = ColorParam(kColorWhite)});
    }
}

void XCLFXManager::StartTagTrail(CClEnt* entity, const char* texture, const char* tagA, const char* tagB, float span,
                                 int32_t id, uint32_t color) {
    m_pSidePools->tagTrails.StartTagTrail(entity, texture, tagA, tagB, span, id, color);
}

void XCLFXManager::StopTagTrail(CClEnt* entity, int32_t id) {
    m_pSidePools->tagTrails.StopTagTrail(entity, id);
}

void XCLFXManager::AttachModel(CClEnt* entity, const char* model, const char* tag, float lifetime, float fadeTime,
                               int32_t id) {
    m_pSidePools->attachedModels.AttachModel(*entity, model, tag, lifetime, fadeTime, id);
}

void XCLFXManager::DetachModel(CClEnt* entity, int32_t id) {
    m_pSidePools->attachedModels.DetachModel(entity, id);
}

void XCLFXManager::QueueAllyIcon(int32_t entity) {
    m_pSidePools->allyIcons.Queue(entity);
}
