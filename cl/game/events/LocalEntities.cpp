/*
 * Runs the pool of short-lived client entities: it creates, updates, frees and archives them. The
 * Spawn functions take a record through AllocLocalEntity, which first calls MakeRoom so that a
 * full pool gives up an old entity. UpdateLocalEntities lets each one move and draw itself and
 * frees those that answer false. An update may itself spawn puffs, so m_pUpdating marks the entity
 * that must survive this.
 */
#include "cl/game/events/LocalEntities.h"

#include <algorithm>

#include "base/Random.h"
#include "cl/core/ClientGlobals.h"
#include "cl/core/Variables.h"
#include "cl/effects/EffectArchive.h"
#include "cl/effects/XCLFXManager.h"
#include "cl/effects/pools/BrassQueue.h"
#include "engine/CMedia.h"
#include "engine/CSysTimer.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineRenderer.h"
#include "engine/IEngineScene.h"
#include "engine/ProfileScope.h"

namespace {

constexpr float kBloodPuffLifetime = 1.2f;
constexpr XVec3 kBloodPuffSpeed = {3600.0f, 150.0f, 3600.0f};
constexpr uint32_t kBounceSoundInterval = 125;  // milliseconds
// Full volume is reached at a squared speed of 10,000,000, a speed of about 3162. A speed of 1000
// gives 0.1.
constexpr float kBounceVolumePerSpeedSquared = 0.0000001f;

/// The timer of the game that loads is not that of the game that saved.
void ArchiveFromNow(CMedia& archive, float& time) {
    // Saved at 100 s, an end time of 101.5 is stored as 1.5. Loaded at 5 s, it becomes 6.5.
    float offset = time - g_pTimer->GetTime();
    archive.ArchiveFloat(offset);
    if (archive.IsLoading()) time = g_pTimer->GetTime() + offset;
}

void ArchiveTexture(CMedia& archive, TextureHandle& texture) {
    // The name is stored instead of the handle, and loading asks the renderer for the texture
    // again. An empty name leaves the handle as it is.
    XString name = texture != kNoHandle ? gm->pRenderer->GetTextureName(texture) : nullptr;
    archive.ArchiveDataName(name);
    if (archive.IsLoading() && !name.IsEmpty()) texture = gm->pRenderer->LoadTexture(name.c_str());
}

void ArchiveRecord(CMedia& archive, LocalEntity& entity) {
    entity.Archive(archive);
}

}  // namespace

void LocalEntity::Archive(CMedia& archive) {
    // The same calls write and read, so their order is the layout of the record in a saved game.
    ArchiveAsUInt(archive, type);
    archive.ArchiveInt(flags);
    ArchiveFromNow(archive, startTime);
    ArchiveFromNow(archive, endTime);
    archive.ArchiveFloat(invLifetime);
    archive.ArchiveFloat(lastTrail);
    archive.ArchiveFloat(size);
    ArchiveAsUInt(archive, instance);
    ArchiveTexture(archive, texture);
    archive.ArchiveVec3(position);
    archive.ArchiveVec3(velocity);
    archive.ArchiveEuler(angles);
    archive.ArchiveFloat(reserved);
}

void LocalEntities::MakeRoom() {
    if (!m_Pool.IsFull()) return;
    // A fragment that leaves a puff behind must not be given up for it.
    LocalEntity* oldest = m_Pool.Tail();
    FreeLocalEntity(oldest == m_pUpdating ? *m_Pool.Prev(oldest) : *oldest);
}

LocalEntity& LocalEntities::AllocLocalEntity(LocalEntityType type, const XVec3& position, float lifetime) {
    // Must come before Take, which needs a free record.
    MakeRoom();
    const float now = g_pTimer->GetTime();
    // At 1000 s, floats lie 1/16384 apart: a lifetime of 1.2 ends at about 1001.200012, which
    // makes the span 1.200012.
    const float end = now + lifetime;
    // The inverse of the span that the stored times make, which can differ from the lifetime in its last bit: the
    // fade multiplies the time left by it.
    const float span = end - now;
    // The whole record is overwritten, so nothing of its last user remains. A span of zero gets an
    // inverse of 0 instead of a division by zero.
    return *m_Pool.Take() = {.type = type,
                             .startTime = now,
                             .endTime = end,
                             .invLifetime = span > 0.0f ? 1.0f / span : 0.0f,
                             .position = position};
}

void LocalEntities::FreeLocalEntity(LocalEntity& entity) {
    // The entity owns its instance, and the handle has to be used before the record goes back to
    // the pool.
    if (entity.instance != kNoHandle) gm->pScene->DeleteInstance(entity.instance);
    m_Pool.Release(&entity);
}

void LocalEntities::ClearLocalEntities() {
    // Freed one by one, because each may own a model instance.
    for (LocalEntity& entity : m_Pool.OldestFirst()) FreeLocalEntity(entity);
}

void LocalEntities::UpdateLocalEntities(const XVec3& eye) {
    // While switched off, entities neither move nor expire. They stay in the pool.
    if (cl_localents->intValue == 0) return;
    const ProfileScope profile("LocalEntities");
    for (LocalEntity& entity : m_Pool.OldestFirst()) {
        m_pUpdating = &entity;
        if (!entity.Update(*this, eye)) FreeLocalEntity(entity);
    }
    // Outside an update, MakeRoom may free whichever entity is oldest.
    m_pUpdating = nullptr;
}

void LocalEntities::Archive(CMedia& archive) {
    if (archive.HasFailed()) return;
    if (archive.IsSaving()) return SaveRecords(archive, m_Pool, ArchiveRecord);
    // Loading replaces what is there instead of adding to it.
    ClearLocalEntities();
    uint32_t count = 0;
    archive.ArchiveUInt(count);
    // A damaged count could ask for billions of records after the archive has failed: the reading ends with it.
    for (uint32_t index = 0; index < count && !archive.HasFailed(); ++index) {
        MakeRoom();
        // Blanked first, since a record without a texture name leaves that field untouched.
        LocalEntity& record = *m_Pool.Take() = LocalEntity{};
        record.Archive(archive);
    }
}

void LocalEntities::SpawnBloodPuff(const XVec3& position, float size) {
    if (cl_blood->intValue == 0) return;
    LocalEntity* puff =
        SpawnPuff(LocalEntityType::FallingPuff, position, "textures/sfx/blood_small", size, kBloodPuffLifetime);
    if (puff) puff->velocity = Scale(kBloodPuffSpeed, {RandomFloatSigned(), RandomFloat(), RandomFloatSigned()});
}

LocalEntity* LocalEntities::SpawnPuff(LocalEntityType type, const XVec3& position, const char* texture, float size,
                                      float lifetime) {
    if (cl_localents->intValue == 0) return nullptr;
    LocalEntity& puff = AllocLocalEntity(type, position, lifetime);
    puff.size = size;
    puff.texture = gm->pRenderer->LoadTexture(texture);
    return &puff;
}

void LocalEntities::SpawnShell(const BrassShell& thrown) {
    LocalEntity& shell = AllocLocalEntity(LocalEntityType::Shell, thrown.origin, BrassShell::kLifetime);
    // The entity takes over the model instance: freeing the shell deletes it.
    shell.instance = thrown.instance;
    shell.velocity = thrown.velocity;
    shell.angles = thrown.angles;
}

void LocalEntities::PlayShellBounce(const XVec3& position, float speedSquared) {
    const uint32_t now = g_pTimer->GetTotalMs();
    // One limit for all shells. After a sound at 1000 ms, a bounce at 1100 is silent and one at
    // 1125 is heard. The empty optional lets the first through, and the unsigned difference stays
    // right when the counter wraps.
    if (m_nLastBounceMs && now - *m_nLastBounceMs < kBounceSoundInterval) return;
    // Set only when a sound plays, so a stream of silent bounces can't hold back the next one.
    m_nLastBounceMs = now;
    const float volume = std::min(1.0f, speedSquared * kBounceVolumePerSpeedSquared);
    g_pCLFX->m_Sounds.PlayAt(EffectSound::BrassBounce, position, volume);
}
