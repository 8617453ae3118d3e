#!/usr/bin/env bash
# Every call of the library's call list is exported by kelvra.dll in both widths under its
# plain name, and the 32-bit export takes off the stack the bytes its declaration passes
# (read from the DLL's own symbols, _KVR_Draw@4): what the BASIC declaration files and
# the import libraries promise holds.
#   tests/codegen/exports_check.sh [BUILD_ROOT]   (default: build)
set -uo pipefail
root="${1:-build}"
list="$root/win64/declarations/exports.txt"
passed=0 failed=0
fail() { echo "exports: $*" >&2; failed=$((failed + 1)); }
[ -s "$list" ] || { echo "exports: $list missing (build win64 first)"; echo "exports: 0 passed, 1 failed"; exit 1; }
for arch in win64 win32; do
  case "$arch" in win64) triple=x86_64-w64-mingw32 ;; win32) triple=i686-w64-mingw32 ;; esac
  dll="$root/$arch/kelvra/kelvra.dll"
  if [ ! -f "$dll" ]; then fail "$dll missing"; continue; fi
  exports="$("$triple-objdump" -p "$dll" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' |
             sed -nE 's/^\s*\[ *[0-9]+\] (\S+)$/\1/p' | sort)"
  symbols="$("$triple-nm" "$dll" 2>/dev/null)"
  while read -r name bytes; do
    [ -n "$name" ] || continue
    if ! grep -qx "$name" <<<"$exports"; then fail "$arch: $name is not exported"; continue; fi
    if [ "$arch" = win32 ] && ! grep -qE " _${name}@${bytes}$" <<<"$symbols"; then
      fail "$arch: $name does not take $bytes bytes ($(grep -oE " _${name}@[0-9]+$" <<<"$symbols" | head -1))"
      continue
    fi
    passed=$((passed + 1))
  done < "$list"
done
echo "exports: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
