#!/usr/bin/env bash
# Runs the readers' fuzzers for longer than CI does, a few at a time: scripts/fuzz.sh [SECONDS] [NAME...]
# KAVLO_BUILD names another build folder than build/fuzz; a new one is configured with the fuzz preset.
# What a fuzzer finds lands in BUILD/tests/fuzz/findings/NAME/; a small case of it belongs in tests/fuzz/regressions/.
set -euo pipefail
source "$(dirname "$0")/common.sh"

seconds=${1:-600}
shift || true
if [[ -n ${KAVLO_BUILD:-} ]]; then
    folder=$(realpath -m "$KAVLO_BUILD")
    say "Building the fuzzers into $folder"
    [[ -f $folder/build.ninja ]] || (cd "$KAVLO_ROOT" && cmake --preset fuzz -B "$folder" --log-level=WARNING >/dev/null)
    cmake --build "$folder" --target kavlo_fuzzers
else
    build fuzz kavlo_fuzzers
    folder=$KAVLO_ROOT/build/fuzz
fi
cd "$folder/tests/fuzz"
here=$PWD
names=("$@")
if ((${#names[@]} == 0)); then
    for program in ../../bin/fuzz_*; do names+=("${program##*/fuzz_}"); done
fi

for name in "${names[@]}"; do
    mkdir -p "findings/$name"
    # The seeds that a fuzzer makes itself, as CTest has it do first.
    KAVLO_FUZZ_SEEDS=$here/seeds/$name "../../bin/fuzz_$name" -runs=0 >/dev/null 2>&1
    echo "../../bin/fuzz_$name -max_total_time=$seconds -timeout=10 -rss_limit_mb=2048 -print_final_stats=1" \
        "-artifact_prefix=$here/findings/$name/ $here/corpus/$name $here/seeds/$name $(ls -d $KAVLO_ROOT/tests/fuzz/regressions/$name 2>/dev/null)" \
        ">findings/$name/log 2>&1"
done | xargs -P 4 -I{} bash -c {}
grep -H -E 'stat::number_of_executed_units|ERROR|SUMMARY' findings/*/log || true
