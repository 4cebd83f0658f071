#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over every source of src/ and tools/, from the compile
# database of the "tidy" preset, and fails on any finding. ORVEL_JOBS sets how many run at once.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${ORVEL_JOBS:-$(nproc)}"

cmake --preset tidy >/dev/null
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
status=0
run-clang-tidy -p build/tidy -j "$jobs" -quiet "$PWD/(src|tools)/" >"$log" 2>&1 || status=$?
# The findings, without the colours and the list of commands.
findings="$(sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -E '^[^ ]+:[0-9]+:[0-9]+: (warning|error): ' || true)"
if [ -n "$findings" ] || [ "$status" -ne 0 ]; then
    printf '%s\n' "${findings:-$(cat "$log")}"
    echo "clang-tidy: $(printf '%s\n' "$findings" | grep -c . || true) findings" >&2
    exit 1
fi
echo "clang-tidy: no findings"
