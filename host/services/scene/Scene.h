#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EntityState.h"
#include "engine/IEngineScene.h"
#include "engine/RenderEntityRecord.h"
#include "engine/XViewer.h"
#include "host/services/Renderer.h"
#include "host/services/scene/Instance.h"
#include "host/services/scene/InstanceIndex.h"
#include "host/services/scene/Level.h"

namespace host {

class Services;

/// One call of DrawSpriteBatch.
struct Batch : Mark {
    BatchMode mode = BatchMode::Plain;
};

/// What the client has added in a frame, each kind in the order of the calls.
struct SceneFrame {
    std::vector<RenderEntityRecord> entities;
    std::vector<LightRecord> lights;
    std::vector<Batch> batches;
    std::vector<BloodMarkRecord> growingPools;
    bool rendered = false;  ///< RenderScene was called.
};

struct EffectSphere {
    SceneEffectMode mode = SceneEffectMode::Off;
    XVec3 centre;
    float radiusA = 0.0f;
    float radiusB = 0.0f;
    uint32_t color = 0;
};

/// The level, the instances that live in it and what the client adds for a frame. It draws nothing itself.
class Scene final : public IEngineScene {
public:
    /// Far above the handles of models, since AddEntity is given either kind.
    static constexpr InstanceHandle kFirstInstance = 0x10000;

    /// Whether a handle is one that the client's instances are given, and so one that a saved game may name.
    static bool IsClientsHandle(InstanceHandle handle) {
        return handle >= kFirstInstance && handle < kStaticInstanceBit;
    }

    explicit Scene(Services& services);

    /// Lets all particles live on.
    void Advance(float seconds);
    /// The frame's models can still be found until the next frame begins, for the events that arrive in between.
    void EndFrame();
    /// Forgets the level and all that is in it. The handles of its instances stay unknown for good.
    void Clear();

    /// The stand-in for a path. A test may change it; its instances follow.
    Model& ObtainModel(std::string_view path);
    /// Makes an entity's instance: one that is drawn when it is added, or one that is part of the level.
    Instance& CreateEntityInstance(std::string_view modelPath, bool isStatic = false);
    /// Makes this model fail to load.
    void RefuseModel(std::string_view path);
    /// Makes again an instance of the client's that a saved game holds, under its old handle. Null when that handle
    /// is in use or the model fails to load.
    Instance* RestoreInstance(std::string_view modelPath, InstanceHandle handle);
    /// Gives out neither this handle of the client's nor any below it from now on, so that the handles in a saved
    /// game from an earlier run stay those of its own instances.
    void ReserveHandle(InstanceHandle handle);

    /// Oldest first.
    const std::map<InstanceHandle, Instance>& GetInstances() const { return m_Instances; }
    /// The living instances whose model's path holds this text.
    std::vector<Instance*> FindInstances(std::string_view pathPart = {});
    size_t CountInstances(std::string_view pathPart = {}) { return FindInstances(pathPart).size(); }
    /// The models of the frame, in the order of their render ids.
    std::vector<const Instance*> GetFrameModels() const;
    /// The camera of the frame, with its matrices.
    const XViewer& GetViewer() const { return m_Viewer; }
    /// False until the client has given the level a camera.
    bool HasViewer() const { return m_bHasViewer; }
    /// The projection of the first-person weapon.
    XMatrix GetWeaponProjection() const;

    bool IsSceneReady() override { return ready; }
    void BeginScene() override;
    void RenderScene() override;
    void SetStage(RenderStage stage) override;
    void SetFrameParams(int32_t first, int32_t second) override;
    void SetViewEntity(XViewer& viewer) override;
    void SetViewer(ISceneInstance* instance, const float* fieldOfView) override;

    InstanceHandle CreateInstance(ModelHandle model) override;
    InstanceHandle CreateAttachedInstance(const char* modelName) override;
    void DeleteInstance(InstanceHandle instance) override;
    /// Inline, for the thousands of look-ups of a frame's effects.
    Instance* GetInstance(InstanceHandle instance) override { return m_InstanceIndex.Find(instance); }

    int32_t AddEntity(const RenderEntityRecord& record) override;
    Instance* GetModel(int32_t renderId) override;
    Instance* GetRenderEntity(int32_t renderHandle) override { return GetModel(renderHandle); }
    void AddLight(LightRecord light) override;
    /// Whether the renderer records this frame: only a recorded frame keeps its batches.
    bool IsRecording() const { return m_Renderer.recording; }
    /// Inline, as the effects hand over thousands of batches a frame, which mostly nothing records.
    void DrawSpriteBatch(TextureHandle texture, int32_t vertexCount, const MarkVertex* vertices, int32_t /*reserved*/,
                         const BatchMode* mode) override {
        if (IsRecording() && vertexCount > 0) RecordBatch(texture, vertexCount, vertices, mode);
    }
    void AddMarks(const BloodMarkRecord* marks, int32_t count) override;

    void AddMarkBatch(const BloodMarkRecord* marks, int32_t count) override;
    void SceneOp47() override;
    void SceneOp59(const char* name, const bool* visible) override;
    void SceneOp60(int32_t room, bool lit) override;
    void DisturbParticles(const XVec3& position, const XVec3& direction, float reach, float strength = 0.0f,
                          ISceneInstance* source = nullptr) override;

    void TraceBox(TraceResult* result, XVec3 start, XVec3 end, XBBox box, TraceMask mask,
                  int32_t reserved = 0) override;
    bool TraceMark(const XVec3& start, const XVec3& ray, const XVec3& a, const XVec3& b, const XVec3& c, float* t,
                   float* u, float* v) override;
    int32_t CollectRooms(int32_t startRoom, const XBBox& box, int32_t* rooms) override;

    SceneEffectMode GetEffectMode() override { return effectSphere.mode; }
    void SetEffectMode(const SceneEffectMode* mode) override { effectSphere.mode = *mode; }
    XVec3* GetEffectCentre() override { return &effectSphere.centre; }
    float* GetEffectRadiusA() override { return &effectSphere.radiusA; }
    float* GetEffectRadiusB() override { return &effectSphere.radiusB; }
    uint32_t* GetEffectColorSlot() override { return &effectSphere.color; }

    Level level;
    /// What was added since the renderer's last EndFrame, and what that ended. Empty while it is not recording.
    SceneFrame frame;
    SceneFrame lastFrame;
    /// The pools of blood that have stopped growing.
    std::vector<BloodMarkRecord> pools;
    EffectSphere effectSphere;
    bool ready = true;

private:
    /// A model that a frame added, which later frames that add the same render id make anew in the same memory.
    struct FrameModel {
        FrameModel(const Model& model, InstanceHandle handle, CallTrace& trace) : instance(model, handle, trace) {}
        Instance instance;
        uint32_t frame = 0;  ///< The last that added it.
    };

    using FrameModels = std::map<int32_t, FrameModel>;

    bool IsCurrent(const FrameModel& model) const { return model.frame == m_nModelFrame; }
    FrameModels::iterator FindFrameModel(int32_t renderId);
    Instance& AddInstance(std::string_view modelPath, InstanceHandle handle);
    void RecordBatch(TextureHandle texture, int32_t vertexCount, const MarkVertex* vertices, const BatchMode* mode);
    void DropStaleModels();
    Instance& MakeFrameModel(int32_t renderId, const Model& model, InstanceHandle handle, const HeldItems* heldItems);

    Services& m_Services;
    /// The services' renderer, which says whether a frame is recorded.
    const Renderer& m_Renderer;
    std::map<std::string, Model> m_Models;
    std::set<std::string> m_RefusedModels;
    std::map<InstanceHandle, Instance> m_Instances;
    /// The same instances by handle, for the client's many look-ups in a frame.
    InstanceIndex m_InstanceIndex;
    /// By render id, those of earlier frames as well.
    FrameModels m_FrameModels;
    /// The last that a frame made, or the end.
    FrameModels::iterator m_LastFrameModel = m_FrameModels.end();
    uint32_t m_nModelFrame = 0;
    InstanceHandle m_hNextInstance = kFirstInstance;
    XViewer m_Viewer;
    bool m_bHasViewer = false;
    bool m_bModelsStale = false;
};

}  // namespace host
