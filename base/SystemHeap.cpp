// The tagged operators of the host, the tools and the tests, where every tag is the system heap.

#include "base/Memory.h"

void* operator new(std::size_t size, MemoryTag) {
    return ::operator new(size);
}
void* operator new[](std::size_t size, MemoryTag) {
    return ::operator new[](size);
}

void operator delete(void* block, MemoryTag) noexcept {
    ::operator delete(block);
}
void operator delete[](void* block, MemoryTag) noexcept {
    ::operator delete[](block);
}
