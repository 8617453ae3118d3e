#!/usr/bin/env bash
# Builds the release packages: build/release/KVRDesigner-<version>-win64.zip and -win32.zip,
# each one folder with the designer, the library (DLL, header, import libraries for MinGW
# and MSVC), the ActiveX control, the help, example charts and the licences.
#   bash scripts/release.sh [win64] [win32]      (default: both)
# The version is the one of model/program_version.h. The same sources give the same zips:
# names sorted, file times set to the last commit's, no extra file attributes.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
cd "$KVR_ROOT"

arches=("$@")
[ ${#arches[@]} -gt 0 ] || arches=(win64 win32)
for arch in "${arches[@]}"; do
  case "$arch" in win64|win32) ;; *) echo "usage: release.sh [win64] [win32]" >&2; exit 2 ;; esac
done

header=model/program_version.h
major="$(sed -nE 's/^#define KVR_PROGRAM_VERSION_MAJOR ([0-9]+)$/\1/p' "$header")"
minor="$(sed -nE 's/^#define KVR_PROGRAM_VERSION_MINOR ([0-9]+)$/\1/p' "$header")"
if [ -z "$major" ] || [ -z "$minor" ]; then
  echo "release: no version in $header" >&2; exit 1
fi
version="$major.$(printf %02d "$minor")"
# File times inside the zips: the last commit's, so that a rebuild gives the same bytes.
stamp="$(git log -1 --format=%ct 2>/dev/null || echo 1767225600)"
# strip writes this time, instead of the current one, into the programs' headers.
export SOURCE_DATE_EPOCH="$stamp"

kvr_setup
out="$KVR_ROOT/build/release"
mkdir -p "$out"

# export_names <dll>: the names a DLL exports, one a line, sorted.
export_names() {
  x86_64-w64-mingw32-objdump -p "$1" |
    sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/p' | sed -nE 's/^\s*\[ *[0-9]+\] (.+)$/\1/p' | LC_ALL=C sort
}

# Text files as Windows editors expect them.
crlf() { sed 's/\r$//; s/$/\r/' "$1" > "$2"; }

for arch in "${arches[@]}"; do
  case "$arch" in
    win64) triple=x86_64-w64-mingw32 machine=i386:x86-64 bits=64 runtime=mingw-w64-x86-64-dev ;;
    win32) triple=i686-w64-mingw32 machine=i386 bits=32 runtime=mingw-w64-i686-dev ;;
  esac
  echo "=== release $arch ==="
  kvr_configure "$arch" >/dev/null
  kvr_build "$arch" KVRDesigner kelvrax kvr_declarations
  b="$KVR_ROOT/build/$arch"
  name="KVRDesigner-$version-$arch"
  stage="$out/stage-$arch"
  rm -rf "$stage"
  top="$stage/$name"
  mkdir -p "$top/examples" "$top/licenses"

  # The programs without their debugging information, which is most of their size.
  for f in app/KVRDesigner.exe kelvra/kelvra.dll kelvrax/kelvrax.dll; do
    "$triple-strip" --strip-all -o "$top/$(basename "$f")" "$b/$f"
  done
  cp "$b/app/kelvra.chm" "$top/"
  crlf kelvra/include/kelvra.h "$top/kelvra.h"
  # The declarations of the BASIC systems, where the generated programs include them from.
  for f in kelvra.inc kelvrabcx.inc kelvra.bas Kelvra.vb kelvra.py; do cp "$b/declarations/$f" "$top/$f"; done

  # Import libraries, both made to match what kelvra.dll exports. On 32 bits the library
  # exports plain names (KVR_Draw) while compilers ask for stdcall ones (_KVR_Draw@4): the
  # definition file the designer's build makes from kelvra.h maps the one to the other.
  export_names "$top/kelvra.dll" > "$stage/exports.txt"
  if [ "$arch" = win32 ]; then
    def="$b/app/kelvra_stdcall.def"
    cp "$b/app/libkelvra_stdcall.a" "$top/libkelvra.dll.a"
    llvm-dlltool -m "$machine" -k -d "$def" -D kelvra.dll -l "$top/kelvra.lib"
  else
    def="$stage/kelvra.def"
    { echo "LIBRARY kelvra.dll"; echo "EXPORTS"; sed 's/^/    /' "$stage/exports.txt"; } > "$def"
    cp "$b/kelvra/libkelvra.dll.a" "$top/libkelvra.dll.a"
    llvm-dlltool -m "$machine" -d "$def" -D kelvra.dll -l "$top/kelvra.lib"
  fi
  sed -nE 's/^\s+([A-Za-z0-9_]+)(@[0-9]+)?$/\1/p' "$def" | LC_ALL=C sort > "$stage/def-names.txt"
  if ! diff -u "$stage/exports.txt" "$stage/def-names.txt" >&2; then
    echo "release: the import libraries would not match the exports of kelvra.dll" >&2; exit 1
  fi

  # Example charts. Those of the help name their data file in C:\Charts, where its
  # screenshots were taken; shipped beside the chart, the file is named without a folder.
  for f in docs/examples/*.kvr; do
    sed 's/|\([1-5][1-9]05[59]\)C:\\Charts\\/|\1/g' "$f" > "$top/examples/$(basename "$f")"
  done
  for f in docs/examples/*.csv; do cp "$f" "$top/examples/"; done

  for f in LICENSE.txt THIRD-PARTY-NOTICES.txt; do crlf "docs/release/$f" "$top/$f"; done
  sed "s/@VERSION@/$version/; s/@ARCH@/$arch/; s/@BITS@/$bits/g" docs/release/README.txt > "$stage/README.txt"
  crlf "$stage/README.txt" "$top/README.txt"
  # What the runtime's single files are licensed under, as the build machine's package says.
  crlf "/usr/share/doc/$runtime/copyright" "$top/licenses/mingw-w64-runtime.txt"

  find "$top" -type d -exec chmod 755 {} +
  find "$top" -type f -exec chmod 644 {} +
  chmod 755 "$top"/*.exe "$top"/*.dll
  find "$top" -exec touch -h -d "@$stamp" {} +
  zip="$out/$name.zip"
  # Only this version's zip stays: the test command tests what it finds.
  rm -f "$out"/KVRDesigner-*-"$arch".zip
  (cd "$stage" && find "$name" | LC_ALL=C sort | TZ=UTC zip -X -q -9 "$zip" -@)
  echo "$zip: $(stat -c %s "$zip") bytes, sha256 $(sha256sum "$zip" | cut -d' ' -f1)"
done
