#!/usr/bin/env bash
# Builds Orvel into build/ and plays it. Installs what is missing first on Debian 12.
set -euo pipefail
cd "$(dirname "$0")"
tools/ensure-packages.sh
cmake --preset default >/dev/null
cmake --build --preset default --target orvel orvel-drive
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Orvel needs a display to open its window, and none was found (DISPLAY is not set)."
    exit 1
fi
exec build/orvel "$@"
