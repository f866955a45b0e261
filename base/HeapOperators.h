#pragma once

// The allocation operators of a heap of one's own: the module's engine heap (cl/EngineHeap.cpp), the benchmarks'
// counting one (bench/Measure.cpp) and the failing one of some test programs (tests/support/FailingHeap.cpp). Every
// form that the standard library uses is replaced: one left out could be taken from another library, whose blocks would
// then come back through our delete. The operators are defined only where the file that makes the heap uses the macro,
// so nothing here enters the layers that the module and the programs share.

#include <cstddef>
#include <new>

#include "base/Memory.h"

/// What operator new does with a heap that answers null: it throws.
template <auto tryAllocate>
void* AllocateOrThrow(std::size_t size, MemoryTag tag) {
    void* block = tryAllocate(size, tag);
    if (!block) throw std::bad_alloc();
    return block;
}

/// Defines every form of new and delete over `void* tryAllocate(std::size_t, MemoryTag) noexcept`, which answers null
/// when the heap has no room, and `void release(void*) noexcept`, which takes null too. Stands at global scope.
#define KAVLO_HEAP_OPERATORS(tryAllocate, release)                            \
    static_assert(noexcept(tryAllocate(std::size_t{}, MemoryTag::Untagged))); \
    void* operator new(std::size_t size) {                                    \
        return AllocateOrThrow<tryAllocate>(size, MemoryTag::Untagged);       \
    }                                                                         \
    void* operator new[](std::size_t size) {                                  \
        return AllocateOrThrow<tryAllocate>(size, MemoryTag::Untagged);       \
    }                                                                         \
    void* operator new(std::size_t size, MemoryTag tag) {                     \
        return AllocateOrThrow<tryAllocate>(size, tag);                       \
    }                                                                         \
    void* operator new[](std::size_t size, MemoryTag tag) {                   \
        return AllocateOrThrow<tryAllocate>(size, tag);                       \
    }                                                                         \
    void* operator new(std::size_t size, const std::nothrow_t&) noexcept {    \
        return tryAllocate(size, MemoryTag::Untagged);                        \
    }                                                                         \
    void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {  \
        return tryAllocate(size, MemoryTag::Untagged);                        \
    }                                                                         \
    void operator delete(void* block) noexcept {                              \
        release(block);                                                       \
    }                                                                         \
    void operator delete[](void* block) noexcept {                            \
        release(block);                                                       \
    }                                                                         \
    void operator delete(void* block, std::size_t) noexcept {                 \
        release(block);                                                       \
    }                                                                         \
    void operator delete[](void* block, std::size_t) noexcept {               \
        release(block);                                                       \
    }                                                                         \
    void operator delete(void* block, MemoryTag) noexcept {                   \
        release(block);                                                       \
    }                                                                         \
    void operator delete[](void* block, MemoryTag) noexcept {                 \
        release(block);                                                       \
    }                                                                         \
    void operator delete(void* block, const std::nothrow_t&) noexcept {       \
        release(block);                                                       \
    }                                                                         \
    void operator delete[](void* block, const std::nothrow_t&) noexcept {     \
        release(block);                                                       \
    }                                                                         \
    static_assert(noexcept(release(nullptr)))
