#!/usr/bin/env bash
# Builds the module and starts the stand-in host with the sample game. The arguments go to the host.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

host=$KAVLO_ROOT/build/release/bin/kavlo-host
# The options are the host's own: once it is built, they are shown without building again.
if [[ " $* " == *" --help "* && -x $host ]]; then
    exec "$host" --help
fi

install_missing_packages run
build release kavlo-host
say "Starting the host"
exec "$host" "$@"
