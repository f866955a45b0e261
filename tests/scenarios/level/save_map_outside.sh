# A saved game whose head names a map outside the game's folder is refused with the head's file, and the level that
# runs stays as it was.
set -euo pipefail
host=$1
cd "$2"

cat >save.cfg <<'EOF'
host_map sample
save (one)
host_wait 100
host_expect_log Saved 'one'
EOF
"$host" --headless --dir . --script save.cfg >/dev/null </dev/null

# The head is the mark "Kavlo" and the map's name, each as a text of the archive: 10, 6, the length, 20 and the bytes.
text() { printf '\x0a\0\0\0\x06\0\0\0'"$(printf '\\x%02x' "${#1}")"'\0\0\0\x14\0\0\0%s' "$1"; }
{ text Kavlo; text ../../outside; } >saves/one.jsv

cat >load.cfg <<'EOF'
host_map sample
host_player origin=5000,0,0 health=5
load (one)
host_wait 100
host_expect_log saves/one.jsv: "../../outside" lies outside the game's folder and is not used
host_expect_no_log Loaded 'one'
host_report
host_expect_log entity 1 at 5000,0,0
EOF
exec "$host" --headless --dir . --script load.cfg </dev/null
