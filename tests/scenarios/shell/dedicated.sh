# A dedicated server takes its commands from the terminal, and answers there.
set -euo pipefail
host=$1
cd "$2"

printf '%s\n' name showconsolehistory exit | timeout 60 "$host" --headless --dir game +sv_dedicated 1 >output.txt
for line in "name <player_name>" "0: 'name'"; do
    if [[ $(grep -cxF -- "$line" output.txt) != 1 ]]; then
        echo "expected \"$line\" once in:"
        cat output.txt
        exit 1
    fi
done
