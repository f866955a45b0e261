#include "host/services/Allocator.h"

#include <cstdarg>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "base/Format.h"
#include "base/Math.h"
#include "base/Text.h"
#include "host/services/CallTrace.h"
#include "host/services/Log.h"

namespace host {
namespace {

/// What the statistics measure the use against. Nothing stops at it.
constexpr int32_t kMemoryBudget = 512 * 1048576;

/// Stands before each block.
struct alignas(16) BlockHeader {
    size_t size;
    Allocator::Account* account;
};

constexpr std::align_val_t kBlockAlignment{alignof(BlockHeader)};
/// The 64-bit heaps of the C libraries, on Linux and on Windows alike, give every block that alignment, so there the
/// block comes from the heap itself, without the aligned new's longer way through the C++ library, which start-up takes
/// for each of its some 40,000 blocks. A 32-bit heap may give less, whatever `max_align_t` says. Neither way goes
/// through the program's operator new, which a program may replace to count its own blocks.
constexpr bool kHeapAligns = sizeof(void*) == 8;

void* NewBlock(size_t size) {
    if constexpr (kHeapAligns) {
        return std::malloc(size);
    } else {
        return ::operator new(size, kBlockAlignment, std::nothrow);
    }
}

void DeleteBlock(void* block) {
    if constexpr (kHeapAligns) {
        std::free(block);
    } else {
        ::operator delete(block, kBlockAlignment);
    }
}

}  // namespace

void* Allocator::Alloc(size_t size, MemoryTag tag) {
    if (size > PTRDIFF_MAX) return nullptr;
    void* const memory = NewBlock(sizeof(BlockHeader) + size);
    if (!memory) return nullptr;
    Account& account = m_Accounts[tag];
    account.bytes += size;
    ++account.blocks;
    ++m_nAllocations;
    return new (memory) BlockHeader{size, &account} + 1;
}

void Allocator::Free(void* block) {
    if (!block) return;
    BlockHeader* header = static_cast<BlockHeader*>(block) - 1;
    header->account->bytes -= header->size;
    --header->account->blocks;
    DeleteBlock(header);
}

void Allocator::CreateTag(MemoryTag tag, size_t size, int32_t flags, const char* name) {
    m_Trace.Note("CreateTag", tag, size, flags, name);
    m_Accounts[tag].name = ViewOf(name);
}

void Allocator::ResetTag(MemoryTag tag) {
    m_Trace.Note("ResetTag", tag);
}

void Allocator::LogCheckpoint(const char* format, ...) {
    char label[256];
    va_list args;
    va_start(args, format);
    FormatV(label, format, args);
    va_end(args);
    m_Trace.Note("LogCheckpoint", label);
    m_Log.Write(LogChannel::Memory, Format("%s: %d bytes in use", label, GetUsedMemory()));
}

int32_t Allocator::GetUsedMemory() {
    size_t bytes = 0;
    for (const auto& [tag, account] : m_Accounts) bytes += account.bytes;
    return static_cast<int32_t>(Min<size_t>(bytes, INT32_MAX));
}

int32_t Allocator::GetTotalMemory() {
    return kMemoryBudget;
}

const char* Allocator::GetTagUsage(MemoryTag tag) {
    const Account& account = m_Accounts[tag];
    const std::string name = account.name.empty() ? Format("tag %d", tag) : account.name;
    m_UsageLine = Format("%s: %u bytes in %u blocks", name, account.bytes, account.blocks);
    return m_UsageLine.c_str();
}

}  // namespace host
