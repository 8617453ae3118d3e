#!/usr/bin/env bash
# The Windows leg of the generated C programs: the C text the native test wrote (every
# example chart, chart fixture and generated chart, each style a function of its own) is
# compiled with mingw-w64 against kelvra.dll and run under Wine; each picture must equal
# what kvr.exe render draws from the same chart file there, within the reference-image
# tolerance (each channel within 4 %, at most 0.3 % of the pixels beyond it).
#   tests/programs/wine_programs.sh [BUILD_ROOT]   (default: build; needs build/native's
#   c_python_program_tests run first and build/win64 built)
set -uo pipefail
root="$(cd "${1:-build}" && pwd)"
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/common.sh"
src="$root/native/tests/programs/work/c"
work="$root/win64/tests/programs/wine_c"
fail() { echo "wine programs: $*" >&2; echo "wine programs: 0 passed, 1 failed"; exit 1; }
[ -s "$src/charts.c" ] || fail "$src/charts.c missing (run the native c_python_program_tests first)"
[ -f "$root/win64/kelvra/kelvra.dll" ] && [ -f "$root/win64/cli/kvr.exe" ] || fail "build win64 first"
rm -rf "$work"; mkdir -p "$work/pictures"
cp "$src/charts.c" "$work/"; cp -r "$src/charts" "$work/"
cp "$root/win64/kelvra/kelvra.dll" "$work/"
x86_64-w64-mingw32-gcc -std=c99 -Wall -Wextra -Werror -O1 -o "$work/programs.exe" "$work/charts.c" \
  -I"$KVR_ROOT/kelvra/include" "$root/win64/kelvra/libkelvra.dll.a" -static-libgcc > "$work/build.log" 2>&1 \
  || { cat "$work/build.log" >&2; fail "mingw-w64 refuses the generated C text"; }

prefix="$(mktemp -d "${TMPDIR:-/tmp}/kvr-wine-c.XXXXXX")"
kvr_wine_env "$prefix" || fail "wine64 missing"
# kvr.exe needs its DLLs beside it, as the build leaves them.
kvr="$root/win64/cli/kvr.exe"
xvfb-run -a -s "$KVR_XVFB_SCREEN" bash -c '
  source "'"$KVR_ROOT"'/scripts/common.sh"; kvr_wine_init_prefix
  cd "'"$work"'" && "$KVR_WINE64" programs.exe pictures > run.log 2>&1
  for chart in charts/*.kvr; do
    name="$(basename "$chart" .kvr)"
    "$KVR_WINE64" "'"$kvr"'" render "$chart" -o "pictures/$name-library.png" >> render.log 2>&1
  done
  "$KVR_WINESERVER" -k >/dev/null 2>&1' 
"$KVR_WINESERVER" -w >/dev/null 2>&1
rm -rf "$prefix"

alike=0; bad=0
for reference in "$work"/pictures/c*-library.png; do
  chart="$(basename "$reference" -library.png)"
  for style in extended compact datastring; do
    picture="$work/pictures/$chart-$style.png"
    if ! grep -q "^$chart-$style: 0" "$work/run.log" || [ ! -f "$picture" ]; then
      echo "wine programs: $chart-$style was not drawn" >&2; bad=$((bad + 1)); continue
    fi
    read -r w h < <(identify -format "%w %h\n" "$reference")
    differing="$(compare -metric AE -fuzz 4% "$reference" "$picture" null: 2>&1 >/dev/null | cut -d' ' -f1)"
    if [ -z "$differing" ] || ! awk -v d="$differing" -v n="$((w * h))" 'BEGIN { exit !(d <= 0.003 * n) }'; then
      echo "wine programs: $chart-$style: ${differing:-?} pixels differ from kvr.exe render" >&2; bad=$((bad + 1))
    else
      alike=$((alike + 1))
    fi
  done
done
charts="$(ls "$work"/charts/*.kvr | wc -l)"
[ "$alike" -gt 0 ] || bad=$((bad + 1))
echo "wine programs: $charts charts x 3 styles built by mingw-w64 and run under Wine, $alike pictures alike"
if [ "$bad" -eq 0 ]; then echo "wine programs: 1 passed, 0 failed"; else echo "wine programs: 0 passed, 1 failed"; exit 1; fi
