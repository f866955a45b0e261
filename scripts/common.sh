# What run.sh, test.sh and CI share. To be sourced.

KAVLO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

say() {
    printf '==> %s\n' "$*" >&2
}

is_installed() {
    dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null | grep -qx installed
}

# packages_of GROUP...: the packages that scripts/packages.txt lists under those groups, each once.
packages_of() {
    awk -v wanted=" $* " '
        /^\[.*\]$/ { group = substr($0, 2, length($0) - 2); next }
        /^(#|$)/ { next }
        index(wanted, " " group " ") && !seen[$0]++ { print }
    ' "$KAVLO_ROOT/scripts/packages.txt"
}

# install_missing_packages GROUP...: installs what those groups of scripts/packages.txt list and the machine lacks, as
# root or with sudo where sudo can work. Otherwise it says what root has to run, and fails before anything is run.
install_missing_packages() {
    if ! command -v dpkg-query >/dev/null; then
        say "This is not Debian: see scripts/packages.txt for what must be installed"
        return
    fi

    local package missing=()
    while read -r package; do
        is_installed "$package" || missing+=("$package")
    done < <(packages_of "$@")
    ((${#missing[@]})) || return 0

    local architecture architectures=()
    for architecture in $(printf '%s\n' "${missing[@]}" | sed -n 's/^[^:]*://p' | sort -u); do
        if [[ $architecture != "$(dpkg --print-architecture)" ]] &&
            ! dpkg --print-foreign-architectures | grep -qx "$architecture"; then
            architectures+=("$architecture")
        fi
    done

    local as_root=()
    if (($(id -u) != 0)); then
        sudo_can_work || cannot_install "${missing[@]}"
        as_root=(sudo)
        say "Installing ${missing[*]} with sudo"
    else
        say "Installing ${missing[*]}"
    fi
    for architecture in "${architectures[@]}"; do
        "${as_root[@]}" dpkg --add-architecture "$architecture" || cannot_install "${missing[@]}"
    done
    "${as_root[@]}" apt-get update --quiet || cannot_install "${missing[@]}"
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --quiet --yes --no-install-recommends \
        "${missing[@]}" || cannot_install "${missing[@]}"
    # What was configured before may have missed them.
    KAVLO_INSTALLED=1
}

# sudo_can_work: whether sudo runs without a password, or may ask for one: the user is in the group sudo and there is a
# terminal to ask on. Elsewhere sudo would only ask in vain, or fail with complaints of its own.
sudo_can_work() {
    command -v sudo >/dev/null || return 1
    sudo -n true 2>/dev/null && return 0
    id -nG | tr ' ' '\n' | grep -qx sudo && { : </dev/tty; } 2>/dev/null
}

# cannot_install PACKAGE...: ends the script with the lines that root has to run. Uses the caller's architectures.
cannot_install() {
    say "Missing packages: $*"
    say "Install them as root (or with sudo), then run this again:"
    for architecture in "${architectures[@]}"; do
        printf '    dpkg --add-architecture %s\n' "$architecture" >&2
    done
    printf '    apt-get update\n    apt-get install --no-install-recommends %s\n' "$*" >&2
    exit 1
}

# build PRESET [TARGET...]: configures the build if it is new, or if packages were installed since, and builds it.
build() {
    local preset=$1
    shift
    (
        cd "$KAVLO_ROOT"
        if [[ ! -f build/$preset/build.ninja || -n ${KAVLO_INSTALLED:-} ]]; then
            say "Configuring build/$preset"
            cmake --preset "$preset" --log-level=WARNING >/dev/null
        fi
        say "Building $preset into build/$preset"
        NINJA_STATUS="[%f/%t, %es] " cmake --build --preset "$preset" ${1:+--target "$@"}
    )
}
