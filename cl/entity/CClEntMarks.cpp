// The marks that effects leave on an entity's model.

#include <optional>
#include <utility>

#include "base/FxPool.h"
#include "cl/core/ClientGlobals.h"
#include "cl/core/PoolSetting.h"
#include "cl/core/Variables.h"
#include "cl/entity/CClEnt.h"
#include "cl/entity/EntityMarkNode.h"
#include "cl/entity/IEntityWorld.h"
#include "engine/IEngineRenderer.h"
#include "engine/IEngineScene.h"
#include "engine/ProfileScope.h"
#include "engine/WorldLimits.h"
#include "platform/Environment.h"

namespace {

// 768 MiB, written in bytes.
constexpr uint64_t kAmpleMemory = uint64_t{768} << 20;
constexpr int kMarksWithLittleMemory = 32;
constexpr int kMarksWithAmpleMemory = 64;

constexpr float kIdleTime = 30.0f;  // seconds
constexpr float kFarDistance = 10000.0f;

constexpr uint32_t kDebugMarkColor = 0x20FF0000;

/// All are chosen once in a run.
std::optional<CPoolSetting> g_markSetting;
// An optional rather than a plain number, because 0 is a capacity that can be chosen.
std::optional<int> g_markCapacity;
std::optional<TextureHandle> g_debugMarkTexture;
/// The entities' pools that there are now.
int32_t g_livePools = 0;

int ChooseMarkCapacity() {
    // Every entity may come to hold a pool of this size.
    const CPoolSetting& setting =
        g_markSetting.emplace(*cl_maxentitymarks, EntityMarkPool::kBytesPerNode, kMaxEntities);
    // A setting of 0 or more wins; a negative one leaves the choice to the amount of physical
    // memory.
    if (setting.Capacity() >= 0) return setting.Capacity();
    return platform::PhysicalMemory() < kAmpleMemory ? kMarksWithLittleMemory : kMarksWithAmpleMemory;
}

int MarkCapacity() {
    if (!g_markCapacity) g_markCapacity = ChooseMarkCapacity();
    return *g_markCapacity;
}

TextureHandle DebugMarkTexture() {
    if (!g_debugMarkTexture) g_debugMarkTexture = gm->pRenderer->LoadTexture("textures/sfx/tri_mark");
    return *g_debugMarkTexture;
}

// The render object is passed by reference so that BeginMarks can fill in the entity's own
// pointer, which ReleaseMarks later gives back.
void SubmitMarks(EntityMarkPool& marks, ISceneInstance& target, IMarkRenderObject*& renderObject) {
    const bool debug = cl_debugmarks->intValue != 0;
    target.BeginMarks(renderObject);
    for (EntityMarkNode& mark : marks) {
        const TextureHandle texture = debug ? DebugMarkTexture() : mark.texture;
        const uint32_t color = debug ? kDebugMarkColor : mark.color;
        const int32_t triangleCount = mark.GetTriangleCount();
        target.AddMarks(&texture, &color, &triangleCount, mark.Triangles().data(), mark.TexCoords().data());
    }
    target.EndMarks();
}

}  // namespace

void CClEnt::WatchMarkSetting() {
    if (g_markSetting) g_markSetting->Watch(g_livePools);
}

void CClEnt::ForgetMarkChoices() {
    g_markSetting.reset();
    g_markCapacity.reset();
    g_debugMarkTexture.reset();
}

EntityMarkNode* CClEnt::AllocMark() {
    // The pool is made with the first mark, so an entity that is never marked takes no memory for
    // one.
    if (!m_pMarks) {
        m_pMarks = MakeTagged<EntityMarkPool>(MemoryTag::Client, MarkCapacity());
        ++g_livePools;
    }
    EntityMarkNode* mark = m_pMarks->TakeOrRecycle();
    if (!mark) return nullptr;
    *mark = {};
    // Notes the change only. The caller fills the mark after this returns, and a later call with
    // submit hands it to the scene.
    UpdateMarks(false);
    return mark;
}

void CClEnt::UpdateMarks(bool submit) {
    if (!m_pMarks) return;
    const ProfileScope scope("CClEnt::UpdateMarks");
    // Reads the old note and writes the new one in a single step: a call without submit leaves it
    // true, and a submitting call takes it and leaves it false.
    const bool changed = std::exchange(m_bMarksChanged, !submit);
    if (!submit) return;

    // A model of this frame needs its marks each time; a static instance keeps them, and is still looked up.
    ISceneInstance* target = gm->pScene->GetModel(GetNumber());
    if (!target) {
        ISceneInstance* instance = gm->pScene->GetInstance(current.instance);
        target = changed ? instance : nullptr;
    }
    if (target) SubmitMarks(*m_pMarks, *target, m_pMarkRenderObject);
}

void CClEnt::ReleaseMarks() {
    // Set only once marks have been submitted, so marks that never reached the scene need nothing
    // undone there.
    if (m_pMarkRenderObject) {
        std::exchange(m_pMarkRenderObject, nullptr)->Release();
        if (ISceneInstance* instance = gm->pScene->GetInstance(current.instance)) instance->ResetMarks();
    }
    // The exchange empties the member and destroys the pool, and the count drops only if there was
    // one. Calling this again is harmless.
    if (std::exchange(m_pMarks, nullptr)) --g_livePools;
}

void CClEnt::ReleaseMarksIfFar() {
    const float now = g_pTimer->GetTime();
    if (now - m_fLastFrameTime < kIdleTime) return;
    // Restarts the wait, so the distance is not checked at each call: after a last frame at 100 s,
    // the first check comes at 130 s and the next no sooner than 160 s.
    m_fLastFrameTime = now;

    // Compared as squares, which spares a square root.
    const bool far = DistanceSquared(current.origin, g_pEntityWorld->GetPlayerOrigin()) >= Square(kFarDistance);
    if (far && !g_pEntityWorld->IsNearRoom(current.room)) ReleaseMarks();
}
