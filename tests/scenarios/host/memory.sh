# The allocator's checkpoints reach the output only when --memory asks for them.
set -euo pipefail
host=$1
cd "$2"

"$host" --headless --dir game +exit >plain.txt </dev/null
"$host" --headless --dir game --memory +exit >memory.txt </dev/null

grep -q "Client initialized" plain.txt || { echo "the host did not start the client"; cat plain.txt; exit 1; }
if grep "bytes in use" plain.txt; then
    echo "printed the checkpoints without --memory"
    exit 1
fi
grep -q "^CFormManager::CFormManager begin: [0-9]* bytes in use$" memory.txt || {
    echo "printed no checkpoint with --memory"
    cat memory.txt
    exit 1
}
