#!/usr/bin/env bash
# The whole show, uninterrupted, with sound: under Xvfb with a private
# PulseAudio, the 1280x720 window left alone until the show ends by itself
# past 338 s. Prints figures: start-up, the end (by itself, its wall time
# and exit status), resident memory after the first second and at the end,
# and the audio thread's failed writes. Takes about six minutes; not part of
# the test suite.
#
#   scripts/soak.sh [BUILD_DIR]      (default: build, as scripts/build.sh makes it)
set -u
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)
. tests/rig.sh "$build"

start_xvfb 1280x720
private_sound
start_pulse
export WRITE_WATCH_LOG="$WORK/writes.log"

rss() { awk '/^VmRSS:/ { print $2 }' "/proc/$SHOW_PID/status" 2>/dev/null; }
now() { date +%s.%N; }
since() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.1f", b - a }'; }

started=$(now)
LD_PRELOAD="$build/tests/libwrite_watch.so" start_show w || exit 1
window_after=$(since "$started")
until awk -v t="$(since "$started")" 'BEGIN { exit !(t >= 1) }'; do sleep 0.05; done
rss_first=$(rss)
rss_last=$rss_first rss_peak=$rss_first marks="" next_mark=60
while kill -0 "$SHOW_PID" 2>/dev/null; do
  r=$(rss)
  [ -n "$r" ] && { rss_last=$r; [ "$r" -gt "$rss_peak" ] && rss_peak=$r; }
  if [ -n "$r" ] && awk -v t="$(since "$started")" -v m="$next_mark" 'BEGIN { exit !(t >= m) }'; then
    marks="$marks ${next_mark}s:${r}"; next_mark=$(( next_mark + 60 ))
  fi
  awk -v t="$(since "$started")" 'BEGIN { exit !(t > 420) }' && break   # far past the end: give up
  sleep 0.5
done
wait_exit 10
ran=$(since "$started")

figure() { grep "^total $1" "$WRITE_WATCH_LOG" 2>/dev/null | awk '{ print $3 }'; }
echo "start:            window after $window_after s"
if [ "$SHOW_RC" = 0 ] && awk -v t="$ran" 'BEGIN { exit !(t >= 338) }'; then
  echo "end:              by itself after $ran s of wall time (show time past 338 s)"
else
  echo "end:              after $ran s of wall time: NOT the show's own end"
fi
echo "exit status:      $SHOW_RC"
echo "resident memory:  $rss_first kB after 1 s, $rss_last kB at the end ($(( rss_last - rss_first )) kB more), peak $rss_peak kB"
echo "  every minute:  $marks (kB)"
echo "audio writes:     $(figure writes) in all, $(figure failed) failed, $(figure short) short"
grep -E '^(error|short write) ' "$WRITE_WATCH_LOG" 2>/dev/null | sed 's/^/  /'   # code, when, time away
[ -s "$WORK/show.err" ] && { echo "standard error:"; cat "$WORK/show.err"; }
[ "$SHOW_RC" = 0 ]
