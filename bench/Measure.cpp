// The program's operators new and delete, which count, and the function that callgrind collects in.

#include "bench/Measure.h"

#include <array>
#include <cstdlib>
#include <utility>

#include "base/HeapOperators.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

namespace bench {
namespace {

/// Stands before every block, so that delete knows its tag and size. Its size keeps the block's alignment.
struct alignas(std::max_align_t) BlockHead {
    std::size_t size;
    MemoryTag tag;
};

constexpr std::size_t kTagCount = 16;

constinit HeapTally g_tally;
constinit std::array<int64_t, kTagCount> g_tagBytes{};

std::size_t SlotOf(MemoryTag tag) {
    const auto slot = static_cast<std::size_t>(tag);
    return slot < kTagCount ? slot : static_cast<std::size_t>(MemoryTag::Untagged);
}

void* TryAllocate(std::size_t size, MemoryTag tag) noexcept {
    auto* head = static_cast<BlockHead*>(std::malloc(sizeof(BlockHead) + size));
    if (!head) return nullptr;
    *head = {.size = size, .tag = tag};
    g_tagBytes[SlotOf(tag)] += static_cast<int64_t>(size);
    if (detail::g_bMeasuring) ++g_tally.measuredAllocations;
    return head + 1;
}

void Release(void* block) noexcept {
    if (!block) return;
    BlockHead* head = static_cast<BlockHead*>(block) - 1;
    g_tagBytes[SlotOf(head->tag)] -= static_cast<int64_t>(head->size);
    std::free(head);
}

}  // namespace

const HeapTally& GetHeapTally() {
    return g_tally;
}

int64_t GetTagBytes(MemoryTag tag) {
    return g_tagBytes[SlotOf(tag)];
}

void ReportAllocations(benchmark::State& state, const HeapTally& before) {
    const uint64_t runs = g_tally.measuredRuns - before.measuredRuns;
    const double allocations = static_cast<double>(g_tally.measuredAllocations - before.measuredAllocations);
    state.counters["allocations"] = runs ? allocations / static_cast<double>(runs) : 0.0;
}

namespace detail {

constinit bool g_bMeasuring = false;

// Out of line and unmangled, so that a profile shows it by name. Callgrind collects between the two requests, which
// are no-ops elsewhere; they do not depend on its tracking of calls, which an unwinding can upset.
extern "C" [[gnu::noinline]] void KavloMeasuredRun(void (*run)(void*), void* context) {
    ++g_tally.measuredRuns;
    g_bMeasuring = true;
    CALLGRIND_TOGGLE_COLLECT;
    run(context);
    CALLGRIND_TOGGLE_COLLECT;
    g_bMeasuring = false;
}

}  // namespace detail
}  // namespace bench

KAVLO_HEAP_OPERATORS(bench::TryAllocate, bench::Release);
