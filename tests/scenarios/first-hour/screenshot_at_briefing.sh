# F12 at the briefing's "Press any key", in a window: the screenshot is the briefing as it is shown, and the briefing
# stays, since the screenshot key is the engine's and not the player's answer. Another key then ends it.
set -euo pipefail
host=$1
cd "$2"
trap 'kill $(jobs -p) 2>/dev/null || true' EXIT

source "$(dirname "${BASH_SOURCE[0]}")/../display.bash"
start_display 1280x800

cat >briefing.cfg <<'END'
map sample
host_wait 500
host_expect_text Press any key
host_key f12
host_wait 100
host_expect_text Press any key
host_shot shown.png
host_key space
host_wait 100
host_expect_no_text Press any key
END
"$host" --dir . --script briefing.cfg >output.txt </dev/null || { cat output.txt; exit 1; }

# The same frame, saved by the key and by the script.
cmp screenshots/shot0000.png shown.png
