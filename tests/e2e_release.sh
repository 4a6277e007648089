#!/usr/bin/env bash
# The release: at most 64 KiB - 35 KiB, as the second prompt's "STILL 35 KBS
# FREE..." says, and the same show as the normal executable
# under Xvfb (window, picture, quitting, start-up failures).
. "$(dirname "$0")/rig.sh"
export ZD64K_FULL_RES=1   # the HUD timer and frames are read off exact window pixels
unset PULSE_SERVER   # silent: the picture follows the wall clock
NORMAL=$SHOW
RELEASE="$BUILD/host/64k-release"

size=$(wc -c <"$RELEASE")
[ "$size" -le 29696 ] && pass "the release is $size bytes, within 29696 (35 KiB of 64 KiB free)" || fail "the release is $size bytes, over 29696"

start_xvfb 640x360

# Each build's start-up is printed, as a figure with no limit: from its start
# to its first card on screen. Then Return jumps both to the second prompt,
# whose first row and screen stand still for 4 s: the top of the window is
# the same frame in both. A jump waits for the code of the stretch it lands
# in, and for the relay's job in that stretch's context; a frame loop that
# waits longer than a press lasts (on a loaded machine) would not see it.
# So Return is held until the card is gone (at most 5 s), and the shot is
# taken once the top of the window stands still: two shots a third of a
# second apart the same (a loaded machine may still be landing the jump
# half a second later).
prompt() {   # prompt NAME: shot of the window during the second prompt
  local started=$(date +%s%N)
  SHOW=$1 start_show || return 1
  for _ in $(seq 300); do
    shot "$WORK/first.png"
    [ "$(pixel "$WORK/first.png" 20 20)" != "0 0 0" ] && break
    sleep 0.02
  done
  echo "$2: the first card after $(( ($(date +%s%N) - started) / 1000000 )) ms ($(pixel "$WORK/first.png" 20 20))"
  wait_time 0 60 60 >/dev/null
  xdotool keydown Return
  for _ in $(seq 20); do
    shot "$WORK/$2.png"
    [ "$(pixel "$WORK/$2.png" 20 20)" != "$(pixel "$WORK/first.png" 20 20)" ] && break
    sleep 0.25
  done
  xdotool keyup Return
  for _ in $(seq 15); do
    cp "$WORK/$2.png" "$WORK/before.png"
    sleep 0.33
    shot "$WORK/$2.png"
    [ "$(compare -metric AE -extract 640x150+0+0 "$WORK/before.png" "$WORK/$2.png" null: 2>&1)" = 0 ] && break
  done
  pass "$2: window \"64k\""
}
prompt "$NORMAL" normal
xdotool key --window "$WIN" q
wait_exit 5
prompt "$RELEASE" release
diff=$(compare -metric AE -extract 640x150+0+0 "$WORK/normal.png" "$WORK/release.png" null: 2>&1)
[ "$diff" = 0 ] && [ "$(pixel "$WORK/release.png" 20 20)" != "0 0 0" ] && pass "the release draws the same frame" \
  || fail "$diff pixels differ from the normal build's frame"
xdotool key --window "$WIN" q
wait_exit 5
[ "$SHOW_RC" = 0 ] && pass "q quits the release with status 0" || fail "release q: status $SHOW_RC"
[ ! -s "$WORK/show.err" ] && pass "nothing on standard error" || { fail "standard error:"; cat "$WORK/show.err"; }

DISPLAY=:999 "$NORMAL" w 2>"$WORK/normal.err"
DISPLAY=:999 "$RELEASE" w 2>"$WORK/release.err"
rc=$?
[ "$rc" -ne 0 ] && [ "$(wc -l <"$WORK/release.err")" = 1 ] && cmp -s "$WORK/normal.err" "$WORK/release.err" \
  && pass "no display: the same one line, status $rc" || fail "no display: status $rc, '$(cat "$WORK/release.err")'"

# The launcher cannot write the show into its memory file: one line of its
# own, status 1.
( trap '' XFSZ; ulimit -f 8; DISPLAY=:999 exec "$RELEASE" w ) 2>"$WORK/unpack.err"
rc=$?
[ "$rc" = 1 ] && [ "$(cat "$WORK/unpack.err")" = "64k: cannot start" ] \
  && pass "under a file-size limit: \"64k: cannot start\", status 1" || fail "file-size limit: status $rc, '$(cat "$WORK/unpack.err")'"

# Damaged copies: cut short or one byte of the packed show changed (past
# the launcher's own first 2.5 KB, its code). None may run what it
# unpacked: the launcher's one line, status 1. Without a display a sound
# copy would say so instead.

# flip OFFSET: a copy with the byte at OFFSET inverted.
flip() {
  cp "$RELEASE" "$WORK/damaged"
  local b=$(od -An -tu1 -j"$1" -N1 "$RELEASE")
  printf "$(printf '\\%03o' $(( b ^ 255 )))" | dd of="$WORK/damaged" bs=1 seek="$1" conv=notrunc 2>/dev/null
}
while read -r how at; do
  case $how in
    cut) head -c "$at" "$RELEASE" >"$WORK/damaged"; chmod +x "$WORK/damaged" ;;
    flip) flip "$at" ;;
  esac
  DISPLAY=:999 "$WORK/damaged" w 2>"$WORK/damaged.err"
  rc=$?
  [ "$rc" = 1 ] && [ "$(cat "$WORK/damaged.err")" = "64k: cannot start" ] && pass "$how at byte $at: \"64k: cannot start\", status 1" \
    || fail "$how at byte $at: status $rc, '$(cat "$WORK/damaged.err")'"
done <<ROWS
cut 2560
cut $(( size / 2 ))
cut $(( size - 100 ))
flip 2560
flip $(( size / 2 ))
flip $(( size * 9 / 10 ))
flip $(( size - 100 ))
ROWS

# Too little address space for the unpacking's model (about 160 MB): the
# launcher's line, not a crash in the loader.
( ulimit -v 100000; DISPLAY=:999 exec "$RELEASE" w ) 2>"$WORK/as.err"
rc=$?
[ "$rc" = 1 ] && [ "$(cat "$WORK/as.err")" = "64k: cannot start" ] \
  && pass "100 MB of address space: \"64k: cannot start\", status 1" || fail "100 MB of address space: status $rc, '$(cat "$WORK/as.err")'"

finish
