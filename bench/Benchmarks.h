/*
 * Declares the benchmark functions, each of which takes the library's State; the ImGui ones exist
 * only when KAVLO_BENCH_IMGUI is nonzero.
 */
#pragma once

#include <benchmark/benchmark.h>

// Each is one benchmark of the program; Main.cpp gives them their names.

namespace bench {

void StartUp(benchmark::State& state);
void GameFrame(benchmark::State& state);
// Runs the same code as GameFrame with 250 entities, 2048 effects and 64 marks instead of 1000,
// 8192 and 256.
void GameFrameQuarter(benchmark::State& state);
void WeatherFrame(benchmark::State& state);
void MenuFrame(benchmark::State& state);
void ToolkitFrame(benchmark::State& state);
void ListFrame(benchmark::State& state);
void ListFrame1k(benchmark::State& state);
void ListFrame100k(benchmark::State& state);
void DestroyList10k(benchmark::State& state);
void DestroyList100k(benchmark::State& state);
void Save(benchmark::State& state);
// Writes its own archive before measuring, so it does not need Save to have run first.
void Restore(benchmark::State& state);

#if KAVLO_BENCH_IMGUI
void ImGuiToolkitFrame(benchmark::State& state);
void ImGuiListFrame(benchmark::State& state);
void ImGuiClippedListFrame(benchmark::State& state);
#endif

}  // namespace bench
