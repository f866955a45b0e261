# A saved game is taken whole or not at all. The player's line, and the lines of the models that the client made, may
# hold only the fields that the save writes, each with a value that it can hold: a save with any other is damaged, and
# the load refuses it and leaves the level that runs as it was, as it does between levels. A player far out, where a
# float's whole numbers go beyond 32 bits, saves and loads again with the shells beside it.
set -euo pipefail
host=$1
cd "$2"

cat >save.cfg <<'EOF'
host_map range
host_wait 100
host_key mouse1 down
host_wait 300
host_key mouse1 up
host_wait 20
save near
host_wait 100
host_expect_file saves/near.jls "\nmodel "
host_player origin=4294967296,0,8589934592 fly=1
host_wait 200
host_key mouse1 down
host_wait 300
host_key mouse1 up
host_wait 20
save far
host_wait 100
host_expect_file saves/far.jls origin=4294967296,0,8589934592
host_expect_file saves/far.jls "\nmodel "
load far
host_wait 100
host_expect_log Loaded 'far'
host_expect_no_log damaged
EOF
"$host" --headless --dir . --script save.cfg </dev/null

# Each from the save of its map, changed in one line.
damage() { # NAME SAVE SED
    cp "saves/$2.jsv" "saves/$1.jsv"
    cp "saves/$2.jcl" "saves/$1.jcl"
    sed "$3" "saves/$2.jls" >"saves/$1.jls"
    if cmp -s "saves/$2.jls" "saves/$1.jls"; then
        echo "saves/$1.jls is no different from saves/$2.jls"
        exit 1
    fi
}
damage wings near '1s/^player /player wings=2 /'
damage half_health near '1s/ health=100 / health=1.5 /'
damage no_fov near '1s/ fov=90 / fov= /'
damage model_field near '0,/^model /s/^model [0-9]* /& glow=1 /'
damage model_detail near '0,/^model /s/ detail=-1/ detail=0.5/'

cat >load.cfg <<'EOF'
load wings
host_wait 100
host_map sample
host_wait 100
load wings
load half_health
load no_fov
load model_field
load model_detail
host_wait 100
host_expect_log The saved game 'wings' is damaged
host_expect_log The saved game 'half_health' is damaged
host_expect_log The saved game 'no_fov' is damaged
host_expect_log The saved game 'model_field' is damaged
host_expect_log The saved game 'model_detail' is damaged
host_expect_no_log Loaded
host_expect_no_log The level has a bad
host_report
host_expect_log entity 12 at 25000,0,1000
load near
host_wait 100
host_expect_log Loaded 'near'
EOF
"$host" --headless --dir . --script load.cfg </dev/null
