# The video options in a window on a virtual X server of 1280x800, whose picture lands in a file, and a window too
# large for that display.
set -euo pipefail
host=$1
cd "$2"
trap 'kill $(jobs -p) 2>/dev/null || true' EXIT

source "$(dirname "${BASH_SOURCE[0]}")/../display.bash"
start_display 1280x800 -fbdir .

"$host" --dir . --script modes.cfg >output.txt </dev/null &
host_process=$!
await grep -qx grown output.txt

# X, Y, width and height of the window, which must lie on the display.
window=$(xdotool search --name '^Kavlo$')
eval "$(xdotool getwindowgeometry --shell "$window")"
echo "window at $X,$Y, $WIDTH x $HEIGHT"
[[ $WIDTH == 1280 && $HEIGHT == 800 && $X -ge 0 && $Y -ge 0 ]]
(( X + WIDTH <= 1280 && Y + HEIGHT <= 800 ))
# The display at that moment, as an XWD picture.
cp Xvfb_screen0 display.xwd

wait "$host_process"

# A window that starts larger than the display keeps its top left corner on it.
"$host" --dir . --size 1600x900 +echo started >output.txt </dev/null &
host_process=$!
await grep -qx started output.txt
window=$(xdotool search --sync --name '^Kavlo$')
eval "$(xdotool getwindowgeometry --shell "$window")"
echo "window at $X,$Y, $WIDTH x $HEIGHT"
[[ $X == 0 && $Y == 0 ]]
kill -TERM "$host_process"
wait "$host_process"
