/*
 * Registers the test's world in both global pointers for as long as it lives, and answers traces
 * from the level and the stored entities together.
 */
#include "tests/cl/effects/TestWorld.h"

#include "engine/EngineInterface.h"
#include "engine/IEngineScene.h"
#include "engine/IObstacleList.h"
#include "host/services/scene/Level.h"

TestWorld::TestWorld() {
    g_pEffectWorld = this;
    g_pEntityWorld = this;
    player.viewOffset = kWorldUp * 1600.0f;
    Look(player.viewOffset, {1.0f, 0.0f, 0.0f});
}

TestWorld::~TestWorld() {
    // Left to member destruction, the entities would go only after the pointers are null; here
    // they go first.
    entities = EntityStore();
    g_pEntityWorld = nullptr;
    g_pEffectWorld = nullptr;
}

void TestWorld::Look(const XVec3& eye, const XVec3& forward) {
    player.origin = eye - player.viewOffset;
    viewForward = forward;
    viewer.origin = eye;
    viewer.lookAt = eye + forward;
}

TraceResult TestWorld::Trace(const CClEnt* ignored, const XVec3& start, const XVec3& end, const XBBox& box,
                             TraceMask mask) {
    TraceResult result = gm->pScene->TraceSweep(start, end, box, mask);
    const host::Sweep sweep{start, end, box};
    for (const auto [number, entity] : entities) {
        // The result passes from the level's sweep through the entities in turn, so a later clip
        // overwrites the entity number.
        if (&entity != ignored && sweep.Clip(entity.GetWorldBounds(), Surface::Flesh, result)) result.entity = number;
    }
    return result;
}

int32_t TestWorld::ObstacleForRoom(int32_t) const {
    return kNoObstacle;
}
