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

# The effects' ground grid for the weather, 64 by 64 cells of a ground point and a normal each, is made after their
# textures are loaded, and the checkpoint that follows it is the first to count it.
in_use() { awk -F': ' -v label="$1" '$1 == label { sub(/ bytes in use$/, "", $2); print $2 }' memory.txt; }
shaders=$(in_use "after load snow&rain shaders")
grid=$(in_use "after NEW CTraceField( 64, 1000.f );")
if [[ -z $shaders || -z $grid ]] || ((grid - shaders < 64 * 64 * 24)); then
    echo "the ground grid is not counted at its own checkpoint: ${shaders:-none} then ${grid:-none} bytes"
    exit 1
fi
