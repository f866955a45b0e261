#!/usr/bin/env bash
# Builds the module and starts the stand-in host with the sample game. The arguments go to the host.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

install_missing_packages
build release kavlo-host
say "Starting the host"
exec "$KAVLO_ROOT/build/release/bin/kavlo-host" "$@"
