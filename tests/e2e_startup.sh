#!/usr/bin/env bash
# Start-up where the show cannot run, or where it once failed: both builds
# end at once with one line naming what is missing and status 1 (a GL
# without 3.3 core, a 16-bit screen, no file descriptor left, too little
# address space, no thread), or show their first card and quit on q with
# status 0 (standard descriptors closed, a file-size limit with sound).
. "$(dirname "$0")/rig.sh"
export ZD64K_FULL_RES=1
RELEASE="$BUILD/host/64k-release"

start_xvfb 320x180 16
SCREEN16=$DISPLAY
start_xvfb 320x180
private_sound
start_pulse

# A process limit binds only a user without privileges: root starts the
# show as nobody.
if [ "$(id -u)" != 0 ]; then AS_USER=
elif command -v setpriv >/dev/null; then AS_USER="setpriv --reuid=65534 --regid=65534 --clear-groups"
else AS_USER=none; fi
# skipped WHAT: true (and says so) for a row this machine cannot run.
skipped() {
  case $1 in "one process"*) [ "$AS_USER" = none ] && { echo "skipped: $1 (root, and no setpriv)"; return 0; };; esac
  return 1
}

# only_standard_files: closes every descriptor above 2 (those the test's
# runner left open), so that a descriptor limit means the same anywhere.
only_standard_files() {
  local fd
  for fd in $(ls /proc/$BASHPID/fd); do [ "$fd" -gt 2 ] && eval "exec $fd>&-"; done 2>/dev/null
}

# ---- Each row: what, the commands that start the show ($build), its one line ----
while IFS='|' read -r what start expected; do
  skipped "$what" && continue
  for build in "$SHOW" "$RELEASE"; do
    name="$(basename "$build"), $what"
    ( eval "$start" ) </dev/null >/dev/null 2>"$WORK/refused.err" &
    SHOW_PID=$!
    PIDS+=($SHOW_PID)
    wait_exit 60
    [ "$SHOW_RC" = 1 ] && [ "$(cat "$WORK/refused.err")" = "$expected" ] && pass "$name: \"$expected\", status 1" \
      || fail "$name: status $SHOW_RC, standard error: '$(cat "$WORK/refused.err")'"
  done
done <<'ROWS'
GL 2.1 only|MESA_GL_VERSION_OVERRIDE=2.1 exec "$build"|64k: cannot create an OpenGL 3.3 core context
GLSL 1.20 only|MESA_GLSL_VERSION_OVERRIDE=120 exec "$build"|64k: cannot create an OpenGL 3.3 core context
indirect GLX|LIBGL_ALWAYS_INDIRECT=1 exec "$build"|64k: cannot create an OpenGL 3.3 core context
a 16-bit screen|DISPLAY=$SCREEN16 exec "$build"|64k: cannot create an OpenGL 3.3 core context: the screen refuses its window
4 file descriptors|only_standard_files; ulimit -n 4; exec "$build"|64k: out of file descriptors (ulimit -n)
1 GB of address space|ulimit -v 1000000; exec "$build"|64k: needs 2048 MB of address space, has 976 (ulimit -v)
one process (ulimit -u 1)|exec $AS_USER bash -c 'ulimit -u 1; exec "$0"' "$build"|64k: cannot create the audio thread (ulimit -u)
ROWS

# ---- Each row: what, the commands that start the show ($build) ----
while IFS='|' read -r what start; do
  for build in "$SHOW" "$RELEASE"; do
    name="$(basename "$build"), $what"
    ( eval "$start" ) 2>"$WORK/show.err" &
    SHOW_PID=$!
    PIDS+=($SHOW_PID)
    drawn=no
    for _ in $(seq 300); do
      shot "$WORK/first.png" && [ "$(pixel "$WORK/first.png" 20 20)" != "0 0 0" ] && { drawn=yes; break; }
      kill -0 "$SHOW_PID" 2>/dev/null || break
      sleep 0.1
    done
    [ "$drawn" = yes ] && pass "$name: the first card" || fail "$name: no card ($(pixel "$WORK/first.png" 20 20))"
    sleep 2   # the sound under way
    hold_key q 0.5
    wait_exit 20
    [ "$SHOW_RC" = 0 ] && pass "$name: q quits with status 0" || fail "$name: status $SHOW_RC, standard error: '$(cat "$WORK/show.err")'"
  done
done <<'ROWS'
standard descriptors closed, a library's warnings on|LIBGL_DEBUG=verbose exec "$build" <&- >&- 2>&-
a file-size limit of 200 KB|ulimit -f 200; exec "$build"
ROWS

finish
