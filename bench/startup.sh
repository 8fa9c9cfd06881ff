#!/bin/bash
# Start-up and memory of the program's main window against its floor: a window of the same size
# showing a few labels of the window's Chinese and Latin texts in each of the fonts its first
# paint uses, which is what any window with this text in these fonts pays for them. Runs under a
# private Xvfb server: RUNS runs of each, interleaved (the order rotated every round), after one
# warm-up run of each that is not counted. Prints the median wall time from launch to the first
# paint and the median peak resident memory at that moment, and their ratios to the floor. A bare
# QWidget of the same size, which draws no text, is measured alongside for context: it shows the
# share of the fonts.
#
# Usage: bench/startup.sh [BUILD_DIR (default build/bench)] [RUNS (default 30)]
set -euo pipefail

build_dir=${1:-build/bench}
runs=${2:-30}
startup="$build_dir/bench/tamrix_bench_startup"
floor="$build_dir/bench/tamrix_bench_floor"
for exe in "$startup" "$floor"; do
  [[ -x $exe ]] || { echo "missing $exe: build with 'cmake --build --preset bench'" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display number and writes it to the descriptor given.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
[[ -s $work/display ]] || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"
export QT_QPA_PLATFORM=xcb

# Runs one program and appends "milliseconds kilobytes size shown-milliseconds" to the given file:
# the time to the first paint, the peak resident memory then, the window's size and the time until
# the window had been made and shown (before the event loop). The launch time is taken by the shell
# just before the program is started, the others by the program itself.
measure() {
  local results=$1
  shift
  local t0=$EPOCHREALTIME out
  out=$("$@" 2>>"$work/stderr.log")
  awk -v t0="$t0" -v out="$out" 'BEGIN {
    split(out, fields, /[ =]/)
    for (i = 1; i < length(fields); i += 2) value[fields[i]] = fields[i + 1]
    split(t0, t, ".")
    launch_ns = t[1] * 1e9 + t[2] * 1e3
    printf "%.3f %d %s %.3f\n", (value["first_paint_realtime_ns"] - launch_ns) / 1e6, value["peak_rss_kb"],
      value["window"], (value["shown_realtime_ns"] - launch_ns) / 1e6
  }' >>"$results"
}

# The real window's size, for the floor; this first run also warms the caches and is not counted.
measure "$work/warmup" "$startup"
size=$(awk '{ print $3 }' "$work/warmup")
measure "$work/warmup" "$floor" "$size"
measure "$work/warmup" "$floor" "$size" cjk

run() {
  case $1 in
    startup) measure "$work/startup" "$startup" ;;
    floor) measure "$work/floor" "$floor" "$size" ;;
    cjk) measure "$work/cjk" "$floor" "$size" cjk ;;
  esac
}
for i in $(seq "$runs"); do
  case $((i % 3)) in
    0) run startup; run floor; run cjk ;;
    1) run floor; run cjk; run startup ;;
    2) run cjk; run startup; run floor ;;
  esac
done

median() {  # column of a results file
  sort -g -k"$2" "$1" | awk -v c="$2" '{ v[NR] = $c } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
program_ms=$(median "$work/startup" 1)
floor_ms=$(median "$work/floor" 1)
cjk_ms=$(median "$work/cjk" 1)
program_shown_ms=$(median "$work/startup" 4)
floor_shown_ms=$(median "$work/floor" 4)
cjk_shown_ms=$(median "$work/cjk" 4)
program_kb=$(median "$work/startup" 2)
floor_kb=$(median "$work/floor" 2)
cjk_kb=$(median "$work/cjk" 2)

echo "Start-up under Xvfb (1280x1024x24), $runs runs each, interleaved; window $size"
printf '%-40s %14s %14s %11s %10s %9s\n' "" "first paint ms" "peak RSS MiB" "time/floor" "RSS/floor" "shown ms"
printf '%-40s %14.1f %14s %11s %10s %9.1f\n' "tamrix main window (Module1)" "$program_ms" "$(mib "$program_kb")" \
  "$(ratio "$program_ms" "$cjk_ms")" "$(ratio "$program_kb" "$cjk_kb")" "$program_shown_ms"
printf '%-40s %14.1f %14s %11s %10s %9.1f\n' "floor: the window's texts in its fonts" "$cjk_ms" "$(mib "$cjk_kb")" 1.00 1.00 \
  "$cjk_shown_ms"
printf '%-40s %14.1f %14s %11s %10s %9.1f\n' "context: bare QWidget, no text" "$floor_ms" "$(mib "$floor_kb")" \
  "$(ratio "$floor_ms" "$cjk_ms")" "$(ratio "$floor_kb" "$cjk_kb")" "$floor_shown_ms"
echo "(medians; the ratios are to the floor with text; shown ms: from launch until the window was made"
echo " and shown, before the event loop ran)"
for name in startup cjk floor; do
  printf '%-8s first paint ms: min %s, max %s\n' "$name" "$(sort -g "$work/$name" | head -1 | cut -d' ' -f1)" \
    "$(sort -g "$work/$name" | tail -1 | cut -d' ' -f1)"
done
