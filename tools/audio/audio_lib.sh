# shellcheck shell=bash
# Shared by make_music.sh and make_sounds.sh: tool checks, loudness, measurement and the loop-seam test.
# Sourced, not run. Every level is in dBFS; "loudness" is the RMS after a rough K-weighting (a high-pass at 60 Hz
# and a +4 dB shelf above 1.5 kHz), which ranks tracks much as the ear does without a dedicated meter.

AUDIO_RATE=48000
K_WEIGHT=(highpass 60 treble 4 1500)

SOUND_FONTS=(/usr/share/sounds/sf3/MuseScore_General_Lite.sf3 /usr/share/sounds/sf3/MuseScore_General.sf3
    /usr/share/sounds/sf2/FluidR3_GM.sf2)

# Prints the General MIDI sound font to render with; empty when there is none.
FindSoundFont() {
    local candidate
    for candidate in "${SOUND_FONTS[@]}"; do
        if [ -f "$candidate" ]; then
            echo "$candidate"
            return
        fi
    done
}

# Stops with the list of Debian packages to install when a render tool or the sound font is missing.
RequireRenderTools() {
    local missing=() pair
    for pair in abc2midi:abcmidi fluidsynth:fluidsynth sox:sox soxi:sox oggenc:vorbis-tools python3:python3-minimal; do
        if ! command -v "${pair%%:*}" >/dev/null 2>&1; then
            [[ " ${missing[*]} " == *" ${pair#*:} "* ]] || missing+=("${pair#*:}")
        fi
    done
    [ -n "$(FindSoundFont)" ] || missing+=(musescore-general-soundfont-small)
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Missing render tools. On Debian 12: sudo apt-get install ${missing[*]}" >&2
        echo "(fluid-soundfont-gm serves as the sound font too.)" >&2
        exit 1
    fi
}

# One field of `sox stats` for the overall column: StatOf FILE "Pk lev dB" [effects...]
StatOf() {
    local file="$1" field="$2"
    shift 2
    sox "$file" -n "$@" stats 2>&1 | awk -v f="$field" 'index($0, f) == 1 { print $(NF - (NF > 4 ? 2 : 0)); exit }'
}

PeakDb() { StatOf "$1" "Pk lev dB"; }
RmsDb() { StatOf "$1" "RMS lev dB"; }
LoudnessDb() { StatOf "$1" "RMS lev dB" "${K_WEIGHT[@]}"; }
# Loudness of the loudest 50 ms (in steps of 10 ms): the measure for short effects, whose silence would drag a
# plain average down.
PeakLoudnessDb() {
    sox "$1" -t dat -c 1 - "${K_WEIGHT[@]}" | awk -v block="$((AUDIO_RATE / 100))" '
        /^;/ { next }
        { sum += $2 * $2; if (++n == block) { sums[b++] = sum; sum = 0; n = 0 } }
        END {
            if (n > 0) sums[b++] = sum
            best = 0
            for (i = 0; i < b; i++) {
                w = 0
                for (j = i; j < i + 5 && j < b; j++) w += sums[j]
                if (w > best) best = w
            }
            samples = (b < 5 ? b : 5) * block
            if (best <= 0) print "-inf"; else printf "%.2f", 10 * log(best / samples) / log(10)
        }'
}
DurationOf() { soxi -V1 -D "$1"; }

# Gain in dB that brings a file's loudness to TARGET without its peak passing CEILING: GainFor LOUD PEAK TARGET CEILING
GainFor() {
    awk -v l="$1" -v p="$2" -v t="$3" -v c="$4" 'BEGIN { g = t - l; if (p + g > c) g = c - p; printf "%.2f", g }'
}

# One table line per file: name, duration, peak, RMS, loudness and the loudness of its loudest 50 ms.
PrintLevelsHeader() { printf "%-30s %8s %8s %8s %8s %8s\n" "file" "seconds" "peak" "rms" "loud" "loud50ms"; }
PrintLevels() {
    local file="$1"
    printf "%-30s %8.2f %8s %8s %8s %8s\n" "$(basename "$file")" "$(DurationOf "$file")" "$(PeakDb "$file")" \
        "$(RmsDb "$file")" "$(LoudnessDb "$file")" "$(awk -v d="$(DurationOf "$file")" 'BEGIN { exit !(d < 10) }' &&
            PeakLoudnessDb "$file" || echo -)"
}

# The edges of a file, as the game hears them: a sound starts from silence and stops into it, so its first and last
# samples must sit within EDGE_LIMIT of zero (a step from silence larger than that is heard as a click).
EDGE_LIMIT=0.002
# A DC offset above this shows as a thump when the sound starts or stops.
DC_LIMIT=0.001

# Checks that a file loops without a click or a jump in level. Prints the figures; returns 1 on a fault.
# Across the seam (last sample to first) both the step and its change of slope are measured against the same
# measures over the 5 ms on either side, which is what the ear compares a click with: each must stay within three
# times the local RMS, or below the edge limit (a step that small is not heard, whatever is around it). The level
# of the last and first second must be within 8 dB of each other (a phrase may breathe before the loop point, but
# a missing tail or a cut shows as more). The first sample, heard when the loop starts out of silence, must be
# within the edge limit too.
CheckSeam() {
    local file="$1" work
    work="$(mktemp -d)"
    sox "$file" "$work/head.dat" trim 0 0.005
    sox "$file" "$work/tail.dat" trim -0.005
    local head_rms tail_rms
    head_rms="$(sox "$file" -n trim 0 1 stats 2>&1 | awk '/^RMS lev dB/ { print $4; exit }')"
    tail_rms="$(sox "$file" -n trim -1 stats 2>&1 | awk '/^RMS lev dB/ { print $4; exit }')"
    # The tail is read first, so that the samples run on across the seam into the head as the loop plays them.
    awk -v hr="$head_rms" -v tr="$tail_rms" -v edge="$EDGE_LIMIT" -v name="$(basename "$file")" '
        /^;/ { next }
        {
            for (c = 2; c <= NF; c++) {
                v = $c + 0
                k = count[c]++
                if (FNR == NR) seamAt[c] = k + 1
                else if (!(c in first)) first[c] = v
                if (k >= 1) {
                    d = v - prev[c]
                    if (k == seamAt[c]) seam[c] = d
                    else { steps += d * d; stepCount++ }
                    if (k >= 2) {
                        bend = d - prevStep[c]
                        if (k == seamAt[c] || k == seamAt[c] + 1) {
                            if (bend < 0) bend = -bend
                            if (bend > worstBend) worstBend = bend
                        }
                        else { bends += bend * bend; bendCount++ }
                    }
                    prevStep[c] = d
                }
                prev[c] = v
            }
        }
        END {
            jump = 0
            for (c in seam) { d = seam[c]; if (d < 0) d = -d; if (d > jump) jump = d }
            stepRms = sqrt(steps / (stepCount > 0 ? stepCount : 1))
            bendRms = sqrt(bends / (bendCount > 0 ? bendCount : 1))
            lvl = hr - tr; if (lvl < 0) lvl = -lvl
            start = 0
            for (c in first) { v = first[c] < 0 ? -first[c] : first[c]; if (v > start) start = v }
            ok = (jump <= 3 * stepRms || jump <= edge) && (worstBend <= 3 * bendRms || worstBend <= edge) && (lvl <= 8)
            ok = ok && start <= edge
            printf "%-30s seam step %.5f (%.2f x local %.5f), bend %.2f x local, first %.5f, ", name, jump,
                jump / (stepRms > 0 ? stepRms : 1), stepRms, worstBend / (bendRms > 0 ? bendRms : 1), start
            printf "level end %s / start %s dB: %s\n", tr, hr, ok ? "ok" : "FAULT"
            exit ok ? 0 : 1
        }' "$work/tail.dat" "$work/head.dat"
    local result=$?
    rm -rf "$work"
    return $result
}

# Checks that a file starts and ends at silence and carries no DC offset. Prints the figures; returns 1 on a fault.
CheckEdges() {
    local file="$1" first last dc
    first="$(sox "$file" -t dat - trim 0 1s 2>/dev/null | awk "$EDGE_SAMPLE")"
    last="$(sox "$file" -t dat - trim -1s 2>/dev/null | awk "$EDGE_SAMPLE")"
    dc="$(sox "$file" -n stats 2>&1 | awk '/^DC offset/ { v = $3 < 0 ? -$3 : $3; print v; exit }')"
    awk -v f="$first" -v l="$last" -v dc="$dc" -v e="$EDGE_LIMIT" -v dl="$DC_LIMIT" -v name="$(basename "$file")" '
        BEGIN {
            ok = f <= e && l <= e && dc <= dl
            printf "%-30s first %.5f, last %.5f, DC %.5f: %s\n", name, f, l, dc, ok ? "ok" : "FAULT"
            exit ok ? 0 : 1
        }'
}
# The largest magnitude over the channels of one sample line of `sox -t dat`.
EDGE_SAMPLE='!/^;/ { for (c = 2; c <= NF; c++) { v = $c < 0 ? -$c : $c; if (v > m) m = v } }
    END { printf "%.5f", m + 0 }'
