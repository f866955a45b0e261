#!/usr/bin/env bash
# Times frames of the sample level in a real window on a virtual display, as a player's window draws them.
# usage: scripts/frame_rate.sh [FRAMES] [host options...], such as: scripts/frame_rate.sh 500 --quality full
set -euo pipefail
source "$(dirname "$0")/common.sh"
frames=${1:-500}
shift || true
host=${KAVLO_BUILD:-$KAVLO_ROOT/build/release}/bin/kavlo-host
[[ -x $host ]] || { say "Build the host first: cmake --build --preset release --target kavlo-host"; exit 1; }

work=$(mktemp -d)
trap 'kill "$display" 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
Xvfb -displayfd 3 -screen 0 1280x1024x24 3>display.txt 2>/dev/null &
display=$!
until [[ -s display.txt ]]; do sleep 0.1; done
export DISPLAY=":$(cat display.txt)" SDL_VIDEODRIVER=x11

# The same start twice, once without the frames to time, so that loading and start-up cancel out.
# Prints the microseconds that a run took.
play() {
    local count=$1
    shift
    printf 'host_map sample\nhost_wait 2000\nhost_wait %d\n' $((count * 20)) >run.cfg
    local start=${EPOCHREALTIME/./}
    "$host" --dir . --size 1024x768 "$@" --script run.cfg >output.txt 2>&1
    echo $((${EPOCHREALTIME/./} - start))
}
bare=$(play 0 "$@")
timed=$(play "$frames" "$@")
took=$((timed - bare))
grep -m1 '^OpenGL' output.txt
printf '%d frames in %d.%02d s: %d.%d frames a second\n' "$frames" $((took / 1000000)) $((took % 1000000 / 10000)) \
    $((frames * 1000000 / took)) $((frames * 10000000 / took % 10))
