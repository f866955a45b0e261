# What the scripts' tests share: the checkout's root, a working folder that goes at the end, and a way to fail. To be
# sourced.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "$*"
    exit 1
}
