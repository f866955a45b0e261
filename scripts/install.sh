#!/usr/bin/env bash
# Installs what the groups of scripts/packages.txt list and the machine lacks: scripts/install.sh GROUP...
# For the Windows builds, scripts/install.sh run windows.
set -euo pipefail
source "$(dirname "$0")/common.sh"

(($#)) || {
    echo "usage: scripts/install.sh GROUP...; the groups are those in [ ] of scripts/packages.txt" >&2
    exit 2
}
for group; do
    grep -qx "\[$group\]" "$KAVLO_ROOT/scripts/packages.txt" || {
        echo "scripts/packages.txt has no group [$group]" >&2
        exit 2
    }
done
install_missing_packages "$@"
