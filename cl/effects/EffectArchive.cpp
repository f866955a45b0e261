#include "cl/effects/EffectArchive.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <span>

#include "cl/effects/EffectTable.h"
#include "cl/effects/IEffectWorld.h"
#include "cl/effects/XCLFXManager.h"
#include "cl/effects/pools/SidePools.h"
#include "cl/effects/weather/Weather.h"
#include "cl/entity/CClEnt.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineRenderer.h"

namespace {

/// The types of which a load has restored an effect, and so made ready.
std::bitset<kEffectTypeCount + 1> g_restoredTypes;

/// A texture's handle does not outlast the run, so an effect's textures are archived by name. Thousands of effects
/// share a few textures, and while one save or load runs a handle keeps its name, so each handle or name is passed to
/// the engine once in an archive: one of these lives for one save or load.
class TextureNames {
public:
    void Archive(CMedia& archive, TextureHandle& texture) {
        if (archive.IsSaving()) return archive.Archive(NameOf(texture));
        XString name;
        archive.Archive(name);
        if (!name.IsEmpty()) texture = HandleOf(name);
    }

private:
    struct Known {
        TextureHandle texture = kNoHandle;
        XString name;
    };

    XString& NameOf(TextureHandle texture) {
        for (Known& known : Remembered()) {
            if (known.texture == texture) return known.name;
        }
        return Remember(texture, gm->pRenderer->GetTextureName(texture)).name;
    }

    TextureHandle HandleOf(const XString& name) {
        for (const Known& known : Remembered()) {
            if (known.name == name) return known.texture;
        }
        return Remember(LoadEffectTexture(name.c_str()), name.c_str()).texture;
    }

    std::span<Known> Remembered() { return std::span(m_Known).first(m_nCount); }

    Known& Remember(TextureHandle texture, const char* name) {
        // Beyond the table, its last row takes each new texture in turn.
        m_nCount = std::min(m_nCount + 1, m_Known.size());
        return m_Known[m_nCount - 1] = {texture, XString(name)};
    }

    /// Enough for the textures of a busy fight.
    std::array<Known, 32> m_Known;
    size_t m_nCount = 0;
};

void ArchiveAsEuler(CMedia& archive, XVec3& vector) {
    XEuler angles = XEuler::FromVec3(vector);
    archive.ArchiveEuler(angles);
    vector = angles.AsVec3();
}

void ArchiveEffect(CMedia& archive, EffectNode& node, TextureNames& textures) {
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
    for (int index = 0; index < EffectNode::kFirstTexture; ++index) {
        ArchiveAsUInt(archive, node.m_hHandles[index]);
        textures.Archive(archive, node.Texture(index));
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
    m_nFlashKind = flash;
    LoadEffects(archive);
    EnableScreenMode(ScreenModeSet::FromBits(screenModes));
}

void XCLFXManager::SaveEffects(CMedia& archive) {
    TextureNames textures;
    SaveRecords(archive, m_Effects, [&](CMedia&, EffectNode& node) { ArchiveEffect(archive, node, textures); });
    m_pSidePools->attachedModels.Archive(archive);
    m_pSidePools->keyedEmitters.Archive(archive);
}

void XCLFXManager::LoadEffects(CMedia& archive) {
    g_restoredTypes.reset();
    TextureNames textures;
    LoadRecords<EffectNode>(
        archive, [&](CMedia&, EffectNode& node) { ArchiveEffect(archive, node, textures); },
        [this](const EffectNode& saved) { RestoreEffect(saved); });
    RestartFireEffects();
    m_pSidePools->attachedModels.Archive(archive);
    m_pSidePools->keyedEmitters.Archive(archive);
}

void XCLFXManager::RestoreEffect(const EffectNode& saved) {
    EffectNode* node = IsEffectType(saved.m_nType) ? m_Effects.Take() : nullptr;
    if (!node) return;

    *node = saved;
    node->m_pType = &(*m_pTypes)[node->m_nType];
    // A save holds thousands of effects of a few types; asking the engine for the same assets again changes nothing.
    const auto typeIndex = static_cast<size_t>(node->m_nType);
    if (!g_restoredTypes.test(typeIndex)) node->m_pType->Precache();
    g_restoredTypes.set(typeIndex);
    node->m_pType->Restore(*node);
}

void XCLFXManager::RestartFireEffects() {
    for (int32_t number = 0; number < kMaxEntities; ++number) {
        CClEnt* entity = g_pEffectWorld->FindEntity(number);
        if (entity && entity->IsActive()) OnEntityEvent(entity, EventCode::None, -1, EntityLife::Active);
    }
}
