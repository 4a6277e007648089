# Helpers of the end-to-end tests (sourced, not run): a private Xvfb, the show started in it,
# screenshots and keys. Source it; $1 of the test is the build directory.
set -u
BUILD=${1:?build directory}
SHOW="$BUILD/host/64k"
WORK=$(mktemp -d)
PIDS=()
FAILS=0

cleanup() {
  for p in "${PIDS[@]:-}"; do [ -n "$p" ] && kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() { echo "FAIL: $*"; FAILS=$((FAILS + 1)); }
pass() { echo "ok: $*"; }
finish() { [ "$FAILS" -eq 0 ] && { echo "all passed"; exit 0; }; echo "$FAILS failed"; exit 1; }

# start_xvfb WxH: a fresh X server on a free display; sets DISPLAY.
start_xvfb() {
  local n=50
  while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
  Xvfb ":$n" -screen 0 "${1}x24" -nolisten tcp +extension GLX >"$WORK/xvfb.log" 2>&1 &
  PIDS+=($!)
  export DISPLAY=":$n"
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
  echo "Xvfb did not start"; cat "$WORK/xvfb.log"; exit 1
}

stop_pid() { kill "$1" 2>/dev/null; wait "$1" 2>/dev/null; }

# start_show ARGS...: runs the show in the background; SHOW_PID, stderr in
# $WORK/show.err. Waits for its window.
start_show() {
  "$SHOW" "$@" 2>"$WORK/show.err" &
  SHOW_PID=$!
  PIDS+=($SHOW_PID)
  for _ in $(seq 200); do
    WIN=$(xdotool search --name '^64k$' 2>/dev/null | head -n1)
    [ -n "$WIN" ] && return 0
    kill -0 "$SHOW_PID" 2>/dev/null || break
    sleep 0.05
  done
  echo "the show's window did not appear"; cat "$WORK/show.err"; return 1
}

# wait_exit SECONDS: waits for the show to end; sets SHOW_RC (124 on timeout).
wait_exit() {
  local deadline=$(( $(date +%s) + $1 ))
  while kill -0 "$SHOW_PID" 2>/dev/null; do
    if [ "$(date +%s)" -ge "$deadline" ]; then
      kill "$SHOW_PID" 2>/dev/null; wait "$SHOW_PID" 2>/dev/null; SHOW_RC=124; return
    fi
    sleep 0.05
  done
  wait "$SHOW_PID"; SHOW_RC=$?
}

# shot FILE: the whole screen as a PNG.
shot() { import -window root "$1" 2>/dev/null; }

# pixel FILE X Y (top-left origin): prints "R G B" in 0..255.
pixel() {
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r+.5)] %[fx:int(255*p{$2,$3}.g+.5)] %[fx:int(255*p{$2,$3}.b+.5)]" info:
}

# hold_key KEY [SECONDS]: a real key press (XTEST) held long enough for the
# show's keymap poll to see it, then released.
hold_key() { xdotool keydown "$1"; sleep "${2:-0.3}"; xdotool keyup "$1"; }

# show_time: the act-one timer read off a screenshot of the window ("none"
# outside act one).
show_time() {
  import -window "$WIN" "$WORK/t.png" 2>/dev/null && convert "$WORK/t.png" ppm:- | "$BUILD/tests/hud_reader"
}

# in_range VALUE LOW HIGH: true when LOW <= VALUE <= HIGH (decimals allowed).
in_range() { awk -v v="$1" -v a="$2" -v b="$3" 'BEGIN { exit !(v != "none" && v + 0 >= a && v + 0 <= b) }'; }

# wait_time LOW HIGH SECONDS: polls the timer until it reads within [LOW,
# HIGH]; prints the last reading; false on timeout.
wait_time() {
  local deadline=$(( $(date +%s) + $3 )) t
  while :; do
    t=$(show_time)
    in_range "$t" "$1" "$2" && { echo "$t"; return 0; }
    [ "$(date +%s)" -ge "$deadline" ] && { echo "$t"; return 1; }
    sleep 0.2
  done
}
