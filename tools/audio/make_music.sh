#!/usr/bin/env bash
# Renders the music scores of art/music/*.abc into assets/Sounds/Music/*.ogg: tools/audio/make_music.sh [NAME...]
#
# Each score says how it is rendered in a comment line of its header:
#   % render: loop BARS   the first BARS bars are the loop; what rings on after them (the score ends on rest bars)
#                         is folded over the start, so that the end runs into the start without a seam
#   % render: once        played once: the whole render, with its natural decay at the end
# Then every track is brought to the same loudness, its peak kept below the ceiling, and encoded as stereo Vorbis.
# The render tools are not needed to build the game, since the Ogg files are committed.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
# shellcheck source=tools/audio/audio_lib.sh
source "$root/tools/audio/audio_lib.sh"
export SOX_OPTS="-V1 -R"

RequireRenderTools
font="$(FindSoundFont)"

scores="$root/art/music"
out="$root/assets/Sounds/Music"
TARGET_LOUDNESS=-20   # K-weighted RMS of every track
PEAK_CEILING=-1.5     # no sample above this after the gain
OGG_QUALITY=4
TAIL_FADE=0.5         # the folded tail is faded out over its last half-second
# A loop is cut on a bar line while the music sounds, and the playlist follows it with another track: its very ends
# are faded over a few milliseconds, so that neither the cut nor the join into silence or the next track clicks.
# The fade-out is followed by a few milliseconds of silence, into which the coder can spread its last block.
EDGE_IN=0.005
EDGE_OUT=0.02
EDGE_TAIL=0.03

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# Seconds of one bar, from the header's M: and Q: lines (Q as beat=bpm, e.g. 1/4=120 or 3/8=64).
BarSeconds() {
    awk -F: '
        /^M:/ { m = $2; gsub(/ /, "", m); if (m == "C") m = "4/4"; if (m == "C|") m = "2/2"; split(m, mm, "/") }
        /^Q:/ { q = $2; gsub(/ /, "", q); split(q, qq, "="); split(qq[1], qb, "/"); bpm = qq[2] }
        /^K:/ { exit }
        END { printf "%.9f", (mm[1] / mm[2]) / (qb[1] / qb[2]) * 60 / bpm }' "$1"
}

RenderScore() {
    local abc="$1" name mode bars
    name="$(basename "$abc" .abc)"
    read -r mode bars < <(sed -n 's/^% render: *//p' "$abc" | head -1)
    # A voice whose bars do not add up shows as a warning: treat it as the fault it is.
    if abc2midi "$abc" -o "$work/$name.mid" 2>&1 | grep -iE "warning|error" >&2; then
        echo "$name: fix the score first" >&2
        return 1
    fi
    fluidsynth -ni -q -F "$work/$name.raw.wav" -r "$AUDIO_RATE" -g 0.5 -o audio.file.format=float \
        -o synth.reverb.room-size=0.62 -o synth.reverb.damp=0.35 -o synth.reverb.width=0.9 \
        -o synth.reverb.level=0.8 -o synth.chorus.level=1.2 "$font" "$work/$name.mid" >/dev/null
    # The synthesiser's output can carry a small DC offset, which would thump where a track starts or stops.
    sox "$work/$name.raw.wav" "$work/$name.dc.wav" highpass -1 5
    mv "$work/$name.dc.wav" "$work/$name.raw.wav"

    local shaped="$work/$name.shaped.wav"
    if [ "$mode" = loop ]; then
        local loop_samples total
        loop_samples="$(awk -v b="$bars" -v s="$(BarSeconds "$abc")" -v r="$AUDIO_RATE" \
            'BEGIN { printf "%d", b * s * r + 0.5 }')"
        total="$(soxi -V1 -s "$work/$name.raw.wav")"
        if [ "$total" -le "$loop_samples" ]; then
            echo "$name: the render is shorter than its $bars-bar loop; end the score on rest bars" >&2
            return 1
        fi
        sox "$work/$name.raw.wav" "$work/$name.body.wav" trim 0 "${loop_samples}s"
        sox "$work/$name.raw.wav" "$work/$name.tail.wav" trim "${loop_samples}s" fade t 0 -0 "$TAIL_FADE"
        sox -m -v 1 "$work/$name.body.wav" -v 1 "$work/$name.tail.wav" "$work/$name.folded.wav"
        sox "$work/$name.folded.wav" "$shaped" fade h "$EDGE_IN" -0 "$EDGE_OUT" pad 0 "$EDGE_TAIL"
    else
        # Drop the silence after the last sound, keeping a short, faded edge.
        sox "$work/$name.raw.wav" "$work/$name.trimmed.wav" reverse silence 1 0.01 -75d reverse
        sox "$work/$name.trimmed.wav" "$shaped" fade t 0 -0 0.3
    fi

    local gain
    gain="$(GainFor "$(LoudnessDb "$shaped")" "$(PeakDb "$shaped")" "$TARGET_LOUDNESS" "$PEAK_CEILING")"
    sox "$shaped" -b 16 "$work/$name.wav" gain "$gain" dither -s
    oggenc -Q -q "$OGG_QUALITY" -s "$(cksum <<<"$name" | cut -d' ' -f1)" -o "$out/$name.ogg" "$work/$name.wav"
    echo "$mode" >"$work/$name.mode"
}

if [ $# -gt 0 ]; then
    names=("$@")
else
    names=()
    for abc in "$scores"/*.abc; do names+=("$(basename "$abc" .abc)"); done
fi

pids=()
for name in "${names[@]}"; do
    RenderScore "$scores/$name.abc" &
    pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid"; done

PrintLevelsHeader
for name in "${names[@]}"; do PrintLevels "$out/$name.ogg"; done
fault=0
for name in "${names[@]}"; do
    if [ "$(cat "$work/$name.mode")" = loop ]; then CheckSeam "$out/$name.ogg" || fault=1; fi
    CheckEdges "$out/$name.ogg" || fault=1
done
# The manifest and the scores must name the same tracks; a playlist item without a track is only noted.
python3 - "$root/assets/Sounds/sounds.json" "$scores" <<'EOF' || fault=1
import json, os, sys
manifest = json.load(open(sys.argv[1]))
rows = {row["name"]: row["file"] for row in manifest["music"]}
scores = {name[:-4] for name in os.listdir(sys.argv[2]) if name.endswith(".abc")}
bad = [f"{name}: no score" for name in rows if name not in scores]
bad += [f"{name}: not in sounds.json" for name in scores if name not in rows]
bad += [f"{name}: no file {rows[name]}" for name in rows
        if not os.path.isfile(os.path.join(os.path.dirname(sys.argv[1]), rows[name]))]
for playlist, items in manifest["playlists"].items():
    for item in items:
        if item["name"] not in rows:
            print(f"note: {playlist} names {item['name']}, which has no track")
for line in bad:
    print(line, file=sys.stderr)
sys.exit(1 if bad else 0)
EOF
du -ch "$out"/*.ogg | tail -1
exit $fault
