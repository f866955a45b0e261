#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "base/XBBox.h"
#include "base/XVec3.h"
#include "engine/Handles.h"
#include "engine/ISceneInstance.h"
#include "engine/RenderRecords.h"
#include "engine/TraceResult.h"

class XViewer;
struct RenderEntityRecord;

/// How the triangles of a sprite batch meet the picture.
enum class BatchMode : int32_t {
    Plain = 0,       ///< Blended as the texture says.
    Mark = 1,        ///< Lying on a surface.
    Distortion = 2,  ///< Waves and shock rings, which bend the picture behind them.
};

/// The state of the scene's effect sphere.
enum class SceneEffectMode : int32_t {
    Off = 0,
    Shield = 1,  ///< Seen from inside, in the colour that the HUD gives it.
    Sphere = 2,  ///< Seen from outside.
};

/// A pool of blood as a fan: the centre, then the 64 points of its rim.
struct BloodMarkRecord {
    static constexpr size_t kRimPoints = 64;

    MarkVertex vertices[1 + kRimPoints];
};
static_assert(sizeof(BloodMarkRecord) == 1560);

/// The engine's 3D scene: the level, the models in it and what the client adds for one frame. The y axis points up.
class IEngineScene {
public:
    // The frame.
    /// While it is not, a running game skips its frame.
    virtual bool IsSceneReady() = 0;
    virtual void BeginScene() = 0;
    virtual void RenderScene() = 0;
    /// Also sends off the batches collected so far.
    virtual void SetStage(RenderStage stage) = 0;
    /// Called with 3 and 0 once the frame's entities are in.
    virtual void SetFrameParams(int32_t first, int32_t second) = 0;
    /// Takes this frame's camera, and writes the view and the projection into its matrices 1 and 2.
    virtual void SetViewEntity(XViewer& viewer) = 0;
    /// Looks through the camera inside a model instead. The instance may be null.
    virtual void SetViewer(ISceneInstance* instance, const float* fieldOfView) = 0;

    // Instances. A handle is never used twice in a run, and unknown ones, kNoHandle among them, are accepted.
    /// A model that has failed to load gives a handle that GetInstance does not find.
    virtual InstanceHandle CreateInstance(ModelHandle model) = 0;
    /// Loads the model by its name as well.
    virtual InstanceHandle CreateAttachedInstance(const char* modelName) = 0;
    virtual void DeleteInstance(InstanceHandle instance) = 0;
    /// Null once the instance is gone.
    virtual ISceneInstance* GetInstance(InstanceHandle instance) = 0;

    // What lasts one frame.
    /// Returns the render handle.
    virtual int32_t AddEntity(const RenderEntityRecord& record) = 0;
    /// The model that was added under a render id, or null.
    virtual ISceneInstance* GetModel(int32_t renderId) = 0;
    /// The same by the handle that AddEntity returned.
    virtual ISceneInstance* GetRenderEntity(int32_t renderHandle) = 0;
    /// The record's seven floats come by value.
    virtual void AddLight(LightRecord light) = 0;
    /// Three vertices a triangle. See DrawBatch.
    virtual void DrawSpriteBatch(TextureHandle texture, int32_t vertexCount, const MarkVertex* vertices,
                                 int32_t reserved, const BatchMode* mode) = 0;
    /// Pools of blood that still grow.
    virtual void AddMarks(const BloodMarkRecord* marks, int32_t count) = 0;

    // The level.
    /// Pools of blood that have stopped growing, which the scene keeps from now on.
    virtual void AddMarkBatch(const BloodMarkRecord* marks, int32_t count) = 0;
    /// Pushes the particles around a point, except those of `source`. A zero direction means outwards.
    virtual void DisturbParticles(const XVec3& position, const XVec3& direction, float reach, float strength = 0.0f,
                                  ISceneInstance* source = nullptr) = 0;

    // Queries.
    /// Sweeps a box through the level, without its entities. See TraceLine and TraceSweep. The points and the box
    /// come by value: twelve floats after the result's address.
    virtual void TraceBox(TraceResult* result, XVec3 start, XVec3 end, XBBox box, TraceMask mask,
                          int32_t reserved = 0) = 0;
    /// Whether a ray meets a triangle: at start + t * ray, which is (u, v) within the triangle.
    virtual bool TraceMark(const XVec3& start, const XVec3& ray, const XVec3& a, const XVec3& b, const XVec3& c,
                           float* t, float* u, float* v) = 0;
    /// Fills an array of kMaxRooms with the rooms that the box touches, searching from a room, and returns the count.
    virtual int32_t CollectRooms(int32_t startRoom, const XBBox& box, int32_t* rooms) = 0;

    // The effect sphere. The four pointers are to the scene's own values, which the caller may overwrite.
    virtual SceneEffectMode GetEffectMode() = 0;
    /// The mode comes by address.
    virtual void SetEffectMode(const SceneEffectMode* mode) = 0;
    void SetEffectMode(SceneEffectMode mode) { SetEffectMode(&mode); }
    virtual XVec3* GetEffectCentre() = 0;
    virtual float* GetEffectRadiusA() = 0;
    virtual float* GetEffectRadiusB() = 0;
    virtual uint32_t* GetEffectColorSlot() = 0;

    // Slots 47, 59 and 60 are the engine's numbers; those before them hold their positions.
    virtual void Reserved28() {}
    virtual void Reserved29() {}
    virtual void Reserved30() {}
    virtual void Reserved31() {}
    virtual void Reserved32() {}
    virtual void Reserved33() {}
    virtual void Reserved34() {}
    virtual void Reserved35() {}
    virtual void Reserved36() {}
    virtual void Reserved37() {}
    virtual void Reserved38() {}
    virtual void Reserved39() {}
    virtual void Reserved40() {}
    virtual void Reserved41() {}
    virtual void Reserved42() {}
    virtual void Reserved43() {}
    virtual void Reserved44() {}
    virtual void Reserved45() {}
    virtual void Reserved46() {}
    /// Slot 47: drops the marks that the scene keeps.
    virtual void SceneOp47() = 0;
    virtual void Reserved48() {}
    virtual void Reserved49() {}
    virtual void Reserved50() {}
    virtual void Reserved51() {}
    virtual void Reserved52() {}
    virtual void Reserved53() {}
    virtual void Reserved54() {}
    virtual void Reserved55() {}
    virtual void Reserved56() {}
    virtual void Reserved57() {}
    virtual void Reserved58() {}
    /// Slot 59: shows or hides an object of the level. The flag is passed by address.
    virtual void SceneOp59(const char* name, const bool* visible) = 0;
    /// Slot 60: lights a room or puts its light out.
    virtual void SceneOp60(int32_t room, bool lit) = 0;

    /// What a ray meets in the level.
    TraceResult TraceLine(const XVec3& start, const XVec3& end, TraceMask mask) {
        return TraceSweep(start, end, XBBox{}, mask);
    }

    /// What a moving box meets in the level.
    TraceResult TraceSweep(const XVec3& start, const XVec3& end, const XBBox& box, TraceMask mask) {
        TraceResult result;
        TraceBox(&result, start, end, box, mask);
        return result;
    }

    void DrawBatch(TextureHandle texture, std::span<const MarkVertex> vertices, BatchMode mode) {
        DrawSpriteBatch(texture, static_cast<int32_t>(vertices.size()), vertices.data(), 0, &mode);
    }

    /// Turns the effect sphere on, as a shell between the two radii.
    void SetEffectSphere(SceneEffectMode mode, const XVec3& centre, float radiusA, float radiusB) {
        SetEffectMode(mode);
        *GetEffectRadiusA() = radiusA;
        *GetEffectRadiusB() = radiusB;
        *GetEffectCentre() = centre;
    }

protected:
    ~IEngineScene() = default;
};
