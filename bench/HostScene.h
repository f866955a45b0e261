#pragma once

#include "engine/IEngineScene.h"
#include "host/services/scene/Scene.h"

namespace bench {

/// Hands every call on to the stand-in host's scene, and keeps the blocks that the scene allocates for what it is given
/// (a model for each entity that a frame adds, instances, batches, marks) out of the count of the module's allocations.
/// Its instructions still count.
class HostScene final : public IEngineScene {
public:
    explicit HostScene(host::Scene& scene) : m_Scene(scene) {}

    bool IsSceneReady() override;
    void BeginScene() override;
    void RenderScene() override;
    void SetStage(RenderStage stage) override;
    void SetFrameParams(int32_t first, int32_t second) override;
    void SetViewEntity(XViewer& viewer) override;
    void SetViewer(ISceneInstance* instance, const float* fieldOfView) override;
    InstanceHandle CreateInstance(ModelHandle model) override;
    InstanceHandle CreateAttachedInstance(const char* modelName) override;
    void DeleteInstance(InstanceHandle instance) override;
    ISceneInstance* GetInstance(InstanceHandle instance) override;
    int32_t AddEntity(const RenderEntityRecord& record) override;
    ISceneInstance* GetModel(int32_t renderId) override;
    ISceneInstance* GetRenderEntity(int32_t renderHandle) override;
    void AddLight(LightRecord light) override;
    void DrawSpriteBatch(TextureHandle texture, int32_t vertexCount, const MarkVertex* vertices, int32_t reserved,
                         const BatchMode* mode) override;
    void AddMarks(const BloodMarkRecord* marks, int32_t count) override;
    void AddMarkBatch(const BloodMarkRecord* marks, int32_t count) override;
    void SceneOp47() override;
    void SceneOp59(const char* name, const bool* visible) override;
    void SceneOp60(int32_t room, bool lit) override;
    void DisturbParticles(const XVec3& position, const XVec3& direction, float reach, float strength,
                          ISceneInstance* source) override;
    void TraceBox(TraceResult* result, XVec3 start, XVec3 end, XBBox box, TraceMask mask, int32_t reserved) override;
    bool TraceMark(const XVec3& start, const XVec3& ray, const XVec3& a, const XVec3& b, const XVec3& c, float* t,
                   float* u, float* v) override;
    int32_t CollectRooms(int32_t startRoom, const XBBox& box, int32_t* rooms) override;
    SceneEffectMode GetEffectMode() override;
    void SetEffectMode(const SceneEffectMode* mode) override;
    XVec3* GetEffectCentre() override;
    float* GetEffectRadiusA() override;
    float* GetEffectRadiusB() override;
    uint32_t* GetEffectColorSlot() override;

private:
    /// The stand-in's own, whose calls so go to it directly.
    host::Scene& m_Scene;
};

}  // namespace bench
