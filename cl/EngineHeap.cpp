// The library's allocation operators, which all lead to the engine's allocator. The version script keeps them from the
// host. Every form that the standard library uses is replaced: one left out could be taken from another library, whose
// blocks would then come back through our delete.

#include <new>

#include "base/Memory.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineAllocator.h"

namespace __gnu_cxx {
void __freeres() noexcept;
}

namespace {

/// Kept apart from `gm`, since a static object may free a block while the library unloads. Only the allocator is sure
/// to be alive by then.
constinit IEngineAllocator* g_allocator = nullptr;

void* TryAllocate(std::size_t size, MemoryTag tag) noexcept {
    g_allocator = gm->pAllocator;
    // Even an empty block must have an address of its own.
    return g_allocator->Alloc(size > 0 ? size : 1, tag);
}

void* Allocate(std::size_t size, MemoryTag tag) {
    void* block = TryAllocate(size, tag);
    if (!block) throw std::bad_alloc();
    return block;
}

void Release(void* block) noexcept {
    if (block) g_allocator->Free(block);
}

/// The library's own copy of the C++ runtime reserves memory for exceptions as it loads, and gives it back only when
/// asked. Without this every unload would leak 71 KB.
[[gnu::destructor]] void ReleaseRuntimeReserve() {
    __gnu_cxx::__freeres();
}

}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size, MemoryTag::Untagged);
}

void* operator new[](std::size_t size) {
    return Allocate(size, MemoryTag::Untagged);
}

void* operator new(std::size_t size, MemoryTag tag) {
    return Allocate(size, tag);
}

void* operator new[](std::size_t size, MemoryTag tag) {
    return Allocate(size, tag);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return TryAllocate(size, MemoryTag::Untagged);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return TryAllocate(size, MemoryTag::Untagged);
}

void operator delete(void* block) noexcept {
    Release(block);
}

void operator delete[](void* block) noexcept {
    Release(block);
}

void operator delete(void* block, std::size_t) noexcept {
    Release(block);
}

void operator delete[](void* block, std::size_t) noexcept {
    Release(block);
}

void operator delete(void* block, MemoryTag) noexcept {
    Release(block);
}

void operator delete[](void* block, MemoryTag) noexcept {
    Release(block);
}

void operator delete(void* block, const std::nothrow_t&) noexcept {
    Release(block);
}

void operator delete[](void* block, const std::nothrow_t&) noexcept {
    Release(block);
}
