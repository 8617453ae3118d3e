#!/usr/bin/env bash
# Whole-process time of `kvr render` against gnuplot's cairo PNG terminal on the same
# 600 x 450 grouped bar chart (render/grouped_bars.*), run alternately so that both
# see the same machine load. Prints the median of each and their ratio.
#   bash bench/render_vs_gnuplot.sh [RUNS] [KVR]
# RUNS defaults to 40; KVR to build/native/cli/kvr (build it first).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${1:-40}"
kvr="${2:-$root/build/native/cli/kvr}"
here="$root/bench/render"
command -v gnuplot >/dev/null || { echo "gnuplot is missing: run scripts/setup.sh" >&2; exit 1; }
[ -x "$kvr" ] || { echo "no kvr at $kvr: build it first (cmake --build build/native --target kvr)" >&2; exit 1; }
case "$runs" in ''|*[!0-9]*|0) echo "RUNS must be a whole number above 0" >&2; exit 2 ;; esac

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
cd "$here"

# Each run is timed from this shell without a subshell: EPOCHREALTIME just before and
# just after, and bash's `time` keyword for the CPU time (user plus system, which a busy
# machine inflates less than the wall time). The span holds the fork of this shell, the
# exec, dynamic linking, the work and the exit of the program, the same for both
# programs, and nothing else: a `$( ... )` around each run would add a fork and exit of
# a whole bash to both sides, which hides how far apart the programs are.
kvr_run() { "$kvr" render grouped_bars.kvr -o "$out/kvr.png" >/dev/null 2>&1; }
gp_run() { gnuplot -e "outfile='$out/gnuplot.png'; datafile='grouped_bars.dat'" grouped_bars.gp >/dev/null 2>&1; }

# One of each first: files in the page cache, and a failure seen before timing.
"$kvr" render grouped_bars.kvr -o "$out/kvr.png"
gnuplot -e "outfile='$out/gnuplot.png'; datafile='grouped_bars.dat'" grouped_bars.gp
k=() g=()
TIMEFORMAT='%3U %3S'
for ((i = 0; i < runs; i++)); do
  t0=$EPOCHREALTIME
  { time kvr_run; } 2>>"$out/kvr.cpu"
  t1=$EPOCHREALTIME
  { time gp_run; } 2>>"$out/gnuplot.cpu"
  t2=$EPOCHREALTIME
  k+=("$(( ${t1/[.,]/} - ${t0/[.,]/} ))") g+=("$(( ${t2/[.,]/} - ${t1/[.,]/} ))")
done
cpu_us() { awk '{gsub(/,/, "."); printf "%d\n", ($1 + $2) * 1000000}' "$1"; }
mapfile -t kc < <(cpu_us "$out/kvr.cpu")
mapfile -t gc < <(cpu_us "$out/gnuplot.cpu")

median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
mk=$(median "${k[@]}") mg=$(median "${g[@]}") mkc=$(median "${kc[@]}") mgc=$(median "${gc[@]}")
awk -v k="$mk" -v g="$mg" -v kc="$mkc" -v gc="$mgc" -v n="$runs" -v load="$(cut -d' ' -f1-3 /proc/loadavg 2>/dev/null)" 'BEGIN {
  printf "runs %d each, alternating; load average %s\n", n, load
  printf "kvr render  median %.2f ms (CPU %.2f ms)\n", k / 1000, kc / 1000
  printf "gnuplot     median %.2f ms (CPU %.2f ms)\n", g / 1000, gc / 1000
  printf "ratio gnuplot / kvr = %.2f (CPU %.2f)\n", g / k, (kc > 0 ? gc / kc : 0) }'
