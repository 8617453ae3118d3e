#!/usr/bin/env bash
# Builds the native tree and runs the benchmarks under bench/ (by hand; not part of the tests).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build/native" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build/native" -j"${KVR_JOBS:-2}" --target datastring_bench codegen_bench preview_bench kelvra_bench >/dev/null
for b in datastring_bench codegen_bench preview_bench kelvra_bench; do "$root/build/native/bench/$b" "$@"; done
