#!/usr/bin/env bash
# Makes the sound effects of art/sounds/effects.sh into assets/Sounds/Effects/*.ogg: tools/audio/make_sounds.sh [NAME...]
#
# Every effect that assets/Sounds/sounds.json names is made (or only those given), brought to the same loudness
# (that of its loudest 50 ms) with its peak kept below the ceiling, and encoded as mono Vorbis. Effects marked "loop" in the manifest are
# checked for a seamless repeat. The render tools are not needed to build the game, since the Ogg files are
# committed.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
# shellcheck source=tools/audio/audio_lib.sh
source "$root/tools/audio/audio_lib.sh"
export SOX_OPTS="-V1 -R"

RequireRenderTools
FONT="$(FindSoundFont)"
export FONT AUDIO_RATE

manifest="$root/assets/Sounds/sounds.json"
out="$root/assets/Sounds/Effects"
TARGET_LOUDNESS=-16 # K-weighted RMS of the loudest 50 ms of every effect
PEAK_CEILING=-3     # no sample above this after the gain
OGG_QUALITY=5

WORK="$(mktemp -d)"
export WORK
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$out"
# shellcheck source=art/sounds/effects.sh
source "$root/art/sounds/effects.sh"

# The effect rows of the manifest as "name file loop" lines.
ManifestEffects() {
    python3 - "$manifest" <<'EOF'
import json, sys
for row in json.load(open(sys.argv[1]))["effects"]:
    print(row["name"], row["file"], "loop" if row.get("loop") else "once")
EOF
}

declare -A files loops
while read -r name file loop; do
    files[$name]="$file"
    loops[$name]="$loop"
done < <(ManifestEffects)

if [ $# -gt 0 ]; then names=("$@"); else mapfile -t names < <(printf '%s\n' "${!files[@]}" | sort); fi

for name in "${names[@]}"; do
    if [ -z "${files[$name]:-}" ]; then
        echo "$name is not an effect of the manifest" >&2
        exit 1
    fi
    if ! declare -F "$name" >/dev/null; then
        echo "$name has no recipe in art/sounds/effects.sh" >&2
        exit 1
    fi
    "$name" "$WORK/$name.raw.wav"
    if [ "${loops[$name]}" = loop ]; then
        # A loop is levelled as a whole, so that no fade or gain change can break its seam.
        loud="$(LoudnessDb "$WORK/$name.raw.wav")"
    else
        loud="$(PeakLoudnessDb "$WORK/$name.raw.wav")"
    fi
    gain="$(GainFor "$loud" "$(PeakDb "$WORK/$name.raw.wav")" "$TARGET_LOUDNESS" "$PEAK_CEILING")"
    sox "$WORK/$name.raw.wav" -b 16 "$WORK/$name.wav" gain "$gain" dither -s
    oggenc -Q -q "$OGG_QUALITY" -s "$(cksum <<<"$name" | cut -d' ' -f1)" -o "$root/assets/Sounds/${files[$name]}" \
        "$WORK/$name.wav"
done

PrintLevelsHeader
for name in "${names[@]}"; do PrintLevels "$root/assets/Sounds/${files[$name]}"; done
fault=0
for name in "${names[@]}"; do
    if [ "${loops[$name]}" = loop ]; then CheckSeam "$root/assets/Sounds/${files[$name]}" || fault=1; fi
done
du -ch "$out"/*.ogg | tail -1
exit $fault
