#pragma once

#include <optional>
#include <span>

#include "base/XMatrix.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineScene.h"
#include "engine/ISceneInstance.h"

class CClEnt;

// An effect keeps the handles of its instances, and the scene may drop any of them at any time. Every function here
// accepts a handle whose instance is gone, or never was.

/// Null when the instance is gone. Inline, as the effects look up thousands a frame.
inline ISceneInstance* FindInstance(InstanceHandle handle) {
    return gm->pScene->GetInstance(handle);
}

InstanceHandle CreateInstance(ModelHandle model);
/// Creates an instance and places it.
InstanceHandle CreateInstance(ModelHandle model, const XVec3& position);
InstanceHandle CreateInstance(ModelHandle model, const XVec3& position, const XEuler& angles);

/// Deletes the instance and forgets the handle.
void DeleteInstance(InstanceHandle& handle);

/// Moves the instance, and returns it for further calls; null when it is gone. Without angles it keeps its own.
ISceneInstance* PlaceInstance(InstanceHandle handle, const XVec3& position);
ISceneInstance* PlaceInstance(InstanceHandle handle, const XVec3& position, const XEuler& angles);
ISceneInstance* PlaceInstance(InstanceHandle handle, const XMatrix& frame);

/// True while the instance exists and shows something.
bool IsRunning(InstanceHandle handle);
/// The same for an instance already looked up, or null.
bool IsRunning(ISceneInstance* instance);
/// Lets the instance's particles die out.
void StopEmitting(InstanceHandle handle);
/// How most effects end: `return StopAndIsRunning(handle)` keeps one until its last particle has died.
bool StopAndIsRunning(InstanceHandle handle);
/// The same for an instance already looked up, or null.
bool StopAndIsRunning(ISceneInstance* instance);
/// The same for several: each that exists is told to stop, and only then are they asked in turn whether one still runs.
bool StopAllAndAnyIsRunning(std::span<ISceneInstance* const> instances);

/// The model that an entity shows in this frame, or null.
ISceneInstance* FindEntityModel(const CClEnt& entity);

/// The same, found by the handle under which the entity was last added to the scene.
ISceneInstance* FindRenderEntity(const CClEnt& entity);

/// Takes points from an entity's own frame into the world.
XMatrix PlacementOf(const CClEnt& entity);

/// The place of a tag that the model has, by its index: rows 0 to 2 are its axes, row 3 its position.
XMatrix TagMatrixOf(ISceneInstance& model, int32_t tag, TagSpace space = TagSpace::World);
/// A tag's place in the world: rows 0 to 2 are its axes. None when the model is null or lacks the tag.
std::optional<XMatrix> FindTagMatrix(ISceneInstance* model, const char* tagName, TagSpace space = TagSpace::World);
std::optional<XMatrix> FindTagMatrix(const CClEnt& entity, const char* tagName);
/// By an index that came from an event or a saved game. None when the model is null or has no tag of that index.
std::optional<XMatrix> FindTagMatrixAt(ISceneInstance* model, int32_t tag);
std::optional<XMatrix> FindTagMatrixAt(const CClEnt& entity, int32_t tag);
