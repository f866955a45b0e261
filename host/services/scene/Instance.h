#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/XMatrix.h"
#include "engine/AnimChannelState.h"
#include "engine/ISceneInstance.h"
#include "engine/RenderRecords.h"
#include "host/services/scene/HeldItems.h"
#include "host/services/scene/Model.h"

namespace host {

class CallTrace;

/// Triangles that share a texture, three vertices each.
struct Mark {
    TextureHandle texture = kNoHandle;
    std::vector<MarkVertex> vertices;
};

/// A command text that an animation passes at a normalised time.
struct AnimCommand {
    int32_t anim = 0;
    float time = 0.0f;
    std::string text;
};

/// A model in the scene. What the client has set is public, for the painter and for tests.
class Instance final : public ISceneInstance {
public:
    /// The model must outlive the instance.
    Instance(const Model& shape, InstanceHandle ownHandle, CallTrace& trace);

    /// Makes it what a new instance of its model and handle would be, in the memory that it has: a level's entities
    /// are made anew in every frame. With `held`, it holds those items rather than the ones that it would start with,
    /// as the model of an entity holds what the entity's instance holds.
    void Renew(const HeldItems* held = nullptr);
    /// Lets the particles live on.
    void Simulate(float seconds);
    /// From model space to the world.
    XMatrix GetPlacement() const;
    /// The same, for the particle system to ask when it needs it.
    ParticleSystem::Placement GetParticlePlacement() const;

    const char* GetName() override { return model.path.c_str(); }
    uint32_t GetFlags() override { return flags.Bits(); }
    void SetFlags(RenderFlags newFlags) override { flags = newFlags; }
    uint32_t GetModelFlags() override { return flags.Bits(); }
    void SetMode(int32_t mode) override { detail = mode; }

    /// Inline, as the scene places every entity's model and the particle systems move every frame.
    void SetTransform(const XVec3* newPosition, const XEuler* newAngles, const XVec3* newScale) override {
        if (newPosition) position = *newPosition;
        if (newAngles) angles = *newAngles;
        if (newScale) scale = *newScale;
    }
    void GetTransform(XVec3* outPosition, XEuler* outAngles, XVec3* outScale) override;
    const XBBox& GetWorldBox(BoxSpace space = BoxSpace::World) override;
    void AttachTo(ISceneInstance* parent, const char* ownTag, const char* parentTag) override;
    void SetLinkBlock(ModelLinkBlock* block) override { linkBlock = block; }
    Instance* GetAttachedSystem() override { return attachedSystem.get(); }

    int32_t FindTag(const char* name) override;
    int32_t GetTagCount() override { return static_cast<int32_t>(model.tags.size()); }
    const char* GetTagName(int32_t tag) override;
    void GetTagMatrix(int32_t tag, XMatrix& matrix, TagSpace space = TagSpace::World) override;
    const char* GetItemInSlot(const char* slotName) override;

    void SetAnimState(const AnimChannelState* state, AnimTarget target) override;
    bool HasAnimCommands(int32_t commandSet, int32_t anim) override;
    void GetAnimCommands(int32_t commandSet, int32_t anim, float fromTime, float toTime,
                         AnimCommandList& list) override;

    using ISceneInstance::PrepareMesh;
    int32_t GetMeshKind() override { return model.isCharacter ? kCharacterSkinMesh : 0; }
    bool PrepareMesh(int32_t, int32_t, int32_t*) override { return model.isCharacter; }
    const int32_t* GetIndices() override { return model.indices.data(); }
    int32_t GetIndexCount() override { return static_cast<int32_t>(model.indices.size()); }
    void GetVertex(XVec3& vertex, const int32_t* index) override;

    void BeginMarks(IMarkRenderObject*& renderObject) override;
    void AddMarks(const TextureHandle* texture, const uint32_t* color, const int32_t* triangleCount,
                  const int32_t* triangles, const float* texCoords) override;
    void EndMarks() override { marks = std::move(m_NewMarks); }
    void ResetMarks() override { marks.clear(); }

    bool Command(InstanceCommand command, ...) override;

    const Model& model;
    const InstanceHandle handle;
    XVec3 position;
    XEuler angles;
    XVec3 scale = kUnitScale;
    RenderFlags flags = kNewFlags;
    /// Seen only in the frames in which it is given to AddEntity, as the instance of an entity is.
    bool needsAdding = false;
    /// The first-person weapon or the hands.
    bool isInView = false;
    /// Made through CreateInstance. The client keeps such handles in its part of a saved game.
    bool isClients = false;
    int32_t detail = kDefaultDetail;
    AnimChannelState animation;
    std::vector<AnimCommand> animCommands;
    HeldItems items;
    const ModelLinkBlock* linkBlock = nullptr;
    /// In model space.
    std::vector<Mark> marks;
    std::optional<ParticleSystem> particles;
    std::unique_ptr<Instance> attachedSystem;
    float markOffset = 0.0f;

private:
    static constexpr XVec3 kUnitScale{1.0f, 1.0f, 1.0f};
    static constexpr RenderFlags kNewFlags = RenderFlag::Visible | RenderFlag::Active;
    static constexpr int32_t kDefaultDetail = -1;

    /// What an instance of its model starts with: a fresh particle system, and a character's glasses.
    void StartParticles();
    void GiveStartingItems();
    const Tag* TagAt(int32_t tag) const;
    /// Makes a hole at the point, or shatters the model.
    void Break(InstanceCommand command, const XVec3* point, const XVec3* direction);

    CallTrace& m_Trace;
    XBBox m_WorldBox;
    std::vector<Mark> m_NewMarks;
};

}  // namespace host
