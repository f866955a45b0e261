#!/usr/bin/env bash
# Builds the module and starts the stand-in host with the sample game. The arguments go to the host.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

# opens_window ARGUMENT...: whether the host would open a window with these arguments. A script's "// host:" lines are
# arguments too.
opens_window() {
    local argument script=""
    while (($#)); do
        argument=$1
        shift
        case $argument in
            --headless | --help) return 1 ;;
            --script) script=${1:-} ;;
        esac
    done
    ! [[ -n $script && -f $script ]] || ! grep -q '^// host:.*--headless' "$script"
}

# The host would find out only after the packages and the build.
if opens_window "$@" && [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} && -z ${SDL_VIDEODRIVER:-} ]]; then
    say "There is no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set"
    say "Without one, the host runs a script of console commands (docs/HOST.md), and its screenshots still work:"
    printf '    ./run.sh --headless --script tests/scenarios/readme/game.cfg\n' >&2
    say "saves game.png into build/release/game/. ./run.sh --help lists the host's options."
    exit 1
fi

host=$KAVLO_ROOT/build/release/bin/kavlo-host
# The options are the host's own: once it is built, they are shown without building again.
if [[ " $* " == *" --help "* && -x $host ]]; then
    exec "$host" --help
fi

install_missing_packages run
build release kavlo-host
say "Starting the host"
exec "$host" "$@"
