/*
 * Checks a variable's count against the memory that can be had, once at construction and again on
 * each Watch. A refused count is replaced in the variable and a warning is printed. A count
 * accepted by Watch changes only m_nTaken, while the capacity stays that of the pools already
 * made.
 */
#include "cl/core/PoolSetting.h"

#include <algorithm>
#include <limits>

#include "engine/EngineInterface.h"
#include "engine/IEngineCvars.h"
#include "engine/Print.h"
#include "platform/Environment.h"

CPoolSetting::CPoolSetting(CVar& variable, size_t bytesPerNode, int32_t poolCount)
    : m_Variable(variable),
      m_nBytesPerNode(bytesPerNode),
      m_nBytesPerCount(uint64_t{bytesPerNode} * static_cast<uint32_t>(std::max(poolCount, 1))) {
    const int32_t count = m_Variable.intValue;
    const int32_t limit = Limit(0);
    if (count > limit) {
        gm->pCvars->Reset(m_Variable.name);
        Refuse(count, limit, m_Variable.intValue);
    }
    m_nTaken = m_Variable.intValue;
    // The value after a reset may be above the limit too.
    m_nCapacity = std::min(m_nTaken, limit);
}

void CPoolSetting::Watch(int32_t livePools) {
    const int32_t count = m_Variable.intValue;
    if (count == m_nTaken) return;
    const uint64_t nodes =
        uint64_t{static_cast<uint32_t>(std::max(m_nCapacity, 0))} * static_cast<uint32_t>(std::max(livePools, 0));
    const int32_t limit = Limit(nodes * m_nBytesPerNode);
    if (count <= limit) {
        m_nTaken = count;
        return;
    }
    // Putting the old count back makes the next Watch return early, so the warning is not
    // repeated.
    gm->pCvars->SetInt(m_Variable.name, m_nTaken);
    Refuse(count, limit, m_nTaken);
}

int32_t CPoolSetting::Limit(uint64_t freedBytes) const {
    // No block, nor all the pools together, may be larger than half the address space, which only a 32-bit process
    // meets.
    const uint64_t available = platform::AvailableMemory();
    // An available size of 0 sets no bound of its own.
    const uint64_t bytes = std::min<uint64_t>(available > 0 ? available + freedBytes : UINT64_MAX,
                                              std::numeric_limits<std::ptrdiff_t>::max());
    // With 1000000 bytes and 100 for each count the limit is 10000.
    return static_cast<int32_t>(std::min<uint64_t>(bytes / m_nBytesPerCount, INT32_MAX));
}

void CPoolSetting::Refuse(int32_t count, int32_t limit, int32_t kept) {
    PrintWarning("%s can't be %d: its limit is %d here, and it stays %d", m_Variable.name, count, limit, kept);
}
