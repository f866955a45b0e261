#!/usr/bin/env bash
# Takes the README's pictures again: scripts/screenshots.sh [HOST]
# Each host script of tests/scenarios/readme/ saves one picture, which replaces its namesake in docs/images/. Without
# HOST, the release build's kavlo-host is built first.
set -euo pipefail
source "$(dirname "$0")/common.sh"

host=${1:-}
if [[ -z $host ]]; then
    install_missing_packages run
    build release kavlo-host
    host=$KAVLO_ROOT/build/release/bin/kavlo-host
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$KAVLO_ROOT/docs/images"

for script in "$KAVLO_ROOT"/tests/scenarios/readme/*.cfg; do
    name=$(basename "$script" .cfg)
    say "Taking $name.png"
    if ! "$KAVLO_ROOT/tests/scenarios/run" "$host" "$script" "$work/$name" >"$work/$name.log" 2>&1; then
        tail -n 20 "$work/$name.log" >&2
        exit 1
    fi
    cp "$work/$name/$name.png" "$KAVLO_ROOT/docs/images/$name.png"
done
ls -l "$KAVLO_ROOT"/docs/images/*.png >&2
