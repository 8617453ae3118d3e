#!/usr/bin/env bash
# The release zips as a user gets them. Each one is unpacked into a fresh folder and
# checked: its files; programs for the right processor that need no DLLs beyond those of
# Windows; import libraries (MinGW and MSVC style) that link a program calling every export
# of kelvra.dll through kelvra.h; example charts that draw with the data files beside them.
# The 64-bit designer is then started from the unpacked folder in a clean Wine prefix under
# Xvfb (release_check.exe of the win64 build drives it); screenshots go to build/logs.
#   bash tests/release/release_test.sh [ZIP...]      (default: build/release/*.zip)
# One line per check; the last line counts them. Exit status 1 when one failed.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/common.sh"
export KVR_ROOT  # for the Wine steps run by xvfb-run
cd "$KVR_ROOT"

zips=("$@")
[ ${#zips[@]} -gt 0 ] || zips=(build/release/*.zip)
[ -f "${zips[0]}" ] || { echo "no release zips; run scripts/release.sh first" >&2; exit 1; }

logs="$KVR_ROOT/build/logs"
mkdir -p "$logs"
work="$(mktemp -d "${TMPDIR:-/tmp}/kvr-release.XXXXXX")"
trap 'rm -rf "$work"' EXIT
passed=0 failed=0

# check <label> <command...>: runs the command quietly, shows its output only on failure.
check() {
  local label="$1"; shift
  if out="$("$@" 2>&1)"; then
    echo "ok    $label"; passed=$((passed + 1))
  else
    echo "FAIL  $label"; sed 's/^/      /' <<<"$out"; failed=$((failed + 1))
  fi
}

# What a user finds in the folder, and nothing else.
expected_files() {
  local top="$1"
  printf '%s\n' "$top/" "$top/KVRDesigner.exe" "$top/kelvra.dll" "$top/kelvra.chm" "$top/kelvra.h" \
    "$top/libkelvra.dll.a" "$top/kelvra.lib" "$top/kelvrax.dll" "$top/LICENSE.txt" "$top/README.txt" \
    "$top/kelvra.inc" "$top/kelvrabcx.inc" "$top/kelvra.bas" "$top/Kelvra.vb" "$top/kelvra.py" \
    "$top/THIRD-PARTY-NOTICES.txt" "$top/licenses/" "$top/licenses/mingw-w64-runtime.txt" "$top/examples/" \
    "$top/examples/sales.kvr" "$top/examples/regions.kvr" "$top/examples/temperature.csv" \
    "$top/examples/budget.kvr" "$top/examples/visitors.kvr" "$top/examples/stock.kvr" "$top/examples/quotes.csv" |
    LC_ALL=C sort
}
contents_are_complete() {
  diff -u <(expected_files "$2") <(unzip -Z1 "$1" | LC_ALL=C sort)
}

# Dynamic imports of a PE file, lower case, sorted.
imported_dlls() {
  x86_64-w64-mingw32-objdump -p "$1" | sed -nE 's/^\s*DLL Name: (.+)$/\1/p' | tr 'A-Z' 'a-z' | LC_ALL=C sort -u
}
# Names a DLL exports, sorted.
export_names() {
  x86_64-w64-mingw32-objdump -p "$1" |
    sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/p' | sed -nE 's/^\s*\[ *[0-9]+\] (.+)$/\1/p' | LC_ALL=C sort
}
# Names a program imports from kelvra.dll, sorted.
kelvra_imports() {
  x86_64-w64-mingw32-objdump -p "$1" |
    awk '/DLL Name:/ { on = tolower($3) == "kelvra.dll"; next } on && NF == 3 && $1 ~ /^[0-9a-f]+$/ { print $3 }
         on && NF == 0 { on = 0 }' | LC_ALL=C sort
}

# The programs are for the zip's processor and need only Windows' own DLLs (the compiler's
# runtime is linked in); the designer also takes kelvra.dll, the ActiveX control carries
# the library itself.
programs_stand_alone() {
  local top="$1" format="$2" f dlls bad=0
  local system="advapi32.dll comctl32.dll comdlg32.dll gdi32.dll gdiplus.dll kernel32.dll msvcrt.dll ole32.dll oleaut32.dll shell32.dll user32.dll"
  for f in KVRDesigner.exe kelvra.dll kelvrax.dll; do
    x86_64-w64-mingw32-objdump -f "$top/$f" | grep -q "file format $format" ||
      { echo "$f: not $format"; bad=1; }
    dlls="$(imported_dlls "$top/$f")"
    for d in $dlls; do
      [[ " $system " == *" $d "* ]] && continue
      [ "$f" = KVRDesigner.exe ] && [ "$d" = kelvra.dll ] && continue
      echo "$f imports $d"; bad=1
    done
  done
  grep -qx kelvra.dll <<<"$(imported_dlls "$top/KVRDesigner.exe")" || { echo "KVRDesigner.exe does not use kelvra.dll"; bad=1; }
  return $bad
}

# A C program that takes the address of every export through kelvra.h and returns 0 when
# the library's version is the header's. Without a C runtime (entry `start`) when
# KVR_NO_CRT is defined.
write_calls_program() {
  local names="$1" out="$2" n
  {
    echo '#include "kelvra.h"'
    echo 'void* volatile kvr_calls[1];'
    echo '#ifdef KVR_NO_CRT'
    echo 'int _fltused;'
    echo 'int start(void)'
    echo '#else'
    echo 'int main(void)'
    echo '#endif'
    echo '{'
    while read -r n; do echo "    kvr_calls[0] = (void*)&$n;"; done < "$names"
    echo '    return (int)(KVR_GETVERSION() * 100 + 0.5) == KVR_VERSION_NUMBER ? 0 : 1;'
    echo '}'
  } > "$out"
}

# Both import libraries link that program, which then imports exactly what the DLL exports.
import_libraries_link() {
  local top="$1" dir="$2" triple="$3" msvc="$4"
  export_names "$top/kelvra.dll" > "$dir/exports.txt"
  [ -s "$dir/exports.txt" ] || { echo "kelvra.dll exports nothing"; return 1; }
  write_calls_program "$dir/exports.txt" "$dir/calls.c"
  "$triple-gcc" -Wall -Werror -I"$top" "$dir/calls.c" "$top/libkelvra.dll.a" -o "$dir/calls-mingw.exe" || return 1
  clang --target="$msvc" -ffreestanding -DKVR_NO_CRT -Wall -Werror -O1 -I"$top" -c "$dir/calls.c" -o "$dir/calls.obj" ||
    return 1
  lld-link /nologo /entry:start /subsystem:console /nodefaultlib "$dir/calls.obj" "$top/kelvra.lib" \
    /out:"$dir/calls-msvc.exe" || return 1
  local bad=0 exe
  for exe in calls-mingw.exe calls-msvc.exe; do
    diff -u --label "kelvra.dll exports" --label "$exe imports" "$dir/exports.txt" <(kelvra_imports "$dir/$exe") || bad=1
  done
  return $bad
}

# Every example draws, from another folder than its own: its data files are found beside it.
examples_draw() {
  local top="$1" dir="$2" kvr="$KVR_ROOT/build/native/cli/kvr" f bad=0
  for f in "$top"/examples/*.kvr; do
    (cd / && "$kvr" render "$f" -o "$dir/$(basename "$f" .kvr).png") || bad=1
  done
  return $bad
}

# The linked programs run with the zip's kelvra.dll beside them.
calls_programs_run() {
  local top="$1" dir="$2" exe rc bad=0
  cp "$top/kelvra.dll" "$dir/"
  for exe in calls-mingw.exe calls-msvc.exe; do
    (cd "$dir" && "$KVR_WINE64" "$exe"); rc=$?
    [ "$rc" -eq 0 ] || { echo "$exe exited with $rc"; bad=1; }
  done
  return $bad
}

# A new prefix with Wine's fonts. Xvfb has no window manager: Wine draws the window frames,
# so that the screenshots show the caption.
clean_prefix() {
  xvfb-run -a -s "$KVR_XVFB_SCREEN" bash -c '
    source "$KVR_ROOT/scripts/common.sh"
    kvr_wine_init_prefix
    "$KVR_WINE64" reg add "HKCU\\Software\\Wine\\X11 Driver" /v Decorated /d N /f >/dev/null' || return 1
  "$KVR_WINESERVER" -w
  [ -f "$WINEPREFIX/system.reg" ] || { echo "no prefix in $WINEPREFIX"; return 1; }
}

# The designer from the unpacked folder, driven by release_check.exe; its screenshots kept.
designer_starts() {
  local top="$1" arch="$2" shots="$3" rc bmp
  local checker="$KVR_ROOT/build/win64/tests/win/release_check.exe"
  [ -f "$checker" ] || { echo "$checker is missing; build win64 first"; return 1; }
  xvfb-run -a -s "$KVR_XVFB_SCREEN" bash -c '
    source "$KVR_ROOT/scripts/common.sh"
    kvr_wine_init_prefix
    "$KVR_WINE64" "$0" "$1"; rc=$?
    "$KVR_WINESERVER" -k >/dev/null 2>&1
    exit $rc' "$checker" "$top" 2>&1 | tee "$logs/release-$arch-check.log"
  rc=${PIPESTATUS[0]}
  for bmp in "$shots"/*.bmp; do
    [ -f "$bmp" ] && convert "$bmp" "$logs/release-$arch-$(basename "$bmp" .bmp).png"
  done
  return $rc
}

started="$(date +%s)"
for zip in "${zips[@]}"; do
  name="$(basename "$zip" .zip)"
  arch="${name##*-}"
  case "$arch" in
    win64) triple=x86_64-w64-mingw32 msvc=x86_64-pc-windows-msvc format=pei-x86-64 ;;
    win32) triple=i686-w64-mingw32 msvc=i686-pc-windows-msvc format=pei-i386 ;;
    *) echo "FAIL  $zip: not a win64 or win32 zip"; failed=$((failed + 1)); continue ;;
  esac
  dir="$work/$arch"
  mkdir -p "$dir/unpacked" "$dir/build" "$dir/shots"
  top="$dir/unpacked/$name"
  check "$arch: the zip holds the designer, library, help, examples and licences in $name/" \
    contents_are_complete "$zip" "$name"
  unzip -q "$zip" -d "$dir/unpacked" || { echo "FAIL  $arch: unzip"; failed=$((failed + 1)); continue; }
  check "$arch: programs for $format that need only Windows' own DLLs" programs_stand_alone "$top" "$format"
  check "$arch: libkelvra.dll.a and kelvra.lib link every export of kelvra.dll through kelvra.h" \
    import_libraries_link "$top" "$dir/build" "$triple" "$msvc"
  if [ -x build/native/cli/kvr ]; then
    check "$arch: the example charts draw with their data files beside them" examples_draw "$top" "$dir/build"
  fi
  if [ "$arch" = win64 ]; then
    # A clean prefix: nothing of the build tree on Wine's path, no registry left by others.
    kvr_wine_env "$work/prefix"
    unset WINEPATH
    check "$arch: a clean Wine prefix" clean_prefix
    export KVR_SHOTS="$dir/shots"
    check "$arch: programs linked with either import library run with the zip's kelvra.dll" \
      calls_programs_run "$top" "$dir/build"
    check "$arch: the unpacked designer starts with an example chart, draws it, opens its help and closes" \
      designer_starts "$top" "$arch" "$dir/shots"
    "$KVR_WINESERVER" -k >/dev/null 2>&1 || true
    "$KVR_WINESERVER" -w >/dev/null 2>&1 || true
  else
    echo "      ($arch: the designer is not started; this kernel cannot execute 32-bit code)"
  fi
done
echo "release: $passed passed, $failed failed ($(( $(date +%s) - started )) s)"
[ "$failed" -eq 0 ]
