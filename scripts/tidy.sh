#!/usr/bin/env bash
# Holds the sources to the checks of .clang-tidy, with the compile commands of a build: scripts/tidy.sh [BUILD_DIR]
# Also fails if headers include each other in a loop.
set -euo pipefail
source "$(dirname "$0")/common.sh"
cd "$KAVLO_ROOT"
build_dir=$(realpath "${1:-build/release}")

say "Looking for headers that include each other"
python3 scripts/include_cycles.py

say "Checking the sources with clang-tidy"
# Each batch's findings are printed at once, so that parallel batches do not mix their lines.
check_batch='output=$(clang-tidy-16 -p "$0" --quiet "$@" 2>&1) && status=0 || status=$?
grep -v -e "warnings\? generated\.$" -e "^$" <<<"$output" || true
exit $status'
python3 -c 'import json, sys; print("\0".join(entry["file"] for entry in json.load(open(sys.argv[1]))), end="")' \
    "$build_dir/compile_commands.json" |
    xargs -0 -n 2 -P "$(nproc)" bash -c "$check_batch" "$build_dir" || {
    say "clang-tidy has findings: mend them, or see .clang-tidy for why a check is chosen"
    exit 1
}
