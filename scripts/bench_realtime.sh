#!/usr/bin/env bash
# Real-time benchmark: plays the whole show once under Xvfb with sound into
# a PulseAudio null sink, records every buffer swap (a preloaded watcher,
# tests/swap_watch.cpp) and the audio thread's writes (tests/write_watch.cpp),
# and prints figures: frames per second in every one-second bin of wall time,
# the share of bins at 30 or more, the slowest bin, and for each piece of the
# show (the timeline's, from bench_frames --pieces; the vignettes as one) its
# frames per second, its slowest bin and the width it was drawn at as a share
# of the screen's (the median frame's, and the lowest), then resident memory
# and the failed audio writes. Figures, not pass/fail; about six minutes.
# The environment passes through: ZD64K_FULL_RES=1 pins the full resolution.
#
# On a machine with more than two cores the show, Xvfb and the sound server
# run on two of them (0 and 1, or --cores) with llvmpipe's threads set to
# two: two cores without a GPU is the machine the show must play on.
set -u
cd "$(dirname "$0")/.."

usage() {
  cat <<'USAGE'
usage: scripts/bench_realtime.sh [--size WxH] [--fullscreen] [--split] [--cores A,B] [BUILD_DIR]
       scripts/bench_realtime.sh --report FILE [--size WxH]
Plays the whole show under Xvfb on a WxH screen (default 1280x720) in a
1280x720 window, or with --fullscreen filling the screen (the show's own
default), and prints its frame figures. --split also times each frame's
parts (the loop, scene pass, torus, upscale, HUD pass, swap; each finished
before the next, which costs a little) and prints their medians per piece
and per drawn size. On more than two cores it runs on cores 0 and 1, or
on those --cores names. BUILD_DIR defaults to build. KEEP=FILE keeps the
swap log; --report prints the figures of a kept log.
USAGE
}
bad() { echo "bench_realtime: $1 (see --help)" >&2; exit 2; }

screen=1280x720 fullscreen=0 split=0 report="" build=build cores=0,1
while [ $# -gt 0 ]; do
  case $1 in
    --help) usage; exit 0 ;;
    --size) [ $# -ge 2 ] || bad "--size needs WxH"; screen=$2; shift ;;
    --size=*) screen=${1#--size=} ;;
    --fullscreen) fullscreen=1 ;;
    --split) split=1 ;;
    --cores) [ $# -ge 2 ] || bad "--cores needs two core numbers"; cores=$2; shift ;;
    --report) [ $# -ge 2 ] || bad "--report needs a file"; report=$2; shift ;;
    -*) bad "unknown option $1" ;;
    *) build=$1 ;;
  esac
  shift
done
[[ $screen =~ ^[1-9][0-9]{0,4}x[1-9][0-9]{0,4}$ ]] || bad "--size: not WxH: $screen"
screen_w=${screen%x*}
[[ $cores =~ ^[0-9]+,[0-9]+$ ]] || bad "--cores: not two core numbers A,B: $cores"

# The pieces by their stretches' starts, from the timeline.
pieces() { "$build/tools/bench_frames" --pieces; }

report_swaps() {
  awk -v width="$screen_w" -v window="$([ "$fullscreen" = 1 ] && echo "$screen_w" || echo 1280)" '
  function share(w) { return w / window }
  function median(list,   n, a, i, j, x) {
    n = split(list, a, " ")
    for (i = 2; i <= n; i++) { x = a[i]; for (j = i - 1; j >= 1 && a[j] + 0 > x + 0; j--) a[j + 1] = a[j]; a[j + 1] = x }
    return n ? a[int((n + 1) / 2)] : 0
  }
  FNR == NR {   # the pieces: stretch start and name; the vignettes are one piece
    name = $2; sub(/^(act1|epilogue)\//, "", name)
    if ($2 ~ /^vignettes\//) name = "vignettes"
    n++; from[n] = $1; stretch_name[n] = $2
    if (!(name in group)) { groups++; group[name] = groups; gname[groups] = name; gfrom[groups] = $1 }
    gof[n] = group[name]
    next
  }
  function stretch(t,   i) { for (i = n; i > 1; i--) if (t >= from[i]) return i; return 1 }
  {
    wall = $1; t = $2; bin = int(wall)
    frames[bin]++; if (bin > last_bin) last_bin = bin
    if (t < 0) next
    s = stretch(t); g = gof[s]; gf[g]++
    if (!(g in first)) first[g] = wall
    lastw[g] = wall
    widths[g] = widths[g] " " $3; swidths[s] = swidths[s] " " $3
    binp[bin] = g
    if (NF >= 10) {
      split_seen = 1
      for (k = 5; k <= 10; k++) parts[g, k] = parts[g, k] " " $k
      size = $3 "x" $4; if (!(size in sizes)) { nsizes++; size_name[nsizes] = size; sizes[size] = nsizes }
      sz = sizes[size]; sizef[sz]++
      for (k = 5; k <= 10; k++) sparts[sz, k] = sparts[sz, k] " " $k
    }
  }
  END {
    for (b = 0; b < last_bin; b++) {   # the last bin is cut short by the end
      f = frames[b] + 0; bins++
      if (f >= 30) good++
      if (bins == 1 || f < slowest) { slowest = f; slowest_at = b }
      g = binp[b]; pb[g]++; if (f >= 30) pg[g]++
      if (!(g in pslow) || f < pslow[g]) pslow[g] = f
    }
    printf "one-second bins: %d, at 30 fps or more: %d (%.1f%%), slowest: %d frames (second %d)\n",
           bins, good, 100 * good / bins, slowest, slowest_at
    printf "%-16s %5s %6s %6s %8s %7s %7s\n", "piece", "from", "fps", ">=30", "slowest", "drawn", "lowest"
    for (g = 1; g <= groups; g++) {
      if (!(g in gf)) continue
      span = lastw[g] - first[g]
      fps = span > 0 ? gf[g] / span : 0; sh = pb[g] ? 100 * pg[g] / pb[g] : 0; worst = pb[g] ? pslow[g] : "-"
      low = 1e9; low_name = ""
      for (s = 1; s <= n; s++) if (gof[s] == g && (s in swidths)) {
        m = share(median(swidths[s])); if (m < low) { low = m; low_name = stretch_name[s] }
      }
      extra = gname[g] == "vignettes" ? sprintf("  (lowest median: %s)", low_name) : ""
      printf "%-16s %5s %6.1f %5.0f%% %8s %7.2f %7.2f%s\n", gname[g], gfrom[g], fps, sh, worst,
             share(median(widths[g])), low, extra
    }
    if (!split_seen) exit
    print "median milliseconds of a frame: loop, scene pass, torus, upscale, HUD pass, swap"
    printf "%-16s %7s %7s %7s %7s %7s %7s\n", "piece", "loop", "scene", "torus", "upscale", "hud", "swap"
    for (g = 1; g <= groups; g++) {
      if (!(g in gf)) continue
      printf "%-16s", gname[g]; for (k = 5; k <= 10; k++) printf " %7.2f", median(parts[g, k]); print ""
    }
    print "the same by the size drawn at (sizes with 20 frames or more)"
    printf "%-11s %6s %7s %7s %7s %7s %7s %7s\n", "size", "frames", "loop", "scene", "torus", "upscale", "hud", "swap"
    for (sz = 1; sz <= nsizes; sz++) {
      if (sizef[sz] < 20) continue
      printf "%-11s %6d", size_name[sz], sizef[sz]; for (k = 5; k <= 10; k++) printf " %7.2f", median(sparts[sz, k]); print ""
    }
  }' <(pieces) "$1"
  printf 'fps per second of wall time:'
  awk '{ f[int($1)]++; if (int($1) > m) m = int($1) } END { for (b = 0; b < m; b++) printf " %d", f[b]; print "" }' \
    "$1" | fold -s -w 100
}

[ -x "$build/tools/bench_frames" ] || { echo "bench_realtime: no $build/tools/bench_frames (build the tree)" >&2; exit 1; }
if [ -n "$report" ]; then report_swaps "$report"; exit; fi

# Two cores: this script again, pinned, with everything it starts.
if [ -z "${BENCH_PINNED:-}" ] && [ "$(nproc)" -gt 2 ]; then
  export BENCH_PINNED=1 LP_NUM_THREADS=2
  exec taskset -c "$cores" "$0" --size "$screen" $([ "$fullscreen" = 1 ] && echo --fullscreen) \
    $([ "$split" = 1 ] && echo --split) "$build"
fi
if [ -n "${BENCH_PINNED:-}" ]; then
  echo "two cores of $(nproc --all) (taskset -c $(taskset -pc $$ | sed 's/.*: //'), LP_NUM_THREADS=$LP_NUM_THREADS)"
else
  echo "all $(nproc) cores, LP_NUM_THREADS=${LP_NUM_THREADS:-unset}"
fi
echo "screen $screen, $([ "$fullscreen" = 1 ] && echo fullscreen || echo "a 1280x720 window")$([ "$split" = 1 ] && echo ", each frame's parts timed apart")"

build=$(cd "$build" && pwd)
. tests/rig.sh "$build"
for lib in swap_watch write_watch; do
  [ -f "$build/tests/lib$lib.so" ] || { echo "missing $build/tests/lib$lib.so (build the tree)"; exit 1; }
done

start_xvfb "$screen"
private_sound
start_pulse
export WRITE_WATCH_LOG="$WORK/writes.log" SWAP_WATCH_LOG="$WORK/swaps.log" SWAP_WATCH_SPLIT=$split
LD_PRELOAD="$build/tests/libswap_watch.so $build/tests/libwrite_watch.so" \
  start_show $([ "$fullscreen" = 1 ] || echo w) || exit 1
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
