# shellcheck shell=bash
# The recipes of the game's sound effects: one function per effect, named after it, that writes a mono WAV.
# Sourced by tools/audio/make_sounds.sh, which sets WORK (a scratch folder), FONT (a General MIDI sound font)
# and AUDIO_RATE, and then levels, encodes and checks what these write.
# Pitched effects are short scores rendered through the sound font; the rest is synthesised with sox.
# The shared palette: C major, glass and brass, soft attacks, nothing longer than it needs to be.

# A tone or noise: Synth OUT SECONDS SYNTH-ARGS... [-- EFFECTS...]
Synth() {
    local out="$1" seconds="$2"
    shift 2
    local args=() effects=()
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do
        args+=("$1")
        shift
    done
    [ $# -gt 0 ] && shift
    effects=("$@")
    sox -n -r "$AUDIO_RATE" -c 1 -b 32 -e float "$out" synth "$seconds" "${args[@]}" "${effects[@]}"
}

# Sums mono files, each optionally delayed: Mix OUT FILE[@DELAY] ...
Mix() {
    local out="$1" inputs=() part file delay i=0
    shift
    for part in "$@"; do
        file="${part%@*}"
        delay=0
        [ "$part" != "$file" ] && delay="${part#*@}"
        sox "$file" "$WORK/mix$i.$$.wav" pad "$delay" 0
        inputs+=(-v 1 "$WORK/mix$i.$$.wav")
        i=$((i + 1))
    done
    if [ $i -eq 1 ]; then
        mv "$WORK/mix0.$$.wav" "$out"
    else
        sox -m "${inputs[@]}" "$out"
    fi
    rm -f "$WORK"/mix*."$$".wav
}

# Renders a short score (ABC on standard input) to a mono WAV, peak at -3 dBFS, its ringing cut where it has
# fallen 52 dB below that or at SECONDS, and faded over its last 0.3 s, so that effects stay short.
# Score OUT SECONDS
Score() {
    local out="$1" seconds="$2" name
    name="$(basename "$out" .wav)"
    cat >"$WORK/$name.abc"
    abc2midi "$WORK/$name.abc" -o "$WORK/$name.mid" -silent >/dev/null
    fluidsynth -ni -q -F "$WORK/$name.score.wav" -r "$AUDIO_RATE" -g 0.5 -o audio.file.format=float \
        -o synth.reverb.room-size=0.3 -o synth.reverb.level=0.5 "$FONT" "$WORK/$name.mid" >/dev/null
    sox "$WORK/$name.score.wav" "$WORK/$name.trim.wav" channels 1 norm -3 reverse silence 1 0.005 -55d reverse
    sox "$WORK/$name.trim.wav" "$out" trim 0 "$seconds" fade q 0 -0 0.3
}

# Turns a loop round so that it starts, and so repeats, at the sample nearest zero within its quietest 10 ms: the
# lossy coding of the file's two ends cannot quite join there, the quieter the seam the less that shows, and the
# loop's first sound out of silence is no step. RotateToQuietest IN OUT
RotateToQuietest() {
    local at
    at="$(sox "$1" -t dat - | awk -v block="$((AUDIO_RATE / 1000))" '
        /^;/ { next }
        { x[n] = $2; sq[n++] = $2 * $2 }
        END {
            best = -1
            for (i = 0; i + 10 * block <= n; i += block) {
                s = 0
                for (j = i; j < i + 10 * block; j++) s += sq[j]
                if (best < 0 || s < best) { best = s; from = i }
            }
            at = from
            for (j = from; j < from + 10 * block; j++) if (sq[j] < sq[at]) at = j
            print at + 0
        }')"
    sox "$1" "$WORK/rotate_tail.$$.wav" trim "${at}s"
    sox "$1" "$WORK/rotate_head.$$.wav" trim 0 "${at}s"
    sox "$WORK/rotate_tail.$$.wav" "$WORK/rotate_head.$$.wav" "$2"
    rm -f "$WORK"/rotate_*."$$".wav
}

# A tap turns a pipe: a quick brass swish, a rounded knock and a faint glint of glass.
Pipe_Rotation() {
    Synth "$WORK/pr_swish.wav" 0.05 pinknoise -- highpass 1800 lowpass 6000 fade q 0.03 0.05 0.02 gain -14
    Synth "$WORK/pr_knock.wav" 0.16 sine 980-720 -- fade l 0.001 0.16 0.155 gain -3
    Synth "$WORK/pr_body.wav" 0.12 sine 490-400 -- fade l 0.001 0.12 0.115 gain -8
    Synth "$WORK/pr_glint.wav" 0.22 sine 2960 -- fade l 0.002 0.22 0.215 gain -20
    Mix "$WORK/pr_mix.wav" "$WORK/pr_swish.wav" "$WORK/pr_knock.wav@0.03" "$WORK/pr_body.wav@0.03" \
        "$WORK/pr_glint.wav@0.032"
    sox "$WORK/pr_mix.wav" "$1" lowpass 7000
}

# A tap on something that cannot turn: two soft, falling thuds with a muted buzz, "uh-uh".
Pipe_Rotation_Fail() {
    Synth "$WORK/pf_one.wav" 0.11 sine 230-170 -- fade l 0.003 0.11 0.1
    Synth "$WORK/pf_two.wav" 0.14 sine 200-140 -- fade l 0.003 0.14 0.13
    Synth "$WORK/pf_buzz.wav" 0.22 square 110 -- lowpass 500 tremolo 28 70 fade q 0.01 0.22 0.15 gain -18
    Mix "$WORK/pf_mix.wav" "$WORK/pf_one.wav" "$WORK/pf_two.wav@0.11" "$WORK/pf_buzz.wav"
    sox "$WORK/pf_mix.wav" "$1" lowpass 1600
}

# Bubbles rising in a flask: short upward chirps, each a little higher.
Bubbles() {
    local out="$1" i=0 parts=() pitch at
    for pair in "520:0" "690:0.07" "610:0.13" "840:0.2"; do
        pitch="${pair%%:*}"
        at="${pair#*:}"
        Synth "$WORK/bubble$i.wav" 0.04 sine "$pitch-$((pitch * 2))" -- fade h 0.005 0.04 0.03 gain -16
        parts+=("$WORK/bubble$i.wav@$at")
        i=$((i + 1))
    done
    Mix "$out" "${parts[@]}"
}

# An exit fills: bubbles, then a rising chime on celesta and glockenspiel. The two forms alternate in play,
# so the second answers the first a step higher.
ExitChime() {
    local out="$1" notes="$2" top="$3"
    Score "$WORK/$(basename "$out" .wav).chime.wav" 0.85 <<EOF
X:1
M:4/4
L:1/16
Q:1/4=110
K:C
V:1
%%MIDI program 8
!mf! $notes
V:2
%%MIDI program 9
!p! z2 $top
EOF
    Bubbles "$WORK/$(basename "$out" .wav).bubbles.wav"
    Mix "$out" "$WORK/$(basename "$out" .wav).bubbles.wav" "$WORK/$(basename "$out" .wav).chime.wav@0.06"
}
Flow_Reach_Destination_01() { ExitChime "$1" "E G c'5" "c''5"; }
Flow_Reach_Destination_02() { ExitChime "$1" "G B d'5" "d''5"; }

# A level begins: a soft rush of air and a harp running up to a celesta chord.
Lvl_Start() {
    Synth "$WORK/ls_air.wav" 0.7 pinknoise -- bandpass 1400 1.2q fade q 0.45 0.7 0.25 gain -22
    Score "$WORK/ls_harp.wav" 1.5 <<'EOF'
X:1
M:4/4
L:1/32
Q:1/4=140
K:C
V:1
%%MIDI program 46
!mp! C,E,G,C DEGA cdeg ac' z18 |
V:2
%%MIDI program 8
!mf! z14 [cegc']18 |
EOF
    Mix "$1" "$WORK/ls_air.wav" "$WORK/ls_harp.wav@0.2"
}

# A level is won (and a reward is counted): a short fanfare of celesta, glockenspiel, horn and strings.
Lvl_Complete() {
    Score "$1" 2.6 <<'EOF'
X:1
M:4/4
L:1/8
Q:1/4=120
K:C
V:1
%%MIDI program 8
!mf! (3GAB c e g c'3- | c'2 z6 |
V:2
%%MIDI program 9
!mp! z4 g' c''3- | c''2 z6 |
V:3
%%MIDI program 60
!mp! z2 [EG]6- | [EG]2 z6 |
V:4
%%MIDI program 49
!p! z2 [C,G,]6- | [C,G,]2 z6 |
V:5
%%MIDI program 46
!mp! z4 C/E/G/c/ e/g/c'/e'/ | g'2 z6 |
EOF
}

# A star starts filling: a shimmer of high bells that loops for as long as the fill runs. Every partial and
# every tremolo is a whole number of cycles per second, so the one-second clip repeats without a seam.
Star_Fill_Loop() {
    local i=0 parts=() pair pitch rate
    for pair in "1568:5" "1976:7" "2349:6" "2637:9" "3136:8"; do
        pitch="${pair%%:*}"
        rate="${pair#*:}"
        Synth "$WORK/sf$i.wav" 1 sine "$pitch" -- tremolo "$rate" 90 gain -18
        parts+=("$WORK/sf$i.wav")
        i=$((i + 1))
    done
    Synth "$WORK/sf_low.wav" 1 sine 784 -- tremolo 2 40 gain -24
    Mix "$WORK/sf_mix.wav" "${parts[@]}" "$WORK/sf_low.wav"
    RotateToQuietest "$WORK/sf_mix.wav" "$1"
}

# A star is full: a bright glockenspiel strike over a rolled celesta chord and a falling sparkle.
Star_Fill_End_01() {
    Score "$WORK/se_bells.wav" 1.1 <<'EOF'
X:1
M:4/4
L:1/16
Q:1/4=120
K:C
V:1
%%MIDI program 9
!mf! e''8 z8 |
V:2
%%MIDI program 8
!mp! g' c'' e'' g''5 z8 |
EOF
    local i=0 parts=("$WORK/se_bells.wav")
    for pair in "4186:0.05" "3520:0.11" "3136:0.17"; do
        Synth "$WORK/se_spark$i.wav" 0.12 sine "${pair%%:*}" -- fade l 0.002 0.12 0.11 gain -22
        parts+=("$WORK/se_spark$i.wav@${pair#*:}")
        i=$((i + 1))
    done
    Mix "$1" "${parts[@]}"
}

# Parchment rustle with the roll bumping as it turns.
Rustle() {
    Synth "$WORK/$2.paper.wav" 0.55 whitenoise -- bandpass 3200 1.4q tremolo 37 85 gain -16
    Synth "$WORK/$2.roll.wav" 0.55 brownnoise -- lowpass 500 tremolo 11 70 gain -12
    Mix "$1" "$WORK/$2.paper.wav" "$WORK/$2.roll.wav"
}

# A scroll unfolds: the rustle of the paper running out, ending in a soft flap as it lies open.
Scroll_Roll_Out() {
    Rustle "$WORK/ro_rustle_raw.wav" ro
    sox "$WORK/ro_rustle_raw.wav" "$WORK/ro_rustle.wav" fade q 0.06 0.55 0.3
    Synth "$WORK/ro_flap.wav" 0.09 pinknoise -- lowpass 900 fade l 0.004 0.09 0.08 gain -6
    Mix "$1" "$WORK/ro_rustle.wav" "$WORK/ro_flap.wav@0.5"
}

# A scroll folds back: the rustle gathering speed, closed by the wooden rod's small knock.
Scroll_Roll_In() {
    Rustle "$WORK/ri_rustle_raw.wav" ri
    sox "$WORK/ri_rustle_raw.wav" "$WORK/ri_rustle.wav" fade q 0.3 0.55 0.06
    Synth "$WORK/ri_knock.wav" 0.12 sine 560-430 -- fade l 0.001 0.12 0.115 gain -4
    Mix "$1" "$WORK/ri_rustle.wav" "$WORK/ri_knock.wav@0.52"
}

# A button is pressed: a round, soft pop.
ButtonPress() {
    Synth "$WORK/bp_pop.wav" 0.09 sine 680-520 -- fade l 0.002 0.09 0.085
    Synth "$WORK/bp_over.wav" 0.06 sine 1360-1040 -- fade l 0.001 0.06 0.058 gain -10
    Synth "$WORK/bp_click.wav" 0.006 pinknoise -- highpass 2500 fade h 0.0005 0.006 0.005 gain -14
    Mix "$WORK/bp_mix.wav" "$WORK/bp_pop.wav" "$WORK/bp_over.wav" "$WORK/bp_click.wav"
    sox "$WORK/bp_mix.wav" "$1" lowpass 6000
}

# The pointer comes over a button: the lightest glassy tick.
CloseButton() {
    Synth "$WORK/cb_tick.wav" 0.045 sine 1760-1480 -- fade l 0.001 0.045 0.043
    Synth "$WORK/cb_ring.wav" 0.04 sine 3520 -- fade l 0.001 0.04 0.038 gain -14
    Mix "$1" "$WORK/cb_tick.wav" "$WORK/cb_ring.wav"
}
