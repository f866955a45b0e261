// The library's allocation operators, which all lead to the engine's allocator. The version script keeps them from the
// host.

#include "base/HeapOperators.h"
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

void Release(void* block) noexcept {
    if (block) g_allocator->Free(block);
}

/// The library's own copy of the C++ runtime reserves memory for exceptions as it loads, and gives it back only when
/// asked. Without this every unload would leak 71 KB.
[[gnu::destructor]] void ReleaseRuntimeReserve() {
    __gnu_cxx::__freeres();
}

}  // namespace

KAVLO_HEAP_OPERATORS(TryAllocate, Release);
