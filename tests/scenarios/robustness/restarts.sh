# Round after round of stopping the client in the middle of things, in a level with tools open and a save under way,
# and starting it again: after each start it holds of the host what it did after the first, and the process's memory
# stays within a few percent of what it was then.
set -euo pipefail
host=$1
source "$(dirname "$0")/rounds.bash"
cd "$2"
rounds=${KAVLO_RESTART_ROUNDS:-20}

{
    for round in $(seq "$rounds"); do
        echo "host_map sample"
        echo "host_wait 300"
        echo "cl_show_ui_editor 1"
        echo "propent"
        echo "lua_debugger"
        echo "togglemenu"
        echo "host_wait 100"
        echo "save restarts"
        echo "host_restart"
        echo "host_held"
        echo "host_memory"
    done
} >rounds.cfg

run_rounds "$host" "$rounds"
expect_held_as 1 start

sed -n 's/^memory: resident=\([0-9]*\) KB .*$/\1/p' log.txt >memory.txt
read -r firstMemory < memory.txt
lastMemory=$(tail -1 memory.txt)
echo "$rounds starts, each holding: $(sed -n 1p held.txt); the process from $firstMemory KB to $lastMemory KB"
# A few percent for what the system heap keeps back. The sanitizer keeps freed memory from reuse for a while, so
# there the process is not held to it. ldd's whole list is read first: with pipefail, a grep that stops at its first
# match could end ldd by a broken pipe and so make the pipe fail.
libraries=$(ldd "$host")
if [[ $libraries != *libasan* ]] && ((lastMemory > firstMemory * 105 / 100)); then
    echo "the process grew by more than 5%"
    exit 1
fi
