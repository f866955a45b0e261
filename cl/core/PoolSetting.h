#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/CVar.h"

/// A variable that sizes a pool when the pool is made, as `cl_maxeffects` sizes the effects' at each start of the
/// client. It may be any count of nodes that the memory which the process can still have holds; a negative one makes
/// none. A count that memory cannot hold would stop the client at every start, so it is refused: the console names the
/// variable, the count and the limit, and the variable keeps the value that it had, which is its default when the
/// count came with the settings or the command line.
class CPoolSetting {
public:
    /// Looks at the variable for a pool made now, of nodes that take `bytesPerNode` each.
    CPoolSetting(CVar& variable, size_t bytesPerNode);

    /// For the pool that is made now.
    int32_t Capacity() const { return m_nCapacity; }

    /// Refuses a count that was set since the last look and that memory could not hold at the next start, when the
    /// pool made now has given its memory back.
    void Watch();

private:
    /// The largest count that memory could hold, besides what it holds now and would give back.
    int32_t Limit(uint64_t freedBytes) const;
    void Refuse(int32_t count, int32_t limit, int32_t kept);

    CVar& m_Variable;
    size_t m_nBytesPerNode;
    int32_t m_nCapacity = 0;
    /// The count last taken, which a refused one gives way to.
    int32_t m_nTaken = 0;
};
