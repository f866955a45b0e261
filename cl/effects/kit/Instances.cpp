/*
 * Gives effects access to the scene's instances, entity models and tags. Handles are looked up
 * anew on each call, and where the lookup finds nothing, the call does nothing or answers null or
 * false. IsRunning and StopAndIsRunning also take a pointer, so a caller with several things to do
 * can look the instance up once. The tag searches check their input and then share TagMatrixOf,
 * which checks nothing itself.
 */
#include "cl/effects/kit/Instances.h"

#include <algorithm>

#include "cl/entity/CClEnt.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineScene.h"

InstanceHandle CreateInstance(ModelHandle model) {
    return gm->pScene->CreateInstance(model);
}

InstanceHandle CreateInstance(ModelHandle model, const XVec3& position) {
    const InstanceHandle handle = CreateInstance(model);
    PlaceInstance(handle, position);
    return handle;
}

InstanceHandle CreateInstance(ModelHandle model, const XVec3& position, const XEuler& angles) {
    const InstanceHandle handle = CreateInstance(model);
    PlaceInstance(handle, position, angles);
    return handle;
}

void DeleteInstance(InstanceHandle& handle) {
    gm->pScene->DeleteInstance(handle);
    // Only the caller's variable is cleared; a copy of the handle kept elsewhere still holds the
    // old value.
    handle = kNoHandle;
}

ISceneInstance* PlaceInstance(InstanceHandle handle, const XVec3& position) {
    ISceneInstance* instance = FindInstance(handle);
    if (instance) instance->Place(position);
    return instance;
}

ISceneInstance* PlaceInstance(InstanceHandle handle, const XVec3& position, const XEuler& angles) {
    ISceneInstance* instance = FindInstance(handle);
    if (instance) instance->Place(position, angles);
    return instance;
}

ISceneInstance* PlaceInstance(InstanceHandle handle, const XMatrix& frame) {
    return PlaceInstance(handle, frame.GetTranslation(), XEuler::FromMatrix(frame));
}

bool IsRunning(InstanceHandle handle) {
    return IsRunning(FindInstance(handle));
}

bool IsRunning(ISceneInstance* instance) {
    return instance && instance->IsRunning();
}

void StopEmitting(InstanceHandle handle) {
    if (ISceneInstance* instance = FindInstance(handle)) instance->StopEmitting();
}

bool StopAndIsRunning(InstanceHandle handle) {
    return StopAndIsRunning(FindInstance(handle));
}

bool StopAndIsRunning(ISceneInstance* instance) {
    if (!instance) return false;
    // Emission has to stop before the question is asked, or an endless emitter could keep its
    // effect alive for good.
    instance->StopEmitting();
    return instance->IsRunning();
}

bool StopAllAndAnyIsRunning(std::span<ISceneInstance* const> instances) {
    for (ISceneInstance* instance : instances) {
        if (instance) instance->StopEmitting();
    }
    // any_of returns at the first instance that runs, so stopping them inside it would leave later
    // ones emitting. An empty span gives false.
    return std::ranges::any_of(instances, [](ISceneInstance* instance) { return instance && instance->IsRunning(); });
}

ISceneInstance* FindEntityModel(const CClEnt& entity) {
    return gm->pScene->GetModel(entity.GetNumber());
}

ISceneInstance* FindRenderEntity(const CClEnt& entity) {
    return entity.renderHandle != kNoHandle ? gm->pScene->GetRenderEntity(entity.renderHandle) : nullptr;
}

XMatrix PlacementOf(const CClEnt& entity) {
    return XMatrix::FromMatrix3(XMatrix3::FromEuler(entity.m_vAngles), entity.m_vOrigin);
}

XMatrix TagMatrixOf(ISceneInstance& model, int32_t tag, TagSpace space) {
    XMatrix matrix;
    model.GetTagMatrix(tag, matrix, space);
    return matrix;
}

std::optional<XMatrix> FindTagMatrix(ISceneInstance* model, const char* tagName, TagSpace space) {
    // A null model takes the same way out as an unknown name, so the dereference below is reached
    // only with a model.
    const int32_t tag = model ? model->FindTag(tagName) : kNoTag;
    if (tag == kNoTag) return std::nullopt;
    return TagMatrixOf(*model, tag, space);
}

std::optional<XMatrix> FindTagMatrix(const CClEnt& entity, const char* tagName) {
    return FindTagMatrix(FindEntityModel(entity), tagName);
}

std::optional<XMatrix> FindTagMatrixAt(ISceneInstance* model, int32_t tag) {
    // The index may be stale, so both ends are checked: with 3 tags, 0 to 2 pass, while -1 and 3
    // give none.
    if (!model || tag < 0 || tag >= model->GetTagCount()) return std::nullopt;
    return TagMatrixOf(*model, tag);
}

std::optional<XMatrix> FindTagMatrixAt(const CClEnt& entity, int32_t tag) {
    return FindTagMatrixAt(FindEntityModel(entity), tag);
}
