#include "cl/effects/EffectArchive.h"

#include "cl/effects/EffectTable.h"
#include "cl/effects/IEffectWorld.h"
#include "cl/effects/XCLFXManager.h"
#include "cl/effects/pools/SidePools.h"
#include "cl/effects/weather/Weather.h"
#include "cl/entity/CClEnt.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineRenderer.h"

namespace {

/// A texture's handle does not outlast the run, so an effect's textures are archived by name. `name` is the caller's
/// room for it, which is made once for all of an effect's textures.
void ArchiveTexture(CMedia& archive, TextureHandle& texture, XString& name) {
    name.Assign(archive.IsSaving() ? gm->pRenderer->GetTextureName(texture) : nullptr);
    archive.ArchiveDataName(name);
    if (archive.IsLoading() && !name.IsEmpty()) texture = LoadEffectTexture(name.c_str());
}

void ArchiveAsEuler(CMedia& archive, XVec3& vector) {
    XEuler angles = XEuler::FromVec3(vector);
    archive.ArchiveEuler(angles);
    vector = angles.AsVec3();
}

void ArchiveEffect(CMedia& archive, EffectNode& node) {
    ArchiveAsUInt(archive, node.m_nType);
    ArchiveAsInt(archive, node.m_nEventCode);
    ArchiveEntity(archive, node.m_pOwner);
    archive.ArchiveVec3(node.m_vOrigin);
    archive.ArchiveVec3(node.m_vDir);
    ArchiveAsEuler(archive, node.m_vAux);
    archive.ArchiveFloat(node.m_fAge);
    archive.ArchiveFloat(node.m_fLifetime);
    ArchiveAsUInt(archive, node.m_nVariant);
    archive.ArchiveInt(node.m_nParam);
    archive.ArchiveFloat(node.m_fParam);
    archive.ArchiveVec3(node.m_vAux2);
    XString name;
    for (int index = 0; index < EffectNode::kFirstTexture; ++index) {
        ArchiveAsUInt(archive, node.m_hHandles[index]);
        ArchiveTexture(archive, node.Texture(index), name);
    }
    archive.ArchiveFloat(node.m_nUser);
}

}  // namespace

void ArchiveEntity(CMedia& archive, CClEnt*& entity) {
    int32_t number = entity ? entity->GetNumber() : kNoEntity;
    archive.ArchiveInt(number);
    if (archive.IsLoading()) entity = g_pEffectWorld->FindEntity(number);
}

void XCLFXManager::Archive(CMedia& archive) {
    FlashKind flash = m_nFlashKind;
    int32_t screenModes = archive.IsSaving() ? m_ScreenModes.Get().Bits() : 0;

    m_pWeather->Archive(archive);
    archive.Mark("XCLFXManager");
    archive.ArchiveFloat(m_fClock);
    ArchiveAsInt(archive, flash);
    archive.ArchiveFloat(m_fVideoStep);
    archive.ArchiveInt(screenModes);

    if (archive.IsSaving()) {
        SaveEffects(archive);
        return;
    }

    // The effects that end here are not to switch their modes off with sound.
    m_ScreenModes.Clear();
    ClearPools();
    // The clearing puts the flash out, and taking its kind from the file before it would lose a saved flash on every
    // load; so the kind that was read is set after it.
    m_nFlashKind = flash;
    LoadEffects(archive);
    EnableScreenMode(ScreenModeSet::FromBits(screenModes));
}

void XCLFXManager::SaveEffects(CMedia& archive) {
    SaveRecords(archive, m_Effects, ArchiveEffect);
    m_pSidePools->attachedModels.Archive(archive);
    m_pSidePools->keyedEmitters.Archive(archive);
}

void XCLFXManager::LoadEffects(CMedia& archive) {
    LoadRecords<EffectNode>(archive, ArchiveEffect, [this](const EffectNode& saved) { RestoreEffect(saved); });
    RestartFireEffects();
    m_pSidePools->attachedModels.Archive(archive);
    m_pSidePools->keyedEmitters.Archive(archive);
}

void XCLFXManager::RestoreEffect(const EffectNode& saved) {
    EffectNode* node = IsEffectType(saved.m_nType) ? m_Effects.Take() : nullptr;
    if (!node) return;

    *node = saved;
    node->m_pType = &(*m_pTypes)[node->m_nType];
    node->m_pType->Precache();
    node->m_pType->Restore(*node);
}

void XCLFXManager::RestartFireEffects() {
    for (int32_t number = 0; number < kMaxEntities; ++number) {
        CClEnt* entity = g_pEffectWorld->FindEntity(number);
        // Activating an entity starts its weapon's effect; those that are not active get theirs here.
        if (entity && !entity->IsActive()) OnEntityEvent(entity, EventCode::None, -1, EntityLife::Active);
    }
}
