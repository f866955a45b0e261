# Sourced by the scenarios that need a real window: `await` and a virtual X server for it.

# await COMMAND...: runs the command until it succeeds, for a minute at most; then shows output.txt and fails.
await() {
    for _ in $(seq 600); do
        "$@" && return
        sleep 0.1
    done
    echo "gave up waiting for: $*"
    cat output.txt
    exit 1
}

# start_display WxH [Xvfb's options]: a virtual X server of that size for SDL, which the trap of the caller ends.
start_display() {
    local size=$1
    shift
    Xvfb -displayfd 3 -screen 0 "${size}x24" "$@" 3>display.txt 2>/dev/null &
    await test -s display.txt
    DISPLAY=":$(cat display.txt)"
    export DISPLAY SDL_VIDEODRIVER=x11
}
