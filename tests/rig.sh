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

# start_xvfb WxH [DEPTH [ARGS...]]: a fresh X server on a free display (24
# bits deep unless told, with Xvfb's further ARGS); sets DISPLAY. The server picks the display itself and writes
# its number (-displayfd): tests that run at the same time cannot pick the
# same one and share a server.
start_xvfb() {
  local file="$WORK/display.${#PIDS[@]}"
  Xvfb -displayfd 3 -screen 0 "${1}x${2:-24}" -nolisten tcp +extension GLX "${@:3}" 3>"$file" >"$WORK/xvfb.log" 2>&1 &
  PIDS+=($!)
  for _ in $(seq 100); do
    [ -s "$file" ] && export DISPLAY=":$(head -n1 "$file")" && xdpyinfo >/dev/null 2>&1 && return 0
    sleep 0.1
  done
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
# outside act one, "gone" when the show has ended: a screenshot of a window
# that went away would wait for ever).
show_time() {
  kill -0 "$SHOW_PID" 2>/dev/null || { echo gone; return; }
  timeout 30 import -window "$WIN" "$WORK/t.png" 2>/dev/null && convert "$WORK/t.png" ppm:- | "$BUILD/tests/hud_reader"
}

# in_range VALUE LOW HIGH: true when VALUE is a number and LOW <= VALUE <= HIGH.
in_range() { awk -v v="$1" -v a="$2" -v b="$3" 'BEGIN { exit !(v ~ /^[0-9.]+$/ && v + 0 >= a && v + 0 <= b) }'; }

# wait_time LOW HIGH SECONDS: polls the timer until it reads within [LOW,
# HIGH] (LOW "none": until it reads none); prints the last reading; false on
# timeout.
wait_time() {
  local deadline=$(( $(date +%s) + $3 )) t
  while :; do
    t=$(show_time)
    if [ "$1" = none ]; then [ "$t" = none ]; else in_range "$t" "$1" "$2"; fi && { echo "$t"; return 0; }
    [ "$(date +%s)" -ge "$deadline" ] && { echo "$t"; return 1; }
    sleep 0.2
  done
}

# key_until KEY LOW HIGH SECONDS: holds KEY down until the timer reads
# within [LOW, HIGH] (as wait_time), at most SECONDS, then releases it;
# prints the reading. However slow the frames, the keymap poll sees the key.
key_until() {
  local t r=0
  xdotool keydown "$1"
  t=$(wait_time "$2" "$3" "$4") || r=1
  xdotool keyup "$1"
  echo "$t"
  return $r
}

# private_sound: a private home and runtime directory, so that no user's
# sound settings apply and ALSA's "default" goes to the pulse plugin, which
# finds the server through these directories.
private_sound() {
  export HOME="$WORK/home" XDG_RUNTIME_DIR="$WORK/run"
  mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  export PULSE_SERVER="unix:$XDG_RUNTIME_DIR/pulse/native"
  printf 'pcm.!default { type pulse }\nctl.!default { type pulse }\n' >"$HOME/.asoundrc"
}

# start_pulse: a PulseAudio server with one null sink "show" whose monitor
# can be recorded; sets PULSE_PID. A null sink that no stream asks for low
# latency sleeps up to 2 s at a time, which stalls a stream that starts; a
# sound card does not. A silent low-latency stream keeps it awake, and adds
# nothing to the mix.
start_pulse() {
  pulseaudio --daemonize=no --exit-idle-time=-1 --system=false -n \
    --load="module-null-sink sink_name=show rate=44100" --load=module-native-protocol-unix \
    --log-target=file:"$WORK/pulse.log" &
  PULSE_PID=$!
  PIDS+=($PULSE_PID)
  for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
  pactl info >/dev/null 2>&1 || { echo "PulseAudio did not start"; cat "$WORK/pulse.log"; exit 1; }
  pacat --playback --raw --latency-msec=10 </dev/zero 2>/dev/null &
  PIDS+=($!)
}

# thread_id NAME: the show's thread of that name, or nothing.
thread_id() {
  local t
  for t in /proc/"$SHOW_PID"/task/*; do
    [ "$(cat "$t/comm" 2>/dev/null)" = "$1" ] && { basename "$t"; return 0; }
  done
  return 1
}

# cpu_ticks TID: user and system time of the show's thread, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$SHOW_PID/task/$1/stat"; }
