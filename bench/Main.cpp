// kavlo-bench: the module's frames, its start and its saves. ./bench.sh runs each in a process of its own, under
// callgrind and without it; see docs/PERFORMANCE.md.

#include <cstdlib>

#include "bench/Benchmarks.h"

namespace {

struct Entry {
    const char* name;
    void (*run)(benchmark::State&);
};

// start_up comes first, since it needs a process in which the linked-in module has not started.
constexpr Entry kBenchmarks[] = {
    {"start_up", bench::StartUp},
    {"game_frame", bench::GameFrame},
    {"game_frame_quarter", bench::GameFrameQuarter},
    {"weather_frame", bench::WeatherFrame},
    {"menu_frame", bench::MenuFrame},
    {"toolkit_frame", bench::ToolkitFrame},
    {"list_frame_1k", bench::ListFrame1k},
    {"list_frame", bench::ListFrame},
    {"list_frame_100k", bench::ListFrame100k},
    {"destroy_list_10k", bench::DestroyList10k},
    {"destroy_list_100k", bench::DestroyList100k},
    {"save", bench::Save},
    {"restore", bench::Restore},
#if KAVLO_BENCH_IMGUI
    {"imgui_toolkit_frame", bench::ImGuiToolkitFrame},
    {"imgui_list_frame", bench::ImGuiListFrame},
    {"imgui_clipped_list_frame", bench::ImGuiClippedListFrame},
#endif
};

}  // namespace

int main(int argc, char** argv) {
    // Under callgrind a fixed number of runs, so that the count can be divided by it.
    const char* runs = std::getenv("KAVLO_RUNS");
    for (const Entry& entry : kBenchmarks) {
        auto* benchmark = benchmark::RegisterBenchmark(entry.name, entry.run);
        benchmark->UseManualTime()->Unit(benchmark::kMicrosecond);
        if (runs) benchmark->Iterations(std::atoi(runs));
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
