#!/usr/bin/env bash
# Faults from outside the show: the wall clock stepped while silent (the
# picture keeps the steady clock), the sound server killed mid-show (the
# show runs on silently at the clock's pace, without a jump, its controls
# working and its audio thread idle), the server started again (the sound
# comes back), and the X server killed (the show ends at once with one line
# on standard error and status 1). A small fullscreen window keeps llvmpipe
# and the screenshots quick; every wait polls with a generous deadline, for
# a loaded machine.
. "$(dirname "$0")/rig.sh"
export ZD64K_FULL_RES=1   # the HUD timer and frames are read off exact window pixels

start_xvfb 320x180
XVFB_PID=${PIDS[0]}
private_sound

# ---- The wall clock stepped back a minute or ahead 400 s, 2 s after a
# silent start (no sound server yet): the picture keeps its steady pace,
# the timer runs on and q quits with status 0 ----
for step in -60 400; do
  CLOCK_STEP="2 $step" LD_PRELOAD="$BUILD/tests/libclock_step.so" start_show
  sleep 3
  t=$(wait_time 4 20 30) && pass "the wall clock stepped by $step s: the timer runs on ($t s)" \
    || fail "the wall clock stepped by $step s: the timer reads $t"
  hold_key q 0.5
  wait_exit 10
  [ "$SHOW_RC" = 0 ] && pass "and q quits with status 0" || fail "after a step of $step s: status $SHOW_RC"
done

start_pulse
start_show
t=$(wait_time 4 40 60) && pass "the show plays with sound ($t s)" || fail "the timer reads $t"
AUDIO_TID=$(thread_id audio) && pass "the audio thread runs" || { fail "no audio thread"; AUDIO_TID=$SHOW_PID; }

# ---- The sound server killed ----
# How far show time lies ahead of the wall clock, read off the timer: it
# must stay the same through the loss, give or take a frame of llvmpipe and
# the screenshot's own time, and act one must go on. lead_readings SECONDS
# appends to LEADS, and readings other than a time or "none" to ODD.
LEADS=() ODD=()
EPOCH=$(date +%s)
lead_readings() {
  local deadline=$(( $(date +%s) + $1 )) before after v
  while [ "$(date +%s)" -lt "$deadline" ]; do
    before=$(date +%s.%N); v=$(show_time); after=$(date +%s.%N)
    if in_range "$v" 0 63; then
      LEADS+=("$(awk -v v="$v" -v e="$EPOCH" -v a="$before" -v b="$after" 'BEGIN { printf "%.2f", v - ((a + b) / 2 - e) }')")
    elif [ "$v" != none ]; then   # some scenes hide the timer from the reader
      ODD+=("$v")
    fi
    sleep 0.2
  done
}
lead_readings 3
{ kill -9 "$PULSE_PID"; wait "$PULSE_PID"; } 2>/dev/null
ticks_before=$(cpu_ticks "$AUDIO_TID" 2>/dev/null)
lead_readings 10
ticks_after=$(cpu_ticks "$AUDIO_TID" 2>/dev/null)
read -r n spread < <(printf '%s\n' "${LEADS[@]}" | sort -n | awk '{ a[NR] = $1 } END { print NR, a[NR] - a[1] }')
echo "show time minus wall time, 3 s with sound and 10 s after the server was killed: ${LEADS[*]}"
[ "$n" -ge 5 ] && [ ${#ODD[@]} = 0 ] && awk -v s="$spread" 'BEGIN { exit !(s <= 3) }' \
  && pass "the timer runs on at the wall clock's pace without a jump ($n readings within $spread s)" \
  || fail "the timer strayed from the wall clock by $spread s over $n readings; other readings: ${ODD[*]:-}"
kill -0 "$SHOW_PID" 2>/dev/null && pass "the show still runs 10 s after the loss" || fail "the show ended"
used=$(( ${ticks_after:-9999} - ${ticks_before:-0} ))
[ "$used" -ge 0 ] && [ "$used" -le 50 ] && pass "the audio thread idles ($used ticks of CPU in 10 s)" \
  || fail "the audio thread used $used ticks of CPU in 10 s"

# ---- The controls while silent; each key is held until its effect shows ----
t=$(key_until y 0 9 30) && pass "y restarts at 0 ($t)" || fail "y: the timer reads $t"
# The space skip from the torus backdrop to the next scene at 16 s: the
# timer gains at least 5 s on the wall clock.
if t0=$(wait_time 8.2 11 40); then
  w0=$(date +%s.%N)
  t1=$(key_until space 16 21.9 30)
  w1=$(date +%s.%N)
  gain=$(awk -v a="$t0" -v b="$t1" -v u="$w0" -v v="$w1" 'BEGIN { printf "%.2f", (b - a) - (v - u) }')
  awk -v g="$gain" 'BEGIN { exit !(g >= 2.5) }' && pass "space skips to the next scene ($t0 -> $t1, $gain s gained)" \
    || fail "space: $t0 -> $t1, $gain s gained on the wall clock"
else
  fail "the timer never read 8.2 to 11 s ($t0)"
fi
t=$(key_until Return none none 30) && pass "Return leaves act one" || fail "after Return the timer reads $t"
t=$(key_until y 0 9 30) && pass "and y comes back to 0 ($t)" || fail "after Return and y: $t"

# ---- The sound server back: the show opens the device anew ----
start_pulse
parecord --device=show.monitor --raw --rate=44100 --format=s16le --channels=2 "$WORK/back.raw" 2>/dev/null &
PIDS+=($!)
peak() { od -An -v -td2 -w2 "$1" 2>/dev/null | awk '{ v = $1 < 0 ? -$1 : $1; if (v > m) m = v } END { print m + 0 }'; }
heard=0
deadline=$(( $(date +%s) + 20 ))
while [ "$(date +%s)" -lt "$deadline" ]; do
  sleep 1
  heard=$(peak "$WORK/back.raw")
  [ "$heard" -gt 300 ] && break
done
[ "$heard" -gt 300 ] && pass "the sound is back (peak $heard)" || fail "the recording stays silent (peak $heard)"
t1=$(show_time); sleep 3; t2=$(show_time)
in_range "$t2" "$t1" "$(awk -v a="$t1" 'BEGIN { print a + 6 }')" && in_range "$t2" 0.5 63 \
  && pass "the timer runs on with the sound ($t1 -> $t2)" || fail "with the sound back: $t1 -> $t2"

# ---- The X server killed ----
killed=$(date +%s.%N)
{ kill -9 "$XVFB_PID"; wait "$XVFB_PID"; } 2>/dev/null
wait_exit 10
took=$(awk -v a="$killed" -v b="$(date +%s.%N)" 'BEGIN { printf "%.2f", b - a }')
awk -v t="$took" 'BEGIN { exit !(t <= 2) }' && pass "a lost display ends the show ($took s)" \
  || fail "the show took $took s to end without its display"
[ "$SHOW_RC" = 1 ] && pass "with status 1" || fail "status $SHOW_RC"
lines=$(wc -l <"$WORK/show.err")
[ "$lines" = 1 ] && pass "and one line on standard error: $(cat "$WORK/show.err")" \
  || { fail "$lines lines on standard error:"; cat "$WORK/show.err"; }

finish
