// The operators new and delete of the programs that make allocations fail (FailingHeap.h).

#include "tests/support/FailingHeap.h"

#include <cstdlib>

#include "base/HeapOperators.h"

namespace {

/// At most one failure is armed at a time.
struct Refusal {
    bool armed = false;
    HeapFailure::Rule rule{};
    int remaining = 0;
    std::size_t minimumSize = 0;
    MemoryTag tag{};
    int refused = 0;
};

constinit Refusal g_refusal;

bool Refuses(std::size_t size, MemoryTag tag) noexcept {
    if (!g_refusal.armed) return false;
    bool refuse = false;
    switch (g_refusal.rule) {
        case HeapFailure::Rule::Next:
            refuse = g_refusal.remaining > 0;
            if (refuse) --g_refusal.remaining;
            break;
        case HeapFailure::Rule::FromSize:
            refuse = size >= g_refusal.minimumSize;
            break;
        case HeapFailure::Rule::OfTag:
            refuse = tag == g_refusal.tag;
            break;
    }
    if (refuse) ++g_refusal.refused;
    return refuse;
}

void* TryAllocate(std::size_t size, MemoryTag tag) noexcept {
    if (Refuses(size, tag)) return nullptr;
    // Even an empty block must have an address of its own.
    return std::malloc(size > 0 ? size : 1);
}

void Release(void* block) noexcept {
    std::free(block);
}

}  // namespace

HeapFailure::HeapFailure(Rule rule, int count, std::size_t bytes, MemoryTag tag) {
    g_refusal = {.armed = true, .rule = rule, .remaining = count, .minimumSize = bytes, .tag = tag};
}

HeapFailure::~HeapFailure() {
    g_refusal = {};
}

int HeapFailure::Refused() const {
    return g_refusal.refused;
}

KAVLO_HEAP_OPERATORS(TryAllocate, Release);
