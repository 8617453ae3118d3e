#!/usr/bin/env bash
# Builds the DataString reader's fuzz target with clang (libFuzzer, ASan, UBSan) and runs
# it for a bounded time, starting from the hand-made chart files in tests/fuzz/corpus.
# Usage: scripts/fuzz.sh [seconds]   (default 45)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-45}"
dir="$root/build/fuzz"
cmake -S "$root" -B "$dir" -DKVR_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$dir" -j"${KVR_JOBS:-2}" --target datastring_fuzz >/dev/null
mkdir -p "$dir/corpus" "$dir/artifacts"
cd "$dir"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
./tests/fuzz/datastring_fuzz -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
    -artifact_prefix="$dir/artifacts/" -print_final_stats=1 \
    "$dir/corpus" "$root/tests/fuzz/corpus" 2>&1 | tail -n 25
