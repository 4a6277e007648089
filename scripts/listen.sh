#!/usr/bin/env bash
# What a listener hears: the show in a 1280x720 window under Xvfb, its sound
# through ALSA's "default" into a private PulseAudio null sink whose monitor
# is recorded, compared with the song renderer's output. Reports, per start,
# every hole at show time: runs of digital silence of 3 ms or more where the
# song has sound, and jumps of the alignment (lost or repeated audio), with
# the audio thread's failed writes. The window is left alone, so show time
# is song time. Not part of the test suite.
#
#   scripts/listen.sh [--seconds S] [--runs N] [BUILD_DIR]
#
# --seconds: listen to the first S s of each start (default: the whole
# show, about six minutes, until it ends by itself); --runs: starts
# (default 1); BUILD_DIR: default build.
set -u
usage="usage: scripts/listen.sh [--seconds S] [--runs N] [BUILD_DIR]"
args=$(getopt -o '' -l seconds:,runs:,help -n listen.sh -- "$@") || { echo "$usage" >&2; exit 2; }
eval set -- "$args"
seconds="" runs=1
while :; do
  case $1 in
    --seconds) seconds=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --help) echo "$usage"; exit 0 ;;
    --) shift; break ;;
  esac
done
[ $# -le 1 ] || { echo "$usage" >&2; exit 2; }
[[ -z $seconds || $seconds =~ ^[0-9]+$ && $seconds -ge 2 && $seconds -le 338 ]] \
  || { echo "listen.sh: --seconds takes 2 to 338" >&2; exit 2; }
[[ $runs =~ ^[0-9]+$ && $runs -ge 1 ]] || { echo "listen.sh: --runs takes a whole number from 1" >&2; exit 2; }
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd) || exit 2
. tests/rig.sh "$build"

start_xvfb 1280x720
private_sound
span=${seconds:-338}
"$build/tools/render_song" --from 0 --to "$span" "$WORK/song.wav" >/dev/null || exit 1

total_silences=0 total_jumps=0 total_failed=0 clean=0
for run in $(seq "$runs"); do
  start_pulse
  parecord --device=show.monitor --rate=44100 --format=s16le --channels=2 --file-format=wav "$WORK/heard.wav" \
    2>/dev/null &
  record_pid=$!
  PIDS+=($record_pid)
  # The show starts once the monitor delivers (a second of silence), so
  # that the recording holds the song's very beginning.
  for _ in $(seq 100); do [ "$(stat -c %s "$WORK/heard.wav" 2>/dev/null || echo 0)" -gt 176400 ] && break; sleep 0.1; done
  export WRITE_WATCH_LOG="$WORK/writes.log"
  rm -f "$WRITE_WATCH_LOG"
  LD_PRELOAD="$build/tests/libwrite_watch.so" start_show w || exit 1
  if [ -n "$seconds" ]; then
    # Show time follows the audio rendered: from the first write, the span
    # plus a margin for stalls, then quit.
    for _ in $(seq 600); do grep -q started "$WRITE_WATCH_LOG" 2>/dev/null && break; sleep 0.1; done
    sleep $(( seconds + 2 ))
    xdotool key --window "$WIN" q
    wait_exit 10
  else
    wait_exit 420
  fi
  sleep 0.3   # the sink's last blocks
  stop_pid "$record_pid"
  stop_pid "$PULSE_PID"

  failed=$(grep "^total failed" "$WRITE_WATCH_LOG" 2>/dev/null | awk '{ print $3 }')
  report=$("$build/tests/audio_match" --within 30 "$WORK/heard.wav" "$WORK/song.wav")
  read -r figures <<<"$report"
  value() { sed -n "s/.*$1=\([^ ]*\).*/\1/p" <<<"$figures"; }
  silences=$(value silences) jumps=$(value jumps)
  echo "start $run: $(value span) s of show time heard (song begins $(value offset) s into the recording," \
    "exit status $SHOW_RC; share of samples equal $(value exact)): $silences silences, $jumps jumps, ${failed:-?} failed writes"
  tail -n +2 <<<"$report" | sed 's/^/  /'
  grep -E '^(error|short write) ' "$WRITE_WATCH_LOG" 2>/dev/null | sed 's/^/  write /'
  total_silences=$(( total_silences + silences )) total_jumps=$(( total_jumps + jumps ))
  total_failed=$(( total_failed + ${failed:-0} ))
  [ $(( silences + jumps )) = 0 ] && clean=$(( clean + 1 ))
done
echo "in all: $clean of $runs starts without a hole; $total_silences silences, $total_jumps jumps," \
  "$total_failed failed writes"
