#pragma once

#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cl/effects/XCLFXManager.h"
#include "engine/ServerEventRecord.h"
#include "tests/cl/effects/TestWorld.h"
#include "tests/support/CoreRig.h"

/// A spawn of a type that is spied on.
struct Spawned {
    EffectId type;
    EventCode code;
    FxSpawnParams params;
};

/// Divided by its length, component by component; (0, 0, 0) for a length of at most 1e-6. A product with the inverse
/// length can differ from it in the last bit.
inline XVec3 Normalised(const XVec3& v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return length > 1e-6f ? XVec3{v.x / length, v.y / length, v.z / length} : XVec3{};
}

/// A request in which every field has a value of its own, to show which of them a start keeps.
inline FxSpawnParams RequestWithEveryField(CClEnt* owner) {
    return {.m_vOrigin = {1, 2, 3},
            .m_vDir = {0, 1, 0},
            .m_vAux = {4, 5, 6},
            .m_pOwner = owner,
            .m_nVariant = 2,
            .m_nParam = 7,
            .m_fParam = 8.0f,
            .m_vAux2 = {9, 10, 11}};
}

/// An effects manager with every type and sound precached, in a level that is a concrete floor at height 0. The
/// generator is seeded with 1, and log and calls start empty.
class EffectsRig : public CoreRig {
public:
    EffectsRig();
    ~EffectsRig();

    /// Makes a new manager, with the variables as they are now and without spies. Answers what was printed as it
    /// started.
    Lines RestartManager(bool precache = true);

    /// Starts an effect with EventCode::None. The node is the effect's until that ends.
    EffectNode& Spawn(EffectId type, const FxSpawnParams& params = {});
    /// Answers whether the effects took the event.
    bool SendEvent(int code, ServerEventRecord event = {});

    /// Runs frames of this length as the client does, so each adds twice its length to the ages. Afterwards
    /// `scene.frame` and TakeDraws have what the last one drew.
    void RunEffects(uint32_t milliseconds, int frames = 1);
    /// Runs a frame in which no time passes.
    void DrawStill();
    /// Runs frames of 50 ms until no effect is left. False when some still run after that many seconds.
    bool RunUntilAllEnd(float seconds = 60.0f);

    int CountEffects() const { return g_pCLFX->GetEffects().Count(); }
    int CountEffects(EffectId type) const;

    /// An active character that faces +x with a weapon in its hand. Both models are in the scene in every frame, at the
    /// entity's m_vOrigin and m_vAngles.
    CClEnt& AddEntity(int32_t number, const XVec3& origin = {});
    /// The local player's own entity, with a first-person weapon.
    CClEnt& AddPlayerEntity();
    void RemoveEntity(CClEnt& entity);

    // A spy takes a type's place. It notes each spawn and precache; its effects keep the request, do nothing and never
    // end by themselves.
    void Spy(std::initializer_list<EffectId> types);
    void SpyOnAll() { SpyOnAllBut({}); }
    void SpyOnAllBut(std::initializer_list<EffectId> types);
    /// Oldest first.
    std::vector<Spawned> TakeSpawns() { return std::exchange(m_Spawns, {}); }
    /// Only those of one type; the others stay.
    std::vector<Spawned> TakeSpawns(EffectId type);

    /// Returns the file's path.
    std::string Save();
    /// False when the archive has failed.
    bool Load();
    /// As in the game, the effects that ran are freed first, and their instances with them.
    void SaveAndLoad();

    TestWorld world;
    std::vector<EffectId> precached;

private:
    void AddEntityModels();
    void AddModel(int32_t handle, int32_t renderId, const CClEnt& entity, const XVec3& offset = {});

    ModelHandle m_hWeapon = kNoHandle;
    std::vector<Spawned> m_Spawns;
    std::unique_ptr<XCLFXManager> m_pManager;
};

class EffectsTest : public testing::Test, public EffectsRig {};

testing::Matcher<XVec3> IsNear(const XVec3& expected, float tolerance = 0.01f);
