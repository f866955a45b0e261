// The operators new and delete of the programs that make allocations fail (FailingHeap.h).

#include "tests/support/FailingHeap.h"

#include <cstdlib>

#include "base/HeapOperators.h"

namespace {

/// At most one failure is armed at a time; a count of -1 means that the size decides.
struct Refusal {
    bool armed = false;
    int remaining = 0;
    std::size_t minimumSize = 0;
    int refused = 0;
};

constinit Refusal g_refusal;

bool Refuses(std::size_t size) noexcept {
    if (!g_refusal.armed) return false;
    const bool refuse = g_refusal.remaining < 0 ? size >= g_refusal.minimumSize : g_refusal.remaining > 0;
    if (g_refusal.remaining > 0) --g_refusal.remaining;
    if (refuse) ++g_refusal.refused;
    return refuse;
}

void* TryAllocate(std::size_t size, MemoryTag) noexcept {
    if (Refuses(size)) return nullptr;
    // Even an empty block must have an address of its own.
    return std::malloc(size > 0 ? size : 1);
}

void Release(void* block) noexcept {
    std::free(block);
}

}  // namespace

HeapFailure::HeapFailure(int count, std::size_t bytes) {
    g_refusal = {.armed = true, .remaining = count, .minimumSize = bytes};
}

HeapFailure::~HeapFailure() {
    g_refusal = {};
}

int HeapFailure::Refused() const {
    return g_refusal.refused;
}

KAVLO_HEAP_OPERATORS(TryAllocate, Release);
