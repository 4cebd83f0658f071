#!/usr/bin/env bash
# Builds Orvel into build/ and runs every test: formatting, the plain build, then the
# address and undefined-behaviour sanitizers. Installs what is missing first on Debian 12.
set -euo pipefail
cd "$(dirname "$0")"
tools/ensure-packages.sh
jobs="${ORVEL_JOBS:-$(nproc)}"

echo "== formatting"
mapfile -t sources < <(git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'tools/*.cpp' 'tools/*.h')
if [ ${#sources[@]} -gt 0 ]; then
    clang-format --dry-run --Werror "${sources[@]}"
fi

echo "== floors"
tools/check-floors.sh

echo "== build"
cmake --preset default >/dev/null
cmake --build --preset default -j "$jobs"
echo "== levels"
build/orvel-levels check assets/GameData/JSONLevels
echo "== tests"
ctest --preset default -j "$jobs"

echo "== tests under the sanitizers"
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --preset sanitize -j "$jobs"

echo "== threaded services under the thread sanitizer"
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j "$jobs" --target orvel-game-tests
TSAN_OPTIONS=halt_on_error=1 ctest --preset tsan -j "$jobs" -R '^(BackendClientTest|BackendRequestForms|HttpClient|RemoteConfig)\.'
