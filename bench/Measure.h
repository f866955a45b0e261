#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "base/Memory.h"

// What the benchmarks measure of a run. Only the part of a run that is handed to `Measure` counts: callgrind collects
// inside KavloMeasuredRun alone, the clock is read around it, and the heap counts the blocks that
// it asks for. So a benchmark can prepare each run, as the engine would between two of the module's calls, unseen.

namespace bench {

/// The program's heap by tag: every allocation of the module and of the host, since both are linked in.
struct HeapTally {
    uint64_t measuredRuns = 0;
    uint64_t measuredAllocations = 0;
};

const HeapTally& GetHeapTally();

namespace detail {
/// Allocations count while it is set.
extern bool g_bMeasuring;
}  // namespace detail

/// While one lives, allocations are the host's and are not counted. Inline, since the scene's calls, which it stands
/// around, are many and mostly small.
class UncountedAllocations {
public:
    UncountedAllocations() : m_bWasMeasuring(std::exchange(detail::g_bMeasuring, false)) {}
    ~UncountedAllocations() { detail::g_bMeasuring = m_bWasMeasuring; }
    UncountedAllocations(const UncountedAllocations&) = delete;
    UncountedAllocations& operator=(const UncountedAllocations&) = delete;

private:
    bool m_bWasMeasuring;
};
/// The bytes held now under the tag.
int64_t GetTagBytes(MemoryTag tag);

namespace detail {
extern "C" void KavloMeasuredRun(void (*run)(void*), void* context);
}

/// Runs `run` once as the measured part of an iteration.
template <class Run>
void Measure(benchmark::State& state, Run&& run) {
    using Body = std::remove_reference_t<Run>;
    const auto start = std::chrono::steady_clock::now();
    detail::KavloMeasuredRun([](void* context) { (*static_cast<Body*>(context))(); }, &run);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

/// Counts what the benchmark's runs allocated since `before`; the benchmark must use manual time.
void ReportAllocations(benchmark::State& state, const HeapTally& before);

/// Each iteration runs `prepare` unmeasured and then `run` measured.
template <class Prepare, class Run>
void MeasureEach(benchmark::State& state, Prepare prepare, Run run) {
    const HeapTally before = GetHeapTally();
    for (auto _ : state) {
        prepare();
        Measure(state, run);
    }
    ReportAllocations(state, before);
}

template <class Run>
void MeasureEach(benchmark::State& state, Run run) {
    MeasureEach(
        state, [] {}, run);
}

}  // namespace bench
