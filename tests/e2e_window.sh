#!/usr/bin/env bash
# The real window under Xvfb, drawn at whatever internal size its frames
# afford: its size and title, the HUD over a picture drawn smaller, the
# picture following a resized window, every
# way to quit, the window destroyed from outside, and a start-up failure.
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

# Drawn smaller (no scene after the cards fits a frame's budget at full
# size here), the picture gets act one's HUD in a pass of its own at the
# window's resolution: the timer reads off the window's pixels.
start_show w
sleep 1
for _ in 1 2 3 4; do hold_key space 1; sleep 0.3; done   # the cards' three boundaries, the backdrop's
t=$(wait_time 16 62 20) && pass "the HUD reads over a picture drawn smaller ($t)" || fail "HUD over a scaled picture: '$t'"
xdotool key --window "$WIN" q
wait_exit 5

# Resized from outside, the window shows the whole picture, framed as at
# start-up, as large as its aspect allows: 300x169 with black above and
# below in a 300x200 window. Polled: a frame may take a while.
start_show w
sleep 1
xdotool windowsize "$WIN" 300 200
fills() {   # FILE: black bars, the picture out to both sides
  [ "$(pixel "$1" 150 5)" = "0 0 0" ] && [ "$(pixel "$1" 150 194)" = "0 0 0" ] &&
    [ "$(pixel "$1" 1 100)" != "0 0 0" ] && [ "$(pixel "$1" 298 100)" != "0 0 0" ]
}
for _ in $(seq 40); do shot "$WORK/r.png"; fills "$WORK/r.png" && break; sleep 0.5; done
fills "$WORK/r.png" && pass "a window resized to 300x200 shows the whole picture, letterboxed" \
  || fail "resized: $(for p in '150 5' '150 194' '1 100' '298 100'; do echo -n "($p: $(pixel "$WORK/r.png" $p)) "; done)"
xdotool windowsize "$WIN" 1280 720
for _ in $(seq 40); do shot "$WORK/r.png"; [ "$(pixel "$WORK/r.png" 640 700)" != "0 0 0" ] && break; sleep 0.5; done
[ "$(pixel "$WORK/r.png" 640 700)" != "0 0 0" ] && [ "$(pixel "$WORK/r.png" 640 10)" != "0 0 0" ] \
  && pass "and fills it again at 1280x720" || fail "resized back: the picture does not fill the window"
xdotool windowclose "$WIN"
wait_exit 10
[ "$SHOW_RC" = 1 ] && [ "$(cat "$WORK/show.err")" = "64k: the window was destroyed" ] \
  && pass "a window destroyed from outside: one line, status 1" \
  || fail "destroyed window: status $SHOW_RC, '$(cat "$WORK/show.err")'"

# Destroyed while drawn smaller, the X server's upscale may meet the window
# gone before its DestroyNotify is read: the same line. A race: three more.
for i in 1 2 3; do
  start_show w
  sleep 1.5
  xdotool windowclose "$WIN"
  wait_exit 10
  [ "$SHOW_RC" = 1 ] && [ "$(cat "$WORK/show.err")" = "64k: the window was destroyed" ] \
    || fail "destroyed window, try $i: status $SHOW_RC, '$(cat "$WORK/show.err")'"
done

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

# A server without RENDER cannot scale a picture up: the show draws it at
# full size, however slow.
start_xvfb 1280x720 24 -extension RENDER
start_show w
t=$(wait_time 1 20 20) && [ "$(pixel "$WORK/t.png" 640 100)" != "0 0 0" ] \
  && pass "without RENDER the picture is drawn at full size ($t)" || fail "without RENDER: '$t'"
xdotool key --window "$WIN" q
wait_exit 5
[ "$SHOW_RC" = 0 ] && [ ! -s "$WORK/show.err" ] && pass "and q quits cleanly" \
  || fail "without RENDER: status $SHOW_RC, '$(cat "$WORK/show.err")'"

DISPLAY=:999 "$SHOW" w 2>"$WORK/nodisplay.err"
rc=$?
[ "$rc" -ne 0 ] && [ "$(wc -l <"$WORK/nodisplay.err")" = 1 ] && grep -q display "$WORK/nodisplay.err" \
  && pass "no display: one line, status $rc" || fail "no display: status $rc, '$(cat "$WORK/nodisplay.err")'"

finish
