#!/usr/bin/env bash
# Builds a fuzz target with clang (libFuzzer, ASan, UBSan) and runs it for a bounded time.
# Usage: scripts/fuzz.sh [seconds] [target]   (default 45 seconds, datastring_fuzz)
# What a run finds is kept in build/fuzz/corpus*, so that long runs by hand build on each
# other; KVR_FUZZ_FRESH=1 starts from the seeds alone (the test command does this for the
# slow whole-path target: libFuzzer replays a kept corpus in full before its time starts).
#   datastring_fuzz   the chart-file reader and writer; starts from tests/fuzz/corpus
#   whole_path_fuzz   reader, writer, all source texts, translator, the library's layout,
#                     drawing and hit test; starts from tests/fuzz/corpus and the chart
#                     fixtures, and runs in their folder so that their data files are read
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-45}"
target="${2:-datastring_fuzz}"
case "$target" in
  datastring_fuzz|whole_path_fuzz) ;;
  *) echo "unknown fuzz target $target" >&2; exit 2 ;;
esac
dir="$root/build/fuzz"
# Graphics libraries stay shared here: the leak checker is told about fontconfig's
# lifelong caches by the name of its library (tests/fuzz/lsan.supp).
source "$root/scripts/common.sh"
# shellcheck disable=SC2046  # the cache's arguments hold no blanks
cmake -S "$root" -B "$dir" -DKVR_FUZZ=ON -DKVR_STATIC_GRAPHICS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ $(kvr_ccache_args) >/dev/null
cmake --build "$dir" -j"${KVR_JOBS:-2}" --target "$target" >/dev/null
corpus="$dir/corpus"
seeds=("$root/tests/fuzz/corpus")
work="$dir"
if [ "$target" = whole_path_fuzz ]; then
  corpus="$dir/corpus-whole-path"
  seeds+=("$root/tests/preview/charts")
  work="$root/tests/preview/charts"
fi
if [ "${KVR_FUZZ_FRESH:-0}" = 1 ]; then
  corpus="$(mktemp -d "${TMPDIR:-/tmp}/kvr-fuzz-corpus.XXXXXX")"
  trap 'rm -rf "$corpus"' EXIT
fi
mkdir -p "$corpus" "$dir/artifacts"
cd "$work"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tests/fuzz/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
"$dir/tests/fuzz/$target" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
    -artifact_prefix="$dir/artifacts/$target-" -print_final_stats=1 \
    "$corpus" "${seeds[@]}" 2>&1 | tail -n 25
