# What the scenarios of rounds share, for `source`. They write the rounds into rounds.cfg first.

# run_rounds HOST ROUNDS: runs the host over rounds.cfg into log.txt, and puts each "held:" report into held.txt.
run_rounds() {
    "$1" --headless --dir game --script rounds.cfg >log.txt 2>&1 || {
        tail -40 log.txt
        exit 1
    }
    grep '^held:' log.txt >held.txt
    if [[ $(grep -c . held.txt) != "$2" ]]; then
        echo "expected $2 reports of what is held, found $(grep -c . held.txt)"
        exit 1
    fi
}

# expect_held_as FIRST NAME: each report from round FIRST on is the one of round FIRST.
expect_held_as() {
    local kept
    kept=$(sed -n "$1p" held.txt)
    if awk -v first="$1" -v kept="$kept" -v name="$2" 'NR > first && $0 != kept { print name " " NR ": " $0; grown = 1 }
        END { exit !grown }' held.txt >grown.txt; then
        echo "after $2 $1: $kept"
        head -5 grown.txt
        exit 1
    fi
}
