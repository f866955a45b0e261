# In a sanitized build the host keeps the sanitizer from guessing at the thread-local blocks of the libraries it loads,
# such as the OpenGL driver's that a picture brings in: a wrong guess crashes the leak check at exit.
set -euo pipefail
host=$1
cd "$2"

echo "host_shot shot.png" >shot.cfg
ASAN_OPTIONS=verbosity=2 "$host" --headless --dir game --script shot.cfg </dev/null >run.txt 2>&1 || {
    echo "the host failed"
    cat run.txt
    exit 1
}
if ! grep -q "AddressSanitizer Init done" run.txt; then
    echo "a build without the sanitizer: nothing to check"
    exit 0
fi
if grep -m 3 "__tls_get_addr:" run.txt; then
    echo "the sanitizer still follows the libraries' thread-local blocks"
    exit 1
fi
