#!/usr/bin/env bash
# The show built with ThreadSanitizer (the build directory given, configured
# with -DSANITIZE=thread), run for about 10 s under Xvfb with sound: the
# frame loop, the warming thread, the audio thread and the sound server's
# client threads, through a restart, a jump, the sound server killed and
# started again, and a quit. No report may remain after the suppressions of
# sanitizers/tsan.supp (the GL driver's own threads).
. "$(dirname "$0")/rig.sh"

start_xvfb 320x180
private_sound
start_pulse
export TSAN_OPTIONS="halt_on_error=0 exitcode=66 suppressions=$(cd "$(dirname "$0")" && pwd)/sanitizers/tsan.supp"
start_show
sleep 3
hold_key y 1
hold_key Return 1
{ kill -9 "$PULSE_PID"; wait "$PULSE_PID"; } 2>/dev/null
sleep 2
start_pulse
# The show's stream joins the keep-awake one once the device is opened anew.
for _ in $(seq 100); do [ "$(pactl list short sink-inputs | wc -l)" -ge 2 ] && break; sleep 0.1; done
[ "$(pactl list short sink-inputs | wc -l)" -ge 2 ] && pass "the sound comes back" || fail "the show did not reopen the device"
hold_key y 1
sleep 1
xdotool key --window "$WIN" q
wait_exit 60
[ "$SHOW_RC" = 0 ] && pass "the show quits with status 0" || fail "status $SHOW_RC (66: ThreadSanitizer reports)"
reports=$(grep -c "WARNING: ThreadSanitizer" "$WORK/show.err")
[ "$reports" = 0 ] && pass "no ThreadSanitizer report" || { fail "$reports ThreadSanitizer reports:"; cat "$WORK/show.err"; }
finish
