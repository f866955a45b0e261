# tests/scenarios/run with a host that leaves game files, touched and untouched, and files of its own in the folder.
set -euo pipefail
source "$(dirname "$0")/harness.bash"

# The host's untouched copies bear the date 2000-01-01; a file that the run changes or writes bears its own.
cat >"$work/host" <<'HOST'
#!/bin/bash
folder=$3
mkdir -p "$folder/areas/sample" "$folder/font" "$folder/screenshots"
for file in areas/sample/level.txt areas/sample/entities.txt font/menu.jfn; do
    echo game >"$folder/$file"
    touch -d @946684800 "$folder/$file"
done
echo edited >>"$folder/areas/sample/entities.txt"
echo picture >"$folder/screenshots/shot0000.png"
exit 3
HOST
chmod +x "$work/host"
mkdir -p "$work/scenario"
echo "own" >"$work/scenario/rules.txt"
echo "host_wait 20" >"$work/scenario.cfg"

status=0
bash "$root/tests/scenarios/run" "$work/host" "$work/scenario.cfg" "$work/folder" || status=$?
((status == 3)) || fail "the host's status was not passed on: $status"
left=$(cd "$work/folder" && find . -type f | sort | tr '\n' ' ')
[[ $left == "./areas/sample/entities.txt ./rules.txt ./screenshots/shot0000.png " ]] || fail "left: $left"
[[ ! -e $work/folder/font ]] || fail "a folder of untouched copies stayed"
echo "passed"
