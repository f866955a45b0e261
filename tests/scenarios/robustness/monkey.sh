# The monkey over the menus, and then in a level with the development tools at hand, twice: a seed repeats exactly.
set -euo pipefail
host=$1
cd "$2"

printf '%s\n' 'host_monkey 1 300' 'host_map sample' 'cl_show_ui_editor 1' 'host_monkey 2 400' >monkey.cfg
for run in 1 2; do
    "$host" --headless --dir "game$run" --script monkey.cfg >"run$run.txt" 2>&1 || {
        tail -40 "run$run.txt"
        exit 1
    }
    grep -E '^(monkey [0-9]+:|The monkey of seed)' "run$run.txt" >"actions$run.txt"
done

grep -F 'The monkey of seed 2 ran' actions1.txt
if ! cmp -s actions1.txt actions2.txt; then
    echo "the same seeds did different things:"
    diff actions1.txt actions2.txt | head -10
    exit 1
fi
