# run.sh's look for a display, in a copy of the scripts whose packages are all there, whose cmake only logs, and whose
# host only logs its arguments.
set -euo pipefail
source "$(dirname "$0")/harness.bash"

mkdir -p "$work/root/scripts" "$work/root/build/release/bin" "$work/bin"
cp "$root/run.sh" "$work/root/"
cp "$root/scripts/common.sh" "$root/scripts/packages.txt" "$work/root/scripts/"
fake() {
    printf '#!/bin/bash\n%s\n' "$2" >"$1"
    chmod +x "$1"
}
fake "$work/bin/dpkg-query" 'echo installed'
fake "$work/bin/cmake" 'echo "cmake $*" >>"$FAKE_CALLS"'
fake "$work/root/build/release/bin/kavlo-host" 'echo "host $*" >>"$FAKE_CALLS"'
printf '// host: --size 640x480 --headless\nhost_wait 20\n' >"$work/headless.cfg"
printf '// host: --size 640x480\nhost_wait 20\n' >"$work/windowed.cfg"
export FAKE_CALLS=$work/calls

# Each row: the display's variables, the arguments, and whether the host is built and started ("starts"), or the
# script stops before it installs or builds anything ("stops").
while IFS='|' read -r display arguments outcome; do
    words=($arguments)
    arguments=${words[*]}
    : >"$work/calls"
    status=0
    (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER $display PATH="$work/bin:$PATH" \
        bash root/run.sh $arguments) 2>"$work/said" || status=$?
    said=$(<"$work/said")
    calls=$(<"$work/calls")
    case="display '$display', arguments '$arguments'"
    if [[ $outcome == stops ]]; then
        ((status == 1)) || fail "$case: did not stop: $status"
        [[ -z $calls ]] || fail "$case: ran $calls"
        [[ $said == *"no display"* && $said == *"./run.sh --headless --script "* && $said == *"--help"* ]] ||
            fail "$case: did not say how to run without a display: $said"
    else
        ((status == 0)) || fail "$case: failed: $said"
        [[ $calls == *"host $arguments" ]] || fail "$case: ran $calls"
    fi
done <<'CASES'
|                                   |stops
|+cl_drawfps 1                      |stops
|--script windowed.cfg              |stops
|--headless                         |starts
|--script windowed.cfg --headless   |starts
|--script headless.cfg              |starts
|--help                             |starts
DISPLAY=:7|                         |starts
WAYLAND_DISPLAY=wayland-0|          |starts
SDL_VIDEODRIVER=offscreen|--size 640x480|starts
CASES
echo "passed"
