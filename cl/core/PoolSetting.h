#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/CVar.h"

/// A variable that sizes a pool when the pool is made, as `cl_maxeffects` sizes the effects' at each start of the
/// client, or each of many pools, as `cl_maxentitymarks` sizes the marks' pool of every entity that holds marks. It may
/// be any count of nodes that the memory which the process can still have holds, for all of those pools at once; a
/// negative one makes none. A count that memory cannot hold would stop the client at every start, so it is refused: the
/// console names the variable, the count and the limit, and the variable keeps the value that it had, which is its
/// default when the count came with the settings or the command line.
class CPoolSetting {
public:
    /// Looks at the variable for a pool made now, of nodes that take `bytesPerNode` each, and of which as many as
    /// `poolCount` may come to live at once.
    CPoolSetting(CVar& variable, size_t bytesPerNode, int32_t poolCount = 1);

    /// For the pool that is made now.
    int32_t Capacity() const { return m_nCapacity; }

    /// Refuses a count that was set since the last look and that memory could not hold at the next start, when the
    /// `livePools` pools of the capacity made now have given their memory back.
    void Watch(int32_t livePools = 1);

private:
    /// The largest count that memory could hold, besides what it holds now and would give back.
    int32_t Limit(uint64_t freedBytes) const;
    void Refuse(int32_t count, int32_t limit, int32_t kept);

    CVar& m_Variable;
    uint64_t m_nBytesPerNode;
    /// What a count of one takes in all the pools that it may size at once.
    uint64_t m_nBytesPerCount;
    int32_t m_nCapacity = 0;
    /// The count last taken, which a refused one gives way to.
    int32_t m_nTaken = 0;
};
