/*
 * Keeps models on the tags of entities for a limited time. AttachModel starts one or renews it,
 * and UpdateAttachedModels then moves it with its carrier, works out its age and frees it when its
 * time is up or its instance is gone. Each record owns its scene instance, so Free gives up both
 * together. A record also holds a plain pointer to its entity, which is followed on updates, so
 * DetachEntity must run before that entity goes away.
 */
#include "cl/effects/pools/AttachedModels.h"

#include <cstring>

#include "base/Text.h"
#include "cl/effects/EffectArchive.h"
#include "cl/effects/EffectKit.h"
#include "engine/CSysTimer.h"

namespace {

bool Shows(const AttachedModel& model, const char* modelName) {
    ISceneInstance* instance = FindInstance(model.m_hInstance);
    // A match on any part of the path is enough. The instance's name has its slashes turned
    // forward first, so modelName must be written with forward slashes.
    return instance && std::strstr(ToForwardSlashes(ViewOf(instance->GetName())), modelName);
}

/// False when the instance is gone. It keeps its place while the carrier is not in the scene.
bool PlaceAttachedModel(const AttachedModel& model) {
    if (!FindInstance(model.m_hInstance)) return false;

    if (ISceneInstance* carrier = FindEntityModel(*model.m_pEntity)) {
        XMatrix tag;
        carrier->GetTagMatrix(model.m_nTagIndex, tag);
        PlaceInstance(model.m_hInstance, tag);
    }
    // This is the age from the previous update, as the caller renews it only afterwards. With a
    // fade time of 2 and a lifetime of 3, emission stops past 2, and what is already in the air
    // has until 3.
    if (model.m_fAge > model.m_fFadeTime) StopEmitting(model.m_hInstance);
    return true;
}

void ArchiveModel(CMedia& archive, AttachedModel& model) {
    // The order of these calls is the layout of a saved record, for writing and reading alike.
    ArchiveEntity(archive, model.m_pEntity);
    ArchiveAsUInt(archive, model.m_hInstance);
    ArchiveAsUInt(archive, model.m_nTagIndex);
    archive.ArchiveFloat(model.m_fStartTime);
    archive.ArchiveFloat(model.m_fAge);
    archive.ArchiveFloat(model.m_fLifetime);
    archive.ArchiveFloat(model.m_fFadeTime);
    ArchiveAsUInt(archive, model.m_nId);
}

}  // namespace

void AttachedModels::AttachModel(CClEnt& entity, const char* modelName, const char* tagName, float lifetime,
                                 float fadeTime, int32_t id) {
    ISceneInstance* carrier = FindInstance(entity.current.instance);
    const int32_t tag = carrier ? carrier->FindTag(tagName) : kNoTag;
    const float now = gm->pTimer->GetTime();

    for (AttachedModel& model : m_Pool) {
        // The same model on the same tag starts its time again instead of being doubled. It keeps
        // the lifetime, fade time and id of its first call.
        if (model.m_pEntity != &entity || model.m_nTagIndex != tag || !Shows(model, modelName)) continue;
        model.m_fStartTime = now;
        model.m_fAge = 0.0f;
        return;
    }

    // Taken before the instance is created, so that a full pool leaves no instance without an
    // owner.
    AttachedModel* model = m_Pool.Take();
    if (!model) return;
    *model = {.m_pEntity = &entity,
              .m_hInstance = gm->pScene->CreateAttachedInstance(modelName),
              .m_nTagIndex = tag,
              .m_fStartTime = now,
              .m_fLifetime = lifetime,
              .m_fFadeTime = fadeTime,
              .m_nId = id};
}

void AttachedModels::Free(AttachedModel& model) {
    // The handle is read from the record, so the instance goes before the record returns to the
    // pool.
    DeleteInstance(model.m_hInstance);
    m_Pool.Release(&model);
}

void AttachedModels::DetachModel(const CClEnt* entity, int32_t id) {
    // This loop and those below may release the record they stand on, which the pool's iteration
    // has to allow.
    for (AttachedModel& model : m_Pool) {
        if (model.m_pEntity == entity && model.m_nId == id) Free(model);
    }
}

void AttachedModels::DetachEntity(const CClEnt* entity) {
    for (AttachedModel& model : m_Pool) {
        if (model.m_pEntity == entity) Free(model);
    }
}

void AttachedModels::UpdateAttachedModels() {
    for (AttachedModel& model : m_Pool) {
        const bool exists = PlaceAttachedModel(model);
        model.m_fAge = gm->pTimer->GetTime() - model.m_fStartTime;
        // An age equal to the lifetime still lives. In this form the test also frees a record
        // whose age is NaN.
        if (!(exists && model.m_fAge <= model.m_fLifetime)) Free(model);
    }
}

void AttachedModels::Clear() {
    for (AttachedModel& model : m_Pool) Free(model);
}

void AttachedModels::Archive(CMedia& archive) {
    if (archive.IsSaving()) return SaveRecords(archive, m_Pool, ArchiveModel);
    LoadRecords<AttachedModel>(archive, ArchiveModel, [this](AttachedModel& saved) {
        AttachedModel* model = saved.m_pEntity ? m_Pool.Take() : nullptr;
        // Without its entity or a free place, the loaded record is dropped, and its instance must
        // go too because no record would own it.
        if (!model) return DeleteInstance(saved.m_hInstance);
        *model = saved;
    });
}
