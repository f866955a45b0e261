/*
 * Forwards the engine's scene calls to the host's scene and holds no state beyond the reference to
 * it. Calls that add, create or delete something first put an UncountedAllocations guard on the
 * stack. It clears the shared measuring flag, so that blocks allocated inside the scene stay out
 * of the tally, and puts the earlier value back on return. The other calls go straight through,
 * and a heap allocation made inside them during a measured run would be counted.
 */
#include "bench/HostScene.h"

#include "bench/Measure.h"

namespace bench {

bool HostScene::IsSceneReady() {
    return m_Scene.IsSceneReady();
}

void HostScene::BeginScene() {
    m_Scene.BeginScene();
}

void HostScene::RenderScene() {
    m_Scene.RenderScene();
}

void HostScene::SetStage(RenderStage stage) {
    m_Scene.SetStage(stage);
}

void HostScene::SetFrameParams(int32_t first, int32_t second) {
    m_Scene.SetFrameParams(first, second);
}

void HostScene::SetViewEntity(XViewer& viewer) {
    m_Scene.SetViewEntity(viewer);
}

void HostScene::SetViewer(ISceneInstance* instance, const float* fieldOfView) {
    m_Scene.SetViewer(instance, fieldOfView);
}

InstanceHandle HostScene::CreateInstance(ModelHandle model) {
    // The guard needs a name: an unnamed temporary would die at the end of this statement, before
    // the scene is called. It restores the value it found, so a call made outside a measured run
    // leaves the flag false, and one made inside sets it to true again.
    const UncountedAllocations uncounted;
    return m_Scene.CreateInstance(model);
}

InstanceHandle HostScene::CreateAttachedInstance(const char* modelName) {
    const UncountedAllocations uncounted;
    return m_Scene.CreateAttachedInstance(modelName);
}

void HostScene::DeleteInstance(InstanceHandle instance) {
    // Freeing never changes the allocation count, so the guard matters here only for blocks
    // requested while the instance is being deleted.
    const UncountedAllocations uncounted;
    m_Scene.DeleteInstance(instance);
}

ISceneInstance* HostScene::GetInstance(InstanceHandle instance) {
    return m_Scene.GetInstance(instance);
}

int32_t HostScene::AddEntity(const RenderEntityRecord& record) {
    const UncountedAllocations uncounted;
    return m_Scene.AddEntity(record);
}

ISceneInstance* HostScene::GetModel(int32_t renderId) {
    return m_Scene.GetModel(renderId);
}

ISceneInstance* HostScene::GetRenderEntity(int32_t renderHandle) {
    return m_Scene.GetRenderEntity(renderHandle);
}

void HostScene::AddLight(LightRecord light) {
    // The light arrives by value, so the caller's copy is made before the guard exists; the second
    // copy, for the scene's parameter, is made under it.
    const UncountedAllocations uncounted;
    m_Scene.AddLight(light);
}

void HostScene::DrawSpriteBatch(TextureHandle texture, int32_t vertexCount, const MarkVertex* vertices,
                                int32_t reserved, const BatchMode* mode) {
    // A batch that nothing records is passed over without the guard: the effects hand over thousands a frame.
    if (!m_Scene.IsRecording()) return;
    const UncountedAllocations uncounted;
    m_Scene.DrawSpriteBatch(texture, vertexCount, vertices, reserved, mode);
}

void HostScene::AddMarks(const BloodMarkRecord* marks, int32_t count) {
    const UncountedAllocations uncounted;
    m_Scene.AddMarks(marks, count);
}

void HostScene::AddMarkBatch(const BloodMarkRecord* marks, int32_t count) {
    const UncountedAllocations uncounted;
    m_Scene.AddMarkBatch(marks, count);
}

void HostScene::SceneOp47() {
    m_Scene.SceneOp47();
}

void HostScene::SceneOp59(const char* name, const bool* visible) {
    m_Scene.SceneOp59(name, visible);
}

void HostScene::SceneOp60(int32_t room, bool lit) {
    m_Scene.SceneOp60(room, lit);
}

void HostScene::DisturbParticles(const XVec3& position, const XVec3& direction, float reach, float strength,
                                 ISceneInstance* source) {
    m_Scene.DisturbParticles(position, direction, reach, strength, source);
}

void HostScene::TraceBox(TraceResult* result, XVec3 start, XVec3 end, XBBox box, TraceMask mask, int32_t reserved) {
    m_Scene.TraceBox(result, start, end, box, mask, reserved);
}

bool HostScene::TraceMark(const XVec3& start, const XVec3& ray, const XVec3& a, const XVec3& b, const XVec3& c,
                          float* t, float* u, float* v) {
    return m_Scene.TraceMark(start, ray, a, b, c, t, u, v);
}

int32_t HostScene::CollectRooms(int32_t startRoom, const XBBox& box, int32_t* rooms) {
    return m_Scene.CollectRooms(startRoom, box, rooms);
}

SceneEffectMode HostScene::GetEffectMode() {
    return m_Scene.GetEffectMode();
}

void HostScene::SetEffectMode(const SceneEffectMode* mode) {
    m_Scene.SetEffectMode(mode);
}

// The scene's pointer is passed on unchanged, so whatever a caller writes through it goes past
// this class. The same holds for the radius and colour getters below.
XVec3* HostScene::GetEffectCentre() {
    return m_Scene.GetEffectCentre();
}

float* HostScene::GetEffectRadiusA() {
    return m_Scene.GetEffectRadiusA();
}

float* HostScene::GetEffectRadiusB() {
    return m_Scene.GetEffectRadiusB();
}

uint32_t* HostScene::GetEffectColorSlot() {
    return m_Scene.GetEffectColorSlot();
}

}  // namespace bench
