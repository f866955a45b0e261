/*
 * Hands out blocks of the system heap and books them by tag. Each block is preceded by a header
 * with its size and account, so Free needs no tag to correct the sums.
 */
#pragma once

#include <map>
#include <string>

#include "engine/IEngineAllocator.h"

namespace host {

class CallTrace;
class Log;

/// The system heap with an account for each tag.
class Allocator final : public IEngineAllocator {
public:
    struct Account {
        std::string name;
        // The sizes asked for, without the headers.
        size_t bytes = 0;
        size_t blocks = 0;
    };

    Allocator(Log& log, CallTrace& trace) : m_Log(log), m_Trace(trace) {}

    void* Alloc(size_t size, MemoryTag tag) override;
    void Free(void* block) override;
    void CreateTag(MemoryTag tag, size_t size, int32_t flags, const char* name) override;
    void ResetTag(MemoryTag tag) override;
    void LogCheckpoint(const char* format, ...) override;
    int32_t GetUsedMemory() override;
    int32_t GetTotalMemory() override;
    const char* GetTagUsage(MemoryTag tag) override;

    const Account& GetAccount(MemoryTag tag) { return m_Accounts[tag]; }
    const std::map<MemoryTag, Account>& GetAccounts() const { return m_Accounts; }
    /// How many blocks were ever handed out.
    size_t GetAllocationCount() const { return m_nAllocations; }

private:
    Log& m_Log;
    CallTrace& m_Trace;
    // Headers point into this map, whose entries stay put as it grows; erasing one would leave its
    // blocks' pointers dangling.
    std::map<MemoryTag, Account> m_Accounts;
    size_t m_nAllocations = 0;
    // Holds GetTagUsage's text, which the next call overwrites.
    std::string m_UsageLine;
};

}  // namespace host
