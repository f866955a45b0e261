#pragma once

#include <cstdarg>
#include <cstdint>

#include "base/XBBox.h"
#include "base/XEuler.h"
#include "base/XVec3.h"
#include "engine/Handles.h"
#include "engine/RenderFlags.h"

struct AnimChannelState;
struct ModelLinkBlock;
struct XMatrix;

inline constexpr int32_t kNoTag = -1;
/// Stands for the model itself where a tag index is asked for.
inline constexpr int32_t kModelRootTag = 1 << 24;
/// The mesh kind of a character's skin.
inline constexpr int32_t kCharacterSkinMesh = 0x11100;

enum class TagSpace : int32_t { World, Model };

enum class BoxSpace : int32_t { Model, World };

/// What SetAnimState does.
enum class AnimTarget : uint32_t { Channel0 = 0, ResetChannel0 = 0x1000, ResetChannel1 = 0x1001 };

/// The codes of ISceneInstance::Command. The typed calls beside it say what each one takes, and
/// CommandArgumentCount how many addresses follow the code.
enum class InstanceCommand : int32_t {
    AddDecal = 1,
    GetMarkOffset = 2,
    MakeHole = 3,
    Shatter = 4,
    StopEmitting = 5,
    IsRunning = 6,
    Advance = 7,
    SetFade = 8,
    SetEmissionFade = 9,
    SetEmitVolume = 10,
    SetEmitScale = 11,
    SetSpeedScale = 12,
    SetSize = 13,
};

/// How many addresses follow a command's code: none for a code that is not one of InstanceCommand's.
int CommandArgumentCount(InstanceCommand command);

/// The addresses that follow a command's code; those that it does not take are null.
struct CommandArguments {
    void* first = nullptr;
    void* second = nullptr;
    void* third = nullptr;
};

/// Takes the addresses of a command from the arguments after its code, as many as CommandArgumentCount says.
CommandArguments TakeCommandArguments(InstanceCommand command, va_list arguments);

/// The command texts that an animation has passed. They stay the instance's.
struct AnimCommandList {
    static constexpr int32_t kCapacity = 256;

    int32_t count = 0;
    const char* commands[kCapacity];
};

/// The set of animation commands that is meant for the client.
inline constexpr int32_t kClientAnimCommands = 1;

/// The engine's drawable form of an entity's marks. The entity holds the one reference.
class IMarkRenderObject {
public:
    virtual void AddRef() = 0;
    virtual void Release() = 0;

protected:
    ~IMarkRenderObject() = default;
};

/// A model in the scene: an instance that lives until it is deleted, or a model added for this frame. The scene owns
/// it, so the client keeps the handle and asks for the object before every use.
class ISceneInstance {
public:
    /// The path of the model's file.
    virtual const char* GetName() = 0;
    // The flags come back as a plain word: a record, even of one word, would come back through a hidden pointer.
    virtual uint32_t GetFlags() = 0;
    virtual void SetFlags(RenderFlags flags) = 0;
    /// The flags with which the model is drawn in this frame.
    virtual uint32_t GetModelFlags() = 0;
    /// Chooses the level of detail; -1 leaves it to the distance.
    virtual void SetMode(int32_t mode) = 0;

    // Placement. A null pointer leaves that part of the transform alone.
    virtual void SetTransform(const XVec3* position, const XEuler* angles, const XVec3* scale) = 0;
    virtual void GetTransform(XVec3* position, XEuler* angles, XVec3* scale) = 0;
    virtual const XBBox& GetWorldBox(BoxSpace space = BoxSpace::World) = 0;
    /// Places the model so that its own tag lies on the parent's.
    virtual void AttachTo(ISceneInstance* parent, const char* ownTag, const char* parentTag) = 0;
    virtual void SetLinkBlock(ModelLinkBlock* block) = 0;
    /// The particle system that comes with the model, or null.
    virtual ISceneInstance* GetAttachedSystem() = 0;

    // Tags and bones.
    /// kNoTag when the model has none of that name.
    virtual int32_t FindTag(const char* name) = 0;
    virtual int32_t GetTagCount() = 0;
    virtual const char* GetTagName(int32_t tag) = 0;
    /// Rows 0 to 2 are the tag's axes and row 3 is its position. kNoTag is accepted.
    virtual void GetTagMatrix(int32_t tag, XMatrix& matrix, TagSpace space = TagSpace::World) = 0;
    /// The name of the item that hangs in a slot, or null.
    virtual const char* GetItemInSlot(const char* slotName) = 0;

    // Animation.
    /// The state is null for the two resets.
    virtual void SetAnimState(const AnimChannelState* state, AnimTarget target) = 0;
    virtual bool HasAnimCommands(int32_t commandSet, int32_t anim) = 0;
    /// Lists the commands that lie between two normalised times of the animation.
    virtual void GetAnimCommands(int32_t commandSet, int32_t anim, float fromTime, float toTime,
                                 AnimCommandList& list) = 0;

    // The mesh, on which marks are laid.
    virtual int32_t GetMeshKind() = 0;
    /// Readies the three calls below. True when they give world positions (a posed skin), false for model space.
    virtual bool PrepareMesh(int32_t detail, int32_t part, int32_t* scratch) = 0;
    /// Three entries a triangle.
    virtual const int32_t* GetIndices() = 0;
    virtual int32_t GetIndexCount() = 0;
    /// Takes the address of an entry of GetIndices.
    virtual void GetVertex(XVec3& position, const int32_t* index) = 0;

    // Marks. Those added between BeginMarks and EndMarks replace the ones that the model had.
    /// Makes the render object when the caller has none yet.
    virtual void BeginMarks(IMarkRenderObject*& renderObject) = 0;
    /// One mark: the numbers of the mesh's triangles that it covers, and three (u, v) pairs for each of them. The
    /// texture, the colour and the count are passed by address.
    virtual void AddMarks(const TextureHandle* texture, const uint32_t* color, const int32_t* triangleCount,
                          const int32_t* triangles, const float* texCoords) = 0;
    virtual void EndMarks() = 0;
    virtual void ResetMarks() = 0;

    /// The untyped way to particle systems and glass: a code, then the addresses of its values. Its arguments vary, so
    /// it has the C convention with the object first, as the platform's compiler gives an operation with `...`. The
    /// client uses the typed calls below.
    virtual bool Command(InstanceCommand command, ...) = 0;

    /// Moves the instance and keeps its orientation.
    void Place(const XVec3& position) { SetTransform(&position, nullptr, nullptr); }
    void Place(const XVec3& position, const XEuler& angles) { SetTransform(&position, &angles, nullptr); }
    XEuler GetAngles();
    XVec3 GetTagPosition(int32_t tag);
    bool PrepareMesh();

    /// Lets the living particles die out.
    void StopEmitting() { Command(InstanceCommand::StopEmitting); }
    /// True while particles are emitted or alive.
    bool IsRunning() { return Command(InstanceCommand::IsRunning); }
    /// Emits that much time's worth of particles at the present transform.
    void Advance(float seconds) { Command(InstanceCommand::Advance, ArgumentOf(seconds)); }
    /// From 0, invisible, to 1.
    void SetFade(float factor) { Command(InstanceCommand::SetFade, ArgumentOf(factor)); }
    /// From 0, no new particles, to 1.
    void SetEmissionFade(float factor) { Command(InstanceCommand::SetEmissionFade, ArgumentOf(factor)); }
    /// The size of the volume in which particles are born.
    void SetEmitVolume(XVec3 size) { Command(InstanceCommand::SetEmitVolume, ArgumentOf(size)); }
    /// Stretches the particles' flight along each axis.
    void SetEmitScale(XVec3 scale) { Command(InstanceCommand::SetEmitScale, ArgumentOf(scale)); }
    void SetSpeedScale(float factor) { Command(InstanceCommand::SetSpeedScale, ArgumentOf(factor)); }
    /// Scales the whole system.
    void SetSize(float factor) { Command(InstanceCommand::SetSize, ArgumentOf(factor)); }

    /// How far the visible surface lies outside the one that traces hit.
    float GetMarkOffset();
    /// Puts a bullet hole into a pane of glass.
    void MakeHole(XVec3 point, XVec3 normal) {
        Command(InstanceCommand::MakeHole, ArgumentOf(point), ArgumentOf(normal));
    }
    /// Breaks a pane of glass.
    void Shatter(XVec3 point, XVec3 normal, XVec3 direction) {
        Command(InstanceCommand::Shatter, ArgumentOf(point), ArgumentOf(normal), ArgumentOf(direction));
    }

protected:
    ~ISceneInstance() = default;

    /// A value as Command takes it: its address, as the `void*` that the receiver reads.
    template <class T>
    static void* ArgumentOf(T& value) {
        return static_cast<void*>(&value);
    }
};
