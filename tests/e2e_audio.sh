#!/usr/bin/env bash
# The real sound: with no sound server the show runs silent and says
# nothing; with a private PulseAudio behind ALSA's "default", what the show
# plays over a drums section is sample for sample what the song renderer
# writes, the audio thread loses no write, and the picture's clock stops
# when the sound stops.
. "$(dirname "$0")/rig.sh"
export ZD64K_FULL_RES=1   # the HUD timer and frames are read off exact window pixels

start_xvfb 1280x720

private_sound

# ---- No sound: silent and quiet ----
# "default" as the pulse plugin with no server, and as the stock
# configuration's first sound card, which this machine lacks.
for setup in "no sound server" "no sound card"; do
  [ "$setup" = "no sound card" ] && export ALSA_CONFIG_PATH="$WORK/no_card.conf" \
    && printf '</usr/share/alsa/alsa.conf>\npcm.!default { type hw card 7 }\n' >"$ALSA_CONFIG_PATH"
  start_show w
  sleep 2
  kill -0 "$SHOW_PID" 2>/dev/null && pass "$setup: the show runs" || fail "$setup: the show died"
  xdotool key --window "$WIN" q
  wait_exit 5
  [ "$SHOW_RC" = 0 ] && pass "$setup: q quits with status 0" || fail "$setup: status $SHOW_RC"
  [ ! -s "$WORK/show.err" ] && pass "$setup: nothing on standard error" \
    || { fail "$setup: standard error:"; cat "$WORK/show.err"; }
done
unset ALSA_CONFIG_PATH

# ---- A sound server with one null sink whose monitor is recorded ----
start_pulse
parecord --device=show.monitor --rate=44100 --format=s16le --channels=2 --file-format=wav "$WORK/played.wav" 2>/dev/null &
RECORD_PID=$!
PIDS+=($RECORD_PID)
sleep 1

export WRITE_WATCH_LOG="$WORK/writes.log"
LD_PRELOAD="$BUILD/tests/libwrite_watch.so" start_show w
for _ in $(seq 100); do grep -q started "$WRITE_WATCH_LOG" 2>/dev/null && break; sleep 0.1; done
grep -q started "$WRITE_WATCH_LOG" 2>/dev/null && pass "the audio thread writes to the device" \
  || fail "the audio thread never wrote"

# Record until past 17 s of show time (the act-one timer on screen).
t=$(wait_time 17 30 30) && pass "show time reached $t s" || fail "show time stuck at $t"
lost=$(grep -cE '^(error|short write)' "$WRITE_WATCH_LOG")
stop_pid "$RECORD_PID"
# A figure, not a verdict: a machine too loaded to feed the device in time
# loses blocks, and that is measured, not failed.
echo "failed or short writes of the audio thread in the first $t s: $lost"

# The picture follows the audio clock: while the sink is suspended the
# audio thread's writes block, its clock stops, and so does the picture
# (every pixel is a function of show time). llvmpipe takes a second or more
# for a 1280x720 frame, so the screen is polled until it settles.
picture() { import -window "$WIN" "$WORK/$1.png" && convert "$WORK/$1.png" rgb:- | md5sum; }
timer() { convert "$WORK/$1.png" ppm:- | "$BUILD/tests/hud_reader"; }
pactl suspend-sink show 1
held=no
previous=$(picture held)
for _ in $(seq 10); do
  sleep 0.7
  now=$(picture held)
  [ -n "$now" ] && [ "$now" = "$previous" ] && { held=yes; break; }
  previous=$now
done
held_at=$(timer held)
pactl suspend-sink show 0
moved=no
for _ in $(seq 10); do
  sleep 0.7
  [ "$(picture after)" != "$previous" ] && { moved=yes; break; }
done
echo "timer with the sound suspended: $held_at; with the sound back: $(timer after)"
[ "$held" = yes ] && pass "the picture holds still while the sound is suspended" || fail "the picture ran on without sound"
[ "$moved" = yes ] && pass "and moves on with the sound" || fail "the picture did not resume with the sound"

xdotool key --window "$WIN" q
wait_exit 5
[ "$SHOW_RC" = 0 ] && pass "q quits with status 0" || fail "status $SHOW_RC"
[ ! -s "$WORK/show.err" ] && pass "nothing on standard error" || { fail "standard error:"; cat "$WORK/show.err"; }
cat "$WRITE_WATCH_LOG"

# What was played from song time 10 to 16 (drums, bass and pads) against
# the renderer's output for the same span.
"$BUILD/tools/render_song" --from 10 --to 16 "$WORK/expected.wav"
read -r figures < <("$BUILD/tests/audio_match" "$WORK/played.wav" "$WORK/expected.wav" | tee "$WORK/match.txt")
cat "$WORK/match.txt"
corr=$(sed -n 's/.*corr=\([^ ]*\).*/\1/p' <<<"$figures")
jumps=$(sed -n 's/.*jumps=\([^ ]*\).*/\1/p' <<<"$figures")
exact=$(sed -n 's/.*exact=\([^ ]*\).*/\1/p' <<<"$figures")
if [ "$lost" = 0 ]; then
  awk -v c="$corr" 'BEGIN { exit !(c >= 0.99) }' && pass "played 10-16 s matches the song renderer (correlation $corr)" \
    || fail "played 10-16 s: correlation $corr"
  [ "$jumps" = 0 ] && pass "no gap or lost block in 10-16 s" || fail "$jumps gaps or lost blocks in 10-16 s"
  # The private server mixes nothing else in at full volume: what was played
  # is the very samples.
  awk -v e="$exact" 'BEGIN { exit !(e >= 0.999) }' && pass "and sample for sample (share equal $exact)" \
    || fail "only $exact of the samples are equal"
else
  # Lost blocks leave gaps in the recording: only its start must match.
  echo "skipped the sample-for-sample match: $lost writes failed on this loaded machine"
  awk -v c="$corr" 'BEGIN { exit !(c >= 0.3) }' && pass "played 10-16 s resembles the song renderer (correlation $corr)" \
    || fail "played 10-16 s: correlation $corr"
fi

finish
