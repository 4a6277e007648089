#!/usr/bin/env bash
# The real window under Xvfb: its size and title, every way to quit, and a
# start-up failure.
. "$(dirname "$0")/rig.sh"
unset PULSE_SERVER   # no sound server here: the show runs silent

start_xvfb 1024x768

start_show w
read -r w h < <(xwininfo -id "$WIN" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w, h}')
[ "$w $h" = "1280 720" ] && pass "w gives a 1280x720 window" || fail "windowed size is $w x $h"
sleep 1
shot "$WORK/w.png"
[ "$(pixel "$WORK/w.png" 640 100)" != "0 0 0" ] && pass "the window shows a picture" || fail "the window is black"
xdotool key --window "$WIN" q
wait_exit 5
[ "$SHOW_RC" = 0 ] && pass "q quits with status 0" || fail "q: status $SHOW_RC"
[ ! -s "$WORK/show.err" ] && pass "nothing on standard error" || { fail "standard error:"; cat "$WORK/show.err"; }

start_show
read -r w h < <(xwininfo -id "$WIN" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w, h}')
[ "$w $h" = "1024 768" ] && pass "no argument: the screen's size" || fail "fullscreen size is $w x $h"
xdotool key --window "$WIN" Escape
wait_exit 5
[ "$SHOW_RC" = 0 ] && pass "Escape quits" || fail "Escape: status $SHOW_RC"

start_show Window   # uppercase W: not windowed
read -r w h < <(xwininfo -id "$WIN" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w, h}')
[ "$w $h" = "1024 768" ] && pass "W is not w" || fail "'Window' gave $w x $h"
xdotool mousemove --window "$WIN" 100 100 click 1
wait_exit 5
[ "$SHOW_RC" = 0 ] && pass "a mouse click quits" || fail "click: status $SHOW_RC"

start_show w
sleep 1
hold_key n 2.5   # held across several frames, even slow ones
wait_exit 5
[ "$SHOW_RC" = 0 ] && pass "n quits" || fail "n: status $SHOW_RC"

# Left alone, the show ends by itself after 338 s of show time (the wall
# clock sped up 60 times).
start=$(date +%s)
faketime -f '+0 x60' "$SHOW" w 2>"$WORK/show.err" &
SHOW_PID=$!; PIDS+=($SHOW_PID)
wait_exit 30
took=$(( $(date +%s) - start ))
[ "$SHOW_RC" = 0 ] && [ "$took" -ge 4 ] && pass "quits by itself after 338 s (${took} s at x60)" \
  || fail "self-quit: status $SHOW_RC after $took s"

DISPLAY=:999 "$SHOW" w 2>"$WORK/nodisplay.err"
rc=$?
[ "$rc" -ne 0 ] && [ "$(wc -l <"$WORK/nodisplay.err")" = 1 ] && grep -q display "$WORK/nodisplay.err" \
  && pass "no display: one line, status $rc" || fail "no display: status $rc, '$(cat "$WORK/nodisplay.err")'"

finish
