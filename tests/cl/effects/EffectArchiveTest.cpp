/*
 * Saves running effects, loads them again and compares the result, both through the live nodes and
 * byte by byte against the file. Tests spawn effects on the manager behind g_pCLFX, alter their
 * fields directly, and then look at the effect list, the types made ready, the recorded spawns and
 * the engine calls. SavedBytes builds the expected bytes independently of the archive code. Some
 * tests restart the manager or clear its pools before loading, so that what they find must come
 * from the file.
 */
#include <bit>
#include <span>
#include <string_view>

#include "cl/effects/EffectKit.h"
#include "engine/CMedia.h"
#include "tests/cl/effects/EffectsRig.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr EffectId kType = EffectId::SmokePuff;

/// The bytes of tagged values as a save lays them out: each value after its tag, numbers in little-endian order.
class SavedBytes {
public:
    // The cast keeps the bit pattern, so -2 is written as FE FF FF FF.
    SavedBytes& Int(int32_t value) { return Tagged(ArchiveTag::Int, static_cast<uint32_t>(value)); }
    SavedBytes& UInt(uint32_t value) { return Tagged(ArchiveTag::UInt, value); }
    SavedBytes& Float(float value) { return Tagged(ArchiveTag::Float, std::bit_cast<uint32_t>(value)); }
    // The components carry their own Float tags after the outer one, which makes 4 + 3 * 8 = 28
    // bytes.
    SavedBytes& Triple(ArchiveTag tag, const XVec3& value) {
        Word(static_cast<uint32_t>(tag));
        return Float(value.x).Float(value.y).Float(value.z);
    }
    SavedBytes& Vec3(const XVec3& value) { return Triple(ArchiveTag::Vec3, value); }
    SavedBytes& Euler(const XVec3& value) { return Triple(ArchiveTag::Euler, value); }
    // Writes the length as a tagged number of its own, then a Block tag and the characters without
    // a terminator. The text "ab" takes 4 + 8 + 4 + 2 = 18 bytes, and an empty one still takes 16.
    SavedBytes& String(std::string_view text) {
        Word(static_cast<uint32_t>(ArchiveTag::String));
        UInt(static_cast<uint32_t>(text.size()));
        Word(static_cast<uint32_t>(ArchiveTag::Block));
        m_Bytes += text;
        return *this;
    }
    const std::string& Get() const { return m_Bytes; }

private:
    SavedBytes& Tagged(ArchiveTag tag, uint32_t value) {
        Word(static_cast<uint32_t>(tag));
        Word(value);
        return *this;
    }
    void Word(uint32_t word) {
        // The lowest byte goes first, whatever the machine's own order: 0x12345678 becomes 78 56
        // 34 12.
        for (int shift = 0; shift < 32; shift += 8) m_Bytes += static_cast<char>(word >> shift);
    }

    std::string m_Bytes;
};

class EffectArchiveTest : public EffectsTest {
protected:
    EffectArchiveTest() { SpyOnAll(); }
};

TEST_F(EffectArchiveTest, AnEffectComesBackWithEveryFieldAndWithoutItsInit) {
    CClEnt& owner = AddEntity(7);
    g_pCLFX->SpawnEffect(kType, EventCode::Burning,
                         {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, &owner, kVariantFlag, -2, 0.5f, {3, 2, 1}});
    EffectNode& live = *g_pCLFX->GetEffects().Head();
    live.m_fAge = 1.5f;
    live.m_nUser = -4.0f;
    // Slots below kFirstTexture hold plain numbers, which come back unchanged.
    live.m_hHandles[7] = 1234;
    live.Texture(2) = LoadEffectTexture("textures/system/white");
    // No loaded texture has this handle, so there is no name to save and the slot comes back as
    // -1.
    live.Texture(3) = 99999;
    // Kept as a copy, because loading clears the pool in which live lies.
    const EffectNode saved = live;
    TakeSpawns();

    SaveAndLoad();
    ASSERT_EQ(CountEffects(), 1);
    const EffectNode& node = *g_pCLFX->GetEffects().Head();
    // Ties the fields by reference so that two nodes compare in one step. The handles are left
    // out, since the unknown texture does not come back, and are checked separately below.
    const auto fieldsOf = [](const EffectNode& n) {
        return std::tie(n.m_pType, n.m_nType, n.m_nEventCode, n.m_pOwner, n.m_vOrigin, n.m_vDir, n.m_vAux, n.m_fAge,
                        n.m_fLifetime, n.m_nVariant, n.m_nParam, n.m_fParam, n.m_vAux2, n.m_nUser);
    };
    EXPECT_TRUE(fieldsOf(node) == fieldsOf(saved));
    EXPECT_THAT(node.m_hHandles,
                ElementsAre(-1, -1, -1, -1, -1, -1, -1, 1234, -1, -1, saved.Texture(2), -1, -1, -1, -1, -1));
    // A loaded node is filled from its record and not spawned, so its saved age and lifetime are
    // not started afresh.
    EXPECT_THAT(TakeSpawns(), IsEmpty());
    EXPECT_THAT(precached, ElementsAre(kType));
}

TEST_F(EffectArchiveTest, EachRecordMakesItsTypeReadyAndLoadsItsOwnTextures) {
    const TextureHandle white = LoadEffectTexture("textures/system/white");
    for (const int index : {1, 1, 4}) Spawn(kType).Texture(index) = white;
    Spawn(EffectId::Spark);
    Save();

    // The newest record comes first; every record makes its type ready, in every load.
    for (int load = 0; load < 2; ++load) {
        precached.clear();
        TakeCalls();
        EXPECT_TRUE(Load());
        EXPECT_THAT(precached, ElementsAre(EffectId::Spark, kType, kType, kType));
        // Three records name the same texture and each asks for it again; nothing is shared
        // between records or remembered from the previous load.
        EXPECT_EQ(TakeCalls(R"(LoadTexture("textures/system/white", 0, -1))").size(), 3u);
    }
}

TEST_F(EffectArchiveTest, EffectRecordsLieInTheFileFieldByField) {
    const TextureHandle white = LoadEffectTexture("textures/system/white");
    const TextureHandle black = LoadEffectTexture("textures/system/black");
    EffectNode& older = Spawn(kType, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, &AddEntity(7), 3, -2, 0.5f, {3, 2, 1}});
    older.m_fAge = 1.5f;
    older.m_fLifetime = 4.0f;
    older.m_nUser = -4.0f;
    older.m_hHandles[1] = 1234;
    older.Texture(0) = white;
    older.Texture(2) = black;
    older.Texture(5) = white;
    older.Texture(6) = 99999;  // no texture's
    EffectNode& newer = Spawn(kType);
    newer.Texture(7) = black;

    SavedBytes expected;
    // The number of records precedes them.
    expected.UInt(2);
    for (const EffectNode* node : {&newer, &older}) {
        expected.UInt(static_cast<uint32_t>(kType)).Int(static_cast<int32_t>(node->m_nEventCode));
        // The owner is stored as an entity number, since a pointer would mean nothing to a later
        // run.
        expected.Int(node->m_pOwner ? 7 : kNoEntity);
        expected.Vec3(node->m_vOrigin).Vec3(node->m_vDir).Euler(node->m_vAux);
        expected.Float(node->m_fAge).Float(node->m_fLifetime);
        expected.UInt(node->m_nVariant).Int(node->m_nParam).Float(node->m_fParam).Vec3(node->m_vAux2);
        // One index serves both halves of the handle array: every plain handle is followed by the
        // name of the texture with the same index, and an empty name stands for none.
        for (int index = 0; index < EffectNode::kFirstTexture; ++index) {
            const TextureHandle texture = node->Texture(index);
            expected.UInt(static_cast<uint32_t>(node->m_hHandles[index]));
            expected.String(texture == white   ? "textures/system/white"
                            : texture == black ? "textures/system/black"
                                               : "");
        }
        expected.Float(node->m_nUser);
    }
    expected.UInt(0).UInt(0);  // no attached models and no keyed emitters

    const std::string bytes = ReadFile(Save()).value();
    // If the file were shorter than the expected bytes, the subtraction below would wrap around,
    // so the test stops here first.
    ASSERT_GE(bytes.size(), expected.Get().size());
    // The effects end the file, so its tail is compared and whatever comes before is left out.
    EXPECT_EQ(bytes.substr(bytes.size() - expected.Get().size()), expected.Get());

    EXPECT_TRUE(Load());
    const EffectNode* loadedOlder = nullptr;
    const EffectNode* loadedNewer = nullptr;
    // The value 1234 in slot 1 identifies the older effect, so this step does not depend on the
    // order in which loading links the nodes.
    for (const EffectNode& node : g_pCLFX->GetEffects())
        (node.m_hHandles[1] == 1234 ? loadedOlder : loadedNewer) = &node;
    ASSERT_TRUE(loadedOlder && loadedNewer);
    EXPECT_THAT(std::span(loadedOlder->m_hHandles).subspan(EffectNode::kFirstTexture),
                ElementsAre(white, -1, black, -1, -1, white, -1, -1));
    EXPECT_EQ(loadedNewer->Texture(7), black);
}

TEST_F(EffectArchiveTest, TheFlashTheClockAndTheScreenModesComeBack) {
    g_pCLFX->m_fClock = 12.0f;
    g_pCLFX->m_nFlashKind = FlashKind::Grey;
    g_pCLFX->EnableScreenMode(ScreenMode::Sniper | ScreenMode::DamagePowerUp);
    Save();
    RestartManager();
    // Reset to zero so that the 3 expected below can come only from the load.
    r_pe_param4->SetInt(0);

    EXPECT_TRUE(Load());
    EXPECT_EQ(g_pCLFX->m_fClock, 12.0f);
    // The clearing that a load begins with puts the flash out; without the saved kind after it, the flash was lost.
    EXPECT_EQ(g_pCLFX->m_nFlashKind, FlashKind::Grey);
    EXPECT_EQ(r_pe_param4->intValue, 3);
    EXPECT_EQ(TakeCalls("Play3D(\"waves/players/sfx/start_sniper\"").size(), 1u);
}

TEST_F(EffectArchiveTest, InactiveEntitiesGetTheirWeaponEffectsAgain) {
    constexpr int kWeaponCode = 14;  // whose effect is GrenadeSmoke
    // The weapon code sits in the flags from bit 5 upwards: 14 << 5 = 448.
    for (const int number : {1, 2}) AddEntity(number).current.flags = EntityFlags::FromBits(kWeaponCode << 5);
    world.FindEntity(2)->Deactivate();
    TakeSpawns();
    SaveAndLoad();
    const auto spawns = TakeSpawns();
    // Both entities carry the code, but the one still active gets no effect from the load.
    ASSERT_EQ(spawns.size(), 1u);
    EXPECT_EQ(spawns[0].type, EffectId::GrenadeSmoke);
    EXPECT_EQ(spawns[0].params.m_pOwner, world.FindEntity(2));
}

// A damaged save may name a type outside the table, whose operations would be looked up beyond its end.
TEST_F(EffectArchiveTest, RecordsWithoutATypeOrANodeAreDroppedAndAMissingOwnerIsNone) {
    // The type is overwritten after an ordinary spawn, so the odd numbers reach the save without
    // Spawn having to accept them.
    for (const int type : {94, 94, 0, 174, -1}) Spawn(kType).m_nType = EffectId{type};
    Spawn(kType, {.m_pOwner = &AddEntity(3)});
    Save();
    // The record still names entity 3, which no longer exists at load time; its effect is kept
    // with a null owner.
    RemoveEntity(*world.FindEntity(3));
    // Leaves room for two nodes, so a record with a usable type can still find none free.
    cl_maxeffects->SetInt(2);
    RestartManager();

    EXPECT_TRUE(Load());
    EXPECT_EQ(CountEffects(kType), 2);
    for (const EffectNode& node : g_pCLFX->GetEffects()) EXPECT_EQ(node.m_pOwner, nullptr);
}

TEST_F(EffectArchiveTest, ACutFileKeepsOnlyWholeEffects) {
    // m_nUser is the last field of a record, so finding 6 in a loaded node shows that the record
    // was read to its end.
    for (int effect = 0; effect < 2; ++effect) Spawn(kType, {.m_nVariant = 5}).m_nUser = 6.0f;
    const std::string path = Save();
    const std::string bytes = ReadFile(path).value();

    std::set<int> counts;
    for (size_t length = 1; length < bytes.size(); length += 7) {
        // Empties the pools so that the count below owes nothing to the previous length.
        g_pCLFX->ClearPools();
        WriteFile(path, bytes.substr(0, length));
        EXPECT_FALSE(Load()) << length;
        counts.insert(CountEffects());
        for (const EffectNode& node : g_pCLFX->GetEffects()) EXPECT_EQ(node.m_nUser, 6.0f) << length;
    }
    // Cuts inside the first record give 0 and cuts inside the second give 1. A cut in the counts
    // that follow the records may also give 2, hence a superset and not an exact set.
    EXPECT_THAT(counts, testing::IsSupersetOf({0, 1}));
}

TEST_F(EffectArchiveTest, ASingleInstanceTypeFindsItsRunningEffectAgain) {
    // A type that allows one running effect: Init gives a lifetime only to the node that wins the
    // claim, and Free hands the claim back. Loading skips Init, so Restore has to tie the claim to
    // the loaded node; without it the spawn with variant 3 would win a claim of its own and two
    // effects would run.
    class OneAtATime final : public EffectType {
        void Init(EffectNode& node, const FxSpawnParams& params) override {
            node.m_nVariant = params.m_nVariant;
            if (m_Single.Claim(node)) node.m_fLifetime = 1.0f;
        }
        bool Update(EffectNode&) override { return true; }
        void Free(EffectNode& node) override { m_Single.Release(node); }
        void Restore(EffectNode& node) override { m_Single.Restore(node); }

        SingleInstance m_Single;
    };
    g_pCLFX->GetTypes().Add<OneAtATime>(kType);

    Spawn(kType, {.m_nVariant = 1});
    Spawn(kType, {.m_nVariant = 2});
    SaveAndLoad();
    RunEffects(10);
    Spawn(kType, {.m_nVariant = 3});
    RunEffects(10);
    ASSERT_EQ(CountEffects(), 1);
    EXPECT_EQ(g_pCLFX->GetEffects().Head()->m_nVariant, 1);

    RunEffects(500);
    // A new effect can live only if the loaded one has ended and its Free has released the claim.
    EXPECT_TRUE(Spawn(kType).IsAlive());
}

}  // namespace
