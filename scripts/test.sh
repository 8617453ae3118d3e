#!/usr/bin/env bash
# The test command: installs what is missing, builds native, win64 and win32,
# runs the native tests and the win64 tests under Wine, prints a summary.
# Exit status is non-zero if any build or any test fails.
set -uo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
cd "$KVR_ROOT"

TEST_TIMEOUT="${KVR_TEST_TIMEOUT:-300}"
LOG_DIR="$KVR_ROOT/build/logs"
failed=0
summary=()

note() { summary+=("$1"); }

if ! kvr_setup; then
  echo "setup failed" >&2
  exit 1
fi
mkdir -p "$LOG_DIR"

# --- builds -----------------------------------------------------------------
declare -A built
for b in native win64 win32; do
  echo "=== build $b ==="
  if kvr_configure "$b" && kvr_build "$b"; then
    built[$b]=1
  else
    built[$b]=0
    failed=1
    note "$b: BUILD FAILED"
  fi
done

# ctest_summary <label> <log>: one line from ctest's "N% tests passed" report.
ctest_summary() {
  local label="$1" log="$2" line total nfail
  line="$(grep -E '[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -1)"
  if [ -n "$line" ]; then
    nfail="$(sed -E 's/.* ([0-9]+) tests? failed out of.*/\1/' <<<"$line")"
    total="$(sed -E 's/.*failed out of ([0-9]+).*/\1/' <<<"$line")"
    # A test that finds what it needs missing (the .NET SDK) is skipped, not passed.
    skipped="$(grep -cE '^\s*[0-9]+ - .* \(Skipped\)$' "$log")"
    if [ "$skipped" -gt 0 ]; then
      note "$label: $((total - nfail - skipped)) passed, $nfail failed, $skipped skipped (of $total: $(grep -E '\(Skipped\)$' "$log" | sed -E 's/^\s*[0-9]+ - (.*) \(Skipped\)$/\1/' | paste -sd, -))"
    else
      note "$label: $((total - nfail)) passed, $nfail failed (of $total)"
    fi
  elif grep -q 'No tests were found' "$log"; then
    note "$label: no tests found"
  else
    note "$label: ctest did not report results (see $log)"
  fi
}

CTEST_ARGS=(--output-on-failure --timeout "$TEST_TIMEOUT" -j "$KVR_JOBS")

# --- native tests -------------------------------------------------------------
if [ "${built[native]}" = 1 ]; then
  echo "=== native tests ==="
  ctest --test-dir build/native "${CTEST_ARGS[@]}" 2>&1 | tee "$LOG_DIR/native-ctest.log"
  [ "${PIPESTATUS[0]}" -eq 0 ] || failed=1
  ctest_summary "native" "$LOG_DIR/native-ctest.log"
fi

# --- windows tests (wine64) ---------------------------------------------------
if [ "${built[win64]}" = 1 ]; then
  echo "=== windows tests (wine64) ==="
  prefix="$(mktemp -d "${TMPDIR:-/tmp}/kvr-wine.XXXXXX")"
  if kvr_wine_env "$prefix"; then
    # The designer tests with an X server and a prefix of their own run beside the
    # others; they start first so that no two X servers pick a display at once.
    ctest --test-dir build/win64 -L own_display "${CTEST_ARGS[@]}" > "$LOG_DIR/win64-own-display-ctest.log" 2>&1 &
    own_display=$!
    sleep 5
    # One X server and one throw-away prefix for the whole run; the prefix is
    # created up front so that no single test pays for it.
    xvfb-run -a -s "$KVR_XVFB_SCREEN" bash -c '
      source scripts/common.sh
      kvr_wine_init_prefix
      ctest --test-dir build/win64 "$@"
      rc=$?
      "$KVR_WINESERVER" -k >/dev/null 2>&1
      exit $rc
    ' kvr-wine -LE own_display "${CTEST_ARGS[@]}" 2>&1 | tee "$LOG_DIR/win64-ctest.log"
    [ "${PIPESTATUS[0]}" -eq 0 ] || failed=1
    wait "$own_display" || failed=1
    cat "$LOG_DIR/win64-own-display-ctest.log"
    # Let wineserver go before its prefix does.
    "$KVR_WINESERVER" -w >/dev/null 2>&1 || true
    ctest_summary "windows (wine64)" "$LOG_DIR/win64-ctest.log"
    ctest_summary "windows, own displays (wine64)" "$LOG_DIR/win64-own-display-ctest.log"
    # The end-to-end tests' screenshots, kept as PNGs for a look afterwards.
    for shots in build/win64/first-hour-shots build/win64/daily-use-shots build/win64/daily-use-shots/1024x768; do
      if compgen -G "$shots/*.bmp" >/dev/null; then
        for f in "$shots"/*.bmp; do convert "$f" "${f%.bmp}.png" && rm -f "$f"; done
        echo "end-to-end screenshots: $shots"
      fi
    done
  else
    failed=1
    note "windows (wine64): NOT RUN (wine64 missing)"
  fi
  rm -rf "$prefix"
fi

if [ "${built[win32]}" = 1 ]; then
  note "windows (win32): built warning-free; tests not run (this kernel cannot execute 32-bit code)"
fi

# --- extra steps ----------------------------------------------------------------
# Further checks. Each step adds a line with `note` and sets failed=1 when it fails.

# The release zips (scripts/release.sh) from the builds above, unpacked and checked, the
# 64-bit designer started from its folder in a clean Wine prefix (tests/release/).
if [ "${built[win64]}" = 1 ] && [ "${built[win32]}" = 1 ]; then
  echo "=== release package ==="
  if bash scripts/release.sh win64 win32 > "$LOG_DIR/release-build.log" 2>&1; then
    grep -E '\.zip: ' "$LOG_DIR/release-build.log"
    bash tests/release/release_test.sh build/release/KVRDesigner-*-win64.zip build/release/KVRDesigner-*-win32.zip \
      2>&1 | tee "$LOG_DIR/release-test.log"
    [ "${PIPESTATUS[0]}" -eq 0 ] || failed=1
    line="$(grep -E '^release: [0-9]+ passed, [0-9]+ failed' "$LOG_DIR/release-test.log" | tail -1)"
    if [ -n "$line" ]; then
      note "release package: ${line#release: }"
    else
      failed=1
      note "release package: 0 passed, 1 failed (the test did not finish; see $LOG_DIR/release-test.log)"
    fi
  else
    failed=1
    note "release package: 0 passed, 1 failed (scripts/release.sh failed; see $LOG_DIR/release-build.log)"
  fi
fi

# Every call of the library exported by kelvra.dll in both widths, taking the stack bytes
# its declarations pass.
if [ "${built[win64]}" = 1 ] && [ "${built[win32]}" = 1 ]; then
  echo "=== library exports ==="
  if bash tests/codegen/exports_check.sh build 2>&1 | tee "$LOG_DIR/exports.log"; then
    note "library exports: 1 passed, 0 failed ($(grep -Eo '[0-9]+ passed' "$LOG_DIR/exports.log" | tail -1) exports and stack sizes)"
  else
    failed=1
    note "library exports: 0 passed, 1 failed (see $LOG_DIR/exports.log)"
  fi
fi

# The generated C programs built by mingw-w64 against kelvra.dll and run under Wine, their
# pictures against kvr.exe render (the native test wrote their text).
if [ "${built[native]}" = 1 ] && [ "${built[win64]}" = 1 ]; then
  echo "=== C programs under Wine ==="
  if bash tests/programs/wine_programs.sh build 2>&1 | tee "$LOG_DIR/wine-programs.log"; then
    note "C programs under Wine: $(grep -E '^wine programs: [0-9]+ passed' "$LOG_DIR/wine-programs.log" | tail -1 | sed 's/^wine programs: //') ($(grep -Eo '[0-9]+ charts x 3 styles' "$LOG_DIR/wine-programs.log" | tail -1))"
  else
    failed=1
    note "C programs under Wine: 0 passed, 1 failed (see $LOG_DIR/wine-programs.log)"
  fi
fi

# Arbitrary chart files, with ASan and UBSan, for a bounded time: the reader on its own,
# then the whole way from the file to the source texts and the library's picture.
# KVR_FUZZ_SECONDS sets both times (default 45 and 25 seconds).
fuzz_step() {
  local label="$1" target="$2" seconds="$3" fresh="$4" log="$LOG_DIR/$2.log"
  echo "=== fuzz ($label) ==="
  if KVR_FUZZ_FRESH="$fresh" bash scripts/fuzz.sh "$seconds" "$target" 2>&1 | tee "$log"; then
    note "fuzz $label: 1 passed, 0 failed ($(grep -Eo 'Done [0-9]+ runs' "$log" | tail -1 || true))"
  else
    failed=1
    note "fuzz $label: 0 passed, 1 failed (see $log and build/fuzz/artifacts)"
  fi
}
fuzz_step "DataString reader" datastring_fuzz "${KVR_FUZZ_SECONDS:-45}" 0
fuzz_step "whole path" whole_path_fuzz "${KVR_FUZZ_SECONDS:-25}" 1

# --- summary --------------------------------------------------------------------
echo
echo "=== summary ==="
total_passed=0
total_failed=0
for line in "${summary[@]}"; do
  echo "$line"
  if [[ "$line" =~ ([0-9]+)\ passed,\ ([0-9]+)\ failed ]]; then
    total_passed=$((total_passed + BASH_REMATCH[1]))
    total_failed=$((total_failed + BASH_REMATCH[2]))
  fi
done
if [ "$failed" -ne 0 ]; then
  echo "RESULT: FAILED"
  echo "total: $total_passed passed, $((total_failed > 0 ? total_failed : 1)) failed"
  exit 1
fi
echo "RESULT: OK"
echo "total: $total_passed passed, $total_failed failed"
