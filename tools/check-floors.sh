#!/usr/bin/env bash
# Fails when a source of a lower floor includes from a floor above it. The floors, lowest first:
# platform, engine, toolkit, then the game's folders.
set -euo pipefail
cd "$(dirname "$0")/.."

game='shell|puzzle|progression|services|ui|screens'
status=0

# check FLOOR ABOVE: lists every include in src/FLOOR of a folder matched by ABOVE.
check() {
    local floor=$1 above=$2
    if grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]($above)/" "src/$floor" \
        --include='*.h' --include='*.cpp'; then
        echo "src/$floor includes from a floor above it (the lines above)" >&2
        status=1
    fi
}

check platform "engine|toolkit|$game"
check engine "toolkit|$game"
check toolkit "$game"
exit $status
