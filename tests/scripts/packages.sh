# install_missing_packages of scripts/common.sh, with dpkg, apt-get, sudo and id played by fakes that log their calls.
set -euo pipefail
source "$(dirname "$0")/../../scripts/common.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "$*"
    exit 1
}

# The fakes, and only the real tools that the function needs besides.
mkdir "$work/bin"
for tool in awk grep sed sort env cat; do ln -s "$(command -v "$tool")" "$work/bin/$tool"; done
fake() {
    printf '#!/bin/bash\n%s\n' "$2" >"$work/bin/$1"
    chmod +x "$work/bin/$1"
}
fake dpkg-query '[[ " $FAKE_INSTALLED " == *" ${!#} "* ]] && echo installed'
fake dpkg 'case $1 in
    --print-architecture) echo amd64 ;;
    --print-foreign-architectures) echo "$FAKE_FOREIGN" ;;
    *) echo "dpkg $*" >>"$FAKE_CALLS" ;;
esac'
fake apt-get 'echo "apt-get $*" >>"$FAKE_CALLS"'
fake id 'echo "$FAKE_UID"'
with_sudo() { fake sudo 'echo "sudo $1" >>"$FAKE_CALLS"; [[ -z $FAKE_SUDO_FAILS ]] && exec "$@"'; }
without_sudo() { rm -f "$work/bin/sudo"; }

# install GROUPS: runs the function in a shell of its own with the fakes alone on PATH; $status, $said and $calls
# hold what came of it.
install() {
    : >"$work/calls"
    status=0
    (PATH=$work/bin FAKE_CALLS=$work/calls install_missing_packages $1) 2>"$work/said" || status=$?
    said=$(<"$work/said")
    calls=$(<"$work/calls")
}

expect_said() {
    [[ $said == *"$1"* ]] || fail "expected \"$1\" in what was said: $said"
}

# A machine that has all but a few packages, of different groups.
everything=$(packages_of run test bench ci)
for package in cmake libgtest-dev valgrind wine32:i386 libsdl2-dev; do
    grep -qx "$package" <<<"$everything" || fail "scripts/packages.txt no longer lists $package"
done
[[ $(packages_of run) != *libgtest-dev* && $(packages_of run) != *clang* ]] || fail "the host's group has test tools"
export FAKE_INSTALLED=$(grep -vx -e cmake -e libgtest-dev -e valgrind -e wine32:i386 <<<"$everything" | tr '\n' ' ')
export FAKE_FOREIGN="" FAKE_SUDO_FAILS="" FAKE_UID=1000

# A user without sudo is told what root has to run, and nothing is run.
without_sudo
install "run test"
((status == 1)) || fail "a user without sudo did not fail: $status"
[[ -z $calls ]] || fail "a user without sudo ran: $calls"
expect_said "Missing packages: cmake libgtest-dev"
expect_said "apt-get install --no-install-recommends cmake libgtest-dev"
[[ $said != *"not found"* && $said != *valgrind* ]] || fail "said too much: $said"

# The architecture of a package goes first, to root as well.
install "ci"
expect_said "dpkg --add-architecture i386"
expect_said "apt-get install --no-install-recommends wine32:i386"

# With sudo, only what the groups asked for and the machine lacks is installed.
with_sudo
install "run"
((status == 0)) || fail "installing with sudo failed: $said"
[[ $calls == *"sudo apt-get"*"apt-get update"*"apt-get install --quiet --yes --no-install-recommends cmake" ]] ||
    fail "with sudo, ran: $calls"

# When sudo refuses, the user is told the same as without it.
FAKE_SUDO_FAILS=1 install "run"
((status == 1)) || fail "a refused sudo did not fail"
expect_said "apt-get install --no-install-recommends cmake"

# Root runs apt-get itself, and dpkg takes the architecture only once it is missing.
FAKE_UID=0 install "ci"
[[ $calls == "dpkg --add-architecture i386"$'\n'"apt-get update --quiet"$'\n'*"wine32:i386" ]] ||
    fail "as root, ran: $calls"
FAKE_UID=0 FAKE_FOREIGN=i386 install "ci"
[[ $calls != *"dpkg"* ]] || fail "added an architecture that was there: $calls"

# Nothing is run when nothing is missing.
FAKE_INSTALLED=$(tr "\n" " " <<<"$everything") install "run test bench ci"
[[ $status == 0 && -z $calls && -z $said ]] || fail "with everything installed, ran: $calls $said"
echo "passed"
