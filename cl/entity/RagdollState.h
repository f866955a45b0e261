#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "base/XQuat.h"
#include "base/XVec3.h"
#include "engine/RenderEntityRecord.h"

/// The pose of a limp body: a rotation for each of a set of model tags. It keeps the last two sets that the server
/// sent, and a table between the two that the scene draws.
class RagdollState {
public:
    /// The buffers of one incoming set of rotations.
    struct Incoming {
        std::span<XQuat> target;
        std::span<const XQuat> previous;  ///< For tags that the set leaves out. With the first set, `target` itself.
    };

    /// Starts again with that many tags, whose indices the caller fills in, and no rotations.
    std::span<RagdollTagRotation> AllocRagdoll(int32_t count);
    /// Forgets tags and rotations, and keeps the memory.
    void Reset();

    /// The caller fills the target and then calls EndRotations.
    Incoming BeginRotations();
    void EndRotations();
    /// Called once for each state of the entity, after its raw data has been read.
    void CountUpdate();
    /// Poses the table at `fraction` of the way to the newest set, or right at it. Only while that set is fresh.
    void ApplyRagdoll(bool interpolate, float fraction);

    int32_t GetCount() const { return m_Tags.count; }
    bool HasRotations() const { return m_eState != State::NoRotations; }
    const RagdollTags& GetTags() const { return m_Tags; }

    int32_t valid = 0;  ///< Whether the scene is to use the rotations.
    XVec3 root{};

private:
    enum class State : uint8_t { NoRotations, JustRead, Fresh, Stale };

    std::span<XQuat> Buffer(int index) { return {m_pBuffers[index].get(), static_cast<size_t>(GetCount())}; }

    std::unique_ptr<XQuat[]> m_pBuffers[2];
    std::unique_ptr<RagdollTagRotation[]> m_pTable;
    RagdollTags m_Tags;
    int32_t m_nCapacity = 0;
    int m_nNewest = 0;
    State m_eState = State::NoRotations;
};
