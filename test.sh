#!/usr/bin/env bash
# Builds everything with the sanitizers and runs the tests. The arguments go to CTest: ./test.sh -L test_base
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

install_missing_packages run test
build dev
say "Running the tests"
cd "$KAVLO_ROOT"
exec ctest --preset dev --parallel "$(nproc)" "$@"
