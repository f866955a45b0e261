# A real window on a virtual X server, with keys and mouse sent from outside, and then asked to close.
set -euo pipefail
host=$1
cd "$2"
trap 'kill $(jobs -p) 2>/dev/null || true' EXIT

source "$(dirname "${BASH_SOURCE[0]}")/../display.bash"
start_display 1280x800

# In a level, because the main menu would keep the button for itself.
"$host" --dir . --size 800x600 +host_map range +bind mouse2 "echo clicked" >output.txt </dev/null &
host_process=$!
await grep -q "Map range is loaded" output.txt
window=$(xdotool search --sync --name '^Kavlo$')
xdotool windowfocus --sync "$window" mousemove --window "$window" 400 300

xdotool click 3
await grep -qx clicked output.txt

xdotool key grave
sleep 1
xdotool type "echo Typed in a windoq"
xdotool key BackSpace w Return
await grep -qx "Typed in a window" output.txt

xdotool key F12
await test -s screenshots/shot0000.png

# There is no window manager here; SDL reports this signal with the same event as the close button.
kill -TERM "$host_process"
wait "$host_process"
grep -q "Client deinitialized" output.txt
