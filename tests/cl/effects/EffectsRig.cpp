/*
 * Sets up a world with a floor, a weapon model and a live effects manager, and runs it as the
 * client would. Entities live in the world's list, and their models are handed to the scene anew
 * for each frame, before the first effect pass. Spies put in place of effect types write to lists
 * that the rig owns, and TakeSpawns empties the list of spawns. A restart drops the manager
 * together with its spies, so Spy has to be called again after it.
 */
#include "tests/cl/effects/EffectsRig.h"

#include "base/Random.h"
#include "cl/effects/EffectTable.h"
#include "engine/CMedia.h"

namespace {

// AddPlayerEntity takes this number, so a test must not give it to another entity.
constexpr int32_t kPlayerEntity = 100;
// Entity flags hold this index plus one, so 15 is stored as 16.
constexpr uint32_t kWeaponIndex = 15;
constexpr const char* kCharacterModel = "mifs/characters/guard.mif";
constexpr const char* kWeaponModel = "mifs/weapons/rifle.mif";
// Measured in the entity's own axes; AddModel turns it by the entity's angles before adding the
// origin.
constexpr XVec3 kWeaponOffset{330.0f, 1190.0f, 285.0f};
constexpr const char* kSaveName = "effects";
constexpr const char* kSaveExtension = "sav";

class SpyEffect final : public EffectType {
public:
    SpyEffect(EffectId type, std::vector<Spawned>& spawns, std::vector<EffectId>& precached)
        : m_Type(type), m_Spawns(spawns), m_Precached(precached) {}

    void Precache() override { m_Precached.push_back(m_Type); }
    void Init(EffectNode& node, const FxSpawnParams& params) override {
        // The event code is read from the node, where it already stands when Init is called, since
        // the request has no such field.
        m_Spawns.push_back({m_Type, node.m_nEventCode, params});
        node.CopyFrom(params);
        node.m_fLifetime = kUnlimitedLifetime;
    }
    bool Update(EffectNode&) override { return true; }

private:
    EffectId m_Type;
    std::vector<Spawned>& m_Spawns;
    std::vector<EffectId>& m_Precached;
};

}  // namespace

EffectsRig::EffectsRig() {
    m_hWeapon = PrecacheEffectModel(kWeaponModel);
    scene.level.AddFloor();
    world.surfaceManager = &gameSide.surfaces;
    RestartManager();
}

// The manager is the last member declared and so the first destroyed, while the world and the
// spies' lists still exist.
EffectsRig::~EffectsRig() = default;

EngineRig::Lines EffectsRig::RestartManager(bool precache) {
    // Without this the assignment would build the new manager while the old one lives, and the old
    // one's destructor would run after the new one's constructor.
    m_pManager.reset();
    m_pManager = std::make_unique<XCLFXManager>();
    if (precache) {
        m_pManager->PrecacheAll();
        m_pManager->PrecacheSounds();
    }
    // Seeded after precaching, so that numbers drawn during the start can't shift what a test
    // sees.
    SeedRandom(1);
    TakeCalls();
    return TakeLog();
}

EffectNode& EffectsRig::Spawn(EffectId type, const FxSpawnParams& params) {
    FxPool<EffectNode>& effects = m_pManager->GetEffects();
    // New nodes go in front of this one, and children in front of their parent. If A was the head
    // and B spawns C in its Init, the list is C, B, A, and the node before A is B. In an empty
    // pool the spawned node is the tail.
    const EffectNode* newestBefore = effects.Head();
    if (!m_pManager->SpawnEffect(type, EventCode::None, params)) throw std::runtime_error("no effect was spawned");
    // The head may be a child that Init has spawned.
    return newestBefore ? *effects.Prev(newestBefore) : *effects.Tail();
}

bool EffectsRig::SendEvent(int code, ServerEventRecord event) {
    event.code = EventCode{code};
    return m_pManager->OnServerEvent(event);
}

void EffectsRig::RunEffects(uint32_t milliseconds, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        RunFrame(milliseconds);
        // What the frame before drew is thrown away here and in the next step. That also empties
        // the scene's list of models, so they have to be added again before the first pass looks
        // for them.
        TakeDraws();
        TakeSceneFrame();
        AddEntityModels();
        m_pManager->Update(EffectPass::BeforeScene);
        m_pManager->UpdateSubsystems();
        m_pManager->Update(EffectPass::AfterScene);
        m_pManager->DrawOverlay();
    }
}

void EffectsRig::DrawStill() {
    gm->PauseGame();
    RunEffects(1);
    gm->ResumeGame();
}

bool EffectsRig::RunUntilAllEnd(float seconds) {
    // Twenty frames of 50 ms make a second, so 60 seconds are at most 1200 frames. Two passes a
    // frame age the effects by up to 120 seconds in that time.
    for (int frame = 0; frame < Truncate(seconds * 20.0f) && CountEffects() > 0; ++frame) RunEffects(50);
    return CountEffects() == 0;
}

int EffectsRig::CountEffects(EffectId type) const {
    int count = 0;
    for (const EffectNode& node : m_pManager->GetEffects()) count += node.m_nType == type;
    return count;
}

CClEnt& EffectsRig::AddEntity(int32_t number, const XVec3& origin) {
    const host::Instance& instance = scene.CreateEntityInstance(kCharacterModel);
    CClEntBase state;
    state.current = {.number = number,
                     .master = number,
                     .instance = instance.handle,
                     .loopSound = kNoHandle,
                     .flags = EntityFlags::FromBits(kWeaponIndex + 1),
                     .renderFlags = RenderFlag::Visible | RenderFlag::Active,
                     .origin = origin,
                     .box = instance.model.bounds};
    // All three states are alike, so the entity starts at rest, with no change between the
    // previous state and the current one.
    state.hostState = state.previous = state.current;
    state.inactive = 0;
    CClEnt& entity = *world.entities.Emplace(number, state);
    AddEntityModels();
    return entity;
}

CClEnt& EffectsRig::AddPlayerEntity() {
    CClEnt& entity = AddEntity(kPlayerEntity, world.player.origin);
    entity.current.flags.Set(EntityFlag::LocalPlayer);
    world.player.playerEntity = kPlayerEntity;
    // AddEntity added the models before the flag was set and left out the first-person weapon, so
    // they are added once more.
    AddEntityModels();
    return entity;
}

void EffectsRig::RemoveEntity(CClEnt& entity) {
    // The entity is told first and leaves the list last, because its instance and number are still
    // needed in between.
    entity.OnRemoved();
    scene.DeleteInstance(entity.current.instance);
    world.entities.Remove(entity.GetNumber());
}

void EffectsRig::AddEntityModels() {
    for (const auto [number, entity] : world.entities) {
        AddModel(entity.current.instance, number, entity);
        // Links the entity to its body in the scene, which is added under the entity's number.
        entity.renderHandle = number;
        AddModel(m_hWeapon, WeaponRenderId(number), entity, kWeaponOffset);
        if (entity.IsLocalPlayer()) AddModel(m_hWeapon, kViewWeaponRenderId, entity, kWeaponOffset);
    }
}

void EffectsRig::AddModel(int32_t handle, int32_t renderId, const CClEnt& entity, const XVec3& offset) {
    scene.AddEntity({.handle = handle,
                     .renderId = renderId,
                     .flags = entity.current.renderFlags,
                     .origin = entity.m_vOrigin + offset * XMatrix3::FromEuler(entity.m_vAngles),
                     .angles = entity.m_vAngles});
}

void EffectsRig::Spy(std::initializer_list<EffectId> types) {
    // The first `type` names the place in the table, the second goes to the spy, which notes it
    // with each spawn.
    for (const EffectId type : types) m_pManager->GetTypes().Add<SpyEffect>(type, type, m_Spawns, precached);
}

void EffectsRig::SpyOnAllBut(std::initializer_list<EffectId> types) {
    // Type numbers start at 1, and the last one is kEffectTypeCount itself.
    for (int32_t number = 1; number <= kEffectTypeCount; ++number) {
        if (std::ranges::count(types, EffectId{number}) == 0) Spy({EffectId{number}});
    }
}

std::vector<Spawned> EffectsRig::TakeSpawns(EffectId type) {
    std::vector<Spawned> taken;
    // TakeSpawns() has already emptied m_Spawns, so the loop runs over a separate list and can put
    // the other types back in their old order.
    for (const Spawned& spawn : TakeSpawns()) (spawn.type == type ? taken : m_Spawns).push_back(spawn);
    return taken;
}

std::string EffectsRig::Save() {
    CMedia archive;
    EXPECT_TRUE(archive.OpenWrite(kSaveName, kSaveExtension));
    std::string path = archive.GetFileName(kSaveExtension);
    m_pManager->Archive(archive);
    // Closed before the path is returned, so the file is complete when the caller opens it.
    archive.Close();
    return path;
}

bool EffectsRig::Load() {
    CMedia archive(true);
    if (!archive.OpenRead(kSaveName, kSaveExtension)) return false;
    // The same call writes in Save and reads here; the archive's mode decides which.
    m_pManager->Archive(archive);
    return !archive.HasFailed();
}

void EffectsRig::SaveAndLoad() {
    Save();
    EXPECT_TRUE(Load());
}

testing::Matcher<XVec3> IsNear(const XVec3& expected, float tolerance) {
    using testing::Field;
    using testing::FloatNear;
    // Each component is compared by itself. An error of 0.009 in all three passes at a tolerance
    // of 0.01, though the points are about 0.016 apart.
    return AllOf(Field("x", &XVec3::x, FloatNear(expected.x, tolerance)),
                 Field("y", &XVec3::y, FloatNear(expected.y, tolerance)),
                 Field("z", &XVec3::z, FloatNear(expected.z, tolerance)));
}
