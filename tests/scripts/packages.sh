# install_missing_packages of scripts/common.sh, with dpkg, apt-get, sudo and id played by fakes that log their calls.
set -euo pipefail
source "$(dirname "$0")/../../scripts/common.sh"
source "$(dirname "$0")/harness.bash"

# The fakes, and only the real tools that the function needs besides.
mkdir "$work/bin"
for tool in awk grep sed sort env cat tr true; do ln -s "$(type -P "$tool")" "$work/bin/$tool"; done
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
fake id 'case $1 in
    -u) echo "$FAKE_UID" ;;
    -nG | -Gn) echo "$FAKE_GROUPS" ;;
esac'
# Without a password, sudo -n refuses as the real one does; asked for one, it takes it unless FAKE_SUDO_FAILS.
with_sudo() {
    fake sudo 'echo "sudo $*" >>"$FAKE_CALLS"
if [[ $1 == -n ]]; then
    [[ -n $FAKE_SUDO_NEEDS_NO_PASSWORD ]] || { echo "sudo: a password is required" >&2; exit 1; }
    shift
fi
[[ -z $FAKE_SUDO_FAILS ]] && exec "$@"'
}
without_sudo() { rm -f "$work/bin/sudo"; }

# The function in a process of its own with the fakes alone on PATH, without a terminal, or with one when the second
# argument is "terminal".
cat >"$work/installer.sh" <<'INSTALLER'
source "$1"
shift
PATH=$FAKE_BIN install_missing_packages "$@" 2>"$FAKE_SAID"
INSTALLER
export FAKE_BIN=$work/bin FAKE_CALLS=$work/calls FAKE_SAID=$work/said

# install GROUPS [terminal]: runs the installer; $status, $said and $calls hold what came of it.
install() {
    : >"$work/calls"
    status=0
    local installer=("$work/installer.sh" "$KAVLO_ROOT/scripts/common.sh" $1)
    if [[ ${2:-} == terminal ]]; then
        script --quiet --return --command "bash ${installer[*]}" /dev/null </dev/null >/dev/null || status=$?
    else
        setsid --wait bash "${installer[@]}" </dev/null || status=$?
    fi
    said=$(<"$work/said")
    calls=$(<"$work/calls")
}

expect_said() {
    [[ $said == *"$1"* ]] || fail "expected \"$1\" in what was said: $said"
}

# A machine that has all but a few packages, of different groups.
everything=$(packages_of run test bench ci windows)
for package in cmake libgtest-dev valgrind wine32:i386 libsdl2-dev; do
    grep -qx "$package" <<<"$everything" || fail "scripts/packages.txt no longer lists $package"
done
[[ $(packages_of run) != *libgtest-dev* && $(packages_of run) != *clang* ]] || fail "the host's group has test tools"
[[ $(packages_of windows) == *g++-mingw-w64-i686-posix*wine32:i386*lld-16* && $(packages_of ci) != *mingw* ]] ||
    fail "the Windows tools are not a group of their own"
[[ $(packages_of ci windows | grep -cx clang-16) == 1 ]] || fail "a package of two groups is listed twice"
export FAKE_INSTALLED=$(grep -vx -e cmake -e libgtest-dev -e valgrind -e wine32:i386 <<<"$everything" | tr '\n' ' ')
export FAKE_FOREIGN="" FAKE_SUDO_FAILS="" FAKE_SUDO_NEEDS_NO_PASSWORD="" FAKE_UID=1000 FAKE_GROUPS="user"

# expect_refused WHY: the user was told what root has to run, at once: nothing but sudo's silent probe ran, and
# neither sudo's complaints nor an installation that cannot happen were shown.
expect_refused() {
    ((status == 1)) || fail "$1: did not fail: $status"
    [[ -z $calls || $calls == "sudo -n true" ]] || fail "$1: ran $calls"
    expect_said "Missing packages: cmake libgtest-dev"
    expect_said "apt-get install --no-install-recommends cmake libgtest-dev"
    [[ $said != *"not found"* && $said != *valgrind* && $said != *sudo:* && $said != *Installing* ]] ||
        fail "$1: said too much: $said"
}

# A user without sudo is told what root has to run, and nothing is run.
without_sudo
install "run test"
expect_refused "without sudo"

# The architecture of a package goes first, to root as well.
install "windows"
expect_said "dpkg --add-architecture i386"
expect_said "apt-get install --no-install-recommends wine32:i386"

# sudo is asked only where it can work: without a password, or for one of its group on a terminal.
with_sudo
while read -r groups terminal no_password outcome; do
    case=" groups=$groups terminal=$terminal no password=$no_password"
    [[ $terminal == yes ]] && terminal=terminal
    FAKE_GROUPS=${groups//,/ } FAKE_SUDO_NEEDS_NO_PASSWORD=${no_password#no} install "run test" "$terminal"
    if [[ $outcome == refused ]]; then
        expect_refused "$case"
    else
        ((status == 0)) || fail "$case: installing with sudo failed: $said"
        expect_said "Installing cmake libgtest-dev with sudo"
        [[ $calls == *"sudo apt-get update --quiet"*"sudo env DEBIAN_FRONTEND=noninteractive apt-get install"* ]] ||
            fail "$case: ran $calls"
    fi
done <<'CASES'
user          no  no  refused
user          yes no  refused
user,sudoers  yes no  refused
sudo,user     no  no  refused
user,sudo     yes no  installed
user          no  yes installed
CASES

# With sudo, only what the groups asked for and the machine lacks is installed.
FAKE_GROUPS=sudo install "run" terminal
((status == 0)) || fail "installing with sudo failed: $said"
[[ $calls == *"sudo apt-get"*"apt-get update"*"apt-get install --quiet --yes --no-install-recommends cmake" ]] ||
    fail "with sudo, ran: $calls"

# When sudo refuses the password, the user is told the same as without it.
FAKE_GROUPS=sudo FAKE_SUDO_FAILS=1 install "run" terminal
((status == 1)) || fail "a refused sudo did not fail"
expect_said "apt-get install --no-install-recommends cmake"

# Root runs apt-get itself, and dpkg takes the architecture only once it is missing.
FAKE_UID=0 install "windows"
[[ $calls == "dpkg --add-architecture i386"$'\n'"apt-get update --quiet"$'\n'*"wine32:i386" ]] ||
    fail "as root, ran: $calls"
FAKE_UID=0 FAKE_FOREIGN=i386 install "windows"
[[ $calls != *"dpkg"* ]] || fail "added an architecture that was there: $calls"

# Nothing is run when nothing is missing.
FAKE_INSTALLED=$(tr "\n" " " <<<"$everything") install "run test bench ci windows"
[[ $status == 0 && -z $calls && -z $said ]] || fail "with everything installed, ran: $calls $said"
echo "passed"
