# Round after round of loading the level, playing every event, saving, loading and leaving, the client holds as much
# of the host as it did after the second round: memory by tag, instances, sound channels and texture references.
set -euo pipefail
host=$1
source "$(dirname "$0")/rounds.bash"
cd "$2"
rounds=${KAVLO_STEADY_ROUNDS:-50}

# Every server event at the guard and the ally, and every entity event on the guard, in one frame.
{
    for code in $(seq 73 215); do
        echo "host_event $code entity=7 other=8 param=1 origin=3000,100,500 start=0,1,0 normal=0,1,0 text=Objective"
    done
    for code in $(seq 24 71); do echo "host_effect 7 $code 1"; done
} >all_events.cfg

{
    for round in $(seq "$rounds"); do
        echo "host_map sample"
        echo "exec all_events.cfg"
        echo "host_wait 1500"
        echo "save steady"
        echo "host_wait 100"
        echo "host_expect_log Saved 'steady'"
        echo "host_clear_log"
        echo "load steady"
        echo "host_wait 300"
        echo "host_expect_log Loaded 'steady'"
        echo "shutdown"
        echo "host_wait 100"
        echo "host_held"
    done
} >rounds.cfg

run_rounds "$host" "$rounds"
expect_held_as 2 round
echo "$rounds rounds, each ending with: $(sed -n 2p held.txt)"
