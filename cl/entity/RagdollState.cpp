/*
 * Two rotation buffers take turns: each incoming set overwrites the older one, and the newer one
 * stays as the start of the interpolation. A set passes through BeginRotations, EndRotations and
 * CountUpdate before ApplyRagdoll may write it into the table that m_Tags points to.
 */
#include "cl/entity/RagdollState.h"

#include <algorithm>

#include "base/Memory.h"

std::span<RagdollTagRotation> RagdollState::AllocRagdoll(int32_t count) {
    // Growth replaces all three arrays, so spans handed out earlier die with them; a smaller count
    // reuses the memory.
    if (count > m_nCapacity) {
        for (auto& buffer : m_pBuffers) buffer = MakeTaggedArray<XQuat>(MemoryTag::Client, count);
        m_pTable = MakeTaggedArray<RagdollTagRotation>(MemoryTag::Client, count);
        m_nCapacity = count;
    }
    m_Tags = {count, m_pTable.get()};
    m_eState = State::NoRotations;
    valid = 0;
    return {m_pTable.get(), static_cast<size_t>(count)};
}

void RagdollState::Reset() {
    m_Tags.count = 0;
    m_eState = State::NoRotations;
}

RagdollState::Incoming RagdollState::BeginRotations() {
    if (!HasRotations()) {
        m_nNewest = 0;
        return {Buffer(0), Buffer(0)};
    }
    // If buffer 0 is the newest, the index becomes 1: the set lands in buffer 1, and buffer 0 is
    // the previous one.
    m_nNewest ^= 1;
    return {Buffer(m_nNewest), Buffer(m_nNewest ^ 1)};
}

void RagdollState::EndRotations() {
    if (!HasRotations()) {
        // The first set is also the one before it, so that the interpolation starts without a jump.
        std::ranges::copy(Buffer(0), m_pBuffers[1].get());
        for (int32_t i = 0; i < GetCount(); ++i) m_pTable[i].rotation = m_pBuffers[0][i];
    }
    // This must come last, because the test above recognises the first set by the state that it
    // replaces.
    m_eState = State::JustRead;
    valid = 1;
}

void RagdollState::CountUpdate() {
    // The update that brings a set makes it Fresh; the next one without a set makes it Stale, and
    // the table then keeps its last pose.
    if (m_eState == State::JustRead) {
        m_eState = State::Fresh;
    } else if (m_eState == State::Fresh) {
        m_eState = State::Stale;
    }
}

void RagdollState::ApplyRagdoll(bool interpolate, float fraction) {
    if (m_eState != State::Fresh) return;
    const std::span<XQuat> older = Buffer(m_nNewest ^ 1);
    const std::span<XQuat> newest = Buffer(m_nNewest);
    for (int32_t i = 0; i < GetCount(); ++i) {
        m_pTable[i].rotation = interpolate ? XQuat::Slerp(older[i], newest[i], fraction) : newest[i];
    }
}
