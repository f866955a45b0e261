# The first start writes each cursor's picture as a 32-bit BMP into "cursors"; a second start leaves the files alone.
set -euo pipefail
host=$1
cd "$2"

fail() {
    echo "$*"
    exit 1
}

printf '%s\n' 'cl_use_hwd_cursor 0' 'host_wait 100' >start.cfg
start() {
    timeout 120 "$host" --headless --dir . --script start.cfg </dev/null >>output.txt || fail "the host failed: $(cat output.txt)"
}

# word OFFSET BYTES: the little-endian number at OFFSET of the arrow's file.
bmp=cursors/arrow_il.bmp
word() {
    od -An -tu"$2" -j"$1" -N"$2" "$bmp" | tr -d ' '
}

start
for cursor in arrow_il size1_il size2_il size3_il size4_il move_il harrow wait_il busy_il; do
    [[ -s cursors/$cursor.bmp ]] || fail "no cursors/$cursor.bmp"
done

[[ $(head -c 2 "$bmp") == BM ]] || fail "$bmp does not begin with BM"
width=$(word 18 4) height=$(word 22 4)
pixels=$((width * height * 4))
size=$(stat -c %s "$bmp")
((width > 0 && height > 0)) || fail "$bmp is $width by $height"
for field in "2 4 $size" "10 4 58" "14 4 40" "26 2 1" "28 2 32" "30 4 0" "34 4 $pixels"; do
    read -r offset bytes expected <<<"$field"
    [[ $(word "$offset" "$bytes") == "$expected" ]] || fail "$bmp has $(word "$offset" "$bytes") at $offset, not $expected"
done
((size == 58 + pixels)) || fail "$bmp has $size bytes for $pixels bytes of pixels"

before=$(stat -c '%i %y' cursors/*.bmp)
start
[[ $(stat -c '%i %y' cursors/*.bmp) == "$before" ]] || fail "the second start rewrote the cursors' pictures"
