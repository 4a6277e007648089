#!/usr/bin/env bash
# Real-time benchmark: plays the whole show once in a 1280x720 window under
# Xvfb with sound into a PulseAudio null sink, records every buffer swap
# (a preloaded watcher, tests/swap_watch.cpp) and the audio thread's writes
# (tests/write_watch.cpp), and prints figures: frames per second in every
# one-second bin of wall time, the share of bins at 30 or more, the slowest
# bin, and for each piece of the show its frames per second, its slowest
# bin and the internal scale it settled at (the scale of its last frame; its
# lowest in brackets), then resident memory and the failed audio writes.
# Figures, not pass/fail; about six minutes. The environment passes
# through: ZD64K_FULL_RES=1 pins the full resolution (the picture as it is
# without adaptation).
#
#   scripts/bench_realtime.sh [BUILD_DIR]     (default: build)
#   KEEP=FILE scripts/bench_realtime.sh       also keeps the swap log
#   scripts/bench_realtime.sh --report FILE   the frame figures of a kept log
set -u
cd "$(dirname "$0")/.."

report_swaps() {
  # The pieces: act one's cards and scenes, the epilogue's parts (the
  # vignettes as one), by show time.
  awk -v width=1280 '
  BEGIN {
    n = split("0 8 16 22 30 33 41 49 57 63 67 69 81 99 103 106 109 334", from, " ")
    split("cards|torus backdrop|solids flight|orbiting solids|nebula|terrain flight|tunnel|Mandelbulb|credits|first prompt|scatter|dance|digital rain|second prompt|shoot-em-up|falling blocks|vignettes|game over", name, "|")
  }
  function piece(t,   i) { for (i = n; i > 1; i--) if (t >= from[i]) return i; return 1 }
  {
    wall = $1; t = $2; bin = int(wall)
    frames[bin]++; if (bin > last_bin) last_bin = bin
    if (t < 0) next
    p = piece(t); pf[p]++
    if (!(p in first)) first[p] = wall
    lastw[p] = wall; scale[p] = $3 / width
    if (!(p in low) || $3 / width < low[p]) low[p] = $3 / width
    binp[bin] = p
  }
  END {
    for (b = 0; b < last_bin; b++) {   # the last bin is cut short by the end
      f = frames[b] + 0; bins++
      if (f >= 30) good++
      if (bins == 1 || f < slowest) { slowest = f; slowest_at = b }
      p = binp[b]; pb[p]++; if (f >= 30) pg[p]++
      if (!(p in pslow) || f < pslow[p]) pslow[p] = f
    }
    printf "one-second bins: %d, at 30 fps or more: %d (%.1f%%), slowest: %d frames (second %d)\n",
           bins, good, 100 * good / bins, slowest, slowest_at
    printf "%-16s %6s %5s %8s %8s %12s\n", "piece", "from", "fps", ">=30", "slowest", "scale (low)"
    for (i = 1; i <= n; i++) {
      if (!(i in pf)) continue
      span = lastw[i] - first[i]
      fps = span > 0 ? pf[i] / span : 0; share = pb[i] ? 100 * pg[i] / pb[i] : 0; worst = pb[i] ? pslow[i] : "-"
      printf "%-16s %6s %5.1f %7.0f%% %8s %6.2f (%.2f)\n", name[i], from[i], fps, share, worst, scale[i], low[i]
    }
  }' "$1"
  printf 'fps per second of wall time:'
  awk '{ f[int($1)]++; if (int($1) > m) m = int($1) } END { for (b = 0; b < m; b++) printf " %d", f[b]; print "" }' \
    "$1" | fold -s -w 100
}

if [ "${1:-}" = --report ]; then report_swaps "${2:?swap log}"; exit; fi
build=$(cd "${1:-build}" && pwd)
. tests/rig.sh "$build"
for lib in swap_watch write_watch; do
  [ -f "$build/tests/lib$lib.so" ] || { echo "missing $build/tests/lib$lib.so (build the tree)"; exit 1; }
done

start_xvfb 1280x720
private_sound
start_pulse
export WRITE_WATCH_LOG="$WORK/writes.log" SWAP_WATCH_LOG="$WORK/swaps.log"
LD_PRELOAD="$build/tests/libswap_watch.so $build/tests/libwrite_watch.so" start_show w || exit 1
rss_first="" rss_last="" rss_peak=0 rss_minutes="" waited=0
while kill -0 "$SHOW_PID" 2>/dev/null && [ "$waited" -lt 420 ]; do
  sleep 1; waited=$((waited + 1))
  r=$(awk '/^VmRSS:/ { print $2 }' "/proc/$SHOW_PID/status" 2>/dev/null)
  [ -n "$r" ] && { rss_first=${rss_first:-$r}; rss_last=$r; [ "$r" -gt "$rss_peak" ] && rss_peak=$r; }
  [ -n "$r" ] && [ $((waited % 60)) = 0 ] && rss_minutes="$rss_minutes $((r / 1024))"
done
wait_exit 10
[ -n "${KEEP:-}" ] && cp "$WORK/swaps.log" "$KEEP"

echo "full resolution pinned: ${ZD64K_FULL_RES:-no}; load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "exit status $SHOW_RC; $(wc -l <"$WORK/swaps.log") frames"
echo "resident memory: $rss_first kB after 1 s, $rss_last kB at the end, peak $rss_peak kB; each minute (MB):$rss_minutes"
report_swaps "$WORK/swaps.log"
figure() { grep "^total $1" "$WRITE_WATCH_LOG" 2>/dev/null | awk '{ print $3 }'; }
echo "audio writes: $(figure writes) in all, $(figure failed) failed, $(figure short) short"
grep -E '^(error|short write) ' "$WRITE_WATCH_LOG" 2>/dev/null | sed 's/^/  /'
[ -s "$WORK/show.err" ] && { echo "standard error:"; cat "$WORK/show.err"; }
[ "$SHOW_RC" = 0 ]
