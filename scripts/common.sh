# What run.sh, test.sh and CI share. To be sourced.

KAVLO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

say() {
    printf '==> %s\n' "$*" >&2
}

is_installed() {
    dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null | grep -qx installed
}

install_missing_packages() {
    if ! command -v dpkg-query >/dev/null; then
        say "This is not Debian: see scripts/packages.txt for what must be installed"
        return
    fi

    local package missing=() as_root=()
    while read -r package; do
        is_installed "$package" || missing+=("$package")
    done < <(grep -Ev '^(#|$)' "$KAVLO_ROOT/scripts/packages.txt")
    ((${#missing[@]})) || return 0

    ((EUID == 0)) || as_root=(sudo)
    say "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    say "Building $preset into build/$preset"
    (
        cd "$KAVLO_ROOT"
        [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING >/dev/null
        cmake --build --preset "$preset" ${1:+--target "$@"}
    )
}
