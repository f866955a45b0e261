#!/usr/bin/env bash
# Builds the benchmark program in the release build and prints a line for each benchmark: its name, instructions per
# run (counted by callgrind, which repeats on a noisy machine), allocations per run and microseconds per run.
#   ./bench.sh [NAME ...]        all of them without names
# KAVLO_BUILD names another release build folder; KAVLO_RUNS is the number of runs that callgrind counts (3).
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

install_missing_packages run bench
if [[ -n ${KAVLO_BUILD:-} ]]; then
    cmake --build "$KAVLO_BUILD" --target kavlo-bench kavlo_client >&2
    folder=$KAVLO_BUILD
else
    build release kavlo-bench kavlo_client
    folder=$KAVLO_ROOT/build/release
fi
program=$folder/bin/kavlo-bench
runs=${KAVLO_RUNS:-3}

names=("$@")
if ((${#names[@]} == 0)); then
    mapfile -t names < <("$program" --benchmark_list_tests | sed "s:/manual_time$::")
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Each benchmark runs in a process of its own: the module starts once in a process.
for name in "${names[@]}"; do
    KAVLO_RUNS=$runs valgrind --tool=callgrind --collect-atstart=no \
        --callgrind-out-file="$scratch/callgrind" "$program" --benchmark_filter="^$name/" >"$scratch/log" 2>&1 ||
        { cat "$scratch/log" >&2; exit 1; }
    total=$(awk '/^(summary|totals):/ { print $2; exit }' "$scratch/callgrind")

    "$program" --benchmark_filter="^$name/" --benchmark_format=json >"$scratch/json" 2>"$scratch/log" ||
        { cat "$scratch/log" >&2; exit 1; }
    read -r skipped allocations microseconds < <(jq -r \
        '.benchmarks[0] | "\(.error_occurred // false) \(.allocations // 0) \(.real_time)"' "$scratch/json")
    if [[ $skipped == true ]]; then
        echo "$name skipped" >&2
        continue
    fi
    printf '%s %d %.1f %.1f\n' "$name" $((${total:-0} / runs)) "$allocations" "$microseconds"
done
