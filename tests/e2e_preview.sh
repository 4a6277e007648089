#!/usr/bin/env bash
# The workbench in a real window, on a scratch copy of the source tree, with
# its sound into a PulseAudio null sink: a colour saved into a piece's file
# appears within a second; a syntax error keeps the last picture and names
# the file and line, and fixing it brings the new picture; paused, the
# picture holds and the sink records silence; Right moves the HUD timer by
# a second; a one-second loop wraps; after a seek the sound is the song
# from the new time.
. "$(dirname "$0")/rig.sh"
SRC=$(cd "$(dirname "$0")/.." && pwd)
PREVIEW="$BUILD/tools/preview"
TREE="$WORK/tree"
mkdir -p "$TREE"
cp -r "$SRC/shaders" "$TREE/"
PONG="$TREE/shaders/scene/vignettes/pong.glsl"
ORIGINAL=$(cat "$PONG")

start_xvfb 640x360
private_sound
start_pulse

# start_preview ARGS...: the preview on the scratch tree; PREVIEW_PID, its
# window WIN, standard error in $WORK/preview.err. The pointer goes over the
# window, which then has the keyboard (there is no window manager).
start_preview() {
  "$PREVIEW" --size 640x360 --full-res --source "$TREE/shaders" "$@" 2>"$WORK/preview.err" &
  PREVIEW_PID=$!
  SHOW_PID=$PREVIEW_PID
  PIDS+=($PREVIEW_PID)
  for _ in $(seq 200); do
    WIN=$(xdotool search --name '^64k preview$' 2>/dev/null | head -n1)
    [ -n "$WIN" ] && break
    kill -0 "$PREVIEW_PID" 2>/dev/null || break
    sleep 0.05
  done
  [ -n "$WIN" ] || { echo "the preview's window did not appear"; cat "$WORK/preview.err"; exit 1; }
  xdotool mousemove 320 100
  sleep 1
}
# A pixel of the window (top-left origin), and a hash of the picture above
# the strip.
window_pixel() { import -window "$WIN" "$WORK/p.png" 2>/dev/null && pixel "$WORK/p.png" "$1" "$2"; }
picture() { import -window "$WIN" "$WORK/$1.png" 2>/dev/null && convert "$WORK/$1.png" -crop 640x300+0+0 rgb:- | md5sum; }
# wait_pixel X Y TEST SECONDS: polls the pixel until awk's TEST on r, g, b
# holds; prints the last reading.
wait_pixel() {
  local deadline=$(( $(date +%s%N) + $4 * 1000000000 )) v
  while :; do
    v=$(window_pixel "$1" "$2")
    echo "$v" | awk "{ r = \$1; g = \$2; b = \$3; exit !($3) }" && { echo "$v"; return 0; }
    [ "$(date +%s%N)" -ge "$deadline" ] && { echo "$v"; return 1; }
  done
}
# save TEXT: writes the piece's file as an editor does: a new file renamed
# over the old one.
save() { printf '%s\n' "$1" >"$PONG.new" && mv "$PONG.new" "$PONG"; }

# ---- Reloading: pong's centre line, paused at a second into the piece ----
start_preview --piece vignettes/pong
sleep 1
xdotool key space
sleep 0.5
# The dashed centre line at x 319..320 is lit at 3 px above the middle.
before=$(wait_pixel 320 176 'r > 100 && g > 100 && r < 200' 5) && pass "pong's centre line is grey ($before)" \
  || fail "pong's centre line reads $before"

save "${ORIGINAL/col = vec3(0.6);/col = vec3(0.0, 1.0, 0.0);}"
green=$(wait_pixel 320 176 'g > 200 && r < 50' 1) && pass "a saved colour is on screen within a second ($green)" \
  || fail "after the save the centre line reads $green"

save "${ORIGINAL/col = vec3(0.6);/col = vec3(0.0, 1.0, 0.0)}"
sleep 1.5
kept=$(window_pixel 320 176)
echo "$kept" | awk '{ exit !($2 > 200 && $1 < 50) }' && pass "a syntax error keeps the last picture ($kept)" \
  || fail "after the syntax error the centre line reads $kept"
grep -q 'shaders/scene/vignettes/pong.glsl:[0-9]*: error' "$WORK/preview.err" \
  && pass "the error is told as file:line ($(grep -m1 'pong.glsl:' "$WORK/preview.err"))" \
  || { fail "no file:line error on standard error:"; cat "$WORK/preview.err"; }
overlay=$(window_pixel 40 12)
echo "$overlay" | awk '{ exit !($1 > 150) }' && pass "and shown over the picture" || fail "no error over the picture ($overlay)"

save "${ORIGINAL/col = vec3(0.6);/col = vec3(0.0, 0.0, 1.0);}"
blue=$(wait_pixel 320 176 'b > 200 && g < 50' 2) && pass "fixed, the new picture comes ($blue)" \
  || fail "after the fix the centre line reads $blue"
sleep 0.3
gone=$(window_pixel 40 12)
echo "$gone" | awk '{ exit !($1 < 60) }' && pass "and the error goes ($gone)" || fail "the error stays ($gone)"

# ---- Paused: a still picture and silence ----
a=$(picture still1)
parec --device=show.monitor --rate=44100 --format=s16le --channels=2 >"$WORK/paused.raw" 2>/dev/null &
RECORD_PID=$!
PIDS+=($RECORD_PID)
sleep 1.2
stop_pid "$RECORD_PID"
b=$(picture still2)
[ -n "$a" ] && [ "$a" = "$b" ] && pass "paused, two frames a second apart are the same" || fail "the paused picture moved"
samples=$(( $(wc -c <"$WORK/paused.raw") / 2 ))
loud=$(od -An -v -td2 -w2 "$WORK/paused.raw" | awk '{ v = $1 < 0 ? -$1 : $1; if (v > m) m = v } END { print m + 0 }')
[ "$samples" -gt 44100 ] && [ "$loud" -le 2 ] && pass "and the sink records silence ($samples samples, peak $loud)" \
  || fail "paused, the sink records $samples samples, peak $loud"

# ---- Right moves the HUD timer by a second (act one, the strip hidden) ----
xdotool key Tab Home
sleep 1
t1=$(show_time)
xdotool key Right
sleep 1
t2=$(show_time)
awk -v a="$t1" -v b="$t2" 'BEGIN { exit !(a ~ /^[0-9.]+$/ && b ~ /^[0-9.]+$/ && b - a > 0.95 && b - a < 1.05) }' \
  && pass "Right moves the HUD timer by a second ($t1 -> $t2)" || fail "Right: the timer reads $t1 -> $t2"

# ---- After a seek the sound is the song from there ----
xdotool key Tab Home
parecord --device=show.monitor --rate=44100 --format=s16le --channels=2 --file-format=wav "$WORK/played.wav" 2>/dev/null &
RECORD_PID=$!
PIDS+=($RECORD_PID)
sleep 0.5
for _ in $(seq 10); do xdotool key Right; done   # to 10 s, the drums and bass
xdotool key space   # resumed: the song restarts at 10 s
sleep 6
stop_pid "$RECORD_PID"
"$BUILD/tools/render_song" --from 10.5 --to 14.5 "$WORK/expected.wav"
read -r figures < <("$BUILD/tests/audio_match" --from 10.5 "$WORK/played.wav" "$WORK/expected.wav")
echo "$figures"
corr=$(sed -n 's/.*corr=\([^ ]*\).*/\1/p' <<<"$figures")
awk -v c="$corr" 'BEGIN { exit !(c >= 0.9) }' && pass "after a seek the sound is the song from the new time (correlation $corr)" \
  || fail "after a seek: correlation $corr"
xdotool key q
wait_exit 10
[ "$SHOW_RC" = 0 ] && pass "q quits with status 0" || fail "q: status $SHOW_RC"

# ---- A one-second loop wraps ----
start_preview --loop 20 21
xdotool key Tab
wait_time 19.95 21.1 20 >/dev/null   # the first frame drawn
readings=""
wrapped=0 outside=0 last=0
for _ in $(seq 12); do
  t=$(show_time)
  readings="$readings $t"
  [ "$t" = none ] && { sleep 0.25; continue; }   # a screenshot between two frames' lettering
  in_range "$t" 19.95 21.1 || outside=1
  awk -v a="$last" -v b="$t" 'BEGIN { exit !(b < a) }' && wrapped=1
  last=$t
  sleep 0.25
done
[ "$outside" = 0 ] && [ "$wrapped" = 1 ] && pass "a loop of 20 to 21 s wraps and stays inside ($readings)" \
  || fail "the loop's timer reads$readings"
xdotool key Escape
wait_exit 10
[ "$SHOW_RC" = 0 ] && pass "Escape quits with status 0" || fail "Escape: status $SHOW_RC"

finish
