#!/usr/bin/env bash
# The controls in the real window, read back through the HUD timer: restart,
# skip, jump, keys that act once while held, and the window manager's close.
# A small fullscreen window keeps llvmpipe quick; keys are held 2.5 s so
# that even slow frames see them.
. "$(dirname "$0")/rig.sh"
export ZD64K_FULL_RES=1   # the HUD timer and frames are read off exact window pixels
unset PULSE_SERVER   # silent: the picture follows the wall clock

start_xvfb 640x360
start_show
t1=$(wait_time 3 20 60) && pass "the timer runs ($t1)" || fail "the timer reads $t1"

hold_key y 2.5
t2=$(show_time)
in_range "$t2" 0 4.5 && in_range "$t1" "$t2" 100 && pass "y restarts at 0, once while held ($t1 -> $t2)" \
  || fail "y: $t1 -> $t2"

t3=$(wait_time 4.2 7 30)
hold_key space 2.5
t4=$(show_time)
# From the third card the skip lands at 8.05; a second one would pass 16.05.
in_range "$t4" 8.05 15.9 && pass "space skips to the next boundary, once while held ($t3 -> $t4)" \
  || fail "space: $t3 -> $t4"

hold_key Return 2.5
t5=$(show_time)
[ "$t5" = none ] && pass "Return leaves act one" || fail "after Return the timer reads $t5"
hold_key y 2.5
t6=$(show_time)
in_range "$t6" 0 4.5 && pass "y comes back from the epilogue to 0 ($t6)" || fail "after Return and y: $t6"

hold_key Escape
wait_exit 10
[ "$SHOW_RC" = 0 ] && pass "Escape held quits with 0" || fail "Escape: status $SHOW_RC"

start_show
"$BUILD/tests/wm_close" "$WIN"
wait_exit 10
[ "$SHOW_RC" = 0 ] && pass "the window manager's close quits with 0" || fail "close: status $SHOW_RC"

finish
