#!/usr/bin/env bash
# Makes the sound effects of art/sounds/effects.sh into assets/Sounds/Effects/*.ogg: tools/audio/make_sounds.sh [NAME...]
#
# Every effect that assets/Sounds/sounds.json names is made (or only those given), brought to the same loudness
# (that of its loudest 50 ms) with its peak kept below the ceiling, and encoded as mono Vorbis. Effects marked "loop"
# in the manifest are checked for a seamless repeat, the others for a start and end at silence. The render tools are
# not needed to build the game, since the Ogg files are committed.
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
EDGE_IN=0.001       # every one-shot fades in over its first millisecond
EDGE_OUT=0.004      # and out over its last four
EDGE_LEAD=0.005     # after this much silence, where the coder can spread its start without a step at the first sample
LOOP_OGG_QUALITY=8  # a loop's two ends are coded apart: at this quality they still meet without a click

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
    "$name" "$WORK/$name.recipe.wav"
    if [ "${loops[$name]}" = loop ]; then
        # A loop is taken as it is, so that no filter or fade can break its seam; only its gain changes.
        mv "$WORK/$name.recipe.wav" "$WORK/$name.raw.wav"
    else
        # A one-shot loses any DC offset and starts and stops at silence, so that neither end clicks.
        sox "$WORK/$name.recipe.wav" "$WORK/$name.raw.wav" highpass -1 10 fade h "$EDGE_IN" -0 "$EDGE_OUT" \
            pad "$EDGE_LEAD" 0
    fi
    # Every effect, the loop too, is levelled by its loudest 50 ms: what the ear takes for its loudness.
    loud="$(PeakLoudnessDb "$WORK/$name.raw.wav")"
    gain="$(GainFor "$loud" "$(PeakDb "$WORK/$name.raw.wav")" "$TARGET_LOUDNESS" "$PEAK_CEILING")"
    sox "$WORK/$name.raw.wav" -b 16 "$WORK/$name.wav" gain "$gain" dither -s
    quality="$OGG_QUALITY"
    [ "${loops[$name]}" = loop ] && quality="$LOOP_OGG_QUALITY"
    oggenc -Q -q "$quality" -s "$(cksum <<<"$name" | cut -d' ' -f1)" -o "$root/assets/Sounds/${files[$name]}" \
        "$WORK/$name.wav"
done

PrintLevelsHeader
for name in "${names[@]}"; do PrintLevels "$root/assets/Sounds/${files[$name]}"; done
fault=0
for name in "${names[@]}"; do
    if [ "${loops[$name]}" = loop ]; then
        CheckSeam "$root/assets/Sounds/${files[$name]}" || fault=1
    else
        CheckEdges "$root/assets/Sounds/${files[$name]}" || fault=1
    fi
done
du -ch "$out"/*.ogg | tail -1
exit $fault
