# On a disk that is as good as full, the game editor's "Save" keeps the level's old "entities.txt" whole, leaves nothing
# beside it, and says where the entities could not be saved.
set -euo pipefail
host=$1
cd "$2"

cat >full_disk.cfg <<'EOF'
host_map sample
host_write areas/sample/entities.txt // kept
cl_show_ui_editor 1
host_click_text Edit
host_click_text Game Editor
host_click_text View
host_click_text Entity
host_click 225 190
host_click_text sound
host_click_text C
host_click_text File
host_click_text Save
host_expect_log The entities cannot be saved in 'areas/sample/entities.txt'
host_expect_no_log Saved the entities
EOF

# The host fills its folder with the game's files at every start, but for those that were changed: a first run fills
# it, and the files are then marked as changed, so that the run on the full disk has nothing to copy.
: >empty.cfg
"$host" --headless --dir . --script empty.cfg >/dev/null </dev/null
find . -type f -exec touch {} +

# The sample level's entities take more than 4 KiB, its other files less. A write beyond that fails as on a full disk,
# since the signal that it would raise is ignored.
(
    trap '' XFSZ
    ulimit -f 4 # blocks of 1024 bytes
    exec "$host" --headless --dir . --script full_disk.cfg
) </dev/null

if [[ $(cat areas/sample/entities.txt) != "// kept" ]]; then
    echo "the old entities.txt was not kept"
    exit 1
fi
if [[ $(find areas/sample -name 'entities.txt*' | wc -l) != 1 ]]; then
    echo "a file was left beside entities.txt:"
    ls areas/sample
    exit 1
fi
