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

# Microseconds one command takes, from fork to exit.
elapsed() {
  local t0=$EPOCHREALTIME
  "$@" >/dev/null
  local t1=$EPOCHREALTIME
  echo $(( (${t1/./} - ${t0/./}) ))
}
kvr_run() { "$kvr" render grouped_bars.kvr -o "$out/kvr.png"; }
gp_run() { gnuplot -e "outfile='$out/gnuplot.png'; datafile='grouped_bars.dat'" grouped_bars.gp; }

# One of each first: files in the page cache, and a failure seen before timing.
kvr_run && gp_run
k=() g=()
for ((i = 0; i < runs; i++)); do
  k+=("$(elapsed kvr_run)")
  g+=("$(elapsed gp_run)")
done

median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
mk=$(median "${k[@]}") mg=$(median "${g[@]}")
awk -v k="$mk" -v g="$mg" -v n="$runs" 'BEGIN {
  printf "runs %d each, alternating\nkvr render  median %.2f ms\ngnuplot     median %.2f ms\nratio gnuplot / kvr = %.2f\n", n, k / 1000, g / 1000, g / k }'
